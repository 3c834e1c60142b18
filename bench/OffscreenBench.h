#pragma once

// What the benchmarks of views share: painting a frame into an image, starting
// an appearance animation again, and the main() that runs them on Qt's
// offscreen platform.

#include "BenchMain.h"
#include "kit/base/Clock.h"
#include "kit/base/RunLoop.h"
#include "kit/ui/ViewHost.h"
#include "kit/ui/raster/RasterPaths.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

namespace bench {

// Clears the image and paints the host's display list into it.
inline void paintFrame(kit::ViewHost& host, QImage& image)
{
    image.fill(Qt::transparent);
    QPainter painter(&image);
    host.paint(painter);
}

// Once an appearance animation has ended, hides the host and shows it again
// `hidden` seconds later (once what disappearing moves has come to rest), so
// the next frames animate once more from the start; the time this takes is
// not counted.
inline void restartAppearanceWhenSettled(benchmark::State& state, kit::ViewHost& host, double hidden = 2)
{
    if (host.isAnimating())
        return;
    state.PauseTiming();
    host.setVisible(false);
    kit::runUntilIdle();
    kit::Clock::advance(hidden);
    host.setVisible(true);
    kit::runUntilIdle();
    state.ResumeTiming();
}

// With QM_RASTER_PATHS=list, prints the painter's raster paths, one a line
// (its name, program and benchmark, tab-separated), and the program ends
// (status 0). With QM_RASTER_OFF naming some of them (separated by commas),
// turns those off, so that bench/raster_paths.sh times a path's benchmark
// with it and without; a name no path has ends the program (status 2).
inline std::optional<int> rasterPathsAsked()
{
    const char* list = std::getenv("QM_RASTER_PATHS");
    if (list && std::string(list) == "list") {
        for (const kit::detail::RasterPath& path : kit::detail::rasterPaths())
            std::printf("%.*s\t%.*s\t%.*s\n", int(path.name.size()), path.name.data(), int(path.program.size()),
                        path.program.data(), int(path.benchmark.size()), path.benchmark.data());
        return 0;
    }
    const char* off = std::getenv("QM_RASTER_OFF");
    std::istringstream names(off ? off : "");
    for (std::string name; std::getline(names, name, ',');)
        if (!name.empty() && !kit::detail::setRasterPathOn(name, false)) {
            std::fprintf(stderr, "QM_RASTER_OFF: no raster path is named '%s'\n", name.c_str());
            return 2;
        }
    return std::nullopt;
}

// Runs the benchmarks under an application of type `Application`, the
// raster paths as asked.
template <class Application = QGuiApplication>
int runOffscreen(int argc, char** argv)
{
    if (const std::optional<int> status = rasterPathsAsked())
        return *status;
    return runOffscreenWith<Application>(argc, argv);
}

} // namespace bench

#define QM_OFFSCREEN_BENCHMARK_MAIN() \
    int main(int argc, char** argv) \
    { \
        return bench::runOffscreen(argc, argv); \
    }
