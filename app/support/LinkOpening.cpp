/*
 * Opens a link with xdg-open when it is on the path, and reports success only when it exits
 * normally with status 0; otherwise QDesktopServices decides. The process is a child of `context`,
 * and both handlers are tied to `context`, so they end with it.
 */
#include "app/support/LinkOpening.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

#include <memory>

namespace qm {

void openLink(const QUrl& url, QObject* context, std::function<void(bool opened)> done)
{
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty()) {
        done(QDesktopServices::openUrl(url));
        return;
    }
    // Qt's own opening starts xdg-open and reports that it started, not
    // that a program took the link: its status is waited for here.
    auto* process = new QProcess(context);
    process->setProgram(xdgOpen);
    process->setArguments({url.toString(QUrl::FullyEncoded)});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // Both handlers share this flag, so whichever signal comes first reports to `done` and any
    // later one is ignored.
    auto told = std::make_shared<bool>(false);
    const auto tell = [process, told, done = std::move(done)](bool opened) {
        if (*told)
            return;
        *told = true;
        process->deleteLater();
        done(opened);
    };
    QObject::connect(process, &QProcess::errorOccurred, context, [tell](QProcess::ProcessError error) {
        // Only a failed start is answered here; a crash also emits finished, which reports it.
        if (error == QProcess::FailedToStart)
            tell(false);
    });
    QObject::connect(process, &QProcess::finished, context, [tell](int code, QProcess::ExitStatus status) {
        tell(status == QProcess::NormalExit && code == 0);
    });
    process->start();
}

} // namespace qm
