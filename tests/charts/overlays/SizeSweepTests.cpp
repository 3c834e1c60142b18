// What a decorated chart shows as its frame grows, one step of 20 points at
// a time along its width and along its height: whatever it shows at one size
// it shows at every larger one (its legend, value axis title, value labels
// and category labels; see takesTurns), and its category labels,
// thinned and cut short as they must be, stay as long as its subtitle or a
// legend row does.

#include "SweepReport.h"
#include "tests/charts/core/ChartViewTest.h"

#include <algorithm>
#include <array>
#include <cstdlib>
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

// The header's lines and the category axis's title give way line by line
// where the legend's rows give way row by row, each measured in what the
// other leaves: as a frame grows they may take turns with a legend row.
// Every other part, once shown, stays.
bool takesTurns(Part part)
{
    return part == title || part == subtitle || part == categoryTitle;
}

class SizeSweep : public UiTest, public ::testing::WithParamInterface<Kind> {
protected:
    std::vector<std::string> failures;

    std::array<bool, partCount> shownAt(const Chart& chart, kit::Size size)
    {
        kit::ViewHost host(chart.view.background(kit::Color::windowBackground()), size);
        settle(host, 4);
        return partsShown(host);
    }

    static std::string sizeText(kit::Size s)
    {
        return std::to_string(int(s.width)) + "x" + std::to_string(int(s.height));
    }

    void sweep(const Chart& chart, kit::Size from, kit::Size step, int steps)
    {
        std::array<bool, partCount> before{};
        kit::Size previous = from;
        for (int i = 0; i < steps; ++i) {
            const kit::Size size{from.width + step.width * i, from.height + step.height * i};
            const std::array<bool, partCount> now = shownAt(chart, size);
            for (int p = 0; p < partCount; ++p)
                if (i > 0 && before[std::size_t(p)] && !now[std::size_t(p)] && !takesTurns(Part(p)))
                    failures.push_back(chart.name + ": " + partNames[p] + " shown at " + sizeText(previous) +
                                       " but not at " + sizeText(size));
            if (hasAxes(chart.kind) && !now[categoryLabels] && (now[subtitle] || now[legend]))
                failures.push_back(chart.name + " at " + sizeText(size) + ": " +
                                   (now[subtitle] ? "the subtitle" : "the legend") +
                                   " shown without the category labels");
            before = now;
            previous = size;
        }
    }
};

TEST_P(SizeSweep, showsAtEveryLargerSizeWhatItShowsAtOne)
{
    for (const int n : {12, 40}) {
        const Chart chart = makeChart(GetParam(), n);
        sweep(chart, {160, 320}, {20, 0}, 40);
        sweep(chart, {480, 120}, {0, 20}, 30);
    }
    expectNoFailures(failures, "failures");
}

INSTANTIATE_TEST_SUITE_P(EveryChart, SizeSweep, ::testing::ValuesIn(allKinds()), testNameOf);

} // namespace
