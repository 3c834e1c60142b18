// A run of rectangles narrower than a pixel filled column by column: each
// pixel exactly as the rectangles filled one by one leave it, in their
// order, whatever their colour, the painter's opacity and scale, and however
// they straddle columns, overlap, lie over the backdrop's squares or past the
// image; and only where that holds.

#include "FillTests.h"
#include "UiTest.h"

#include "kit/ui/raster/ThinFill.h"

#include <QBrush>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTransform>

#include <vector>

using namespace kit;
using kit::detail::fillRectsByColumn;
using kit::detail::fillRectsOneByOne;
using kit::fills::backdrop;

namespace {

using ThinFill = UiTest;

// 400 bars 0.32 wide every 0.4 from x 1.1 (two or three a column, some over
// two columns), of heights from 3.25 to 100.7 rising from y 110.5, and a
// few over others.
std::vector<Rect> bars()
{
    std::vector<Rect> rects;
    for (int i = 0; i < 400; ++i) {
        const double height = 3.25 + double((i * 37) % 98);
        rects.push_back(Rect(1.1 + 0.4 * i, 110.5 - height, 0.32, height));
    }
    rects.push_back(Rect(20.05, 10.3, 0.9, 90.4));  // over the bars there, within one column
    rects.push_back(Rect(40.6, -5, 0.7, 200));      // past the top and the bottom
    rects.push_back(Rect(159.7, 50.2, 0.6, 30));    // over the right side
    rects.push_back(Rect(70.25, 60.75, 0.5, 0.25)); // within one pixel
    return rects;
}

// The rectangles filled by `fill` over the backdrop, the painter set up by `prepare`.
template <class Prepare, class Fill>
QImage painted(Prepare prepare, Fill fill)
{
    QImage image = backdrop();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    prepare(painter);
    fill(painter);
    return image;
}

} // namespace

TEST_F(ThinFill, EachPixelIsWhatTheRectanglesFilledOneByOneMakeIt)
{
    const std::vector<Rect> rects = bars();
    const auto none = [](QPainter&) {};
    const auto translucent = [](QPainter& p) { p.setOpacity(0.7); };
    const auto scaled = [](QPainter& p) { p.scale(0.5, 1.0); }; // half as wide again
    for (const QColor& colour : {QColor(20, 90, 220), QColor(200, 40, 30, 120)}) {
        SCOPED_TRACE(colour.alpha());
        for (const auto& prepare : {std::function<void(QPainter&)>(none), std::function<void(QPainter&)>(translucent),
                                    std::function<void(QPainter&)>(scaled)}) {
            bool taken = false;
            const QImage byColumn = painted(prepare,
                                            [&](QPainter& p) { taken = fillRectsByColumn(p, rects, QBrush(colour)); });
            ASSERT_TRUE(taken);
            const QImage oneByOne = painted(prepare, [&](QPainter& p) { fillRectsOneByOne(p, rects, QBrush(colour)); });
            EXPECT_EQ(byColumn, oneByOne);
            EXPECT_NE(byColumn, backdrop());
        }
    }
}

// Taken column by column only into an image's pixels, in a plain colour,
// where every rectangle is narrower than a device pixel and the painter
// keeps the axes: anything else is left, drawn nothing, to the rectangles
// one by one.
TEST_F(ThinFill, OnlyThinRectanglesInAPlainColourStraightIntoAnImage)
{
    const std::vector<Rect> thin{Rect(10.2, 10, 0.5, 50), Rect(10.8, 10, 0.5, 50)};
    const QBrush blue(QColor(20, 90, 220));
    const auto untouched = [&](const std::vector<Rect>& rects, auto prepare, const QBrush& brush) {
        return fills::leftToQt(prepare, [&](QPainter& painter) { return fillRectsByColumn(painter, rects, brush); });
    };
    EXPECT_FALSE(untouched(
        thin, [](QPainter&) {}, blue))
        << "taken";
    EXPECT_TRUE(untouched(
        {Rect(10.2, 10, 0.5, 50), Rect(20, 10, 1.5, 50)}, [](QPainter&) {}, blue));
    EXPECT_TRUE(untouched(
        thin, [](QPainter& p) { p.scale(2, 2); }, blue))
        << "a pixel wide on the device";
    EXPECT_TRUE(untouched(
        thin, [](QPainter& p) { p.rotate(10); }, blue));
    EXPECT_TRUE(untouched(
        thin, [](QPainter& p) { p.setRenderHint(QPainter::Antialiasing, false); }, blue));
    EXPECT_TRUE(untouched(
        thin, [](QPainter& p) { p.setClipRect(0, 0, 50, 50); }, blue));
    QLinearGradient gradient(0, 0, 0, 60);
    gradient.setColorAt(0, Qt::red);
    gradient.setColorAt(1, Qt::blue);
    EXPECT_TRUE(untouched(
        thin, [](QPainter&) {}, QBrush(gradient)));

    // One by one, a gradient is painted as each rectangle's own fill.
    const QImage byQt = painted([](QPainter&) {},
                                [&](QPainter& p) {
                                    for (const Rect& r : thin)
                                        p.fillRect(QRectF(r.minX(), r.minY(), r.width(), r.height()), QBrush(gradient));
                                });
    const QImage oneByOne = painted([](QPainter&) {},
                                    [&](QPainter& p) { fillRectsOneByOne(p, thin, QBrush(gradient)); });
    EXPECT_LE(worstDifference(byQt, oneByOne), 2);
}
