/*
 * Builds and updates the bar under a project screen: a leading place, the totals with an optional
 * unreadable warning and the settings and reload buttons, and a spinner with a stop button for a
 * count in progress. setWorking and setTrailingShown each store a flag and go through
 * updateTrailing, which picks from both flags whether the totals box or the spinner and stop pair
 * shows. When it swaps them, it moves the keyboard and remembers in returnFocusTo_ the button it
 * came from. setTotals and setUnreadable only rewrite texts, tooltips and accessible names.
 * projectHelp and languageHelp supply the tooltips that setTotals takes.
 */
#include "app/screens/SummaryBar.h"

#include "app/paths/DisplayText.h"
#include "app/widgets/AccessibleRoles.h"
#include "app/widgets/BorderlessButton.h"
#include "app/widgets/BusyIndicator.h"
#include "app/widgets/ElidedLabel.h"
#include "app/widgets/Symbols.h"
#include "charts/core/ChartAccessibility.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <string>

namespace qm {

namespace {

// Indexed like totalLabels_, kTotalMeanings and the values in setTotals: lines, blank lines,
// comments, code.
const std::array<const char*, 4> kTotalSymbols = {"line.3.horizontal", "camera.metering.none", "quote.bubble",
                                                  "barometer"};
// What each total counts, as a screen reader says it after the number.
const std::array<const char*, 4> kTotalMeanings = {"lines", "blank lines", "comments", "lines of code"};

// A divider: nothing to a screen reader.
QFrame* line(QFrame::Shape shape, QWidget* parent)
{
    // A plain frame draws in the palette's WindowText colour, so lowering its alpha to 0.1 gives a
    // faint line that still follows light and dark palettes.
    auto* frame = new QFrame(parent);
    hideFromScreenReaders(frame);
    frame->setFrameShape(shape);
    frame->setFrameShadow(QFrame::Plain);
    QPalette p = frame->palette();
    QColor c = p.color(QPalette::WindowText);
    c.setAlphaF(0.1);
    p.setColor(QPalette::WindowText, c);
    frame->setPalette(p);
    return frame;
}

QColor secondaryColor(const QWidget* w)
{
    QColor c = w->palette().color(QPalette::WindowText);
    // The dimmer text colour shared by the symbols and numbers of the totals and the unreadable
    // warning.
    c.setAlphaF(0.55);
    return c;
}

// A symbol beside a text that says what it stands for: nothing to a screen reader.
QLabel* symbolLabel(const QString& symbol, const QColor& colour, int size, QWidget* parent)
{
    auto* label = new QLabel(parent);
    // The pixmap is square, size points on each side.
    label->setPixmap(symbolIcon(symbol, colour).pixmap(size, size));
    hideFromScreenReaders(label);
    return label;
}

} // namespace

SummaryBar::SummaryBar(QWidget* parent) : QWidget(parent)
{
    // A screen reader reads it as the screen's status bar.
    setAccessibleRole(this, QAccessible::StatusBar);
    setFixedHeight(40);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The top divider spans the full width, outside the row's 10-point side margins.
    column->addWidget(line(QFrame::HLine, this));
    auto* rowWidget = new QWidget(this);
    row_ = new QHBoxLayout(rowWidget);
    row_->setContentsMargins(10, 0, 10, 0);
    column->addWidget(rowWidget, 1);

    // Leading place: the folder path with its symbol, 20 points clear of what follows.
    leadingBox_ = new QWidget(rowWidget);
    auto* leadingLayout = new QHBoxLayout(leadingBox_);
    leadingLayout->setContentsMargins(0, 0, 0, 0);
    pathBox_ = new QWidget(leadingBox_);
    auto* pathLayout = new QHBoxLayout(pathBox_);
    // The 20-point right margin is the gap between the path and the totals.
    pathLayout->setContentsMargins(0, 0, 20, 0);
    auto* folder = symbolLabel(QStringLiteral("folder"), Qt::gray, 16, pathBox_);
    pathLabel_ = new ElidedLabel(pathBox_);
    pathLabel_->setColor(Qt::gray);
    pathLayout->addWidget(folder);
    pathLayout->addWidget(pathLabel_, 1);
    leadingLayout->addWidget(pathBox_);
    // Hidden until setPath gives it a text; setLeading hides it again.
    pathBox_->hide();
    // The leading box takes all the spare width, which keeps the totals, spinner and stop button
    // against the right edge.
    row_->addWidget(leadingBox_, 1);
    row_->addStretch(0);

    totalsBox_ = new QWidget(rowWidget);
    auto* totals = new QHBoxLayout(totalsBox_);
    totals->setContentsMargins(0, 0, 0, 0);
    // What the totals leave out, when the count could not read everything.
    unreadableBox_ = new QWidget(totalsBox_);
    auto* unreadable = new QHBoxLayout(unreadableBox_);
    unreadable->setContentsMargins(0, 0, 10, 0);
    auto* warning = symbolLabel(QStringLiteral("exclamationmark.triangle"), secondaryColor(this), 14, unreadableBox_);
    unreadableLabel_ = new QLabel(unreadableBox_);
    unreadableLabel_->setObjectName(QStringLiteral("unreadable"));
    unreadable->addWidget(warning);
    unreadable->addWidget(unreadableLabel_);
    totals->addWidget(unreadableBox_);
    // Shown only by setUnreadable with a count above zero.
    unreadableBox_->hide();
    // Each total adds a symbol, a number starting at "0" and a vertical divider, so a divider also
    // stands between the last total and the settings button; the object names run total0 to
    // total3.
    for (int i = 0; i < 4; ++i) {
        auto* icon = symbolLabel(QString::fromLatin1(kTotalSymbols[i]), secondaryColor(this), 14, totalsBox_);
        totalLabels_[i] = new QLabel(QStringLiteral("0"), totalsBox_);
        QPalette p = totalLabels_[i]->palette();
        p.setColor(QPalette::WindowText, secondaryColor(this));
        totalLabels_[i]->setPalette(p);
        totalLabels_[i]->setObjectName(QStringLiteral("total%1").arg(i));
        totals->addWidget(icon);
        totals->addWidget(totalLabels_[i]);
        totals->addWidget(line(QFrame::VLine, totalsBox_));
    }
    settingsButton_ = new BorderlessButton(QStringLiteral("wrench.and.screwdriver.fill"), QStringLiteral("Settings"),
                                           totalsBox_);
    reloadButton_ = new BorderlessButton(QStringLiteral("arrow.clockwise"), QStringLiteral("Reload"), totalsBox_);
    totals->addWidget(settingsButton_);
    totals->addWidget(reloadButton_);
    row_->addWidget(totalsBox_);

    progress_ = new BusyIndicator(16, rowWidget);
    row_->addWidget(progress_);
    // The spinner and the stop button stay hidden until updateTrailing sees a count in progress.
    progress_->hide();
    // A counter may never end: the count can be stopped (the results stay).
    stopButton_ = new BorderlessButton(QStringLiteral("xmark"), QStringLiteral("Stop Counting"), rowWidget);
    row_->addWidget(stopButton_);
    stopButton_->hide();

    connect(settingsButton_, &QToolButton::clicked, this, &SummaryBar::settingsClicked);
    connect(reloadButton_, &QToolButton::clicked, this, &SummaryBar::reloadClicked);
    connect(stopButton_, &QToolButton::clicked, this, &SummaryBar::stopClicked);
}

void SummaryBar::setPath(const QString& path)
{
    pathLabel_->setText(path);
    pathBox_->show();
}

void SummaryBar::setLeading(QWidget* leading)
{
    pathBox_->hide();
    // Reparenting makes the bar own the widget, so Qt deletes it with the bar.
    leading->setParent(leadingBox_);
    leadingBox_->layout()->addWidget(leading);
    leading->show();
}

void SummaryBar::setTotals(const Totals& totals, const std::array<QString, 4>& help)
{
    // std::to_string gives plain digits: a code total of 1200 shows "1200", and its accessible
    // name is spokenNumber("1200") followed by " lines of code".
    const std::array<std::int64_t, 4> values = {totals.lines, totals.blank, totals.comment, totals.code};
    for (int i = 0; i < 4; ++i) {
        const std::string number = std::to_string(values[i]);
        totalLabels_[i]->setText(QString::fromStdString(number));
        totalLabels_[i]->setToolTip(help[i]);
        // A screen reader says what the number counts: "96,555 lines".
        totalLabels_[i]->setAccessibleName(
            QString::fromStdString(charts::spokenNumber(number) + " " + kTotalMeanings[std::size_t(i)]));
    }
}

void SummaryBar::setUnreadable(const UnreadableEntries& entries)
{
    // With a count of zero the box hides and the old text and tooltip are left untouched.
    unreadableBox_->setVisible(entries.count > 0);
    if (entries.count == 0)
        return;
    // One entry gets the singular text; a count of 3 reads "3 files or folders could not be read".
    unreadableLabel_->setText(entries.count == 1 ? QStringLiteral("1 file or folder could not be read")
                                                 : QStringLiteral("%1 files or folders could not be read")
                                                       .arg(QString::fromStdString(std::to_string(entries.count))));
    QStringList lines{QStringLiteral("Left out of the totals:")};
    for (const std::string& entry : entries.first)
        lines << displayText(entry);
    // entries.first names only some of the entries: with a count of 12 and 5 names, the tooltip
    // ends "and 7 more".
    if (entries.count > entries.first.size())
        lines << QStringLiteral("and %1 more")
                     .arg(QString::fromStdString(std::to_string(entries.count - entries.first.size())));
    unreadableBox_->setToolTip(lines.join(u'\n'));
    // The same tooltip on the label shows it whether the pointer rests on the text or elsewhere in
    // the box.
    unreadableLabel_->setToolTip(unreadableBox_->toolTip());
}

void SummaryBar::setWorking(bool working)
{
    working_ = working;
    updateTrailing();
}

void SummaryBar::setTrailingShown(bool shown)
{
    trailingShown_ = shown;
    updateTrailing();
}

void SummaryBar::updateTrailing()
{
    // The stop button shows only while the trailing part is shown and a count runs; with the
    // trailing part hidden, the spinner, the stop button and the totals all hide.
    const bool stopping = trailingShown_ && working_;
    progress_->setVisible(stopping);
    // The keyboard on a button that the count hides goes to the stop button
    // in its place, and back to the button once the count is over, rather
    // than on to the next stop of the window (the window's own focus: while
    // a sheet is open, the one it gets back when the sheet closes).
    QWidget* focus = window()->focusWidget();
    if (stopping) {
        stopButton_->setVisible(true);
        // Focus is passed before totalsBox_ hides, so Qt never has to move it from a hidden button
        // itself; focus anywhere else is left alone.
        if (focus && totalsBox_->isAncestorOf(focus)) {
            returnFocusTo_ = focus;
            BorderlessButton::passKeyboardTo(stopButton_);
        }
        totalsBox_->setVisible(false);
    } else {
        // The totals box is shown again before the visibility test below, since a button inside a
        // hidden box never counts as visible.
        totalsBox_->setVisible(trailingShown_);
        if (focus == stopButton_) {
            // returnFocusTo_ is a QPointer, so it reads null once its widget is deleted; the
            // reload button stands in then, or when the remembered button is hidden, and if that
            // too is hidden the focus is not moved.
            QWidget* target = returnFocusTo_ && returnFocusTo_->isVisible() ? returnFocusTo_.data() : reloadButton_;
            if (target->isVisible())
                BorderlessButton::passKeyboardTo(target);
        }
        // The stop button hides only after the focus has left it.
        stopButton_->setVisible(false);
    }
}

std::array<QString, 4> SummaryBar::projectHelp()
{
    // Kept in the order of totalLabels_, as setTotals reads them by index.
    return {QStringLiteral("The total number of lines in this project"),
            QStringLiteral("The total number of blank lines in this project"),
            QStringLiteral("The total number of comments in this project"),
            QStringLiteral("The total number of lines of code in this project")};
}

std::array<QString, 4> SummaryBar::languageHelp(const QString& language)
{
    return {QStringLiteral("The total number of lines in ") + language,
            QStringLiteral("The total number of blank lines in ") + language,
            QStringLiteral("The total number of comments in ") + language,
            QStringLiteral("The total number of lines of code in ") + language};
}

} // namespace qm
