// The window as a screen reader reads it, through Qt's accessibility
// interfaces: the tree from the window down, the pie's slices and legend
// rows, the language chevrons, the key-like texts of the charts.

#include "app/lifecycle/ApplicationStrings.h"
#include "app/lifecycle/QuillmarrowApp.h"
#include "app/opening/ProjectOpening.h"
#include "app/screens/ContentView.h"
#include "app/screens/Locs.h"
#include "app/screens/Overview.h"
#include "app/screens/ProjectConfigurationSheet.h"
#include "app/screens/StatusLine.h"
#include "app/screens/SummaryBar.h"
#include "core/ProjectManager.h"
#include "kit/base/Localization.h"
#include "kit/ui/engine/accessibility/HostAccessibility.h"

#include "AppTestSupport.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace qm {
namespace {

// Every interface under `root`, depth first, as a screen reader walks the tree.
std::vector<QAccessibleInterface*> walk(QAccessibleInterface* root)
{
    std::vector<QAccessibleInterface*> all;
    std::function<void(QAccessibleInterface*, int)> visit = [&](QAccessibleInterface* node, int depth) {
        all.push_back(node);
        // The depth cap of 30 ends the walk if a node lists one of its ancestors as a child; a
        // node deeper than that is still recorded, but its children are not.
        if (depth < 30)
            for (int i = 0; i < node->childCount(); ++i)
                if (QAccessibleInterface* child = node->child(i)) {
                    // A screen reader moves both up and down the tree, so each child must name
                    // this node as its parent and sit at the index it was reached by; the child's
                    // name in the message tells which node failed.
                    EXPECT_EQ(child->parent(), node) << child->text(QAccessible::Name).toStdString();
                    EXPECT_EQ(node->indexOfChild(child), i) << child->text(QAccessible::Name).toStdString();
                    visit(child, depth + 1);
                }
    };
    visit(root, 0);
    return all;
}

// Matches exact role and exact Name text, and returns every match in walk order, so a size check
// also catches a duplicate.
std::vector<QAccessibleInterface*> withRoleAndName(const std::vector<QAccessibleInterface*>& all,
                                                   QAccessible::Role role, const QString& name)
{
    std::vector<QAccessibleInterface*> found;
    for (QAccessibleInterface* node : all)
        if (node->role() == role && node->text(QAccessible::Name) == name)
            found.push_back(node);
    return found;
}

class AccessibilityTreeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The project list starts empty, so the wait below for a size of exactly 1 can only be met
        // by this folder.
        test::resetProjectManager();
        // Go has 7 of the 10 code lines, C 3.
        const std::string alpha =
            counter.folder("alpha", test::counterOutput({{"Go", {{"a.go", 5}, {"b.go", 2}}}, {"C", {{"a.c", 3}}}}));
        app = std::make_unique<QuillmarrowApp>();
        app->launch({});
        addProjectsFromURLs({QUrl::fromLocalFile(QString::fromStdString(alpha))});
        // The project is added after launch, not as a launch argument, so the test waits until the
        // list holds it before settling.
        ASSERT_TRUE(test::waitUntil([&] { return ProjectManager::shared()->projects->size() == 1; }));
        test::settle();
    }
    void TearDown() override
    {
        app.reset();
        test::resetProjectManager();
        // Leaves no string table active, so a later test starts from plain keys.
        kit::StringTable::setActive({});
    }

    // Walks afresh from the window on each call, so a test that switches tabs first sees the
    // widgets now shown.
    std::vector<QAccessibleInterface*> tree() { return walk(QAccessible::queryAccessibleInterface(app->window())); }
    ContentView* content() { return app->window()->findChild<ContentView*>(); }

    test::FakeCounter counter;
    std::unique_ptr<QuillmarrowApp> app;
};

TEST_F(AccessibilityTreeTest, EachSliceStandsAtItsOwnPlaceNamedByItsLanguageCodeLinesAndShare)
{
    const auto all = tree();
    const auto charts = withRoleAndName(all, QAccessible::Chart, QStringLiteral("Code breakdown"));
    ASSERT_EQ(charts.size(), 1u);
    // 7 of the 10 code lines gives 7 / 10 = 70.0 % for Go, the larger of the two slices.
    EXPECT_EQ(charts[0]->text(QAccessible::Description),
              "By language. Pie chart of 2 slices, the largest Go at 70.0 %");
    // Slices are listed largest first, so Go is child 0 and C is child 1.
    ASSERT_EQ(charts[0]->childCount(), 2);
    QAccessibleInterface* go = charts[0]->child(0);
    QAccessibleInterface* c = charts[0]->child(1);
    EXPECT_EQ(go->text(QAccessible::Name), "Go, 7 lines, 70.0 %");
    EXPECT_EQ(c->text(QAccessible::Name), "C, 3 lines, 30.0 %");
    EXPECT_EQ(go->role(), QAccessible::Graphic);
    EXPECT_TRUE(go->state().focusable);
    // Go's wedge reaches round from 12 o'clock past 6 to 9; C's lies between
    // 9 and 12 o'clock, in the top left quarter alone.
    const QRect goBox = go->rect(), cBox = c->rect();
    // Go's 70 % wedge spans more than half the circle, so its bounding box is wider and taller
    // than that of C's wedge, which stays within one quarter.
    EXPECT_GT(goBox.width(), cBox.width());
    EXPECT_GT(goBox.height(), cBox.height());
    // The whole of C's box lies left of the centre line; the 1 pixel allows for rounding of the
    // two boxes.
    EXPECT_LE(cBox.right(), goBox.center().x() + 1);
    // The centre of C's box falls inside C's wedge, so a hit test there must return C and not Go.
    EXPECT_EQ(charts[0]->childAt(cBox.center().x(), cBox.center().y()), c);

    // Each legend row is named by its language; the totals say what they count.
    EXPECT_EQ(withRoleAndName(all, QAccessible::StaticText, QStringLiteral("Go")).size(), 1u);
    EXPECT_EQ(withRoleAndName(all, QAccessible::StaticText, QStringLiteral("C")).size(), 1u);
    // The fake output has no blank or comment lines, so those totals are 0, and code lines equal
    // all 10 lines.
    for (const char* total : {"10 lines", "0 blank lines", "0 comments", "10 lines of code"})
        EXPECT_EQ(withRoleAndName(all, QAccessible::StaticText, QString::fromUtf8(total)).size(), 1u) << total;
    // No name is one of the library's keys, nor what the application makes of them.
    const QStringList keys = {"Pie-Chart-Legend", "Pie chart legend", "X-Axis-Label", "X-axis label",
                              "Y-Axis-Label",     "Y-axis label",     "P-O-I-Marker", "Point of interest"};
    // The list holds each library key beside the English text it maps to; neither form may appear
    // as any node's name.
    for (QAccessibleInterface* node : all)
        EXPECT_FALSE(keys.contains(node->text(QAccessible::Name))) << node->text(QAccessible::Name).toStdString();
}

TEST_F(AccessibilityTreeTest, EachLanguagesChevronIsAButtonNamedAfterItThatOpensItsFiles)
{
    // Chevrons are only in the tree once the second tab is current, hence the settle before
    // walking it.
    content()->setCurrentTab(1);
    test::settle();
    const auto all = tree();
    const auto go = withRoleAndName(all, QAccessible::Button, QStringLiteral("Go"));
    ASSERT_EQ(go.size(), 1u);
    EXPECT_EQ(go[0]->text(QAccessible::Description), "Show the files of Go");
    ASSERT_EQ(withRoleAndName(all, QAccessible::Button, QStringLiteral("C")).size(), 1u);
    EXPECT_TRUE(go[0]->state().focusable);
    QAccessibleActionInterface* actions = go[0]->actionInterface();
    ASSERT_TRUE(actions);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Pressed through the accessibility action rather than a click, as a screen reader would press
    // it.
    actions->doAction(QAccessibleActionInterface::pressAction());
    test::settle();
    EXPECT_EQ(content()->locs()->screen(), Locs::Screen::byFile);
    EXPECT_EQ(ProjectManager::shared()->selectedLanguage.get()->name, "Go");
}

TEST_F(AccessibilityTreeTest, TheWindowNamesItsProjectTheStatusBarsAnnounceAndTheFieldHasItsLabel)
{
    EXPECT_EQ(app->window()->windowTitle(), QString::fromUtf8("alpha \u2014 Quillmarrow"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(app->window())->text(QAccessible::Name),
              QString::fromUtf8("alpha \u2014 Quillmarrow"));

    // The status line and the summary under a screen are status bars, which
    // a screen reader reads on its own command.
    auto* overview = static_cast<Overview*>(content()->locs()->current());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(content()->statusLine())->role(), QAccessible::StatusBar);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(overview->footer())->role(), QAccessible::StatusBar);

    // A failed count is told at once, as a notification.
    std::vector<std::pair<QAccessible::Role, QString>> told;
    // Records each shown object's role and name; cleared again before `told` goes out of scope,
    // since the lambda holds it by reference.
    kit::detail::accessibilityObserver = [&](QAccessibleEvent& event) {
        if (event.type() == QAccessible::ObjectShow && event.accessibleInterface())
            told.emplace_back(event.accessibleInterface()->role(),
                              event.accessibleInterface()->text(QAccessible::Name));
    };
    // Exit status 2 makes the fake counter fail for this folder, so the reload ends in a failed
    // count.
    test::FakeCounter::setExitStatus(counter.path("alpha"), 2);
    overview->reload();
    ASSERT_TRUE(test::waitUntil([&] { return content()->statusLine()->showingNotice(); }));
    kit::detail::accessibilityObserver = nullptr;
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back().first, QAccessible::Notification);
    // The announced name must be exactly what the status line shows.
    EXPECT_EQ(told.back().second, content()->statusLine()->text());
    EXPECT_TRUE(told.back().second.startsWith(QString::fromUtf8("Could not count \u201Calpha\u201D")))
        << told.back().second.toStdString();

    // The settings field is named by a label of its own, not its placeholder.
    overview->footer()->settingsButton()->click();
    ASSERT_TRUE(overview->sheet());
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(overview->sheet()->extensionsField());
    // Checked again after typing, so a name taken from the field's placeholder or contents would
    // show here.
    EXPECT_EQ(field->text(QAccessible::Name), "Extensions to ignore:");
    overview->sheet()->extensionsField()->setText("md");
    EXPECT_EQ(field->text(QAccessible::Name), "Extensions to ignore:");
    overview->sheet()->cancelButton()->click();

    // Without a project the window is the application's own.
    ProjectManager::shared()->removeProject(ProjectManager::shared()->projects->front());
    test::settle();
    EXPECT_EQ(app->window()->windowTitle(), "Quillmarrow");
}

// Needs no window: the table is installed, read and cleared within the test.
TEST(ApplicationStrings, TheChartsKeyLikeTextsReadAsEnglish)
{
    struct Case {
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"Pie-Chart-Legend", "Pie chart legend"},   {"Bar-Chart-Legend", "Bar chart legend"},
        {"Line-Chart-Legend", "Line chart legend"}, {"P-O-I-Marker-Legend", "Point of interest legend"},
        {"P-O-I-Marker", "Point of interest"},      {"X-Axis-Label", "X-axis label"},
        {"Y-Axis-Label", "Y-axis label"},
    };
    // Makes the application's table active, which maps each chart key to its English text.
    installApplicationStrings();
    for (const Case& c : cases)
        EXPECT_EQ(kit::localized(c.key), c.text) << c.key;
    EXPECT_EQ(kit::localized("Go"), "Go"); // anything else shows as itself
    kit::StringTable::setActive({});
}

} // namespace
} // namespace qm
