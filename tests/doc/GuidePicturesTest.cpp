// The chart guide's pictures (doc/images/charts) are the ones its examples
// (doc/examples) draw now: a change to the library or to an example that
// changes what it draws fails here until the pictures are drawn again
// (cmake --build <build folder> --target doc-pictures).

#include "doc/examples/GuideExamples.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace {

const QString pictures = QStringLiteral(QM_SOURCE_DIR "/doc/images/charts/");

// Pixels whose channels differ by more than a rounding step of blending.
int differingPixels(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int worst =
                std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
            count += worst > 2 ? 1 : 0;
        }
    return count;
}

// Pixels that are not the background's white.
int drawnPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xffffff) != 0xffffff ? 1 : 0;
    return count;
}

TEST(ChartGuide, EachPictureIsTheOneItsExampleDraws)
{
    for (const guide::Example& example : guide::examples()) {
        SCOPED_TRACE(example.name);
        const QImage drawn = guide::renderExample(example);
        ASSERT_EQ(drawn.size(), QSize(int(example.size.width), int(example.size.height)));
        // Each draws a chart, not a blank or a "No data".
        EXPECT_GT(drawnPixels(drawn), drawn.width() * drawn.height() / 50);
        const QImage committed(pictures + QString::fromStdString(example.name) + QStringLiteral(".png"));
        ASSERT_FALSE(committed.isNull()) << "no picture: the target doc-pictures draws it";
        ASSERT_EQ(committed.size(), drawn.size()) << "the target doc-pictures draws it again";
        EXPECT_EQ(differingPixels(committed.convertToFormat(QImage::Format_RGB32), drawn), 0)
            << "the example draws another picture than the guide's: the target doc-pictures draws it again";
    }
}

TEST(ChartGuide, DrawsTheSamePictureEveryTime)
{
    const guide::Example& example = guide::examples().front();
    EXPECT_EQ(guide::renderExample(example), guide::renderExample(example));
}

TEST(ChartGuide, EveryPictureOfTheFolderIsAnExamples)
{
    std::set<std::string> names;
    for (const guide::Example& example : guide::examples())
        EXPECT_TRUE(names.insert(example.name + ".png").second) << example.name << " twice";
    for (const QString& file : QDir(pictures).entryList({QStringLiteral("*.png")}, QDir::Files))
        EXPECT_TRUE(names.count(file.toStdString())) << file.toStdString() << " is no example's picture";
}

} // namespace
