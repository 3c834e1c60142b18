/*
 * Implements the data shared by pie and doughnut charts. The constructor works out the legend
 * entries and wedge angles and hooks both to later changes. computeSegmentAngles lays the wedges
 * clockwise from the top in radians. touchedDataPoints turns the touch into degrees on the same
 * scale to find the wedge under it, tags that slice in the data set, puts it in the info view and
 * publishes it.
 */
#include "charts/pie/PieDoughnutChartData.h"

#include "charts/core/DataFunctions.h"

#include <cmath>

namespace charts {

namespace {

constexpr double degreesPerRadian = 57.29577951308232;

// The direction from the centre of `chartSize` to the touch, in degrees
// clockwise from the positive x axis (y down), from −90 (straight up) to
// below 270. A touch at the centre itself points straight down (90).
double touchDegrees(kit::Point touchLocation, const kit::Rect& chartSize)
{
    // Negating both offsets before atan2 measures the angle from straight up, and the return step
    // maps it to the wedges' scale: right 0, down 90, left 180, up −90.
    const double a = std::atan2(-(touchLocation.x - chartSize.midX()), -(touchLocation.y - chartSize.midY()));
    const double deg = a * degreesPerRadian;
    // A touch straight right gives a = −π/2 and deg = −90, so −90 − (−90) = 0; a touch straight
    // left gives deg = 90, so 270 − 90 = 180.
    return deg > 0 ? 270 - deg : -90 - deg;
}

} // namespace

template <class Style>
PieDoughnutChartData<Style>::PieDoughnutChartData(PieDataSet dataSets, ChartMetadata metadata, Style chartStyle,
                                                  kit::View noDataText)
    : CTChartData<PieDataSet, PieDataSet, PieChartDataPoint, Style>(std::move(dataSets), std::move(metadata),
                                                                    std::move(chartStyle), std::move(noDataText),
                                                                    ChartKind{ChartType::pie, DataSetType::single})
{
    setUpLegends();
    // Legends and wedges are worked out once here; the two hooks repeat this work on later
    // changes.
    computeSegmentAngles();
    this->afterDataSetsWrite([this] { computeSegmentAngles(); });
    this->legendFollowsData([this] { setUpLegends(); });
}

template <class Style>
bool PieDoughnutChartData<Style>::hasData() const
{
    return hasDataPoints(*this);
}

template <class Style>
kit::View PieDoughnutChartData<Style>::touchMarkerView(kit::Point, const kit::Rect&) const
{
    return kit::EmptyView();
}

template <class Style>
void PieDoughnutChartData<Style>::touchedDataPoints(kit::Point touchLocation, const kit::Rect& chartSize)
{
    const double touch = touchDegrees(touchLocation, chartSize);
    const std::vector<PieChartDataPoint>& points = this->dataSets->dataPoints;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The start is turned into degrees so it compares with touchDegrees. Values 1 and 3 give
        // wedges from −90 to 0 and from 0 to 270, so a touch straight right (0) picks the first.
        const double start = points[i].startAngle * degreesPerRadian;
        // The negated test also skips a width that is NaN.
        if (!(points[i].amount > 0) || !(start <= touch && touch <= start + points[i].amount * degreesPerRadian))
            continue;
        // The tag is written before the slice is copied, so the overlay and the publisher get the
        // tagged slice.
        this->dataSets.modify([i](PieDataSet& set) { set.dataPoints[i].legendTag = set.legendTitle; });
        const PieChartDataPoint touched = this->dataSets->dataPoints[i];
        this->infoView.modify([&](auto& info) { info.touchOverlayInfo = {touched}; });
        this->touchedDataPointPublisher.send(touched);
        return;
    }
}

template <class Style>
std::optional<kit::Point> PieDoughnutChartData<Style>::touchPointLocation(const PieDataSet&, kit::Point,
                                                                          const kit::Rect&) const
{
    return std::nullopt;
}

template <class Style>
bool PieDoughnutChartData<Style>::isPieLegendTouched(const LegendData& legend) const
{
    const auto& info = *this->infoView;
    // front needs a non-empty list.
    if (info.touchOverlayInfo.empty())
        return false;
    return info.isTouchCurrent && legend.id == info.touchOverlayInfo.front().id;
}

template <class Style>
void PieDoughnutChartData<Style>::setUpLegends()
{
    for (const PieChartDataPoint& point : this->dataSets->dataPoints) {
        if (!point.description)
            continue;
        LegendData entry(point.id, *point.description, ColourStyle(point.colour), std::nullopt, 1, ChartType::pie);
        this->legends.modify([&](std::vector<LegendData>& legends) { legends.push_back(std::move(entry)); });
    }
}

template <class Style>
void PieDoughnutChartData<Style>::computeSegmentAngles()
{
    const auto drawable = [](double value) { return std::isfinite(value) && value > 0; };
    double total = 0;
    // Only drawable values count towards the total.
    for (const PieChartDataPoint& point : this->dataSets->dataPoints)
        if (drawable(point.value))
            total += point.value;
    this->dataSets.modify([&](PieDataSet& set) {
        double running = -1.5707963267948966;
        for (PieChartDataPoint& point : set.dataPoints) {
            // A total that overflows to infinity gives every slice no width. Values 2, −1 and 2
            // give a total of 4, widths π, 0 and π, and starts −π/2, π/2 and π/2.
            const double amount =
                drawable(point.value) && std::isfinite(total) ? point.value / total * 6.283185307179586 : 0;
            point.amount = amount;
            point.startAngle = running;
            running += amount;
        }
    });
}

// These match the extern declarations in the header, so the template bodies are compiled only
// here, for these two styles.
template class PieDoughnutChartData<PieChartStyle>;
template class PieDoughnutChartData<DoughnutChartStyle>;

} // namespace charts
