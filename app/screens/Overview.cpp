#include "app/screens/Overview.h"

#include "app/languages/LanguageChart.h"
#include "app/screens/SummaryBar.h"

#include <QVBoxLayout>

namespace qm {

Overview::Overview(Binding<std::shared_ptr<Project>> selectedProject,
                   std::shared_ptr<ReloadViewHelper> reloadViewHelper, QWidget* parent)
    : ProjectScreen(std::move(selectedProject), std::move(reloadViewHelper), parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* chartSection = new QVBoxLayout;
    chartSection->setContentsMargins(50, 50, 50, 50);
    chartSection->setSpacing(0);
    layout->addLayout(chartSection, 1);
    // The chart comes before the footer in the Tab chain.
    chartArea_ = makeLanguageChart({}, this);
    chartSection->addWidget(chartArea_);
    footer_ = new SummaryBar(this);
    wireSummaryBar(footer_);
    layout->addWidget(footer_);
    refreshNow();
}

void Overview::refresh()
{
    const auto languages = results();
    // A new chart for every redraw: its touch state starts afresh.
    showLanguages(chartArea_, languages);
    showProjectSummary(footer_, languages);
}

} // namespace qm
