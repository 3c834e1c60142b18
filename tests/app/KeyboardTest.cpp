// The application from the keyboard alone: the empty screen, the menus, Tab
// through the main window with a visible focus frame, the keys of the
// tables and the project list, driven in the application's own window.
//
// Sections:
//   the empty screen     the drop area's keys, the menus' mnemonics and F10
//   Tab and keys         every button reached with a frame, the chevrons, Delete in the list
//   stops of their own   the picker, the pie's slices, a table's headers sorting
//   after a press        the keyboard back on the button pressed, a key pressed twice,
//                        the status line's rows

#include "app/languages/LanguageChart.h"
#include "app/lifecycle/QuillmarrowApp.h"
#include "app/opening/OpenPanel.h"
#include "app/opening/ProjectOpening.h"
#include "app/screens/ContentView.h"
#include "app/screens/Locs.h"
#include "app/screens/LocsByFile.h"
#include "app/screens/LocsByLanguage.h"
#include "app/screens/Overview.h"
#include "app/screens/ProjectConfigurationSheet.h"
#include "app/screens/SplashScreen.h"
#include "app/screens/StatusLine.h"
#include "app/screens/SummaryBar.h"
#include "app/widgets/RowButtons.h"
#include "charts/pie/PieDoughnutChartData.h"
#include "core/Project.h"
#include "core/ProjectManager.h"
#include "kit/ui/HostingWidget.h"

#include "AppTestSupport.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <set>

namespace qm {
namespace {

class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::resetProjectManager();
        alpha = counter.folder("alpha", test::counterOutput({{"Go", {{"a.go", 5}, {"b.go", 2}}}, {"C", {{"a.c", 3}}}}));
        app = std::make_unique<QuillmarrowApp>();
        app->launch({});
        window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
        test::settle();
    }
    void TearDown() override
    {
        app.reset();
        test::resetProjectManager();
    }

    QMainWindow* window() { return app->window(); }
    ContentView* content() { return window()->findChild<ContentView*>(); }
    ProjectManager& manager() { return *ProjectManager::shared(); }

    void addAlpha()
    {
        addProjectsFromURLs({QUrl::fromLocalFile(QString::fromStdString(alpha))});
        ASSERT_TRUE(test::waitUntil([&] { return manager().projects->size() == 1; }));
        test::settle();
    }
    // A key as the user presses it: to the widget with the focus.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window();
        QTest::keyClick(target, Qt::Key(key), modifiers);
        test::settle();
    }
    // Whether pressing `key` runs the open dialog (which is then cancelled).
    bool opensThePanel(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        bool opened = false;
        QTimer::singleShot(0, [&] {
            if (auto* panel = qobject_cast<OpenPanel*>(QApplication::activeModalWidget())) {
                opened = true;
                panel->reject();
            }
        });
        QWidget* focus = QApplication::focusWidget();
        press(key, modifiers);
        QTest::qWait(20); // the timer fires whether or not the dialog ran
        // The window takes the keyboard back once the dialog has gone.
        window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window()));
        EXPECT_TRUE(test::waitUntil([&] { return QApplication::focusWidget() == focus; }));
        return opened;
    }
    // What has the focus, by the name a screen reader gives it.
    static QString focusName()
    {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            return {};
        if (qobject_cast<QTableView*>(focus))
            return QStringLiteral("table");
        if (qobject_cast<QListWidget*>(focus))
            return QStringLiteral("projects");
        if (auto* field = qobject_cast<QLineEdit*>(focus))
            return field->placeholderText();
        if (auto* button = qobject_cast<QToolButton*>(focus))
            return button->accessibleName().isEmpty() ? button->text() : button->accessibleName();
        if (qobject_cast<QHeaderView*>(focus))
            return QStringLiteral("headers");
        if (dynamic_cast<kit::HostingWidget*>(focus))
            return QStringLiteral("chart");
        return focus->accessibleName();
    }
    // The names Tab passes through, once round the window from where the focus is.
    std::vector<QString> tabRound()
    {
        const QString start = focusName();
        std::vector<QString> names;
        for (int i = 0; i < 40; ++i) {
            press(Qt::Key_Tab);
            if (focusName() == start)
                break;
            names.push_back(focusName());
        }
        return names;
    }
    // Whether the widget shows a frame in the highlight colour along its left edge.
    static bool framed(QWidget* widget)
    {
        const QImage image = widget->grab().toImage();
        const QColor frame = widget->palette().color(QPalette::Highlight);
        const QColor seen = image.pixelColor(1, image.height() / 2);
        return std::abs(seen.red() - frame.red()) + std::abs(seen.green() - frame.green()) +
                   std::abs(seen.blue() - frame.blue()) <
               60;
    }

    test::FakeCounter counter;
    std::string alpha;
    std::unique_ptr<QuillmarrowApp> app;
};

TEST_F(KeyboardTest, OnTheEmptyScreenTheDropAreaTakesTheFocusAndItsKeysOpenThePanel)
{
    SplashScreen* splash = content()->splashScreen();
    EXPECT_EQ(QApplication::focusWidget(), splash->dropArea());
    EXPECT_TRUE(opensThePanel(Qt::Key_Return));
    EXPECT_TRUE(opensThePanel(Qt::Key_Enter));
    EXPECT_TRUE(opensThePanel(Qt::Key_Space));
    EXPECT_TRUE(opensThePanel(Qt::Key_O, Qt::ControlModifier)); // File > "Open…"
    EXPECT_FALSE(opensThePanel(Qt::Key_X));

    // The focus shows as a white frame around the symbol and texts, on the blob.
    const QRect tap = splash->tapTarget()->geometry();
    const QPoint onFrame(tap.left() - 6, tap.center().y());
    EXPECT_EQ(splash->dropArea()->grab().toImage().pixelColor(onFrame), QColor(Qt::white));
    splash->dropArea()->clearFocus();
    EXPECT_NE(splash->dropArea()->grab().toImage().pixelColor(onFrame), QColor(Qt::white));

    // A screen reader finds it as a button that opens the panel.
    QAccessibleInterface* area = QAccessible::queryAccessibleInterface(splash->dropArea());
    ASSERT_TRUE(area);
    EXPECT_EQ(area->role(), QAccessible::Button);
    EXPECT_EQ(area->text(QAccessible::Name), "Drop your code here");
    EXPECT_TRUE(area->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

TEST_F(KeyboardTest, EachMenuAndItemHasItsMnemonicAndF10OpensTheFirstMenu)
{
    QMenuBar* bar = window()->menuBar();
    std::set<QChar> barKeys;
    for (QAction* menu : bar->actions()) {
        const QString text = menu->text();
        ASSERT_TRUE(text.contains(u'&')) << text.toStdString();
        barKeys.insert(text.at(text.indexOf(u'&') + 1).toLower());
        std::set<QChar> itemKeys;
        for (QAction* item : menu->menu()->actions()) {
            if (item->isSeparator())
                continue;
            ASSERT_TRUE(item->text().contains(u'&')) << item->text().toStdString();
            EXPECT_TRUE(itemKeys.insert(item->text().at(item->text().indexOf(u'&') + 1).toLower()).second)
                << item->text().toStdString();
        }
    }
    EXPECT_EQ(barKeys.size(), bar->actions().size()) << "every menu its own key";

    press(Qt::Key_F, Qt::AltModifier);
    ASSERT_TRUE(QApplication::activePopupWidget());
    EXPECT_EQ(QApplication::activePopupWidget(), bar->actions()[1]->menu());
    QApplication::activePopupWidget()->close();
    test::settle();
    press(Qt::Key_F10);
    ASSERT_TRUE(QApplication::activePopupWidget());
    EXPECT_EQ(QApplication::activePopupWidget(), bar->actions()[0]->menu());
    QApplication::activePopupWidget()->close();
    test::settle();
}

TEST_F(KeyboardTest, TabReachesEveryButtonOfTheMainWindowShownWithAFrame)
{
    addAlpha();
    // The list takes the focus from the empty screen's drop area.
    EXPECT_EQ(focusName(), "projects");
    std::vector<QString> overview = tabRound();
    EXPECT_EQ(overview,
              (std::vector<QString>{"Add", "Remove", "chart", "Settings", "Reload", "Toggle Sidebar", "Overview"}));

    // The picker is one stop: the arrows switch its segments.
    while (focusName() != "Overview")
        press(Qt::Key_Tab);
    press(Qt::Key_Right);
    EXPECT_EQ(content()->currentTab(), 1);
    EXPECT_EQ(content()->locs()->screen(), Locs::Screen::byLanguage);
    EXPECT_EQ(focusName(), "Analytics");
    EXPECT_TRUE(framed(QApplication::focusWidget()));

    // The languages: the filter field, the headers, the table and each row's chevron, in row order.
    EXPECT_EQ(tabRound(), (std::vector<QString>{"projects", "Add", "Remove", "Filter by language", "headers", "table",
                                                "Go", "C", "Settings", "Reload", "Toggle Sidebar"}));
    for (QToolButton* button : window()->findChildren<QToolButton*>()) {
        if (!button->isVisible() || button->focusPolicy() == Qt::NoFocus)
            continue;
        button->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(framed(button)) << focusName().toStdString();
    }
}

TEST_F(KeyboardTest, ReturnOnAChevronShowsTheFilesEscapeAndAltLeftGoBack)
{
    addAlpha();
    content()->setCurrentTab(1);
    test::settle();
    auto* languages = static_cast<LocsByLanguage*>(content()->locs()->current());
    RowButton* go =
        languages->table()->view()->indexWidget(languages->table()->model().index(0, 0))->findChild<RowButton*>();
    ASSERT_TRUE(go);
    go->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return);
    ASSERT_EQ(content()->locs()->screen(), Locs::Screen::byFile);
    EXPECT_EQ(manager().selectedLanguage.get()->name, "Go");
    // The keyboard stays in the pane, on the files.
    EXPECT_EQ(focusName(), "table");

    // Escape in the filter field clears it; once empty, Escape goes back.
    auto* files = static_cast<LocsByFile*>(content()->locs()->current());
    files->table()->searchField()->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(files->table()->searchField(), "b.");
    test::settle();
    EXPECT_EQ(files->rows().size(), 1u);
    press(Qt::Key_Escape);
    EXPECT_EQ(files->table()->searchText(), "");
    EXPECT_EQ(files->rows().size(), 2u);
    ASSERT_EQ(content()->locs()->screen(), Locs::Screen::byFile);
    press(Qt::Key_Escape);
    EXPECT_EQ(content()->locs()->screen(), Locs::Screen::byLanguage);
    EXPECT_FALSE(manager().selectedLanguage.get());
    EXPECT_EQ(focusName(), "table");

    // Space on a chevron, then Alt+Left from the table.
    languages = static_cast<LocsByLanguage*>(content()->locs()->current());
    languages->table()
        ->view()
        ->indexWidget(languages->table()->model().index(1, 0))
        ->findChild<RowButton*>()
        ->setFocus();
    press(Qt::Key_Space);
    ASSERT_EQ(content()->locs()->screen(), Locs::Screen::byFile);
    EXPECT_EQ(manager().selectedLanguage.get()->name, "C");
    press(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(content()->locs()->screen(), Locs::Screen::byLanguage);

    // The toolbar's back chevron, reached by the keyboard, goes back too.
    languages = static_cast<LocsByLanguage*>(content()->locs()->current());
    languages->table()->view()->indexWidget(languages->table()->model().index(0, 0))->findChild<RowButton*>()->click();
    test::settle();
    ASSERT_EQ(content()->locs()->screen(), Locs::Screen::byFile);
    ASSERT_TRUE(content()->backButton()->isVisible());
    EXPECT_EQ(content()->backButton()->focusPolicy(), Qt::TabFocus);
    content()->backButton()->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(framed(content()->backButton()));
    press(Qt::Key_Return);
    EXPECT_EQ(content()->locs()->screen(), Locs::Screen::byLanguage);

    // Escape in the languages' filter field clears it, and goes nowhere once empty.
    languages = static_cast<LocsByLanguage*>(content()->locs()->current());
    languages->table()->searchField()->setFocus();
    QTest::keyClicks(languages->table()->searchField(), "g");
    press(Qt::Key_Escape);
    EXPECT_EQ(languages->table()->searchText(), "");
    press(Qt::Key_Escape);
    EXPECT_EQ(content()->locs()->screen(), Locs::Screen::byLanguage);
}

TEST_F(KeyboardTest, DeleteInTheProjectListRemovesTheSelectedProject)
{
    addAlpha();
    content()->projectList()->setFocus();
    press(Qt::Key_Delete);
    EXPECT_TRUE(manager().projects->empty());
    // Back on the empty screen, the keyboard is on the drop area again.
    EXPECT_TRUE(content()->showingSplash());
    EXPECT_EQ(QApplication::focusWidget(), content()->splashScreen()->dropArea());
}

TEST_F(KeyboardTest, AScreenReadersToggleOfAPickerSegmentChangesTheScreen)
{
    addAlpha();
    auto* analytics = content()->picker()->findChild<QToolButton*>(QStringLiteral("Analytics"));
    QAccessibleInterface* segment = QAccessible::queryAccessibleInterface(analytics);
    ASSERT_TRUE(segment && segment->actionInterface());
    segment->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    test::settle();
    EXPECT_TRUE(analytics->isChecked());
    EXPECT_EQ(content()->currentTab(), 1);
    EXPECT_EQ(content()->locs()->screen(), Locs::Screen::byLanguage);
}

TEST_F(KeyboardTest, ThePieIsOneStopWhoseArrowsGoFromSliceToSliceShowingTheTouchedValues)
{
    addAlpha();
    auto* overview = static_cast<Overview*>(content()->locs()->current());
    auto* chart = dynamic_cast<kit::HostingWidget*>(overview->chartArea());
    ASSERT_TRUE(chart);
    chart->grab();
    while (focusName() != "chart")
        press(Qt::Key_Tab);
    const auto data = languageChartData(chart);
    ASSERT_TRUE(data);
    EXPECT_FALSE(chart->host().accessibilityFocus()) << "reached, the chart is on no slice";
    // Each slice reached shows its value, as a touch on it does; the chart
    // keeps the keyboard from slice to slice and at the ends.
    const std::string go = "Go, 7 lines, 70.0 %", c = "C, 3 lines, 30.0 %";
    const struct {
        int key;
        std::string slice;
        std::string language;
    } steps[] = {{Qt::Key_Right, go, "Go"}, {Qt::Key_Down, c, "C"}, {Qt::Key_Right, c, "C"},
                 {Qt::Key_Home, go, "Go"},  {Qt::Key_End, c, "C"},  {Qt::Key_Up, go, "Go"}};
    for (const auto& step : steps) {
        press(step.key);
        EXPECT_EQ(focusName(), "chart");
        const auto focus = chart->host().accessibilityFocus();
        ASSERT_TRUE(focus) << step.slice;
        EXPECT_EQ(focus->label, step.slice);
        EXPECT_TRUE(data->infoView->isTouchCurrent) << step.slice;
        ASSERT_EQ(data->infoView->touchOverlayInfo.size(), 1u) << step.slice;
        EXPECT_EQ(data->infoView->touchOverlayInfo[0].description, step.language);
    }
    // Tab leaves the chart and its read-out.
    press(Qt::Key_Tab);
    EXPECT_EQ(focusName(), "Settings");
    EXPECT_FALSE(chart->host().accessibilityFocus());
    EXPECT_FALSE(data->infoView->isTouchCurrent);
    EXPECT_TRUE(data->infoView->touchOverlayInfo.empty());

    // A new count draws the chart anew in the same widget, which keeps the keyboard.
    chart->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Right);
    overview->reload();
    ASSERT_TRUE(test::waitUntil([&] { return !manager().selectedProject.get()->working.get(); }));
    test::settle();
    EXPECT_EQ(overview->chartArea(), chart);
    EXPECT_EQ(QApplication::focusWidget(), chart);
    EXPECT_NE(languageChartData(chart), data);
}

TEST_F(KeyboardTest, TheHeadersOfATableSortItFromTheKeyboardAndSayTheirSortState)
{
    addAlpha();
    content()->setCurrentTab(1);
    test::settle();
    auto* languages = static_cast<LocsByLanguage*>(content()->locs()->current());
    QHeaderView* headers = languages->table()->view()->horizontalHeader();
    EXPECT_EQ(headers->focusPolicy(), Qt::TabFocus);
    headers->setFocus(Qt::TabFocusReason);
    const auto description = [&](int column) {
        return headers->model()->headerData(column, Qt::Horizontal, Qt::AccessibleDescriptionRole).toString();
    };
    // The table starts sorted by code, largest first: Go (7) above C (3).
    EXPECT_EQ(description(5), "sorted descending");
    EXPECT_EQ(description(0), "");
    press(Qt::Key_End);
    press(Qt::Key_Space);
    EXPECT_EQ(languages->table()->sortOrder().front(), (SortDescriptor{5, false}));
    EXPECT_EQ(description(5), "sorted ascending");
    EXPECT_EQ(languages->rows().front()->name, "C");
    // Home goes to "Language"; Return sorts by it, the names in order.
    press(Qt::Key_Home);
    press(Qt::Key_Right);
    press(Qt::Key_Left);
    press(Qt::Key_Return);
    EXPECT_EQ(languages->table()->sortOrder().front(), (SortDescriptor{0, false}));
    EXPECT_EQ(description(0), "sorted ascending");
    EXPECT_EQ(description(5), "");
    EXPECT_EQ(languages->rows().front()->name, "C");
    press(Qt::Key_Space);
    EXPECT_EQ(description(0), "sorted descending");
    EXPECT_EQ(languages->rows().front()->name, "Go");
    EXPECT_EQ(QApplication::focusWidget(), headers) << "the keyboard stays on the headers";

    // The header the keyboard is on is outlined; the others are not.
    const QImage image = headers->grab().toImage();
    const QColor highlight = headers->palette().color(QPalette::Highlight);
    const auto outlined = [&](int column) {
        const QColor seen = image.pixelColor(headers->sectionViewportPosition(column) + 1, image.height() / 2);
        return std::abs(seen.red() - highlight.red()) + std::abs(seen.green() - highlight.green()) +
                   std::abs(seen.blue() - highlight.blue()) <
               60;
    };
    EXPECT_TRUE(outlined(0));
    EXPECT_FALSE(outlined(1));
}

TEST_F(KeyboardTest, ThePickerIsOneStopOnTheChosenSegmentARadioButtonWhichTheArrowsChange)
{
    addAlpha();
    QWidget* overview = content()->picker()->findChild<QToolButton*>(QStringLiteral("Overview"));
    QWidget* analytics = content()->picker()->findChild<QToolButton*>(QStringLiteral("Analytics"));
    for (QWidget* segment : {overview, analytics}) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(segment);
        ASSERT_TRUE(iface);
        EXPECT_EQ(iface->role(), QAccessible::RadioButton);
        EXPECT_EQ(iface->state().checked, segment == overview);
    }
    // Backwards from the project list, the keyboard lands on the chosen segment.
    content()->projectList()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusName(), "Overview");
    press(Qt::Key_Right);
    EXPECT_EQ(focusName(), "Analytics");
    EXPECT_EQ(content()->currentTab(), 1);
    content()->projectList()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusName(), "Analytics");
    press(Qt::Key_Left);
    EXPECT_EQ(focusName(), "Overview");
    EXPECT_EQ(content()->currentTab(), 0);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(overview)->state().checked);
}

TEST_F(KeyboardTest, TheKeyboardComesBackToTheButtonPressedOnceItsCountIsOver)
{
    addAlpha();
    auto* overview = static_cast<Overview*>(content()->locs()->current());
    SummaryBar* bar = overview->footer();
    // Reload: the stop button takes the keyboard while the count runs.
    test::FakeCounter::hold(alpha, 2);
    bar->reloadButton()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    ASSERT_TRUE(test::waitUntil([&] { return bar->stopButton()->isVisible(); }));
    EXPECT_EQ(focusName(), "Stop Counting");
    test::FakeCounter::release(alpha, 2);
    ASSERT_TRUE(test::waitUntil([&] { return bar->reloadButton()->isVisible(); }));
    test::settle();
    EXPECT_EQ(focusName(), "Reload");

    // Saving the settings: back on the settings button.
    bar->settingsButton()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    ASSERT_TRUE(test::waitUntil([&] { return overview->sheet() && overview->sheet()->isVisible(); }));
    test::FakeCounter::hold(alpha, 3);
    overview->sheet()->saveButton()->click();
    ASSERT_TRUE(test::waitUntil([&] { return bar->stopButton()->isVisible(); }));
    test::FakeCounter::release(alpha, 3);
    ASSERT_TRUE(test::waitUntil([&] { return bar->settingsButton()->isVisible(); }));
    window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
    ASSERT_TRUE(test::waitUntil([&] { return focusName() == "Settings"; })) << focusName().toStdString();

    // Another project opened: its screen takes the place of this one, and
    // the keyboard goes to its Reload button as it was on this one's.
    bar->reloadButton()->setFocus(Qt::TabFocusReason);
    const std::string beta = counter.folder("beta", test::counterOutput({{"Go", {{"c.go", 4}}}}));
    addProjectsFromURLs({QUrl::fromLocalFile(QString::fromStdString(beta))});
    ASSERT_TRUE(test::waitUntil(
        [&] { return manager().selectedProject.get() && manager().selectedProject.get()->path == beta; }));
    test::settle();
    EXPECT_NE(content()->locs()->current(), overview);
    EXPECT_EQ(focusName(), "Reload");
    EXPECT_TRUE(static_cast<Overview*>(content()->locs()->current())->isAncestorOf(QApplication::focusWidget()));
}

// Reload pressed twice from the keyboard, the second press within a double
// click: the Stop that took the keyboard from Reload takes no key until
// then, and stops the count once the user has paused.
TEST_F(KeyboardTest, AKeyPressedTwiceOnReloadDoesNotStopTheCountItStarted)
{
    addAlpha();
    SummaryBar* bar = static_cast<Overview*>(content()->locs()->current())->footer();
    QStyleHints* hints = QGuiApplication::styleHints();
    const int interval = hints->mouseDoubleClickInterval();
    hints->setMouseDoubleClickInterval(400);
    test::FakeCounter::hold(alpha, 2);
    bar->reloadButton()->setFocus(Qt::TabFocusReason);
    QElapsedTimer sinceFirst;
    sinceFirst.start();
    press(Qt::Key_Space);
    ASSERT_TRUE(test::waitUntil([&] { return bar->stopButton()->isVisible(); }));
    ASSERT_EQ(focusName(), "Stop Counting");
    press(Qt::Key_Space);
    const bool inTime = sinceFirst.elapsed() < 400;
    const bool stillCounting = bar->stopButton()->isVisible();
    QTest::qWait(500);
    press(Qt::Key_Space);
    ASSERT_TRUE(test::waitUntil([&] { return bar->reloadButton()->isVisible(); }));
    test::FakeCounter::release(alpha, 2);
    hints->setMouseDoubleClickInterval(interval);
    if (!inTime)
        GTEST_SKIP() << "the machine took longer than a double click between the two presses";
    EXPECT_TRUE(stillCounting) << "the second press stopped the count";
    // The first count ran to its end, the reload's was stopped.
    EXPECT_EQ(test::FakeCounter::marks(alpha), (std::vector<std::string>{"--run--", "--end--", "--run--"}));
    EXPECT_EQ(focusName(), "Reload");
}

// The keyboard on a row of the status line that goes moves to the other
// row's button while that row shows, which takes no key pressed at once
// after; with no other row it goes on to the window's next stop.
TEST_F(KeyboardTest, TheKeyboardOnAStatusRowThatGoesMovesToTheOtherRow)
{
    addAlpha();
    StatusLine* line = content()->statusLine();
    QSignalSpy stops(line, &StatusLine::stopClicked);
    const auto both = [&] {
        line->showNotice(QStringLiteral("Could not count \u201Cbeta\u201D"));
        line->showProgress(QStringLiteral("Counting \u201Cgamma\u201D\u2026"));
        test::settle();
    };
    const auto outsideTheLine = [&] {
        QWidget* focus = QApplication::focusWidget();
        return focus && focus->isVisible() && !line->isAncestorOf(focus);
    };
    both();
    line->stopButton()->setFocus(Qt::TabFocusReason);
    line->hideProgress();
    test::settle();
    EXPECT_EQ(focusName(), "Dismiss");
    line->dismiss();
    test::settle();
    EXPECT_TRUE(outsideTheLine()) << focusName().toStdString();

    // Space on Dismiss, and again at once: the second press is not taken by
    // the Stop that took the keyboard, which is taken after a pause.
    QStyleHints* hints = QGuiApplication::styleHints();
    const int interval = hints->mouseDoubleClickInterval();
    hints->setMouseDoubleClickInterval(1000); // a slow double click, for a loaded machine
    both();
    line->dismissButton()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    EXPECT_FALSE(line->showingNotice());
    EXPECT_EQ(focusName(), "Stop Counting");
    press(Qt::Key_Space);
    EXPECT_EQ(stops.count(), 0);
    QTest::qWait(1100);
    press(Qt::Key_Space);
    hints->setMouseDoubleClickInterval(interval);
    EXPECT_EQ(stops.count(), 1);
    line->hideProgress();
    test::settle();
    EXPECT_TRUE(outsideTheLine()) << focusName().toStdString();
}

} // namespace
} // namespace qm
