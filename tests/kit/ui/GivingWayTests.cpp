// Parts of a composed view that give way in the order of their priorities,
// whatever their nesting: the view holding the proposal scope chooses, along
// each dimension, the lowest cut at which its content fits.

#include "UiTest.h"

#include <map>
#include <string>

using namespace kit;

namespace {

// A band `height` high that gives way along the height at `priority`.
View band(const char* id, int priority, double height)
{
    return GivingWay("chart", Axis::vertical, {{priority, View(Color::red()).frame(std::nullopt, height)}}).id(id);
}

// A column `width` wide that gives way along the width at `priority`.
View column(const char* id, int priority, double width)
{
    return GivingWay("chart", Axis::horizontal, {{priority, View(Color::green()).frame(width, std::nullopt)}}).id(id);
}

// What is drawn in the middle: at least half of the scope's offer each way.
View plot()
{
    return GeometryReader([](const GeometryProxy&) { return EmptyView(); }).minimumShare("chart", 0.5, 0.5).id("plot");
}

// A low-priority band outside a stack that holds a high-priority band over
// the plot, as nested decorations stand: the outer one gives way first.
View nested()
{
    return VStack(HorizontalAlignment::center, 0,
                  {band("outer", 10, 30), VStack(HorizontalAlignment::center, 0, {band("inner", 50, 40), plot()})})
        .proposalScope("chart");
}

class GivingWayTest : public UiTest {
protected:
    static bool shown(ViewHost& host, const char* id)
    {
        const Rect r = frameOf(host, id);
        return r.width() > 0 && r.height() > 0;
    }
};

TEST_F(GivingWayTest, ThePartOfTheLowestPriorityGivesWayFirstWhereverItIsNested)
{
    // 200 × 140: 30 + 40 + the plot's 70 fit.
    ViewHost host(nested(), {200, 140});
    expectRect(frameOf(host, "outer"), Rect(0, 0, 200, 30));
    expectRect(frameOf(host, "inner"), Rect(0, 30, 200, 40));
    expectRect(frameOf(host, "plot"), Rect(0, 70, 200, 70));

    // 200 × 100: 30 + 40 + 50 do not; without the outer band (priority 10)
    // 40 + 50 do, and the plot takes what the band left: 60.
    host.setSize({200, 100});
    EXPECT_FALSE(shown(host, "outer"));
    expectRect(frameOf(host, "inner"), Rect(0, 0, 200, 40));
    expectRect(frameOf(host, "plot"), Rect(0, 40, 200, 60));

    // 200 × 60: not even 40 + 30; both give way, the plot takes it all.
    host.setSize({200, 60});
    EXPECT_FALSE(shown(host, "outer"));
    EXPECT_FALSE(shown(host, "inner"));
    expectRect(frameOf(host, "plot"), Rect(0, 0, 200, 60));

    // And back: both again.
    host.setSize({200, 140});
    expectRect(frameOf(host, "outer"), Rect(0, 0, 200, 30));
    expectRect(frameOf(host, "plot"), Rect(0, 70, 200, 70));
}

TEST_F(GivingWayTest, AlongTheWidthColumnsGiveWayBesideThePlotAndTheHeightIsLeftAlone)
{
    // A title column (priority 5) and a label column (30) beside the plot,
    // under a band (priority 10) that only takes height.
    const View view = VStack(HorizontalAlignment::center, 0,
                             {band("band", 10, 20), HStack(VerticalAlignment::center, 0,
                                                           {column("title", 5, 20), column("labels", 30, 40), plot()})})
                          .proposalScope("chart");
    // 200 wide: 20 + 40 + 100 fit.
    ViewHost host(view, {200, 100});
    expectRect(frameOf(host, "title"), Rect(0, 20, 20, 80));
    expectRect(frameOf(host, "labels"), Rect(20, 20, 40, 80));
    expectRect(frameOf(host, "plot"), Rect(60, 20, 140, 80));

    // 100 wide: 20 + 40 + 50 do not; 40 + 50 do. The band stays.
    host.setSize({100, 100});
    EXPECT_FALSE(shown(host, "title"));
    expectRect(frameOf(host, "band"), Rect(0, 0, 100, 20));
    expectRect(frameOf(host, "labels"), Rect(0, 20, 40, 80));
    expectRect(frameOf(host, "plot"), Rect(40, 20, 60, 80));

    // 70 wide: 40 + 35 do not either.
    host.setSize({70, 100});
    EXPECT_FALSE(shown(host, "labels"));
    expectRect(frameOf(host, "plot"), Rect(0, 20, 70, 80));
}

TEST_F(GivingWayTest, APartShowsTheFirstOfItsFormsWhosePriorityKeepsItsRoom)
{
    // A header of a title (30 high, priority 70) and a subtitle under it
    // (20 more, priority 20), over a band of priority 40 (25 high) and the
    // plot: as the height shrinks the subtitle goes first, then the band,
    // then the title.
    const auto header = [] {
        return GivingWay("chart", Axis::vertical,
                         {{20, View(Color::blue()).frame(std::nullopt, 50)},
                          {70, View(Color::blue()).frame(std::nullopt, 30)}})
            .id("header");
    };
    const View view =
        VStack(HorizontalAlignment::center, 0, {header(), plot(), band("band", 40, 25)}).proposalScope("chart");
    const auto headerHeight = [&](double height) {
        ViewHost host(view, {200, height});
        return frameOf(host, "header").height();
    };
    // 50 + 25 + h/2 ≤ h from h = 150; 30 + 25 from 110; 30 from 60.
    EXPECT_EQ(headerHeight(150), 50);
    EXPECT_EQ(headerHeight(149), 30);
    EXPECT_EQ(headerHeight(110), 30);
    EXPECT_EQ(headerHeight(60), 30);
    EXPECT_EQ(headerHeight(59), 0);
    ViewHost host(view, {200, 109});
    EXPECT_FALSE(shown(host, "band"));
    expectRect(frameOf(host, "plot"), Rect(0, 30, 200, 79));
}

TEST_F(GivingWayTest, MoreRoomNeverShowsLess)
{
    // Three bands and two columns of mixed priorities around the plot: as
    // the frame grows a step at a time either way, nothing shown goes.
    const View view = VStack(HorizontalAlignment::center, 0,
                             {band("a", 30, 24), band("b", 60, 12),
                              HStack(VerticalAlignment::center, 0, {column("c", 20, 30), plot(), column("d", 50, 16)}),
                              band("e", 40, 18)})
                          .proposalScope("chart");
    const char* ids[] = {"a", "b", "c", "d", "e"};
    for (const bool alongWidth : {true, false}) {
        std::map<std::string, bool> before;
        for (double grow = 0; grow <= 200; grow += 5) {
            ViewHost host(view, alongWidth ? Size{20 + grow, 200} : Size{200, 20 + grow});
            for (const char* id : ids) {
                const bool now = shown(host, id);
                EXPECT_FALSE(before[id] && !now) << id << " goes as the frame grows to " << 20 + grow;
                before[id] = now;
            }
        }
        for (const char* id : ids)
            EXPECT_TRUE(before[id]) << id << " never shown";
    }
}

TEST_F(GivingWayTest, OutsideAScopeThePartShowsItsFirstForm)
{
    ViewHost host(VStack(HorizontalAlignment::center, 0, {band("band", 10, 30), plot()}), {200, 40});
    expectRect(frameOf(host, "band"), Rect(0, 0, 200, 30));
}

} // namespace
