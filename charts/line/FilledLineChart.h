#pragma once

#include "charts/core/DataFunctions.h"
#include "charts/line/LineChartData.h"
#include "charts/line/LineChartView.h"
#include "charts/line/LineSubViews.h"

#include <concepts>
#include <memory>

namespace charts {

// A single line chart drawn as the area under its line: the line closed
// down to the bottom edge, filled in its style's colour kind and risen from
// that edge when it appears. The lowest value and the value range are read
// at each redraw; making the view also sets the
// chart data's `isFilled`, so point markers added to it rise with the area.
// Otherwise as LineChart: one point or the no-data view, the measured
// frame, the layout notification. A stroked top edge is a separate
// modifier (applyFilledTopLine).
//
//   kit::View chart = applyFilledTopLine(charts::FilledLineChart(chartData), chartData, colour, stroke);
template <class ChartData>
requires std::derived_from<ChartData, LineChartData>
struct FilledLineChart : LineChartView<FilledLineChart<ChartData>, ChartData> {
    static constexpr const char* kindName = "Filled line";

    explicit FilledLineChart(std::shared_ptr<ChartData> chartData)
        : LineChartView<FilledLineChart, ChartData>(std::move(chartData))
    {
        this->chartData.object()->isFilled = true;
    }

    kit::View body() const
    {
        const ChartData& data = *this->chartData;
        return this->singleLineFrame(data.minValue(), data.range(), true);
    }
};

} // namespace charts
