// A project's screens: the languages and files tables, the summary bar under the totals,
// the settings sheet's saves and the overview's chart.
//
// Sections:
//   the languages table  listing, sorting, searching, room for long names, the ellipsis,
//                        empty or missing projects
//   the files table      listing, sorting, searching, a row's path as its tooltip
//   the summary bar      reload and its spinner, what the count could not read, a second
//                        click on Reload
//   settings             results to the project counted, saves of the sheet
//   the overview         the chart's slices and a pressed wedge

#include "app/languages/LanguageChart.h"
#include "app/languages/LanguageInfo.h"
#include "app/screens/LocsByFile.h"
#include "app/screens/LocsByLanguage.h"
#include "app/screens/Overview.h"
#include "app/screens/ProjectConfigurationSheet.h"
#include "app/screens/SummaryBar.h"
#include "app/widgets/BorderlessButton.h"
#include "app/widgets/BusyIndicator.h"
#include "app/widgets/ElidedLabel.h"
#include "charts/pie/PieDoughnutChartData.h"
#include "core/LanguageResources.h"
#include "core/Project.h"
#include "kit/ui/HostingWidget.h"

#include "AppTestSupport.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleHints>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qm {
namespace {

using Names = std::vector<std::string>;
using test::FakeFile;
using test::FakeLanguage;

// Three fake languages, in the order the screens list them until a sort. Each file's first number
// sums to the code totals: 10+40+20+30+30+5 = 135. Its second and third numbers add 11 each, for
// 157 in total label 0. The fourth number is what the files table shows under "Bytes".
const std::vector<FakeLanguage> kLanguages = {
    {"Markdown", {{"README.md", 10, 0, 2, 300}}},
    {"c", {{"main.c", 40, 5, 5, 900}, {"util.c", 20, 2, 1, 400}}},
    {"Go", {{"b.go", 30, 3, 3, 500}, {"A.go", 30, 1, 0, 450}, {"z.go", 5, 0, 0, 60}}},
};

// The names of languages, or of files.
template <class Entry>
std::vector<std::string> names(const std::vector<std::shared_ptr<Entry>>& list)
{
    std::vector<std::string> out;
    for (const auto& e : list) {
        // The requires-expression picks filename for file entries and name for language entries,
        // so one helper serves both tables and both project lists.
        if constexpr (requires { e->filename; })
            out.push_back(e->filename);
        else
            out.push_back(e->name);
    }
    return out;
}

// Returns the centre of a column's header section in viewport coordinates, the point QTest needs
// to click that header as a user would.
QPoint headerPoint(QTableView* view, int column)
{
    QHeaderView* header = view->horizontalHeader();
    return {header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2};
}

// Each test gets a project whose results are already in place, plus bindings that let the screens
// read and write the fixture's selected project and language.
class ProjectScreensTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The language specs and supported-language tables are process-wide, so they are saved
        // here and put back in TearDown.
        savedSpecs = langSpecs();
        savedSupported = supportedLanguages();
        // Only Go gets a colour and content kinds, so the tests can tell a language with a spec
        // from one that falls back to defaults.
        langSpecs() = {{"Go", {{"color", "#00ADD8"}}}};
        auto go = std::make_shared<RecognizedElement>();
        go->lang = "Go";
        for (const char* kind : {"Functions", "Structs"}) {
            go->supported.push_back(std::make_shared<Supported>());
            go->supported.back()->content = kind;
        }
        supportedLanguages() = {go};
        // The folder is registered with the fake counter's output for kLanguages. Setting final
        // directly lets the screens show results without waiting for a count.
        project = std::make_shared<Project>(counter.folder("proj", test::counterOutput(kLanguages)));
        project->final = test::languageList(kLanguages);
    }
    void TearDown() override
    {
        // Settles first, so queued screen work still runs against the test's tables before the
        // globals are restored.
        test::settle();
        langSpecs() = savedSpecs;
        supportedLanguages() = savedSupported;
    }

    Binding<std::shared_ptr<Project>> projectBinding()
    {
        // The getter and setter both go through the fixture field, so a test can change selected
        // between steps and the screen sees it on its next read.
        return {[this] { return selected; }, [this](std::shared_ptr<Project> p) { selected = p; }};
    }
    Binding<std::shared_ptr<LanguageEntry>> languageBinding()
    {
        return {[this] { return language; }, [this](std::shared_ptr<LanguageEntry> l) { language = l; }};
    }
    template <class Screen>
    std::unique_ptr<Screen> shown(std::unique_ptr<Screen> screen)
    {
        // The 900 by 600 size is what the width tests measure against; the ellipsis test later
        // narrows it to 560.
        screen->resize(900, 600);
        screen->show();
        return screen;
    }
    std::unique_ptr<LocsByLanguage> languagesScreen()
    {
        return shown(std::make_unique<LocsByLanguage>(LocsByLanguage::initialSortOrder(), projectBinding(),
                                                      languageBinding(), QString(),
                                                      std::make_shared<ReloadViewHelper>()));
    }
    std::unique_ptr<LocsByFile> filesScreen()
    {
        return shown(std::make_unique<LocsByFile>(LocsByFile::initialSortOrder(), projectBinding(), languageBinding(),
                                                  std::make_shared<ReloadViewHelper>(), QString()));
    }
    std::unique_ptr<Overview> overview()
    {
        return shown(std::make_unique<Overview>(projectBinding(), std::make_shared<ReloadViewHelper>()));
    }
    // Waits until the project's count has ended and the screens caught up.
    void finishCount()
    {
        // An ASSERT inside a helper returns only from the helper, so a timeout here is reported
        // while the calling test carries on.
        ASSERT_TRUE(test::waitUntil([&] { return !project->working.get(); }));
        test::settle();
    }

    test::FakeCounter counter;
    LangSpecs savedSpecs;
    SupportedLanguages savedSupported;
    std::shared_ptr<Project> project;
    // Null until a test sets it, which is how the missing-project cases are built.
    std::shared_ptr<Project> selected;
    // Null until a test sets it or the chevron in a language row writes it through
    // languageBinding.
    std::shared_ptr<LanguageEntry> language;
};

TEST_F(ProjectScreensTest, LanguagesTableListsSortsAndSearchesTheProjectsLanguages)
{
    // Set before the screen is built, because the screen reads the binding as it is constructed.
    selected = project;
    // Captures printed text so the test can count messages such as "order changed!" and "tap-tap".
    test::CapturedOutput out;
    auto screen = languagesScreen();
    QTableView* view = screen->table()->view();
    // Rows keep the project's own order even though the indicator shows column 5 descending.
    EXPECT_EQ(names(screen->rows()), (Names{"Markdown", "c", "Go"}));
    EXPECT_EQ(view->model()->headerData(4, Qt::Horizontal).toString(), "Comments");
    // Row 2 is Go, and its three files give "3" in column 1.
    EXPECT_EQ(view->model()->index(2, 1).data().toString(), "3");
    // The c row's code is 40 + 20 = 60.
    EXPECT_EQ(view->model()->index(1, 5).data().toString(), "60");
    EXPECT_EQ(view->horizontalHeader()->sortIndicatorSection(), 5);
    EXPECT_EQ(view->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_EQ(screen->summaryBar()->totalLabel(3)->text(), "135");
    EXPECT_EQ(screen->summaryBar()->totalLabel(0)->text(), "157");
    EXPECT_EQ(screen->summaryBar()->pathLabel()->text().toStdString(), project->path);

    // Sorting by "Language" reorders the project's own list: capitals first.
    QTest::mouseClick(view->horizontalHeader()->viewport(), Qt::LeftButton, {}, headerPoint(view, 0));
    // A header click prints exactly once.
    EXPECT_EQ(out.count("order changed!"), 1);
    // The sort writes back into project->final, comparing with capitals first, so "c" sorts after
    // "Markdown".
    EXPECT_EQ(names(project->final.get()), (Names{"Go", "Markdown", "c"}));
    EXPECT_EQ(names(screen->rows()), (Names{"Go", "Markdown", "c"}));
    EXPECT_EQ(view->horizontalHeader()->sortIndicatorSection(), 0);
    EXPECT_EQ(view->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    // A second click on the same header reverses the order.
    QTest::mouseClick(view->horizontalHeader()->viewport(), Qt::LeftButton, {}, headerPoint(view, 0));
    EXPECT_EQ(names(project->final.get()), (Names{"c", "Markdown", "Go"}));

    // The search keeps matching names only; the totals still cover everything.
    screen->table()->searchField()->setText("MARK");
    EXPECT_EQ(names(screen->rows()), (Names{"Markdown"}));
    EXPECT_EQ(screen->summaryBar()->totalLabel(3)->text(), "135");
    screen->table()->searchField()->setText("nothing");
    EXPECT_TRUE(screen->rows().empty());
    screen->table()->searchField()->clear();
    EXPECT_EQ(screen->rows().size(), 3u);

    // A language cell: colour dot, bold name with its content kinds as tooltip.
    auto nameIn = [&](int row) {
        // Finds the name label inside the widget placed in column 0 of the given row.
        return view->indexWidget(view->model()->index(row, 0))->findChild<ElidedLabel*>(QStringLiteral("languageName"));
    };
    EXPECT_EQ(nameIn(2)->text(), "Go");
    EXPECT_TRUE(nameIn(2)->font().bold());
    // The tooltip joins the content kinds set for Go in SetUp. Row 0 is now "c", which has no
    // entry, so its tooltip is empty.
    EXPECT_EQ(nameIn(2)->toolTip(), "Functions, Structs");
    EXPECT_EQ(nameIn(0)->toolTip(), "");
    // Samples the centre of a 20 by 20 dot: Go takes the colour from its spec, and Markdown,
    // having none, gets the grey 0xDDDDDD.
    EXPECT_EQ(languageDot("Go").pixmap(20, 20).toImage().pixelColor(10, 10), QColor(0x00, 0xAD, 0xD8));
    EXPECT_EQ(languageDot("Markdown").pixmap(20, 20).toImage().pixelColor(10, 10), QColor(0xDD, 0xDD, 0xDD));

    // Clicking a row only prints; the chevron chooses the language.
    view->selectRow(1);
    EXPECT_EQ(out.count("selection changed!"), 1);
    EXPECT_FALSE(language);
    // After the descending sort, row 2 holds Go.
    QWidget* cell = view->indexWidget(view->model()->index(2, 0));
    ASSERT_TRUE(cell);
    // The chevron both prints "tap-tap" and writes Go through the language binding.
    cell->findChild<QToolButton*>(QStringLiteral("chevron"))->click();
    EXPECT_EQ(out.count("tap-tap"), 1);
    ASSERT_TRUE(language);
    EXPECT_EQ(language->name, "Go");
}

TEST_F(ProjectScreensTest, LongNamesGetTheRoomTheCountsLeave)
{
    const std::string file = "a-rather-long-file-name-that-needs-its-room.extension";
    // A single language and file with long names, so the tests can check that the count columns
    // still get their room.
    project->final = test::languageList({{"Objective-C++ Header Template", {{file, 12345}}}});
    selected = project;
    auto languages = languagesScreen();
    QTableView* view = languages->table()->view();
    // Measures with the view's font and needs a strictly wider column, so text that exactly fills
    // its column still fails.
    auto fits = [&](int column, const QString& text) {
        return view->columnWidth(column) > view->fontMetrics().horizontalAdvance(text);
    };
    // The name column must be at least as wide as its cell widget asks for.
    EXPECT_GE(view->columnWidth(0), view->indexWidget(view->model()->index(0, 0))->sizeHint().width());
    EXPECT_TRUE(fits(4, QStringLiteral("Comments")));
    EXPECT_TRUE(fits(5, QStringLiteral("12345")));

    // The language is chosen before the files screen is built, so the screen lists that language's
    // files.
    language = project->final.get()[0];
    auto files = filesScreen();
    view = files->table()->view();
    EXPECT_TRUE(fits(0, QString::fromStdString(file)));
    EXPECT_TRUE(fits(1, QStringLiteral("Bytes")));
}

TEST_F(ProjectScreensTest, NamesTooLongForTheirColumnEndInAnEllipsisAndFileRowsTellTheirPath)
{
    project->final = test::languageList({{"Objective-C++ Header Template", {{"core.c", 12}}}});
    selected = project;
    auto languages = languagesScreen();
    QTableView* view = languages->table()->view();
    auto* name = view->indexWidget(view->model()->index(0, 0))->findChild<ElidedLabel*>(QStringLiteral("languageName"));
    ASSERT_TRUE(name);
    // At 900 wide the whole name fits, so nothing is elided.
    EXPECT_EQ(name->shownText(), "Objective-C++ Header Template");
    languages->resize(560, 600);
    // Settles so the new width reaches the columns and the label before the shown text is read.
    test::settle();
    const QString shown = name->shownText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Objective"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("\u2026"))) << shown.toStdString();
    // The elided text, ellipsis included, must fit inside the label's width.
    EXPECT_LE(name->fontMetrics().horizontalAdvance(shown), name->width());

    // Many files share a name: a row's tooltip, whichever cell, is its file's path.
    language = project->final.get()[0];
    auto files = filesScreen();
    // All six columns of the row give the file's full path as tooltip, not only the name column.
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(files->table()->view()->model()->index(0, column).data(Qt::ToolTipRole).toString(), "/x/core.c")
            << column;
}

TEST_F(ProjectScreensTest, EmptyOrMissingProjectsShowEmptyTablesAndZeroTotals)
{
    // An empty result list must still give four totals of "0".
    project->final = {};
    selected = project;
    auto screen = languagesScreen();
    EXPECT_TRUE(screen->rows().empty());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(screen->summaryBar()->totalLabel(i)->text(), "0");

    // With no project, the settings button is hidden, and the files screen hides its language
    // label and Reload.
    selected = nullptr;
    auto none = languagesScreen();
    EXPECT_TRUE(none->rows().empty());
    EXPECT_FALSE(none->summaryBar()->settingsButton()->isVisible());

    auto files = filesScreen();
    EXPECT_TRUE(files->rows().empty());
    EXPECT_FALSE(files->languageNameLabel()->isVisible());
    EXPECT_FALSE(files->summaryBar()->reloadButton()->isVisible());
}

TEST_F(ProjectScreensTest, FilesTableListsSortsAndSearchesOneLanguagesFiles)
{
    selected = project;
    // Index 2 in kLanguages order is Go.
    language = project->final.get()[2]; // Go
    test::CapturedOutput out;
    auto screen = filesScreen();
    QTableView* view = screen->table()->view();
    // Rows follow the language's own file order.
    EXPECT_EQ(names(screen->rows()), (Names{"b.go", "A.go", "z.go"}));
    EXPECT_EQ(view->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(view->model()->headerData(1, Qt::Horizontal).toString(), "Bytes");
    // Row 1 is A.go, with 450 bytes.
    EXPECT_EQ(view->model()->index(1, 1).data().toString(), "450");
    EXPECT_EQ(screen->languageNameLabel()->text(), "Go");
    EXPECT_EQ(screen->fileCountLabel()->text(), "(3 files)");
    // The total label covers Go alone: 30 + 30 + 5 = 65.
    EXPECT_EQ(screen->summaryBar()->totalLabel(3)->text(), "65");
    EXPECT_EQ(screen->summaryBar()->totalLabel(3)->toolTip(), "The total number of lines of code in Go");

    QTest::mouseClick(view->horizontalHeader()->viewport(), Qt::LeftButton, {}, headerPoint(view, 0));
    EXPECT_EQ(out.count("order changed!"), 1);
    // As on the languages screen, the sort is written back, here into language->files.
    EXPECT_EQ(names(language->files), (Names{"A.go", "b.go", "z.go"}));
    EXPECT_EQ(names(screen->rows()), (Names{"A.go", "b.go", "z.go"}));

    // The case-insensitive search "B.G" keeps only b.go, while the file count and totals still
    // describe all three files.
    screen->table()->searchField()->setText("B.G");
    EXPECT_EQ(names(screen->rows()), (Names{"b.go"}));
    EXPECT_EQ(screen->fileCountLabel()->text(), "(3 files)");
    EXPECT_EQ(screen->summaryBar()->totalLabel(3)->text(), "65");

    // With the filter on, selectAll selects only the one visible row, and clearing the search
    // keeps that single selection.
    view->selectAll();
    screen->table()->searchField()->clear();
    EXPECT_EQ(view->selectionModel()->selectedRows().size(), 1);

    // A single file keeps the plural.
    language = project->final.get()[0];
    screen->refreshNow();
    EXPECT_EQ(screen->fileCountLabel()->text(), "(1 files)");
}

TEST_F(ProjectScreensTest, ReloadCountsAgainAndTheSpinnerEndsEvenWhenTheCountFails)
{
    selected = project;
    auto screen = languagesScreen();
    const std::vector<FakeLanguage> recounted = {{"Rust", {{"lib.rs", 7}}}};
    // Registers what the fake counter prints for this path on its next run.
    test::FakeCounter::setOutput(project->path, test::counterOutput(recounted));
    {
        test::CapturedOutput out;
        screen->summaryBar()->reloadButton()->click();
        EXPECT_EQ(out.count("reloading..."), 1);
        // working turns true at the click, before the count has run.
        EXPECT_TRUE(project->working.get());
        finishCount();
    }
    // The new results replace the old ones: one Rust file with 7 lines.
    EXPECT_EQ(names(screen->rows()), (Names{"Rust"}));
    EXPECT_EQ(screen->summaryBar()->totalLabel(3)->text(), "7");
    EXPECT_TRUE(screen->summaryBar()->reloadButton()->isVisible());

    // A failed count leaves the results and brings the buttons back.
    test::FakeCounter::setOutput(project->path, "warning: not json");
    screen->summaryBar()->reloadButton()->click();
    test::settle();
    // Passes either while the spinner shows or when the count has already ended, since a fast
    // machine may finish before the check.
    EXPECT_TRUE(screen->summaryBar()->progress()->isVisible() || !project->working.get());
    finishCount();
    EXPECT_FALSE(screen->summaryBar()->progress()->isVisible());
    EXPECT_TRUE(screen->summaryBar()->reloadButton()->isVisible());
    // The failed count keeps the previous results.
    EXPECT_EQ(names(screen->rows()), (Names{"Rust"}));
}

TEST_F(ProjectScreensTest, WhatTheCountCouldNotReadIsSaidBesideTheProjectsTotals)
{
    selected = project;
    auto screen = overview();
    SummaryBar* bar = screen->footer();
    EXPECT_FALSE(bar->unreadable()->isVisible());

    std::string warnings;
    // Seven warnings on standard error, f1.go to f7.go, while standard output stays as set in
    // SetUp.
    for (int i = 1; i <= 7; ++i)
        warnings += "scc: warning: " + project->path + "/f" + std::to_string(i) + ".go: Permission denied\n";
    test::FakeCounter::setStandardError(project->path, warnings);
    bar->reloadButton()->click();
    finishCount();
    ASSERT_TRUE(bar->unreadable()->isVisible());
    EXPECT_EQ(bar->unreadableLabel()->text(), "7 files or folders could not be read");
    QStringList tip{QStringLiteral("Left out of the totals:")};
    for (int i = 1; i <= 5; ++i)
        tip << QString::fromStdString(project->path + "/f" + std::to_string(i) + ".go: Permission denied");
    // The tooltip lists the first five warnings, then sums up the remaining 7 − 5 = 2.
    tip << QStringLiteral("and 2 more");
    EXPECT_EQ(bar->unreadable()->toolTip(), tip.join(u'\n'));
    // The warnings do not change the totals read from standard output.
    EXPECT_EQ(bar->totalLabel(3)->text(), "135"); // the totals of what was read
    // The languages screen says it too; a language's files screen shows that language's totals only.
    auto languages = languagesScreen();
    EXPECT_TRUE(languages->summaryBar()->unreadable()->isVisible());
    EXPECT_EQ(languages->summaryBar()->unreadableLabel()->text(), "7 files or folders could not be read");
    language = project->final.get()[0];
    // A single language's files screen shows no warning.
    EXPECT_FALSE(filesScreen()->summaryBar()->unreadable()->isVisible());

    // One, named as the screen shows names; then a count that reads everything.
    test::FakeCounter::setStandardError(project->path,
                                        "scc: warning: " + project->path + "/odd?name: Permission denied\n");
    bar->reloadButton()->click();
    finishCount();
    // With one warning, the singular wording is used, and the name keeps its "?" as written.
    EXPECT_EQ(bar->unreadableLabel()->text(), "1 file or folder could not be read");
    EXPECT_EQ(bar->unreadable()->toolTip(),
              QString::fromStdString("Left out of the totals:\n" + project->path + "/odd?name: Permission denied"));
    // Empty standard error hides the warning again.
    test::FakeCounter::setStandardError(project->path, "");
    bar->reloadButton()->click();
    finishCount();
    EXPECT_FALSE(bar->unreadable()->isVisible());
}

// Two clicks on Reload, half a second apart (no double click at the usual interval of 400
// ms): the second lands on the Stop that took Reload's place, which takes no click until the
// pointer has left it or the user has paused.
TEST_F(ProjectScreensTest, AClickMeantForReloadDoesNotStopTheCountItStarted)
{
    selected = project;
    auto screen = overview();
    SummaryBar* bar = screen->footer();
    QStyleHints* hints = QGuiApplication::styleHints();
    const int interval = hints->mouseDoubleClickInterval();
    // Saves the user's double-click interval and sets 400 ms, so two clicks 500 ms apart are not a
    // double click. Each exit path restores it.
    hints->setMouseDoubleClickInterval(400);
    // where is Reload's centre and away is the bar's centre, both in screen coordinates.
    const QPoint where = bar->reloadButton()->mapTo(screen.get(), bar->reloadButton()->rect().center());
    const QPoint away = bar->mapTo(screen.get(), QPoint(bar->width() / 2, bar->height() / 2));
    auto moveTo = [&](QPoint point) {
        // Moves the real pointer, then settles so enter and leave events reach the buttons.
        QCursor::setPos(screen->mapToGlobal(point));
        test::settle();
    };
    auto clickThere = [&] {
        // Clicks whatever widget is at where at that moment, Reload or the Stop that replaces it.
        QWidget* target = screen->childAt(where);
        ASSERT_TRUE(target);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(screen.get(), where));
    };
    const std::string& folder = project->path;
    moveTo(where);
    // Paired with release(folder, 1) below. In between, the first run is still in progress, which
    // the pid wait and the Stop checks rely on.
    test::FakeCounter::hold(folder, 1);
    QElapsedTimer sinceFirst;
    sinceFirst.start();
    clickThere();
    // A pid shows the run has started, so Stop has taken Reload's place.
    ASSERT_TRUE(test::waitUntil([&] { return test::FakeCounter::pid(folder).has_value(); }));
    test::settle();
    ASSERT_EQ(screen->childAt(where), bar->stopButton()); // Stop stands where Reload was
    // Waits out the rest of the 500 ms since the first click, or not at all if that time has
    // already passed.
    QTest::qWait(std::max<int>(0, 500 - int(sinceFirst.elapsed())));
    // Measured before the second click. If the pause had already passed, Stop would rightly take
    // the click, so that run cannot prove anything.
    const bool inTime = sinceFirst.elapsed() < BorderlessButton::pauseMilliseconds();
    clickThere();
    test::settle();
    // Releases the run, waits for it and restores the interval before skipping, so no held run is
    // left for later tests.
    if (!inTime) {
        test::FakeCounter::release(folder, 1);
        finishCount();
        hints->setMouseDoubleClickInterval(interval);
        GTEST_SKIP() << "the machine took longer than the user's pause between the two clicks";
    }
    // The second click, still within the pause, must leave the count running.
    EXPECT_TRUE(project->working.get()) << "the second click stopped the count";
    // Once the user has paused, a click on Stop stops the count.
    QTest::qWait(BorderlessButton::pauseMilliseconds() + 100);
    clickThere();
    finishCount();
    // One "--run--" mark records the stopped first run.
    EXPECT_EQ(test::FakeCounter::marks(folder), (std::vector<std::string>{"--run--"})); // ended, not run to its end
    test::FakeCounter::release(folder, 1);

    // Reload, back under the pointer as Stop went, takes a click once the pointer has left it.
    auto reloadAgain = [&](int run) {
        test::FakeCounter::hold(folder, run);
        moveTo(away);
        moveTo(where);
        clickThere();
        ASSERT_TRUE(test::waitUntil([&] { return int(test::FakeCounter::runs(folder).size()) == run; }));
        test::settle();
    };
    // Once the pointer has left it, at once.
    reloadAgain(2);
    // Leaving Stop and coming back lets the next click stop the run at once.
    moveTo(away);
    moveTo(where);
    clickThere();
    finishCount();
    EXPECT_EQ(test::FakeCounter::marks(folder), (std::vector<std::string>{"--run--", "--run--"}));
    test::FakeCounter::release(folder, 2);

    // From the keyboard at once, wherever the pointer is.
    reloadAgain(3);
    // Space on the focused Stop stops the third run without the pointer moving.
    bar->stopButton()->setFocus();
    QTest::keyClick(bar->stopButton(), Qt::Key_Space);
    finishCount();
    test::FakeCounter::release(folder, 3);
    hints->setMouseDoubleClickInterval(interval);
}

TEST_F(ProjectScreensTest, ResultsGoToTheProjectCountedAndOnlySavingTheSheetCountsTheEditedProject)
{
    // A second project with empty results, to show that neither reloads nor saves touch it.
    auto other = std::make_shared<Project>(counter.folder("other", test::counterOutput({})));
    selected = project;
    auto screen = overview();
    EXPECT_EQ(screen->footer()->totalLabel(3)->text(), "135");
    EXPECT_TRUE(screen->chartArea());

    // The reload's result lands in the project counted, whatever is selected by then.
    test::FakeCounter::setOutput(project->path, test::counterOutput({{"Rust", {{"lib.rs", 7}}}}));
    screen->footer()->reloadButton()->click();
    // Selection changes while the count runs; the result must still land in project.
    selected = other;
    finishCount();
    EXPECT_EQ(names(project->final.get()), (Names{"Rust"}));
    EXPECT_TRUE(other->final->empty());

    // "Save settings" counts the project whose settings were edited.
    selected = project;
    // Reselects project and redraws, so the settings button opens project's sheet.
    screen->refreshNow();
    screen->footer()->settingsButton()->click();
    ASSERT_TRUE(screen->sheet());
    EXPECT_TRUE(screen->showingSheet());
    screen->sheet()->extensionsField()->setText("md");
    // The selection moves to other before Save, yet the save must count the edited project.
    selected = other;
    const auto runsBefore = test::FakeCounter::runs(project->path).size();
    screen->sheet()->saveButton()->click();
    EXPECT_FALSE(screen->showingSheet());
    ASSERT_TRUE(test::waitUntil([&] { return !project->working.get(); }));
    const auto runs = test::FakeCounter::runs(project->path);
    ASSERT_EQ(runs.size(), runsBefore + 1);
    // The saved extension appears as "--exclude-ext md" just before the path.
    EXPECT_EQ(runs.back(), (qmtest::Args{"--by-file", "--format", "json", "--sort", "code", "--verbose",
                                         "--exclude-ext", "md", project->path}));
    EXPECT_TRUE(test::FakeCounter::runs(other->path).empty());

    // Cancelling leaves the options alone and starts no count.
    screen->footer()->settingsButton()->click();
    ASSERT_TRUE(screen->sheet());
    screen->sheet()->extensionsField()->setText("txt");
    screen->sheet()->cancelButton()->click();
    EXPECT_FALSE(screen->showingSheet());
    test::settle();
    // Cancel starts no run, and ignoreExtensions keeps the "md" from the earlier save.
    EXPECT_EQ(test::FakeCounter::runs(project->path).size(), runsBefore + 1);
    EXPECT_EQ(project->ignoreExtensions, "md");
}

TEST_F(ProjectScreensTest, OverviewChartShowsItsSlicesAndReadsAPressedWedge)
{
    selected = project;
    auto screen = overview();
    test::settle();
    auto* host = dynamic_cast<kit::HostingWidget*>(screen->chartArea());
    ASSERT_TRUE(host);
    // Reads the chart data behind the hosting widget; three slices, one per language.
    const auto data = languageChartData(host);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->dataSets->dataPoints.size(), 3u);
    EXPECT_EQ(host->geometry().topLeft(), QPoint(50, 50)); // the screen's padding of 50 on every edge

    const kit::DisplayList& list = host->host().displayList();
    for (const char* text : {"Code breakdown", "By language", "Go", "c", "Markdown"})
        EXPECT_TRUE(list.textItem(text)) << text;
    // A wedge and a legend dot per slice, in the slice's colour.
    std::vector<kit::Color> fills;
    for (const kit::DisplayItem* item : list.itemsOfKind(kit::DisplayItem::Kind::fill)) {
        if (const auto* colour = std::get_if<kit::Color>(&item->paint))
            fills.push_back(*colour);
    }
    const auto& points = data->dataSets->dataPoints;
    for (const auto& point : points) {
        // Slices may share a colour: with sameColour 2, four fills of that colour are expected.
        const auto sameColour = std::count_if(points.begin(), points.end(),
                                              [&](const auto& p) { return p.colour == point.colour; });
        EXPECT_EQ(std::count(fills.begin(), fills.end(), point.colour), 2 * sameColour) << *point.description;
    }

    // Once the wedges have grown in, press inside the first (largest) one.
    auto firstWedge = [&]() -> const kit::DisplayItem* {
        for (const auto* item : host->host().displayList().itemsOfKind(kit::DisplayItem::Kind::fill)) {
            const auto* colour = std::get_if<kit::Color>(&item->paint);
            if (colour && *colour == points[0].colour && item->hostBounds().width() > 100)
                return item;
        }
        return nullptr;
    };
    ASSERT_TRUE(test::waitUntil([&] { return firstWedge() != nullptr; }));
    const kit::Rect bounds = firstWedge()->hostBounds();
    // A point a quarter width right of the bounds' centre; hitTest confirms it lies inside the
    // wedge shape itself, not just its bounds.
    const QPoint inside(int(bounds.midX() + bounds.width() / 4), int(bounds.midY()));
    ASSERT_TRUE(firstWedge()->hitTest({double(inside.x()), double(inside.y())}));
    EXPECT_FALSE(data->infoView->isTouchCurrent);
    // Pressing sets the info view's touch state with overlay text, and the release clears it.
    QTest::mousePress(host, Qt::LeftButton, {}, inside);
    test::settle();
    EXPECT_TRUE(data->infoView->isTouchCurrent);
    EXPECT_FALSE(data->infoView->touchOverlayInfo.empty());
    QTest::mouseRelease(host, Qt::LeftButton, {}, inside);
    test::settle();
    EXPECT_FALSE(data->infoView->isTouchCurrent);

    // Every redraw makes a new chart.
    screen->refreshNow();
    EXPECT_NE(languageChartData(screen->chartArea()), data);
}

} // namespace
} // namespace qm
