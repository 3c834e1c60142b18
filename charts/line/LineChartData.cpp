// The bodies of the line chart-data classes: what the three answer alike,
// made here once for each of them, then what each does differently, in the
// order LineChartData, MultiLineChartData, RangedLineChartData.

#include "charts/line/LineChartData.h"

#include "charts/axes/YAxisLabelsView.h"
#include "charts/line/LineAccessibility.h"
#include "charts/line/LineTouchMarker.h"
#include "charts/line/LineXAxisLabels.h"
#include "charts/line/PointMarkers.h"
#include "kit/ui/ForEach.h"
#include "kit/ui/Stacks.h"

namespace charts {

// Gives the line chart-data classes their bodies through a base that each derived class passes
// itself into, so the shared methods reach the derived data with derived(). The shared methods are
// instantiated explicitly below for exactly three pairings, so only those pairings link. Each
// constructor builds its legends once and hands legendFollowsData a callback that runs
// setUpLegends again. Touch handling writes into the chart data through modify and sends points
// out on touchedDataPointPublisher, while the views for points, markers and accessibility read the
// chart data as it currently stands, scaled by minValue and range.
template <class Derived, class SetTypeT, class SetPointT, class DataPointT>
bool LineChartDataBase<Derived, SetTypeT, SetPointT, DataPointT>::hasData() const
{
    // The two set types match only for charts whose data set is itself one line (LineChartData,
    // RangedLineChartData); a MultiLineDataSet holds several lines, and it has data as soon as any
    // one of them has points.
    if constexpr (std::same_as<SetTypeT, SetPointT>)
        return hasDataPoints(derived());
    else
        return anySetHasDataPoints(derived());
}

template <class Derived, class SetTypeT, class SetPointT, class DataPointT>
std::optional<kit::Point> LineChartDataBase<Derived, SetTypeT, SetPointT, DataPointT>::touchPointLocation(
    const SetPointT& dataSet, kit::Point touchLocation, const kit::Rect& chartSize) const
{
    // The touch is placed against the same minValue and range that the chart's views scale the
    // line with, so the reported location sits on the drawn line.
    return lineTouchLocation(dataSet.dataPoints, dataSet.style.ignoreZero, touchLocation, chartSize, this->minValue(),
                             this->range());
}

template <class Derived, class SetTypeT, class SetPointT, class DataPointT>
kit::View LineChartDataBase<Derived, SetTypeT, SetPointT, DataPointT>::extraYAxisLabelsView() const
{
    return charts::extraYAxisLabelsView(derived());
}

template <class Derived, class SetTypeT, class SetPointT, class DataPointT>
kit::View LineChartDataBase<Derived, SetTypeT, SetPointT, DataPointT>::yAxisLabelsView() const
{
    return charts::yAxisLabelsView(derived());
}

template <class Derived, class SetTypeT, class SetPointT, class DataPointT>
ColourStyle LineChartDataBase<Derived, SetTypeT, SetPointT, DataPointT>::dataSetColour() const
{
    const SetPointT* line = derived().firstLine();
    // When firstLine gives null, as with a chart that has no line, the colour falls back to red.
    return line ? line->style.lineColour : ColourStyle(kit::Color::red());
}

template <class Derived, class SetTypeT, class SetPointT, class DataPointT>
const std::vector<DataPointT>& LineChartDataBase<Derived, SetTypeT, SetPointT, DataPointT>::labelledPoints() const
{
    // A function-local static lets this return a reference even when there is no first line. The
    // static lives until the program ends, so the returned reference never dangles.
    static const std::vector<DataPointT> none;
    const SetPointT* line = derived().firstLine();
    return line ? line->dataPoints : none;
}

template <class Derived, class SetTypeT, class SetPointT, class DataPointT>
kit::View LineChartDataBase<Derived, SetTypeT, SetPointT, DataPointT>::xAxisLabelsView() const
{
    // sharedSelf yields null for chart data that no shared pointer owns, and that null is passed
    // on as it is.
    return lineXAxisLabels(sharedSelf(derived()), labelledPoints());
}

template <class Derived, class SetTypeT, class SetPointT, class DataPointT>
std::pair<double, double> LineChartDataBase<Derived, SetTypeT, SetPointT, DataPointT>::xAxisLabelOverhang() const
{
    return lineXAxisLabelOverhang(derived(), labelledPoints());
}

template <class Derived, class SetTypeT, class SetPointT, class DataPointT>
void LineChartDataBase<Derived, SetTypeT, SetPointT, DataPointT>::appendLegend(kit::UUID id, ChartType chartType,
                                                                               const std::string& legend,
                                                                               const Stroke& strokeStyle,
                                                                               const ColourStyle& colour)
{
    // Nothing is appended when lineLegendEntry gives no entry. Otherwise the push goes through
    // legends.modify rather than writing to the list directly.
    if (auto entry = lineLegendEntry(id, chartType, legend, strokeStyle, colour))
        this->legends.modify([&](std::vector<LegendData>& list) { list.push_back(std::move(*entry)); });
}

// The member bodies live only in this file, so any other pairing of template arguments fails at
// link time; a new chart-data class needs its own line here.
template class LineChartDataBase<LineChartData, LineDataSet, LineDataSet, LineChartDataPoint>;
template class LineChartDataBase<MultiLineChartData, MultiLineDataSet, LineDataSet, LineChartDataPoint>;
// The set type and the point type are the same here, so hasData takes the single-line branch for
// ranged charts too.
template class LineChartDataBase<RangedLineChartData, RangedLineDataSet, RangedLineDataSet, RangedLineChartDataPoint>;

LineChartData::LineChartData(LineDataSet dataSets, ChartMetadata metadata,
                             std::optional<std::vector<std::string>> xAxisLabels,
                             std::optional<std::vector<std::string>> yAxisLabels, LineChartStyle chartStyle,
                             kit::View noDataText)
    : LineChartDataBase(std::move(dataSets), std::move(metadata), std::move(xAxisLabels), std::move(yAxisLabels),
                        std::move(chartStyle), std::move(noDataText))
{
    setUpLegends();
    legendFollowsData([this] { setUpLegends(); });
}

const DrawnLine& LineChartData::drawnLine() const
{
    // The line is worked out again only when it has never been worked out, or when dataSets
    // reports a version other than the stored one. For example, a cache made at version 3 is
    // rebuilt the first time dataSets reports version 4.
    if (!drawn_.known || drawn_.version != dataSets.version())
        drawn_ = {.known = true,
                  .version = dataSets.version(),
                  .line = drawnLineOf(dataSets->dataPoints, dataSets->style.ignoreZero)};
    return drawn_.line;
}

kit::View LineChartData::touchMarkerView(kit::Point touchLocation, const kit::Rect& chartSize) const
{
    return singleLineTouchMarker(*this, touchLocation, chartSize);
}

void LineChartData::touchedDataPoints(kit::Point touchLocation, const kit::Rect& chartSize)
{
    // An extra-line point becomes a plain point with no x-axis label, keeping its value and
    // description.
    touchSingleLine(touchLocation, chartSize, [](const ExtraLineDataPoint& extra) {
        return LineChartDataPoint(extra.value, std::nullopt, extra.pointDescription);
    });
}

kit::View LineChartData::pointsView() const
{
    // isFilled, which FilledLineChart sets to true, is passed on so that point markers rise
    // together with the filled area.
    return PointsSubView<LineDataSet>(*dataSets, minValue(), range(), chartStyle->globalAnimation, isFilled,
                                      disableAnimation);
}

kit::View LineChartData::accessibilityView() const
{
    // The single set is found again from the chart data each time and is never null.
    return accessibilityViewBody<LineChartData, LineDataSet>(*this, *dataSets,
                                                             [](const LineChartData& data) { return &*data.dataSets; });
}

void LineChartData::setUpLegends()
{
    const LineDataSet& set = *dataSets;
    appendLegend(set.id, ChartType::line, set.legendTitle, set.style.strokeStyle, set.style.lineColour);
}

MultiLineChartData::MultiLineChartData(MultiLineDataSet dataSets, ChartMetadata metadata,
                                       std::optional<std::vector<std::string>> xAxisLabels,
                                       std::optional<std::vector<std::string>> yAxisLabels, LineChartStyle chartStyle,
                                       kit::View noDataText)
    : LineChartDataBase(std::move(dataSets), std::move(metadata), std::move(xAxisLabels), std::move(yAxisLabels),
                        std::move(chartStyle), std::move(noDataText))
{
    setUpLegends();
    legendFollowsData([this] { setUpLegends(); });
}

kit::View MultiLineChartData::touchMarkerView(kit::Point touchLocation, const kit::Rect& chartSize) const
{
    // One marker per line, keyed to that line's own points and line type, with the extra line's
    // marker stacked above all of them.
    const kit::View lines = kit::ForEach(dataSets->dataSets, [&](const LineDataSet& set) {
        return lineTouchMarker(*this, set.dataPoints, set.style.lineType, chartSize, touchLocation, set);
    });
    return kit::ZStack(kit::Alignment::center(), {lines, extraLineMarker(*this, touchLocation, chartSize)});
}

void MultiLineChartData::touchedDataPoints(kit::Point touchLocation, const kit::Rect& chartSize)
{
    std::vector<LineChartDataPoint> found;
    for (std::size_t s = 0; s < dataSets->dataSets.size(); ++s) {
        // A line for which lineTouchIndex gives no index adds nothing: no send, no write, and no
        // entry in the overlay.
        const auto index = lineTouchIndex(dataSets->dataSets[s].dataPoints.size(), chartSize.width(), touchLocation.x);
        if (!index)
            continue;
        const std::size_t i = *index;
        // The point is sent before its legendTag is written, so subscribers get it as it stood.
        touchedDataPointPublisher.send(dataSets->dataSets[s].dataPoints[i]);
        // Tagging the point with its line's title lets the overlay tell lines apart when they
        // share an x position.
        dataSets.modify([&](MultiLineDataSet& sets) {
            LineDataSet& set = sets.dataSets[s];
            set.dataPoints[i].legendTag = set.legendTitle;
        });
        // The set is read again after modify, so the zero check sees the set as it is now.
        const LineDataSet& set = dataSets->dataSets[s];
        // On a line set to ignoreZero, a touched point whose value is zero is flagged ignoreMe.
        if (set.style.ignoreZero && set.dataPoints[i].value == 0)
            dataSets.modify([&](MultiLineDataSet& sets) { sets.dataSets[s].dataPoints[i].ignoreMe = true; });
        // Copying the point only after both writes means the overlay entry carries legendTag and,
        // where set, ignoreMe.
        found.push_back(dataSets->dataSets[s].dataPoints[i]);
    }
    // The extra line's point comes last, tagged with the extra line's legend title.
    if (const auto extra = extraLineTouchedPoint(touchLocation, chartSize)) {
        LineChartDataPoint point(extra->value, std::nullopt, extra->pointDescription);
        point.legendTag = (*extraLineData)->legendTitle;
        found.push_back(std::move(point));
    }
    // A single write replaces the whole overlay list with this touch's points.
    infoView.modify([&](auto& info) { info.touchOverlayInfo = std::move(found); });
}

kit::View MultiLineChartData::pointsView() const
{
    // minValue and range are taken once, so every line is scaled on one shared axis.
    const double min = minValue();
    const double span = range();
    return kit::ZStack(kit::Alignment::center(), {kit::ForEach(dataSets->dataSets, [&](const LineDataSet& set) {
                           // isFilled is always false for the lines of a multi-line chart.
                           return PointsSubView<LineDataSet>(set, min, span, chartStyle->globalAnimation, false,
                                                             disableAnimation);
                       })});
}

kit::View MultiLineChartData::accessibilityView() const
{
    // Each line's elements are known by the line's id: a touch, which
    // writes into the touched points, leaves them what they were to a
    // screen reader.
    return kit::ZStack(kit::Alignment::center(),
                       {kit::ForEach(
                           dataSets->dataSets, [](const LineDataSet& set) { return set.id; },
                           [&](const LineDataSet& set) {
                               // series is true, so each element's label names its line's title.
                               return accessibilityViewBody<MultiLineChartData, LineDataSet>(
                                   *this, set,
                                   [id = set.id](const MultiLineChartData& data) -> const LineDataSet* {
                                       // The set is looked up by id rather than by position, so an
                                       // element stays tied to its own line. Once that line is
                                       // gone the lookup gives null, and the element's content
                                       // stays empty.
                                       for (const LineDataSet& s : data.dataSets->dataSets)
                                           if (s.id == id)
                                               return &s;
                                       return nullptr;
                                   },
                                   true);
                           })});
}

void MultiLineChartData::setUpLegends()
{
    // One legend entry per line, in the order of the lines.
    for (const LineDataSet& set : dataSets->dataSets)
        appendLegend(set.id, ChartType::line, set.legendTitle, set.style.strokeStyle, set.style.lineColour);
}

RangedLineChartData::RangedLineChartData(RangedLineDataSet dataSets, ChartMetadata metadata,
                                         std::optional<std::vector<std::string>> xAxisLabels,
                                         std::optional<std::vector<std::string>> yAxisLabels, LineChartStyle chartStyle,
                                         kit::View noDataText)
    : LineChartDataBase(std::move(dataSets), std::move(metadata), std::move(xAxisLabels), std::move(yAxisLabels),
                        std::move(chartStyle), std::move(noDataText))
{
    setUpLegends();
    legendFollowsData([this] { setUpLegends(); });
}

kit::View RangedLineChartData::touchMarkerView(kit::Point touchLocation, const kit::Rect& chartSize) const
{
    return singleLineTouchMarker(*this, touchLocation, chartSize);
}

void RangedLineChartData::touchedDataPoints(kit::Point touchLocation, const kit::Rect& chartSize)
{
    touchSingleLine(touchLocation, chartSize, [](const ExtraLineDataPoint& extra) {
        // The extra line has a single value, so all three of the point's values are given that
        // value, and _valueOnly is set.
        RangedLineChartDataPoint point(extra.value, extra.value, extra.value, std::nullopt, extra.pointDescription);
        point._valueOnly = true;
        return point;
    });
}

kit::View RangedLineChartData::pointsView() const
{
    // Ranged charts pass isFilled as false.
    return PointsSubView<RangedLineDataSet>(*dataSets, minValue(), range(), chartStyle->globalAnimation, false,
                                            disableAnimation);
}

kit::View RangedLineChartData::accessibilityView() const
{
    return accessibilityViewBody<RangedLineChartData, RangedLineDataSet>(*this, *dataSets,
                                                                         [](const RangedLineChartData& data) {
                                                                             return &*data.dataSets;
                                                                         });
}

double RangedLineChartData::average() const
{
    double sum = 0;
    for (const RangedLineChartDataPoint& point : dataSets->dataPoints)
        sum += point.value;
    // The mean of the point values: points of 2, 4 and 9 give 15 / 3 = 5. With no points this is
    // 0.0 / 0.0, which is NaN.
    return sum / static_cast<double>(dataSets->dataPoints.size());
}

void RangedLineChartData::setUpLegends()
{
    const RangedLineDataSet& set = *dataSets;
    // The line's legend entry takes the set's id.
    appendLegend(set.id, ChartType::line, set.legendTitle, set.style.strokeStyle, set.style.lineColour);
    // The range band gets a second entry of kind bar, with the fill title and fill colour and a
    // default-constructed kit::UUID.
    appendLegend(kit::UUID(), ChartType::bar, set.legendFillTitle, set.style.strokeStyle, set.style.fillColour);
}

} // namespace charts
