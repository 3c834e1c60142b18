// Data written into a chart that is already shown: for every kind of chart,
// bare and decorated, a chart built with one set of data whose data are then
// replaced (by other values of the same series, by other series, by more,
// by fewer, by none, and back) draws, once settled, the very picture of a
// chart built with the new data, legends included.
//
// QM_SWEEP_IMAGES=<folder> saves both pictures of every case that differs.

#include "SweepReport.h"
#include "tests/charts/core/ChartViewTest.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace {

using namespace charts;
using namespace charts::sweep;
using namespace charts::testing;

int differingPixels(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

struct Data {
    std::string name;
    int n;
    Options options;
};

class UpdateSweep : public UiTest, public ::testing::WithParamInterface<Kind> {
protected:
    std::vector<std::string> failures;

    // `first` shown, then each of `then` written into it in turn: after
    // each write the picture is that of a chart made with what was written.
    void check(const Data& first, const std::vector<Data>& then, kit::Size size)
    {
        const Chart shown = makeChart(GetParam(), first.n, first.options);
        kit::ViewHost host(shown.view.background(kit::Color::windowBackground()), size);
        settle(host, 12);
        std::string story = first.name;
        for (const Data& next : then) {
            story += " -> " + next.name;
            const Chart fresh = makeChart(GetParam(), next.n, next.options);
            shown.takeDataOf(fresh);
            settle(host, 12);
            kit::ViewHost freshHost(fresh.view.background(kit::Color::windowBackground()), size);
            settle(freshHost, 12);
            const QImage written = host.renderImage(1), made = freshHost.renderImage(1);
            const int differing = differingPixels(written, made);
            if (differing == 0)
                continue;
            std::ostringstream out;
            out << shown.name << " at " << int(size.width) << "x" << int(size.height) << ", " << story << ": "
                << differing << " pixels differ from a chart made with it";
            failures.push_back(out.str());
            if (const char* folder = std::getenv("QM_SWEEP_IMAGES")) {
                const std::string file = fileNameOf(shown.name + " " + story);
                written.save(QString::fromStdString(std::string(folder) + "/" + file + "_written.png"));
                made.save(QString::fromStdString(std::string(folder) + "/" + file + "_made.png"));
            }
        }
    }
};

TEST_P(UpdateSweep, drawsWhatWasWrittenAsAChartMadeWithIt)
{
    const auto with = [](auto set) {
        Options options;
        set(options);
        return options;
    };
    for (const bool decorated : {false, true}) {
        const auto data = [decorated](std::string name, int n, Options options) {
            options.decorated = decorated;
            // What a caller composes around the chart stays as it was.
            options.decoratedAs = 12;
            return Data{std::move(name), n, std::move(options)};
        };
        const Data start = data("twelve", 12, {});
        const std::vector<Data> writes{
            data("other values", 12, with([](Options& o) { o.given = values(12, false, 40); })),
            data("other series", 12, with([](Options& o) {
                     o.series = 4;
                     o.longLabels = true;
                 })),
            data("more", 40, {}),
            data("fewer", 3, {}),
            data("none", 0, {}),
            data("some again", 5, {}),
            data("twelve again", 12, {}),
        };
        for (const kit::Size size : {kit::Size{480, 320}, kit::Size{800, 600}})
            check(start, writes, size);
        // A chart made empty fills in when its data come.
        for (const kit::Size size : {kit::Size{480, 320}})
            check(data("none", 0, {}), {data("twelve", 12, {})}, size);
    }
    expectNoFailures(failures, "writes drew another picture");
}

INSTANTIATE_TEST_SUITE_P(EveryChart, UpdateSweep, ::testing::ValuesIn(allKinds()), testNameOf);

} // namespace
