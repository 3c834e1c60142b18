#include "UiTest.h"

#include "kit/ui/HostingWidget.h"

using namespace kit;

// Right to left, what is placed by leading and trailing edges stands
// mirrored, each container within its own frame; what is placed by
// coordinates stays; glyphs are drawn as they are.
using LayoutDirectionTest = UiTest;

namespace {

View box(double w, double h, const char* id)
{
    return View(Color::rgb(1, 0, 0)).frame(w, h).id(id);
}

} // namespace

TEST_F(LayoutDirectionTest, StacksRunFromTheRightAndAlignmentsSwap)
{
    // The row is 30 + 10 + 50 = 90 wide, centred in 200 at x 55.
    ViewHost row(HStack(VerticalAlignment::center, 10, {box(30, 10, "a"), box(50, 10, "b")}), {200, 50});
    expectRect(frameOf(row, "a"), {55, 20, 30, 10});
    expectRect(frameOf(row, "b"), {95, 20, 50, 10});
    row.setLayoutDirection(LayoutDirection::rightToLeft);
    runUntilIdle();
    expectRect(frameOf(row, "a"), {115, 20, 30, 10});
    expectRect(frameOf(row, "b"), {55, 20, 50, 10});
    row.setLayoutDirection(LayoutDirection::leftToRight);
    runUntilIdle();
    expectRect(frameOf(row, "a"), {55, 20, 30, 10});

    // Leading is the right edge: of a column, of a frame, of a depth stack;
    // trailing the left one.
    ViewHost column(VStack(HorizontalAlignment::leading, 0, {box(30, 10, "narrow"), box(80, 10, "wide")})
                        .layoutDirection(LayoutDirection::rightToLeft),
                    {200, 50});
    expectRect(frameOf(column, "narrow"), {60 + 50, 15, 30, 10});
    expectRect(frameOf(column, "wide"), {60, 25, 80, 10});
    ViewHost frames(VStack(HorizontalAlignment::center, 0,
                           {box(40, 10, "lead").frame(100, 10, Alignment::leading()),
                            box(40, 10, "trail").frame(100, 10, Alignment::trailing()),
                            ZStack(Alignment::topLeading(), {box(100, 20, "base"), box(10, 10, "corner")})})
                        .layoutDirection(LayoutDirection::rightToLeft),
                    {200, 40});
    expectRect(frameOf(frames, "lead"), {110, 0, 40, 10});
    expectRect(frameOf(frames, "trail"), {50, 10, 40, 10});
    expectRect(frameOf(frames, "corner"), {140, 20, 10, 10});
}

TEST_F(LayoutDirectionTest, PaddingOverlaysAndGridsMirror)
{
    // Leading padding of 20 on a 40-wide box: 60 wide, centred in 200 at 70;
    // the box stands after the padding, from the right.
    ViewHost padded(box(40, 10, "p").padding(Edge::leading, 20).layoutDirection(LayoutDirection::rightToLeft),
                    {200, 10});
    expectRect(frameOf(padded, "p"), {70, 0, 40, 10});

    ViewHost overlaid(View(Color::white())
                          .frame(100, 50)
                          .overlay(box(10, 10, "badge"), Alignment::topLeading())
                          .layoutDirection(LayoutDirection::rightToLeft),
                      {100, 50});
    expectRect(frameOf(overlaid, "badge"), {90, 0, 10, 10});

    // Two flexible columns in 300: 146 wide at 0 and 154; read right to
    // left the first stands at the right, its cells against its right edge.
    ViewHost grid(LazyVGrid({GridItem::flexible(), GridItem::flexible()}, HorizontalAlignment::leading,
                            {box(20, 10, "first"), box(20, 10, "second"), box(20, 10, "third")})
                      .frame(300, 28, Alignment::top())
                      .layoutDirection(LayoutDirection::rightToLeft),
                  {300, 28});
    expectRect(frameOf(grid, "first"), {280, 0, 20, 10});
    expectRect(frameOf(grid, "second"), {126, 0, 20, 10});
    expectRect(frameOf(grid, "third"), {280, 18, 20, 10});
}

TEST_F(LayoutDirectionTest, CoordinatesShapesAndGlyphsAreNotMirrored)
{
    ViewHost host(ZStack({box(20, 10, "placed").position(30, 40), box(20, 10, "moved").offset(10, 0).id("offset"),
                          GeometryReader([](const GeometryProxy&) { return box(10, 10, "read"); })})
                      .layoutDirection(LayoutDirection::rightToLeft),
                  {300, 200});
    expectRect(frameOf(host, "placed"), {20, 35, 20, 10});
    // A geometry reader's content stands at its origin.
    expectRect(frameOf(host, "read"), {0, 0, 10, 10});
    // An offset moves right whichever way the view is read.
    const std::vector<const DisplayItem*> moved = itemsOf(host, "offset");
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_NEAR(moved[0]->transform.tx, 140 + 10, 1e-9);

    // A shape's path is drawn as it is given: a triangle pointing right
    // still points right.
    const View triangle = Shape::fromPath(Path([](Path& p) { p.addLines({{0, 0}, {30, 15}, {0, 30}}); }));
    ViewHost shape(HStack(VerticalAlignment::center, 0, {triangle.id("t"), box(10, 30, "after")})
                       .frame(40, 30)
                       .layoutDirection(LayoutDirection::rightToLeft),
                   {40, 30});
    expectRect(frameOf(shape, "after"), {0, 0, 10, 30});
    const std::vector<const DisplayItem*> drawn = itemsOf(shape, "t");
    ASSERT_EQ(drawn.size(), 1u);
    expectRect(drawn[0]->path.boundingRect(), {0, 0, 30, 30});
    EXPECT_EQ(drawn[0]->transform.a, 1) << "not flipped";
    EXPECT_NEAR(drawn[0]->transform.tx, 10, 1e-9);

    // Lines of a multiline text stand against the leading edge: the right
    // one. Fixed metrics: body 13, 7.8 a character, so "ab" is 15.6 and
    // "abcd" 31.2 wide.
    ViewHost text(Text(Verbatim{"ab\nabcd"}).layoutDirection(LayoutDirection::rightToLeft), {100, 50});
    const DisplayItem* lines = text.displayList().textItem("ab");
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->lines.size(), 2u);
    EXPECT_NEAR(lines->lines[0].baseline.x, 31.2 - 15.6, 1e-9);
    EXPECT_NEAR(lines->lines[1].baseline.x, 0, 1e-9);
    EXPECT_EQ(lines->lines[0].text, "ab") << "the text itself is not reversed";
}

TEST_F(LayoutDirectionTest, ASubtreeMayBeReadOtherwiseAndTheHostsDirectionFollowsChanges)
{
    // Kept left to right inside a row read right to left: the inner row
    // stands where the outer row puts it, its own children in their order.
    ViewHost host(HStack(VerticalAlignment::center, 0,
                         {box(10, 10, "outerFirst"),
                          HStack(VerticalAlignment::center, 0, {box(20, 10, "innerFirst"), box(20, 10, "innerSecond")})
                              .layoutDirection(LayoutDirection::leftToRight),
                          box(10, 10, "outerLast")}),
                  {60, 10});
    host.setLayoutDirection(LayoutDirection::rightToLeft);
    runUntilIdle();
    expectRect(frameOf(host, "outerFirst"), {50, 0, 10, 10});
    expectRect(frameOf(host, "innerFirst"), {10, 0, 20, 10});
    expectRect(frameOf(host, "innerSecond"), {30, 0, 20, 10});
    expectRect(frameOf(host, "outerLast"), {0, 0, 10, 10});
    const std::size_t passes = host.passCount();
    host.setLayoutDirection(LayoutDirection::rightToLeft);
    runUntilIdle();
    EXPECT_EQ(host.passCount(), passes) << "the same direction again changes nothing";
}

TEST_F(LayoutDirectionTest, AHostingWidgetIsReadAsTheWidgetIsLaidOut)
{
    HostingWidget widget(HStack(VerticalAlignment::center, 0, {box(60, 30, "left"), box(40, 30, "right")}));
    widget.resize(100, 30);
    widget.show();
    runUntilIdle();
    EXPECT_EQ(widget.host().layoutDirection(), LayoutDirection::leftToRight);
    expectRect(frameOf(widget.host(), "left"), {0, 0, 60, 30});
    widget.setLayoutDirection(Qt::RightToLeft);
    runUntilIdle();
    EXPECT_EQ(widget.host().layoutDirection(), LayoutDirection::rightToLeft);
    expectRect(frameOf(widget.host(), "left"), {40, 0, 60, 30});
    expectRect(frameOf(widget.host(), "right"), {0, 0, 40, 30});
}
