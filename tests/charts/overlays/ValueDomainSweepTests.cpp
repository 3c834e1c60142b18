// Every kind of chart over the whole value domain: values all below zero,
// on both sides of it, all zero, a single value, huge and tiny values, and a
// value that is not a number or is infinite among everyday ones; on a zero
// baseline and on the lowest value's, bare and decorated. For each:
//  - nothing is drawn outside the frame;
//  - the value axis is a finite span that holds every finite value, its
//    labels rising with their values and no two of them reading the same;
//  - each bar of a standard or horizontal chart ends, and each point of a
//    line stands, at its value on that axis; a value that cannot be drawn
//    has no mark;
//  - decorated, no value label is cut short or takes more than a quarter
//    of the frame's width.
// A failure names the chart, the values and the invariant.
//
// QM_SWEEP_IMAGES=<folder> saves every picture there.

#include "SweepReport.h"
#include "tests/charts/core/ChartViewTest.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <set>
#include <sstream>

namespace {

using namespace charts;
using namespace charts::sweep;
using namespace charts::testing;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double pixel = 1.0;

struct Domain {
    std::string name;
    std::vector<double> values;
};

const std::vector<Domain>& domains()
{
    static const std::vector<Domain> all{
        {"all negative", {-30, -12, -45, -8, -22, -37}},
        {"mixed sign", {-30, 12, -45, 28, -8, 40}},
        {"all zero", {0, 0, 0, 0, 0, 0}},
        {"one value", {42}},
        {"huge", {1e12, 3.2e12, 2.1e12, 4.5e12, 0.7e12, 2.8e12}},
        {"tiny", {1e-9, 3.2e-9, 2.1e-9, 4.5e-9, 0.7e-9, 2.8e-9}},
        {"a NaN", {12, 30, nan, 25, 40, 18}},
        {"an infinity", {12, 30, inf, 25, 40, 18}},
        {"a negative infinity", {12, 30, -inf, 25, 40, 18}},
    };
    return all;
}

std::string rectText(const kit::Rect& r)
{
    char text[96];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f x %.1f)", r.minX(), r.minY(), r.width(), r.height());
    return text;
}

// The number a label writes (not a number for one that writes none).
double number(const std::string& text)
{
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    return end == text.c_str() ? nan : v;
}

class ValueDomainSweep : public UiTest, public ::testing::WithParamInterface<Kind> {
protected:
    std::vector<std::string> failures;
    std::string current;

    void fail(const std::string& what) { failures.push_back(current + ": " + what); }

    // The chart of `domain` at each of `sizes` in turn, as a window resized.
    void check(const Domain& domain, bool lowestBaseline, bool decorated, const std::vector<kit::Size>& sizes)
    {
        Options options;
        options.given = domain.values;
        options.negative = lowestBaseline;
        options.decorated = decorated;
        const int n = int(domain.values.size());
        const Chart chart = makeChart(GetParam(), n, options);
        kit::ViewHost host(chart.view.background(kit::Color::windowBackground()), sizes.front());
        for (const kit::Size size : sizes)
            check(chart, host, domain, lowestBaseline, decorated, size);
    }

    void check(const Chart& chart, kit::ViewHost& host, const Domain& domain, bool lowestBaseline, bool decorated,
               kit::Size size)
    {
        current = chart.name + ", " + domain.name + (lowestBaseline ? ", lowest baseline" : ", zero baseline") +
                  " at " + std::to_string(int(size.width)) + "x" + std::to_string(int(size.height));
        host.setSize(size);
        settle(host, 8);
        if (const char* folder = std::getenv("QM_SWEEP_IMAGES")) {
            const std::string file = fileNameOf(current);
            host.renderImage(1).save(QString::fromStdString(std::string(folder) + "/" + file + ".png"));
        }
        checkInsideFrame(host, size);
        if (hasAxes(GetParam()) && decorated)
            checkValueLabelsFit(host, size);
        if (!hasAxes(GetParam()) || decorated)
            return;
        const kit::Rect plot = frameOf(host, plotId());
        const auto [lowest, range] = chart.valueAxis();
        if (!checkAxis(host, domain, lowest, range))
            return;
        if (GetParam() == Kind::bar || GetParam() == Kind::horizontal)
            checkBars(host, domain, plot, lowest, range);
        if (GetParam() == Kind::line)
            checkPoints(host, domain, plot, lowest, range);
    }

    void checkInsideFrame(kit::ViewHost& host, kit::Size size)
    {
        int outside = 0;
        for (const kit::DisplayItem& item : host.displayList().items) {
            if (!isDrawn(item))
                continue;
            const kit::Rect r = paintedBounds(item);
            if (r.isNull() || !(r.width() > 0) || !(r.height() > 0))
                continue;
            if (!(r.minX() >= -pixel && r.minY() >= -pixel && r.maxX() <= size.width + pixel &&
                  r.maxY() <= size.height + pixel) &&
                outside++ < 2)
                fail("drawn outside the frame: " +
                     (item.kind == kit::DisplayItem::Kind::text ? "text \"" + textOf(&item) + "\" "
                                                                : std::string("an item ")) +
                     rectText(r));
        }
    }

    // The value labels leave the plot its room: none is wider than a
    // quarter of the frame, and none is cut short (a number cut short reads
    // as another number).
    void checkValueLabelsFit(kit::ViewHost& host, kit::Size size)
    {
        for (const kit::AccessibilityElement& e : labelElements(host, "Y axis"))
            if (!std::isnan(number(e.value)) && e.frame.width() > size.width / 4)
                fail("the value label \"" + e.value + "\" takes " + std::to_string(int(e.frame.width())) +
                     " points of the width");
        for (const std::string& text : texts(host))
            if (!std::isnan(number(text)) && text.ends_with("…"))
                fail("the number \"" + text + "\" is cut short");
    }

    // The axis spans every finite value; its labels rise with their values
    // and read apart.
    bool checkAxis(kit::ViewHost& host, const Domain& domain, double lowest, double range)
    {
        if (!std::isfinite(lowest) || !std::isfinite(range) || !(range > 0)) {
            char text[96];
            std::snprintf(text, sizeof text, "the value axis from %g over %g is no finite span", lowest, range);
            fail(text);
            return false;
        }
        // Each value is one mark of its own in these kinds (the others
        // stack, group or band them).
        const Kind kind = GetParam();
        const bool marksEachValue = kind == Kind::bar || kind == Kind::horizontal || kind == Kind::line ||
                                    kind == Kind::filledLine || kind == Kind::multiLine;
        for (const double v : domain.values)
            if (marksEachValue && std::isfinite(v) &&
                (v < lowest - 1e-9 * std::abs(range) || v > lowest + range * (1 + 1e-9))) {
                char text[96];
                std::snprintf(text, sizeof text, "the value %g lies off the axis from %g to %g", v, lowest,
                              lowest + range);
                fail(text);
            }
        const bool horizontal = GetParam() == Kind::horizontal;
        std::vector<std::pair<double, std::string>> labels;
        for (const kit::AccessibilityElement& e : labelElements(host, "Y axis"))
            labels.emplace_back(horizontal ? e.frame.midX() : -e.frame.midY(), e.value);
        std::sort(labels.begin(), labels.end());
        std::set<std::string> seen;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            if (!seen.insert(labels[i].second).second)
                fail("two value labels read \"" + labels[i].second + "\"");
            if (i > 0 && !(number(labels[i].second) >= number(labels[i - 1].second)))
                fail("the value label \"" + labels[i].second + "\" stands past \"" + labels[i - 1].second + "\"");
        }
        return true;
    }

    // Where a value stands along the value axis of the plot.
    static double at(double v, const kit::Rect& plot, double lowest, double range, bool horizontal)
    {
        const double f = (v - lowest) / range;
        return horizontal ? plot.minX() + f * plot.width() : plot.maxY() - f * plot.height();
    }

    void checkBars(kit::ViewHost& host, const Domain& domain, const kit::Rect& plot, double lowest, double range)
    {
        const bool horizontal = GetParam() == Kind::horizontal;
        std::vector<kit::Rect> bars;
        for (const kit::DisplayItem& item : host.displayList().items)
            if (item.kind == kit::DisplayItem::Kind::fill && isDrawn(item) && std::get_if<kit::Color>(&item.paint) &&
                std::get<kit::Color>(item.paint).resolved() == seriesColour(0).resolved()) {
                // A bar of no length (a value of 0, or one that cannot be drawn) shows nothing.
                const kit::Rect r = paintedBounds(item);
                if ((horizontal ? r.width() : r.height()) > 0.01)
                    bars.push_back(r);
            }
        std::sort(bars.begin(), bars.end(), [&](const kit::Rect& a, const kit::Rect& b) {
            return horizontal ? a.midY() < b.midY() : a.midX() < b.midX();
        });
        std::vector<double> drawn;
        for (const double v : domain.values)
            if (std::isfinite(v) && v != 0)
                drawn.push_back(v);
        if (bars.size() != drawn.size()) {
            fail(std::to_string(bars.size()) + " bars for " + std::to_string(drawn.size()) + " drawable values");
            return;
        }
        const double zero = at(0, plot, lowest, range, horizontal);
        for (std::size_t i = 0; i < bars.size(); ++i) {
            const double v = drawn[i];
            const double end = at(v, plot, lowest, range, horizontal);
            const kit::Rect& r = bars[i];
            // A bar runs from the zero line (or the axis's end nearest to
            // it) to its value.
            const double base = std::clamp(zero, horizontal ? plot.minX() : plot.minY(),
                                           horizontal ? plot.maxX() : plot.maxY());
            const double from = horizontal ? r.minX() : r.minY(), to = horizontal ? r.maxX() : r.maxY();
            const double low = std::min(end, base), high = std::max(end, base);
            if (std::abs(from - low) > pixel || std::abs(to - high) > pixel) {
                char text[160];
                std::snprintf(text, sizeof text, "the bar of %g spans %.1f ... %.1f, not %.1f ... %.1f", v, from, to,
                              low, high);
                fail(text);
            }
        }
    }

    void checkPoints(kit::ViewHost& host, const Domain& domain, const kit::Rect& plot, double lowest, double range)
    {
        std::vector<kit::Point> marks;
        for (const kit::DisplayItem& item : host.displayList().items) {
            if (item.kind != kit::DisplayItem::Kind::fill || !isDrawn(item))
                continue;
            const kit::Rect r = paintedBounds(item);
            if (r.width() >= 3 && r.width() <= 9 && r.height() >= 3 && r.height() <= 9)
                marks.push_back({r.midX(), r.midY()});
        }
        const std::size_t n = domain.values.size();
        std::size_t finite = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double v = domain.values[i];
            if (!std::isfinite(v))
                continue;
            ++finite;
            const double x = n == 1 ? plot.minX() : plot.minX() + double(i) * plot.width() / double(n - 1);
            const double y = at(v, plot, lowest, range, false);
            const bool found = std::any_of(marks.begin(), marks.end(), [&](const kit::Point& p) {
                return std::abs(p.x - x) <= pixel && std::abs(p.y - y) <= pixel;
            });
            if (!found) {
                char text[120];
                std::snprintf(text, sizeof text, "no marker of %g at (%.1f, %.1f)", v, x, y);
                fail(text);
            }
        }
        std::set<std::pair<long, long>> places;
        for (const kit::Point& p : marks)
            places.insert({std::lround(p.x), std::lround(p.y)});
        if (places.size() > finite)
            fail(std::to_string(places.size()) + " markers for " + std::to_string(finite) + " drawable values");
    }
};

// The decorations take their room at a small frame; a bare chart draws its
// values as it does at any size, so a large frame is enough for it.
TEST_P(ValueDomainSweep, drawsEveryValueTrueAndNothingOutside)
{
    for (const Domain& domain : domains())
        for (const bool lowestBaseline : {false, true}) {
            check(domain, lowestBaseline, false, {{800, 600}});
            check(domain, lowestBaseline, true, {{300, 200}, {800, 600}});
        }
    expectNoFailures(failures, "failures", 60);
}

INSTANTIATE_TEST_SUITE_P(EveryChart, ValueDomainSweep, ::testing::ValuesIn(allKinds()), testNameOf);

} // namespace
