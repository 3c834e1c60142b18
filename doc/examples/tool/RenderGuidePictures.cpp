// Draws the chart guide's pictures: each example of doc/examples into
// <folder>/<name>.png, on Qt's offscreen platform.
//   render_guide_pictures <folder>

#include "doc/examples/GuideExamples.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char* argv[])
{
    // The platform must be set before QApplication is made, because Qt picks its platform plugin
    // on construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The argument count is checked only after QApplication is made, which has by then taken its
    // own options out of argc and argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_guide_pictures <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "render_guide_pictures: cannot make %s\n", argv[1]);
        return 1;
    }
    for (const guide::Example& example : guide::examples()) {
        const QString path = folder.filePath(QString::fromStdString(example.name) + QStringLiteral(".png"));
        // The first picture that fails to save stops the run with status 1, and pictures already
        // written stay.
        if (!guide::renderExample(example).save(path)) {
            std::fprintf(stderr, "render_guide_pictures: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    std::printf("render_guide_pictures: %zu pictures in %s\n", guide::examples().size(), argv[1]);
    return 0;
}
