// Every kind of chart as a screen reader finds it through Qt's
// accessibility, decorated as a user composes it: one element, a chart
// named by its title and summed up, holding the marks, each named by what
// it shows (its category, its series, its value), each with a box of its
// own where a pointer finds it, each a stop of the keyboard whose arrows
// touch the chart at it; the header, the axes' titles and labels and the
// legend's rows named by what they say, never by a key of the library's;
// interfaces that outlast a touch and a resize.
//
// Sections:
//   what each chart holds    the marks' names and hints by kind, by hand
//   the checks               the tree, the boxes, the keyboard, identity

#include "SweepCharts.h"
#include "tests/charts/core/ChartViewTest.h"

#include "kit/ui/HostingWidget.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QKeyEvent>

#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>

namespace {

using namespace charts;
using namespace charts::sweep;
using namespace charts::testing;

constexpr int density = 4;

std::string number(double v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", v);
    return text;
}

// MARK: - what each chart holds

struct Expected {
    std::string kind;               // as the summary starts it: "Bar chart of 4 bars"
    std::vector<std::string> marks; // the marks' names, in the order the arrows go
};

// The marks of a chart of `kind` made by makeChart at `density`, named as a
// screen reader must hear them, from the sweep's own data (values() and the
// category names), formatted here with printf's "%.0f".
Expected expectedOf(Kind kind)
{
    const Options options;
    const std::vector<double> v = values(density, false);
    const auto month = [&](int i, int count) { return categoryName(i, options, count); };
    Expected e;
    switch (kind) {
    case Kind::bar:
    case Kind::horizontal:
        e.kind = std::string(kind == Kind::bar ? "Bar" : "Horizontal bar") + " chart of 4 bars";
        for (int i = 0; i < density; ++i)
            e.marks.push_back(month(i, density) + ", Sales, " + number(v[std::size_t(i)]));
        break;
    case Kind::rangedBar:
        e.kind = "Ranged bar chart of 4 bars";
        for (int i = 0; i < density; ++i)
            e.marks.push_back(month(i, density) + ", Range, " + number(v[std::size_t(i)] - 12) + " to " +
                              number(v[std::size_t(i)] + 8));
        break;
    case Kind::grouped:
    case Kind::stacked: {
        // Two clusters of North, South and West; a stacked column's parts top down.
        const int clustersOf = (density + 2) / 3;
        e.kind = kind == Kind::grouped ? "Grouped bar chart of 2 groups, 6 bars"
                                       : "Stacked bar chart of 2 stacks, 6 parts";
        const char* groups[] = {"North", "South", "West"};
        for (int k = 0; k < clustersOf; ++k)
            for (int g = 0; g < 3; ++g) {
                const int at = kind == Kind::grouped ? g : 2 - g;
                const double value = std::abs(values(clustersOf, false, at * 7.0)[std::size_t(k)]) / 3 + 1;
                e.marks.push_back(month(k, clustersOf) + ", " + groups[at] + ", " + number(value));
            }
        break;
    }
    case Kind::line:
    case Kind::filledLine:
        e.kind = std::string(kind == Kind::line ? "Line" : "Filled line") + " chart of 4 points";
        for (int i = 0; i < density; ++i)
            e.marks.push_back(month(i, density) + ", " + number(v[std::size_t(i)]));
        break;
    case Kind::multiLine:
        e.kind = "Line chart of 2 lines, 8 points";
        for (int s = 0; s < 2; ++s) {
            const std::vector<double> line = values(density, false, 13.0 * s);
            for (int i = 0; i < density; ++i)
                e.marks.push_back(month(i, density) + (s == 0 ? ", North, " : ", South, ") +
                                  number(line[std::size_t(i)]));
        }
        break;
    case Kind::rangedLine:
        e.kind = "Ranged line chart of 4 points";
        for (int i = 0; i < density; ++i)
            e.marks.push_back(month(i, density) + ", " + number(v[std::size_t(i)]) + ", range " +
                              number(v[std::size_t(i)] - 10) + " to " + number(v[std::size_t(i)] + 10));
        break;
    case Kind::pie:
    case Kind::doughnut:
        // 1005, 505, 338.3 and 255 of 2103.3: 47.8, 24.0, 16.1 and 12.1 %.
        e.kind = std::string(kind == Kind::pie ? "Pie" : "Doughnut") + " chart of 4 slices, the largest C++ at 47.8 %";
        e.marks = {"C++, 1,005, 47.8 %", "Python, 505, 24.0 %", "JavaScript, 338, 16.1 %", "Go, 255, 12.1 %"};
        break;
    }
    return e;
}

// MARK: - the checks

std::vector<QAccessibleInterface*> walk(QAccessibleInterface* root)
{
    std::vector<QAccessibleInterface*> all{root};
    for (int i = 0; i < root->childCount(); ++i)
        for (QAccessibleInterface* node : walk(root->child(i)))
            all.push_back(node);
    return all;
}

QString name(QAccessibleInterface* node)
{
    return node->text(QAccessible::Name);
}

class ChartAccessibility : public UiTest, public ::testing::WithParamInterface<Kind> {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        chart = makeChart(GetParam(), density);
        widget = std::make_unique<kit::HostingWidget>(chart.view);
        widget->resize(800, 600);
        widget->show();
        kit::Clock::advance(3); // grown in
        kit::runUntilIdle();
        widget->grab();
    }
    void TearDown() override
    {
        widget.reset();
        UiTest::TearDown();
    }
    void press(int key)
    {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(widget.get(), &down);
        kit::runUntilIdle();
    }
    QAccessibleInterface* host() { return QAccessible::queryAccessibleInterface(widget.get()); }
    QAccessibleInterface* theChart()
    {
        QAccessibleInterface* found = nullptr;
        for (QAccessibleInterface* node : walk(host()))
            if (node->role() == QAccessible::Chart) {
                EXPECT_FALSE(found) << "one chart";
                found = node;
            }
        return found;
    }

    Chart chart;
    std::unique_ptr<kit::HostingWidget> widget;
};

TEST_P(ChartAccessibility, TheChartIsOneElementHoldingItsMarksNamedByWhatTheyShow)
{
    const Expected expected = expectedOf(GetParam());
    QAccessibleInterface* c = theChart();
    ASSERT_TRUE(c);
    EXPECT_EQ(name(c), "Daily sales");
    const std::string summary = c->text(QAccessible::Description).toStdString();
    EXPECT_EQ(summary.rfind("Last year, by day. " + expected.kind, 0), 0u) << summary;
    std::vector<std::string> marks;
    for (int i = 0; i < c->childCount(); ++i) {
        QAccessibleInterface* mark = c->child(i);
        marks.push_back(name(mark).toStdString());
        EXPECT_EQ(mark->role(), QAccessible::Graphic) << marks.back();
        EXPECT_TRUE(mark->state().focusable) << marks.back();
        EXPECT_EQ(mark->parent(), c);
        EXPECT_EQ(c->indexOfChild(mark), i);
    }
    EXPECT_EQ(marks, expected.marks);
    // A point or a bar says its description besides ("Day 1").
    if (GetParam() == Kind::bar || GetParam() == Kind::line) {
        EXPECT_EQ(c->child(0)->text(QAccessible::Description), "Day 1");
    }
}

TEST_P(ChartAccessibility, TheDecorationsAreNamedByWhatTheySayNeverByAKey)
{
    std::map<QString, int> names;
    for (QAccessibleInterface* node : walk(host()))
        ++names[name(node)];
    for (const char* key : {"X-Axis-Label", "Y-Axis-Label", "P-O-I-Marker", "Pie-Chart-Legend", "Bar-Chart-Legend",
                            "Line-Chart-Legend", "P-O-I-Marker-Legend"})
        EXPECT_EQ(names.count(QString::fromLatin1(key)), 0u) << key;
    // The header's title and subtitle.
    EXPECT_EQ(names[QStringLiteral("Daily sales")], 2) << "the header's title and the chart";
    EXPECT_EQ(names[QStringLiteral("Last year, by day")], 1);
    if (!hasAxes(GetParam())) {
        for (const char* language : {"C++", "Python", "JavaScript", "Go"})
            EXPECT_EQ(names[QString::fromLatin1(language)], 1) << "the legend's row of " << language;
        return;
    }
    // The axes' titles, the category labels, the value labels with what they count.
    EXPECT_EQ(names[QStringLiteral("Day")], 1);
    EXPECT_GE(names[QStringLiteral("Sales")], 1);
    EXPECT_GE(names[QStringLiteral("Target")], 1) << "the extra line's axis title";
    EXPECT_EQ(names[QStringLiteral("Jan")], 1);
    EXPECT_EQ(names[QStringLiteral("1,000 Target")], 1) << "the extra line's lowest label";
    EXPECT_EQ(names[QStringLiteral("Goal")], 1) << "the legend's row of the value marker";
    int valueLabels = 0;
    for (const auto& [text, count] : names)
        if (text.endsWith(QStringLiteral(" Sales")) && text.front().isDigit())
            valueLabels += count;
    EXPECT_EQ(valueLabels, 5) << "the value labels say what the axis counts";
}

TEST_P(ChartAccessibility, EachMarkHasABoxOfItsOwnWherePointingFindsIt)
{
    QAccessibleInterface* c = theChart();
    ASSERT_TRUE(c);
    const QRect area = c->rect();
    for (int i = 0; i < c->childCount(); ++i) {
        QAccessibleInterface* mark = c->child(i);
        const QRect box = mark->rect();
        EXPECT_FALSE(box.isEmpty()) << name(mark).toStdString();
        EXPECT_TRUE(area.adjusted(-1, -1, 1, 1).contains(box)) << name(mark).toStdString();
        EXPECT_NE(box, area) << name(mark).toStdString() << " stands for a part of the chart, not all of it";
    }
    // Pointing at a mark finds it: at the middle of its box; for a slice,
    // whose box others' overlap, halfway out along its middle (for a ring,
    // 30 wide in the sweep, in the middle of the ring). The lines of a
    // multi-line chart lie over one another: the first line is found.
    const bool round = GetParam() == Kind::pie || GetParam() == Kind::doughnut;
    const QPointF centre = QRectF(area).center();
    const double radius = std::min(area.width(), area.height()) / 2.0;
    const double shares[] = {1005, 505, 1000.0 / 3 + 5, 255};
    const double whole = shares[0] + shares[1] + shares[2] + shares[3];
    double before = 0;
    for (int i = 0; i < c->childCount(); ++i) {
        QAccessibleInterface* mark = c->child(i);
        QPoint at = mark->rect().center();
        if (round) {
            const double angle = -std::numbers::pi / 2 + (before + shares[i] / 2) / whole * 2 * std::numbers::pi;
            const double out = GetParam() == Kind::pie ? radius / 2 : radius - 15;
            at = QPoint(int(std::lround(centre.x() + std::cos(angle) * out)),
                        int(std::lround(centre.y() + std::sin(angle) * out)));
            before += shares[i];
        }
        QAccessibleInterface* expected = GetParam() == Kind::multiLine ? c->child(i % density) : mark;
        EXPECT_EQ(c->childAt(at.x(), at.y()), expected) << name(mark).toStdString();
    }
}

TEST_P(ChartAccessibility, TheArrowsGoFromMarkToMarkTouchingTheChartAtEach)
{
    EXPECT_EQ(widget->focusPolicy(), Qt::StrongFocus);
    const Expected expected = expectedOf(GetParam());
    const auto focused = [&]() -> std::string {
        const auto e = widget->host().accessibilityFocus();
        return e ? e->label : "(none)";
    };
    // The touch read-out (a floating box, or the header's values) shows while a mark is reached.
    const auto shownTexts = [&] {
        std::size_t shown = 0;
        for (const kit::DisplayItem* text : textItems(widget->host()))
            shown += !textOf(text).empty();
        return shown;
    };
    const std::size_t untouched = shownTexts();
    std::vector<std::string> reached;
    press(Qt::Key_Home);
    reached.push_back(focused());
    EXPECT_GT(shownTexts(), untouched) << "the touched value is shown";
    for (std::size_t i = 1; i < expected.marks.size(); ++i) {
        press(Qt::Key_Right);
        reached.push_back(focused());
    }
    EXPECT_EQ(reached, expected.marks);
    press(Qt::Key_Right);
    EXPECT_EQ(focused(), expected.marks.back()) << "the last stays";
    press(Qt::Key_Home);
    EXPECT_EQ(focused(), expected.marks.front());
    press(Qt::Key_End);
    EXPECT_EQ(focused(), expected.marks.back());
    press(Qt::Key_Escape);
    EXPECT_EQ(focused(), "(none)");
    kit::Clock::advance(3);
    kit::runUntilIdle();
    EXPECT_EQ(shownTexts(), untouched) << "the touch ends with the keyboard on no mark";
}

TEST_P(ChartAccessibility, InterfacesOutlastATouchAndAResize)
{
    QAccessibleInterface* c = theChart();
    ASSERT_TRUE(c);
    std::vector<QAccessibleInterface*> before;
    for (int i = 0; i < c->childCount(); ++i)
        before.push_back(c->child(i));
    press(Qt::Key_Right); // touches the chart at the first mark
    press(Qt::Key_Right);
    widget->resize(640, 480);
    kit::Clock::advance(3);
    kit::runUntilIdle();
    widget->grab();
    ASSERT_EQ(theChart(), c);
    ASSERT_EQ(c->childCount(), int(before.size()));
    for (int i = 0; i < c->childCount(); ++i)
        EXPECT_EQ(c->child(i), before[std::size_t(i)]) << name(before[std::size_t(i)]).toStdString();
    EXPECT_TRUE(c->child(1)->state().focusable);
}

INSTANTIATE_TEST_SUITE_P(EveryChart, ChartAccessibility, ::testing::ValuesIn(allKinds()),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                             std::string name = nameOf(info.param);
                             std::erase(name, ' ');
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
