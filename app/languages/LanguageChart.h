#pragma once

#include <QWidget>

#include <memory>
#include <vector>

namespace charts {
class PieChartData;
}

namespace qm {

class LanguageEntry;

// The overview's chart of code lines by language, decorated with its touch
// read-out, header and legend, in a host widget. A new chart-data object is
// made for every call.
QWidget* makeLanguageChart(const std::vector<std::shared_ptr<LanguageEntry>>& languages, QWidget* parent);

// Shows a new chart of these languages in a widget made by
// makeLanguageChart: a new chart-data object, drawn anew (its touch state
// and grow-in start again), in the same widget, so that the keyboard stays
// on it and a screen reader's hold on the chart outlasts the change.
void showLanguages(QWidget* chart, const std::vector<std::shared_ptr<LanguageEntry>>& languages);

// The chart data shown by a widget made by makeLanguageChart.
std::shared_ptr<charts::PieChartData> languageChartData(const QWidget* chart);

} // namespace qm
