// What a decorated chart shows as its frame grows along its width and along
// its height: whatever it shows at one size it shows at every larger one
// (its title, subtitle, legend, axis titles, value labels and category
// labels), and its category labels, thinned and cut short as they must be,
// stay as long as its subtitle or a legend row does.
//
// The frame grows in coarse steps; where anything shown changes between two
// of them, the step between is walked again a few points at a time, so that
// the sizes where parts give way are looked at closely and the long runs
// where nothing changes are not.

#include "SweepReport.h"
#include "tests/charts/core/ChartViewTest.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <sstream>

namespace {

using namespace charts;
using namespace charts::sweep;
using namespace charts::testing;

// The parts of a chart a reader can find.
enum Part { title, subtitle, legend, categoryLabels, valueLabels, categoryTitle, valueTitle, partCount };

const char* partNames[] = {"the title",           "the subtitle",     "the legend",
                           "the category labels", "the value labels", "the category axis title",
                           "the value axis title"};

bool numeric(const std::string& text)
{
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    return !text.empty() && end != text.c_str();
}

std::array<bool, partCount> partsShown(kit::ViewHost& host)
{
    std::array<bool, partCount> shown{};
    int sales = 0;
    for (const std::string& text : texts(host)) {
        shown[title] = shown[title] || text == "Daily sales";
        shown[subtitle] = shown[subtitle] || text == "Last year, by day";
        shown[categoryTitle] = shown[categoryTitle] || text == "Day";
        sales += text == "Sales";
    }
    // Legend rows and axis labels are known by their hints; a value label is
    // named by its number ("1,500 Sales"), a category label by its text.
    for (const kit::AccessibilityElement& e : allElements(host)) {
        if (e.hint == "Legend") {
            shown[legend] = true;
            sales -= e.label == "Sales";
        }
        if (e.hint == "X axis" || (e.hint == "Y axis" && !numeric(e.label)))
            shown[categoryLabels] = true;
        if (e.hint == "Y axis" && numeric(e.label))
            shown[valueLabels] = true;
    }
    shown[valueTitle] = sales > 0;
    return shown;
}

class SizeSweep : public UiTest, public ::testing::WithParamInterface<Kind> {
protected:
    std::vector<std::string> failures;
    // Whether every other part, along either dimension, gives way before
    // the category labels: where the frame is not too small for them at all.
    bool categoriesLast = false;

    // The chart's host, passed every size of a sweep as a window resized.
    std::optional<kit::ViewHost> host;

    std::array<bool, partCount> shownAt(const Chart& chart, kit::Size size)
    {
        if (!host)
            host.emplace(chart.view.background(kit::Color::windowBackground()), size);
        host->setSize(size);
        settle(*host, 4);
        return partsShown(*host);
    }

    static std::string sizeText(kit::Size s)
    {
        return std::to_string(int(s.width)) + "x" + std::to_string(int(s.height));
    }

    // The sizes from `from` by `step` up to `steps` steps, each checked
    // against the one before; where what is shown changes over a step, the
    // sizes within it every `fine` of a step too.
    void sweep(const Chart& chart, kit::Size from, kit::Size step, int steps, int fine)
    {
        host.reset();
        const auto sizeAt = [&](double i) {
            return kit::Size{from.width + step.width * i, from.height + step.height * i};
        };
        std::array<bool, partCount> before = check(chart, sizeAt(0));
        for (int i = 1; i <= steps; ++i) {
            const std::array<bool, partCount> now = check(chart, sizeAt(i));
            std::array<bool, partCount> last = before;
            double lastAt = i - 1;
            if (now != before)
                for (int f = 1; f < fine; ++f) {
                    const double at = i - 1 + double(f) / fine;
                    const std::array<bool, partCount> between = check(chart, sizeAt(at));
                    compare(chart, last, between, sizeAt(lastAt), sizeAt(at));
                    last = between;
                    lastAt = at;
                }
            compare(chart, last, now, sizeAt(lastAt), sizeAt(i));
            before = now;
        }
    }

private:
    // What is shown at `size`, its category labels checked against the
    // decorations beside them.
    std::array<bool, partCount> check(const Chart& chart, kit::Size size)
    {
        const std::array<bool, partCount> now = shownAt(chart, size);
        if (hasAxes(chart.kind) && !now[categoryLabels] && (now[subtitle] || now[legend]))
            failures.push_back(chart.name + " at " + sizeText(size) + ": " +
                               (now[subtitle] ? "the subtitle" : "the legend") + " shown without the category labels");
        if (categoriesLast && hasAxes(chart.kind) && !now[categoryLabels])
            for (int p = 0; p < partCount; ++p)
                if (p != categoryLabels && now[std::size_t(p)])
                    failures.push_back(chart.name + " at " + sizeText(size) + ": " + partNames[p] +
                                       " shown without the category labels");
        return now;
    }
    void compare(const Chart& chart, const std::array<bool, partCount>& before, const std::array<bool, partCount>& now,
                 kit::Size smaller, kit::Size size)
    {
        for (int p = 0; p < partCount; ++p)
            if (before[std::size_t(p)] && !now[std::size_t(p)])
                failures.push_back(chart.name + ": " + partNames[p] + " shown at " + sizeText(smaller) +
                                   " but not at " + sizeText(size));
    }
};

// Along the width from 160 to 940 and along the height from 120 to 720, in
// steps of 60 walked again 20 points at a time where anything changes over
// them.
TEST_P(SizeSweep, showsAtEveryLargerSizeWhatItShowsAtOne)
{
    for (const int n : {12, 40}) {
        const Chart chart = makeChart(GetParam(), n);
        sweep(chart, {160, 320}, {60, 0}, 13, 3);
        sweep(chart, {480, 120}, {0, 60}, 10, 3);
    }
    expectNoFailures(failures, "failures");
}

// Small frames around 220 x 160, of everyday values and of trillions (whose
// value labels, 3.2e+12, are the widest): from 160 points high the
// category labels are the last part shown, however narrow, and nothing
// comes and goes. A legend that has given way keeps no gap under the chart.
TEST_P(SizeSweep, keepsTheCategoryLabelsLastInSmallFramesWhateverTheValues)
{
    categoriesLast = true;
    for (const bool huge : {false, true}) {
        Options options;
        if (huge)
            options.given = {1e12, 3.2e12, 2.1e12, 4.5e12, 0.7e12, 2.8e12};
        const Chart chart = makeChart(GetParam(), 6, options);
        sweep(chart, {160, 160}, {80, 0}, 3, 2);
        sweep(chart, {220, 160}, {0, 60}, 2, 2);
    }
    expectNoFailures(failures, "failures");
}

// A filled and a ranged line wear a line's decorations, a ranged bar chart
// a bar chart's and a doughnut a pie's: one of each is swept.
INSTANTIATE_TEST_SUITE_P(EveryChart, SizeSweep,
                         ::testing::Values(Kind::bar, Kind::grouped, Kind::stacked, Kind::horizontal, Kind::line,
                                           Kind::multiLine, Kind::pie),
                         testNameOf);

} // namespace
