/*
 * Builds the window's root widget and keeps it in step with the shared ProjectManager. The
 * constructor stacks two pages, the splash screen and the main layout, above a status line, then
 * subscribes to the manager's change and count-failure streams. A change only schedules the
 * deferred update; updateNow then re-reads the manager and reapplies it to the page choice,
 * sidebar, toolbar, detail pane, status line and window title. User actions such as the buttons,
 * list selection, picker and Delete key write into the manager rather than into widgets, so the
 * next update shows their effect. freshNotice_ and the adding_ snapshot carry state from one
 * update to the next.
 */
#include "app/screens/ContentView.h"

#include "app/opening/OpenPanel.h"
#include "app/opening/ProjectOpening.h"
#include "app/paths/DisplayText.h"
#include "app/screens/Locs.h"
#include "app/screens/SplashScreen.h"
#include "app/screens/StatusLine.h"
#include "app/widgets/AccessibleRoles.h"
#include "app/widgets/BorderlessButton.h"
#include "core/LanguageEntry.h"
#include "core/LanguageResources.h"
#include "core/Project.h"
#include "core/ProjectManager.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qm {

namespace {

// Gives every icon button of the toolbar and sidebar the same 18-by-18 icon size; the button is
// parented, so Qt deletes it with its parent.
BorderlessButton* symbolButton(const QString& symbol, const QString& title, QWidget* parent)
{
    auto* button = new BorderlessButton(symbol, title, parent);
    button->setIconSize(QSize(18, 18));
    return button;
}

} // namespace

// deferredUpdate_ is bound to updateNow here, so every schedule() call below leads to that full
// re-read.
ContentView::ContentView(QWidget* parent)
    : QWidget(parent), projectManager_(*ProjectManager::shared()), deferredUpdate_([this] { updateNow(); })
{
    loadLanguageResources();

    setAcceptDrops(true);
    pages_ = new QStackedWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages_);
    splash_ = new SplashScreen(pages_);
    pages_->addWidget(splash_);
    // buildMainLayout creates main_, so it must run before main_ is added to the stack; otherwise
    // addWidget would receive a null pointer.
    buildMainLayout();
    pages_->addWidget(main_);
    status_ = new StatusLine(this);
    layout->addWidget(status_);
    // Stops the count the status line names.
    connect(status_, &StatusLine::stopClicked, this, [this] {
        // Acts on the front of the adding list, the same folder whose name updateAdding shows;
        // with nothing being added, the click does nothing.
        if (!projectManager_.adding->empty())
            projectManager_.stopAdding(projectManager_.adding->front());
    });

    // A change schedules an update rather than rebuilding at once; the returned handles are kept
    // in members alongside the view.
    subscription_ = projectManager_.objectWillChange.sink([this] { deferredUpdate_.schedule(); });
    failures_ =
        projectManager_.firstCountFailed.sink([this](const CountFailure& failure) { showCountFailure(failure); });
    countFailures_ =
        projectManager_.countFailed.sink([this](const CountFailure& failure) { showCountFailure(failure); });
    // The first update chooses the splash or main page before any change arrives.
    updateNow();
}

ContentView::~ContentView() = default;

void ContentView::showCountFailure(const CountFailure& failure)
{
    // A folder added in the same turn (the next one on a command line) does
    // not sweep this notice away.
    freshNotice_ = true;
    // The notice is shown after scheduling, and the scheduled update sees freshNotice_ set. For
    // example, if a failure and a newly added folder arrive in one turn, updateAdding finds a
    // started path but keeps the notice, and only then clears the flag.
    deferredUpdate_.schedule();
    status_->showNotice(QStringLiteral("Could not count \u201C%1\u201D: %2")
                            .arg(displayText(kit::lastPathComponent(failure.path)), displayText(failure.reason)),
                        displayText(failure.path));
}

void ContentView::buildMainLayout()
{
    main_ = new QWidget(pages_);
    auto* column = new QVBoxLayout(main_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    toolbar_ = new QToolBar(main_);
    toolbar_->setMovable(false);
    sidebarButton_ = symbolButton(QStringLiteral("sidebar.leading"), QStringLiteral("Toggle Sidebar"), toolbar_);
    connect(sidebarButton_, &QToolButton::clicked, this, &ContentView::toggleSidebar);
    toolbar_->addWidget(sidebarButton_);
    backButton_ = symbolButton(QStringLiteral("chevron.left"), QStringLiteral("Back"), toolbar_);
    connect(backButton_, &QToolButton::clicked, this, &ContentView::back);
    toolbar_->addWidget(backButton_)->setObjectName(QStringLiteral("backAction"));

    picker_ = new QWidget(toolbar_);
    picker_->setAccessibleName(QStringLiteral("Picker"));
    setAccessibleRole(picker_, QAccessible::Grouping);
    auto* segments = new QHBoxLayout(picker_);
    segments->setContentsMargins(0, 0, 0, 0);
    segments->setSpacing(0);
    pickerGroup_ = new QButtonGroup(picker_);
    pickerGroup_->setExclusive(true);
    const QStringList titles = {QStringLiteral("Overview"), QStringLiteral("Analytics")};
    // Each tag is both the button group id and the tab index: 0 is "Overview" and 1 is
    // "Analytics", matching Locs::screenFor, which treats 0 as the overview.
    for (int tag = 0; tag < titles.size(); ++tag) {
        auto* segment = new BorderlessButton(picker_);
        segment->setAutoRaise(false);
        segment->setText(titles[tag]);
        segment->setCheckable(true);
        segment->setObjectName(titles[tag]);
        // One of two, as radio buttons are: the arrows choose the other
        // (autoExclusive lets them reach a segment Tab does not stop on).
        segment->setAutoExclusive(true);
        setAccessibleRole(segment, QAccessible::RadioButton);
        pickerGroup_->addButton(segment, tag);
        segments->addWidget(segment);
    }
    // Toggled, not clicked: a screen reader's Toggle action checks a segment without a click.
    connect(pickerGroup_, &QButtonGroup::idToggled, this, [this](int tag, bool checked) {
        // Unchecking also emits idToggled, so only a check counts. Comparing with currentTab_
        // stops updateToolbar's own setChecked from calling setCurrentTab again.
        if (checked && tag != currentTab_)
            setCurrentTab(tag);
    });
    toolbar_->addWidget(picker_);
    column->addWidget(toolbar_);

    splitter_ = new QSplitter(Qt::Horizontal, main_);
    splitter_->setChildrenCollapsible(true);
    sidebar_ = new QWidget(splitter_);
    auto* side = new QVBoxLayout(sidebar_);
    side->setContentsMargins(0, 8, 0, 0);
    side->setSpacing(0);
    auto* header = new QLabel(QStringLiteral("Projects"), sidebar_);
    header->setContentsMargins(12, 0, 0, 4);
    QFont headerFont = header->font();
    headerFont.setBold(true);
    header->setFont(headerFont);
    projectList_ = new QListWidget(sidebar_);
    projectList_->setSelectionMode(QAbstractItemView::SingleSelection);
    projectList_->setFrameShape(QFrame::NoFrame);
    projectList_->setAccessibleName(QStringLiteral("Projects"));
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(10, 10, 10, 10);
    buttons->addStretch(1);
    addButton_ = symbolButton(QStringLiteral("plus.circle"), QStringLiteral("Add"), sidebar_);
    removeButton_ = symbolButton(QStringLiteral("minus.circle"), QStringLiteral("Remove"), sidebar_);
    buttons->addWidget(addButton_);
    buttons->addWidget(removeButton_);
    buttons->addStretch(1);
    side->addWidget(header);
    side->addWidget(projectList_, 1);
    side->addLayout(buttons);
    sidebar_->setMinimumWidth(160);

    // The detail stack starts with only the empty noSelection_ page; updateDetail adds and removes
    // the Locs pane.
    detail_ = new QStackedWidget(splitter_);
    noSelection_ = new QWidget(detail_);
    detail_->addWidget(noSelection_);
    splitter_->addWidget(sidebar_);
    splitter_->addWidget(detail_);
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    // Starts the split at 220 and 780 pixels; the stretch factors give any later extra width to
    // the detail pane only.
    splitter_->setSizes({220, 780});
    column->addWidget(splitter_, 1);

    connect(addButton_, &QToolButton::clicked, this, &ContentView::add);
    connect(removeButton_, &QToolButton::clicked, this, &ContentView::remove);
    // Delete in the list removes the selected project, as "−" does.
    auto* removeKey = new QShortcut(QKeySequence::Delete, projectList_);
    // WidgetShortcut limits Delete to when the project list has focus, so the key keeps its usual
    // meaning in text fields elsewhere in the window.
    removeKey->setContext(Qt::WidgetShortcut);
    connect(removeKey, &QShortcut::activated, this, &ContentView::remove);
    connect(projectList_, &QListWidget::currentRowChanged, this, [this](int row) {
        // updateSidebar sets this flag while it rewrites the list, so its setCurrentRow does not
        // write a selection back into the manager.
        if (syncingSelection_)
            return;
        const auto projects = projectManager_.projects.get();
        // Row -1, meaning no current item, and rows out of range are ignored. Otherwise a row maps
        // to the project at the same index, which holds because updateSidebar lists projects in
        // the manager's order.
        if (row >= 0 && row < int(projects.size()))
            projectManager_.selectedProject = projects[row];
    });
}

bool ContentView::showingSplash() const
{
    return pages_->currentWidget() == splash_;
}

void ContentView::updateNow()
{
    deferredUpdate_.ranNow();
    // With no projects the splash page shows; otherwise the main layout does.
    showPage(projectManager_.projects->empty() ? static_cast<QWidget*>(splash_) : main_);
    updateSidebar();
    updateToolbar();
    updateDetail();
    updateAdding();
    updateWindowTitle();
    // Cleared last, after updateAdding has read it, so a notice is spared from dismissal by one
    // update only.
    freshNotice_ = false;
}

// The keyboard follows a change of page: to the splash screen's drop area,
// or to the project list, unless it was elsewhere (a menu, the status line).
void ContentView::showPage(QWidget* page)
{
    QWidget* shown = pages_->currentWidget();
    if (shown == page)
        return;
    const QWidget* focus = QApplication::focusWidget();
    // Focus moves with the page only if nothing had focus or it sat inside the page being left;
    // focus in a menu or the status line stays where it is.
    const bool focusFollows = !focus || focus == shown || shown->isAncestorOf(focus);
    pages_->setCurrentWidget(page);
    if (focusFollows)
        (page == splash_ ? static_cast<QWidget*>(splash_) : projectList_)->setFocus(Qt::OtherFocusReason);
}

// While a folder's first count runs: the status line (with its stop
// button, whatever notice shows above it), and on the splash screen its
// progress circle too. A notice stays until the user dismisses it or
// another folder is added.
void ContentView::updateAdding()
{
    const auto& adding = projectManager_.adding.get();
    // True when any path now being added was not in the previous snapshot. For example, going from
    // {a} to {a, b} gives true because of b, while going from {a} to {} gives false.
    const bool started = std::any_of(adding.begin(), adding.end(), [&](const std::string& path) {
        return std::find(adding_.begin(), adding_.end(), path) == adding_.end();
    });
    adding_ = adding;
    // Starting a new folder dismisses the old notice, unless that notice appeared since the last
    // update.
    if (started && !freshNotice_)
        status_->dismiss();
    splash_->setProgressCircle(!adding.empty());
    if (!adding.empty())
        status_->showProgress(
            QStringLiteral("Counting \u201C%1\u201D\u2026").arg(displayText(kit::lastPathComponent(adding.front()))));
    else
        status_->hideProgress();
}

void ContentView::updateSidebar()
{
    syncingSelection_ = true;
    const auto& projects = projectManager_.projects.get();
    const auto selected = projectManager_.selectedProject.get();
    // The list is cleared only when the project count changes; with an equal count the existing
    // items are retitled in place.
    if (projectList_->count() != int(projects.size()))
        projectList_->clear();
    int selectedRow = -1;
    for (int row = 0; row < int(projects.size()); ++row) {
        const QString name = displayText(projects[row]->name);
        if (row < projectList_->count()) {
            projectList_->item(row)->setText(name);
        } else {
            new QListWidgetItem(name, projectList_);
        }
        projectList_->item(row)->setToolTip(displayText(projects[row]->path));
        if (selected && projects[row] == selected)
            selectedRow = row;
    }
    // selectedRow stays -1 when nothing matches, which clears the current item; clearSelection
    // also removes any leftover highlight.
    projectList_->setCurrentRow(selectedRow);
    if (selectedRow < 0)
        projectList_->clearSelection();
    syncingSelection_ = false;
}

void ContentView::updateToolbar()
{
    const bool languageChosen = projectManager_.selectedLanguage.get() != nullptr;
    const bool projectChosen = projectManager_.selectedProject.get() != nullptr;
    for (QAction* action : toolbar_->actions()) {
        QWidget* widget = toolbar_->widgetForAction(action);
        if (widget == backButton_)
            action->setVisible(languageChosen);
        else if (widget == picker_)
            action->setVisible(!languageChosen && projectChosen);
    }
    // A currentTab_ with no matching segment leaves none checked. An exclusive group and an
    // auto-exclusive button both refuse to uncheck their only checked button, so both are turned
    // off around setChecked(false) and then restored.
    if (auto* segment = pickerGroup_->button(int(currentTab_)))
        segment->setChecked(true);
    else if (auto* checked = pickerGroup_->checkedButton()) {
        pickerGroup_->setExclusive(false);
        checked->setAutoExclusive(false);
        checked->setChecked(false);
        checked->setAutoExclusive(true);
        pickerGroup_->setExclusive(true);
    }
    // The picker is one stop of the Tab chain, on the chosen segment (or
    // the first when none is), whichever way Tab goes.
    QAbstractButton* stop = pickerGroup_->checkedButton() ? pickerGroup_->checkedButton() : pickerGroup_->button(0);
    // Only one segment takes Tab focus; the others stay reachable with the arrow keys through
    // autoExclusive.
    for (QAbstractButton* segment : pickerGroup_->buttons())
        segment->setFocusPolicy(segment == stop ? Qt::TabFocus : Qt::NoFocus);
}

void ContentView::updateWindowTitle()
{
    QWidget* shown = window();
    // window() returns the view itself when it has no top-level parent, and then there is no title
    // to set.
    if (shown == this)
        return;
    const auto selected = projectManager_.selectedProject.get();
    shown->setWindowTitle(selected ? displayText(selected->name) + QStringLiteral(" \u2014 Quillmarrow")
                                   : QStringLiteral("Quillmarrow"));
}

void ContentView::updateDetail()
{
    const auto selected = projectManager_.selectedProject.get();
    if (!selected) {
        // Locs is dropped when no project is selected and rebuilt with fresh bindings on the next
        // selection; deleteLater defers its deletion until control returns to the event loop.
        if (locs_) {
            detail_->removeWidget(locs_);
            locs_->deleteLater();
            locs_ = nullptr;
        }
        detail_->setCurrentWidget(noSelection_);
        return;
    }
    if (!locs_) {
        ProjectManager* manager = &projectManager_;
        // Each binding is a getter and setter pair: the first two read and write the manager, and
        // the third reads and writes this view's tab. Choices made inside Locs therefore travel
        // back through the same paths as the toolbar's.
        locs_ = new Locs({[manager] { return manager->selectedProject.get(); },
                          [manager](std::shared_ptr<Project> p) { manager->selectedProject = p; }},
                         {[manager] { return manager->selectedLanguage.get(); },
                          [manager](std::shared_ptr<LanguageEntry> l) { manager->selectedLanguage = l; }},
                         {[this] { return currentTab_; }, [this](std::int64_t tab) { setCurrentTab(tab); }}, detail_);
        detail_->addWidget(locs_);
    } else {
        // Locs::update refreshes the shown screen when the screen kind and project are unchanged,
        // and replaces it otherwise.
        locs_->update();
    }
    detail_->setCurrentWidget(locs_);
}

void ContentView::setCurrentTab(std::int64_t tab)
{
    // currentTab_ is held by this view, so no manager change reports it; the toolbar and Locs are
    // refreshed directly.
    currentTab_ = tab;
    updateToolbar();
    if (locs_)
        locs_->update();
}

void ContentView::toggleSidebar()
{
    // isHidden is true while collapsed, so each call flips visibility.
    sidebar_->setVisible(sidebar_->isHidden());
}

void ContentView::add()
{
    // An empty result from the panel adds nothing.
    if (const auto urls = OpenPanel::run(window()))
        addProjectsFromURLs(*urls);
}

void ContentView::remove()
{
    // With no selected project this does nothing.
    if (const auto selected = projectManager_.selectedProject.get())
        projectManager_.removeProject(selected);
}

void ContentView::back()
{
    // With the language cleared, the next update shows the picker again and Locs switches from the
    // by-file screen back to the by-language one.
    projectManager_.selectedLanguage = nullptr;
}

// The main layout takes drops anywhere; the splash screen only on its blobs.
void ContentView::dragEnterEvent(QDragEnterEvent* event)
{
    // On the splash page the event is left untouched here, so only the splash screen's own drop
    // areas handle it.
    if (!showingSplash())
        acceptFileDrag(event);
}

void ContentView::dragMoveEvent(QDragMoveEvent* event)
{
    if (!showingSplash())
        acceptFileDrag(event);
}

void ContentView::dropEvent(QDropEvent* event)
{
    if (!showingSplash())
        handleFileDrop(event);
}

} // namespace qm
