/*
 * Builds the language pie chart's view and keeps it in a hosting widget that also holds the chart
 * data, a generation number and a reported flag. makeLanguageChart makes the host from fresh data;
 * showLanguages hands it new data, which raises the generation so the view gets a new id and
 * clears the flag so the next paint reports again; languageChartData reads the data back. The last
 * two find the host by dynamic_cast, so any other widget is passed over.
 */
#include "app/languages/LanguageChart.h"

#include "app/languages/LanguagePieData.h"
#include "app/testing/TestHooks.h"
#include "charts/core/HeaderBox.h"
#include "charts/core/Legends.h"
#include "charts/core/TouchOverlay.h"
#include "charts/pie/PieChart.h"
#include "kit/ui/HostingWidget.h"

namespace qm {

namespace {

// The chart of `data`, known by `generation`: a new generation is a chart
// drawn anew, not the one before changed.
kit::View languageChartView(const std::shared_ptr<charts::PieChartData>& data, std::uint64_t generation)
{
    kit::View chart = charts::PieChart(data);
    // The touch read-out prints values with "%.0f", so no decimals: 7.4 shows as 7.
    chart = charts::applyTouchOverlay(chart, data, 0, "%.0f", nullptr, charts::TouchUnit::none());
    chart = charts::applyHeaderBox(chart, data);
    chart =
        charts::applyLegends(chart, data,
                             {kit::GridItem::flexible(10, kit::infinity), kit::GridItem::flexible(10, kit::infinity)},
                             40, kit::Font::caption(), kit::Color::primary(), 18);
    // The id is what makes a new generation a new chart; reusing a generation would keep the
    // earlier chart's touch state and grow-in.
    return chart.id(generation);
}

// The chart's host; reports the first drawing of each chart to
// whole-application tests.
class LanguageChartHost : public kit::HostingWidget {
public:
    // The first chart has generation 0; each show raises it first, so the ids go 1, 2, 3 and 0 is
    // never reused.
    LanguageChartHost(std::shared_ptr<charts::PieChartData> data, QWidget* parent)
        : kit::HostingWidget(languageChartView(data, 0), parent), data_(std::move(data))
    {
        setObjectName(QStringLiteral("languageChart"));
    }

    const std::shared_ptr<charts::PieChartData>& data() const { return data_; }

    void show(std::shared_ptr<charts::PieChartData> data)
    {
        data_ = std::move(data);
        // Cleared so the paint after the new root view reports the new chart once.
        reported_ = false;
        setRootView(languageChartView(data_, ++generation_));
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        kit::HostingWidget::paintEvent(event);
        // The report comes after the base class has painted, and the slice count is read from the
        // first data set's points.
        if (!reported_)
            testReport("chart drawn: " + std::to_string(data_->dataSets->dataPoints.size()) + " slices");
        reported_ = true;
    }

private:
    std::shared_ptr<charts::PieChartData> data_;
    std::uint64_t generation_ = 0;
    bool reported_ = false;
};

} // namespace

QWidget* makeLanguageChart(const std::vector<std::shared_ptr<LanguageEntry>>& languages, QWidget* parent)
{
    return new LanguageChartHost(makeLanguagePieData(languages), parent);
}

void showLanguages(QWidget* chart, const std::vector<std::shared_ptr<LanguageEntry>>& languages)
{
    // Any widget that is not a LanguageChartHost is left as it is, and no chart data is built for
    // it.
    if (auto* host = dynamic_cast<LanguageChartHost*>(chart))
        host->show(makeLanguagePieData(languages));
}

std::shared_ptr<charts::PieChartData> languageChartData(const QWidget* chart)
{
    const auto* host = dynamic_cast<const LanguageChartHost*>(chart);
    // Null for a widget that is not a chart host.
    return host ? host->data() : nullptr;
}

} // namespace qm
