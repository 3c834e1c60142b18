// The application against a counter that fails in every way it can: each
// fault ends as a failed count whose reason the status line gives, whether
// the folder is being added or a listed project is counted again; no project
// is lost, and nothing hangs or crashes.

#include "app/opening/ProjectOpening.h"
#include "app/screens/ContentView.h"
#include "app/screens/Locs.h"
#include "app/screens/Overview.h"
#include "app/screens/SplashScreen.h"
#include "app/screens/StatusLine.h"
#include "app/screens/SummaryBar.h"
#include "app/widgets/BusyIndicator.h"
#include "core/LanguageResources.h"
#include "core/Project.h"
#include "core/ProjectManager.h"
#include "core/RunProcess.h"

#include "AppTestSupport.h"

#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace qm {
namespace {

using test::FakeCounter;

// One way the counter can fail, with the reason the status line must give for it; both fault loops
// walk the list that faults() builds, injecting each fault in turn.
struct Fault {
    std::string name;
    // Makes the folder's next count fail.
    std::function<void(const std::string& folder)> inject;
    // Compared only as a prefix of the notice, so text after it is allowed: the truncated-output
    // reason ends inside an open parenthesis.
    std::string reason;
    // The count never ends by itself: the user stops it.
    bool stop = false;
};

class FaultInjection : public ::testing::Test {
protected:
    // Each test starts with alpha already counted and listed, so every fault is checked against a
    // project that must come through it unchanged.
    void SetUp() override
    {
        test::resetProjectManager();
        // Two languages with Go's 5 lines of code first; expectAlphaKept checks exactly these
        // numbers to tell the first count's results from any later ones.
        good = test::counterOutput({{"Go", {{"a.go", 5, 1, 1, 60}}}, {"C", {{"a.c", 3, 0, 0, 30}}}});
        alpha = counter.folder("alpha", good);
        view = std::make_unique<ContentView>();
        view->resize(1000, 700);
        view->show();
        addProjectsFromURLs({QUrl::fromLocalFile(QString::fromStdString(alpha))});
        ASSERT_TRUE(test::waitUntil([&] { return manager().projects->size() == 1; }));
        test::settle();
    }
    // The output limit and the counter's path are set for the whole process by the huge-output and
    // missing-counter faults, so they are put back here, or they would leak into the next test.
    void TearDown() override
    {
        view.reset();
        test::resetProjectManager();
        Project::overrideLargestOutput(defaultLargestOutput);
        overrideSccPath(counter.path("scc"));
    }

    static ProjectManager& manager() { return *ProjectManager::shared(); }
    std::shared_ptr<Project> listedAlpha() const
    {
        const auto& projects = manager().projects.get();
        // Null unless alpha is the only project, so callers' checks also prove that no failed
        // folder was listed and alpha was not dropped.
        return projects.size() == 1 && projects[0]->path == alpha ? projects[0] : nullptr;
    }
    // Alpha is listed with the results of its first count.
    void expectAlphaKept()
    {
        const auto project = listedAlpha();
        ASSERT_TRUE(project);
        EXPECT_FALSE(project->working.get());
        // Two results with 5 lines first are SetUp's count; a failed recount that replaced them
        // would change these.
        ASSERT_EQ(project->final->size(), 2u);
        EXPECT_EQ(project->final.get()[0]->code, 5);
        EXPECT_EQ(view->projectList()->count(), 1);
    }
    // The folder's counts succeed again.
    void heal(const std::string& folder)
    {
        // Removes these files, resets the folder's output and undoes both overrides, so the next
        // count succeeds whichever fault was injected.
        for (const char* file : {"status", "signal", "huge", "hang"})
            std::filesystem::remove(folder + "/" + file);
        FakeCounter::setOutput(folder, good);
        overrideSccPath(counter.path("scc"));
        Project::overrideLargestOutput(defaultLargestOutput);
    }
    std::vector<Fault> faults() const
    {
        // A path that is not there; the missing-counter reason quotes it in full.
        const std::string missing = counter.path("libexec/scc");
        return {
            {"exit 1",
             [](const std::string& f) {
                 FakeCounter::setOutput(f, "scc: cannot read the folder: Input/output error\n");
                 FakeCounter::setExitStatus(f, 1);
             },
             "The counter stopped with status 1: scc: cannot read the folder: Input/output error"},
            {"truncated output",
             [this](const std::string& f) { FakeCounter::setOutput(f, good.substr(0, good.size() / 2)); },
             "The counter's output could not be read (dataCorrupted at the top level: The given data was not valid "
             "JSON."},
            {"huge output",
             [](const std::string& f) {
                 // 1 << 20 is 1 MiB and 16 << 20 is 16 MiB: the output is sixteen times the
                 // lowered limit, and the reason names the 1 MiB limit.
                 Project::overrideLargestOutput(std::size_t{1} << 20);
                 FakeCounter::setHugeOutput(f, std::size_t{16} << 20);
             },
             "The counter wrote more than 1 MiB, more than any real folder gives; its output was not read."},
            {"hanging", [](const std::string& f) { FakeCounter::hang(f); },
             "The count was stopped before the counter ended.", true},
            {"killed by a signal", [](const std::string& f) { FakeCounter::setSignal(f, "KILL"); },
             "The counter was ended by signal 9 (Killed)."},
            {"non-zero after valid JSON", [](const std::string& f) { FakeCounter::setExitStatus(f, 3); },
             "The counter stopped with status 3."},
            {"missing counter", [missing](const std::string&) { overrideSccPath(missing); },
             "The counter is missing from Quillmarrow's installation: " + missing + " does not exist."},
        };
    }
    // Waits for the failure's notice: "Could not count “name”: reason".
    void expectNotice(const std::string& name, const Fault& fault)
    {
        // Streaming the fault's name makes a failure say which fault it was.
        ASSERT_TRUE(test::waitUntil([&] { return view->statusLine()->showingNotice(); })) << fault.name;
        test::settle();
        const std::string shown = view->statusLine()->text().toStdString();
        const std::string expected = "Could not count \u201C" + name + "\u201D: " + fault.reason;
        EXPECT_EQ(shown.substr(0, expected.size()), expected) << fault.name;
        // Dismissed, so the next fault's notice is waited for anew instead of this one being found
        // still showing.
        view->statusLine()->dismissButton()->click();
    }

    FakeCounter counter;
    std::string good, alpha;
    std::unique_ptr<ContentView> view;
};

TEST_F(FaultInjection, AFolderBeingAddedFailsWithItsReasonAndNothingIsLost)
{
    int n = 0;
    for (const Fault& fault : faults()) {
        // Each fault gets its own folder, faulty1, faulty2 and so on, so no fault's files or
        // project name carry over to the next.
        const std::string name = "faulty" + std::to_string(++n);
        const std::string folder = counter.folder(name, good);
        fault.inject(folder);
        addProjectsFromURLs({QUrl::fromLocalFile(QString::fromStdString(folder))});
        if (fault.stop) {
            // The hanging count is stopped only once the fake counter has a process and progress
            // shows; a click before that could come before the count has begun.
            ASSERT_TRUE(test::waitUntil(
                [&] { return FakeCounter::pid(folder).has_value() && view->statusLine()->showingProgress(); }));
            EXPECT_TRUE(view->statusLine()->stopButton()->isVisible());
            view->statusLine()->stopButton()->click();
        }
        expectNotice(name, fault);
        // Healed before the checks, so the final re-add of faulty1 and the later faults find a
        // working counter.
        heal(folder);
        expectAlphaKept();
        // A failed add leaves nothing pending, and the empty screen's progress circle is gone.
        EXPECT_TRUE(manager().adding->empty()) << fault.name;
        EXPECT_FALSE(view->splashScreen()->progressCircle());
    }
    // A failed folder can be added again once its counter works.
    const std::string again = counter.path("faulty1");
    // faulty1 was healed in the loop, so adding it again lists it beside alpha, making two
    // projects.
    addProjectsFromURLs({QUrl::fromLocalFile(QString::fromStdString(again))});
    ASSERT_TRUE(test::waitUntil([&] { return manager().projects->size() == 2; }));
}

TEST_F(FaultInjection, ARecountFailsWithItsReasonAndKeepsTheProjectAndItsResults)
{
    for (const Fault& fault : faults()) {
        auto* overview = static_cast<Overview*>(view->locs()->current());
        ASSERT_EQ(view->locs()->screen(), Locs::Screen::overview);
        // The run count before this reload lets the hanging case wait for this reload's own run,
        // runs + 1, before pressing Stop.
        const std::size_t runs = FakeCounter::runs(alpha).size();
        fault.inject(alpha);
        overview->footer()->reloadButton()->click();
        if (fault.stop) {
            ASSERT_TRUE(test::waitUntil([&] {
                return FakeCounter::runs(alpha).size() == runs + 1 && overview->footer()->stopButton()->isVisible();
            }));
            overview->footer()->stopButton()->click();
        }
        expectNotice("alpha", fault);
        heal(alpha);
        expectAlphaKept();
        test::settle();
        // Once the recount fails the footer is back to its idle state: no progress, and Reload
        // shown again.
        EXPECT_FALSE(overview->footer()->progress()->isVisible()) << fault.name;
        EXPECT_TRUE(overview->footer()->reloadButton()->isVisible()) << fault.name;
    }
    // The project counts as before once its counter works.
    FakeCounter::setOutput(alpha, test::counterOutput({{"Go", {{"a.go", 9}}}}));
    // The new output has one language, so a final size of 1 proves this recount's results replaced
    // the first count's two.
    static_cast<Overview*>(view->locs()->current())->footer()->reloadButton()->click();
    ASSERT_TRUE(test::waitUntil([&] { return listedAlpha() && listedAlpha()->final->size() == 1; }));
    // Every notice was dismissed and no count is running, so the status line has nothing left to
    // show.
    EXPECT_TRUE(view->statusLine()->isHidden());
}

// Counters that never end (a mount that no longer answers) stay stoppable from the window
// whatever notice takes the status line: a path mistyped beside them, another folder stopped.
TEST_F(FaultInjection, EveryCountUnderwayStaysStoppableWhateverTheStatusLineSays)
{
    const std::string one = counter.folder("one", good), two = counter.folder("two", good);
    FakeCounter::hang(one);
    FakeCounter::hang(two);
    StatusLine* status = view->statusLine();
    const auto url = [](const std::string& path) { return QUrl::fromLocalFile(QString::fromStdString(path)); };
    // The mistyped path sits between the two hanging folders, so its notice comes while both
    // counts run; it never joins the adding list, which is why that list holds 2.
    addProjectsFromURLs({url(one), url(counter.path("mistyped")), url(two)});
    ASSERT_TRUE(test::waitUntil(
        [&] { return FakeCounter::pid(one) && FakeCounter::pid(two) && manager().adding->size() == 2; }));
    test::settle();
    ASSERT_TRUE(status->showingNotice());
    EXPECT_EQ(status->text(), "Could not count \u201Cmistyped\u201D: The file or folder does not exist.");
    EXPECT_TRUE(status->showingProgress());
    EXPECT_TRUE(status->stopButton()->isVisible());
    // With two counts underway, the progress row names the first one added.
    EXPECT_EQ(status->progressLabel()->text(), "Counting \u201Cone\u201D\u2026");

    // Stopping one says so, and leaves the other stoppable, before and after the notice goes.
    status->stopButton()->click();
    // The stop button stopped "one", the count its progress row named; "two" keeps running.
    ASSERT_TRUE(test::waitUntil([&] { return manager().adding->size() == 1; }));
    test::settle();
    EXPECT_EQ(status->text(), "Could not count \u201Cone\u201D: The count was stopped before the counter ended.");
    EXPECT_TRUE(status->stopButton()->isVisible());
    EXPECT_EQ(status->progressLabel()->text(), "Counting \u201Ctwo\u201D\u2026");
    // The notice is dismissed while "two" still runs, to check that the stop button stays once the
    // notice has gone.
    status->dismissButton()->click();
    test::settle();
    EXPECT_FALSE(status->showingNotice());
    EXPECT_TRUE(status->stopButton()->isVisible());
    status->stopButton()->click();
    ASSERT_TRUE(test::waitUntil([&] { return manager().adding->empty(); }));
    test::settle();
    EXPECT_EQ(status->text(), "Could not count \u201Ctwo\u201D: The count was stopped before the counter ended.");
    // With no count left, the progress row and its stop button go while the last notice stays.
    EXPECT_FALSE(status->showingProgress());
    EXPECT_FALSE(status->stopButton()->isVisible());
    // Stopping the added folders left alpha and its first results untouched.
    expectAlphaKept();
}

} // namespace
} // namespace qm
