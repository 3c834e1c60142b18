/*
 * Watches the application and its adopted main window through one event filter: close requests on
 * the window go through windowShouldClose, and file-open events sent to the application become
 * open requests. Open requests bring the window forward at once and pass their URLs to addProjects
 * on a later main-queue turn. The support mail and user guide go out through openUrl, and a
 * selectable message box gives the address or path when nothing opens them.
 */
#include "app/lifecycle/AppDelegate.h"

#include "app/opening/ProjectOpening.h"
#include "app/paths/LocalPath.h"
#include "app/support/LinkOpening.h"
#include "app/support/SupportMail.h"
#include "app/support/UserGuide.h"
#include "kit/base/Bundle.h"
#include "kit/base/MainQueue.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileOpenEvent>
#include <QMainWindow>
#include <QMessageBox>

namespace qm {

namespace {

// A message whose text can be selected and copied (an address, a path), over `window`.
void showCopyableMessage(const QString& title, const QString& text, const QString& name, QWidget* window)
{
    auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, window);
    box->setObjectName(name);
    box->setTextFormat(Qt::PlainText); // an address or a path is never markup
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // open() returns at once, and the box deletes itself when closed, so repeated messages do not
    // pile up.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace

AppDelegate::AppDelegate()
    : updaterController(std::make_unique<UpdaterController>(true)), addProjects(addProjectsFromURLs),
      openUrl([this](const QUrl& url, std::function<void(bool)> done) { openLink(url, this, std::move(done)); })
{
    // Installed on qApp so that the FileOpen events sent to the application reach eventFilter.
    qApp->installEventFilter(this);
}

AppDelegate::~AppDelegate()
{
    // The application object may already be gone when the delegate is destroyed.
    if (qApp)
        qApp->removeEventFilter(this);
}

QList<QWidget*> AppDelegate::applicationWindows()
{
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Only main windows count; dialogs and message boxes at the top level are left out.
        if (qobject_cast<QMainWindow*>(widget))
            windows << widget;
    }
    return windows;
}

void AppDelegate::activateApplication()
{
    const auto windows = applicationWindows();
    if (windows.isEmpty())
        return;
    QWidget* first = windows.first();
    // Only the minimized bit is cleared, so a maximized or full-screen state is kept.
    first->setWindowState(first->windowState() & ~Qt::WindowMinimized);
    first->show();
    first->raise();
    first->activateWindow();
}

void AppDelegate::applicationDidFinishLaunching()
{
    // Deferred so the window shown by launch is found; the QPointer skips the work if the delegate
    // is gone. The filter moves off any window adopted before, so a window is never watched twice.
    kit::MainQueue::async([self = QPointer<AppDelegate>(this)] {
        if (!self)
            return;
        const auto windows = applicationWindows();
        if (windows.isEmpty())
            return;
        if (self->window)
            self->window->removeEventFilter(self);
        self->window = windows.first();
        self->window->installEventFilter(self);
    });
}

bool AppDelegate::windowShouldClose(QWidget*)
{
    return true;
}

bool AppDelegate::applicationShouldHandleReopen(bool hasVisibleWindows)
{
    // A visible window: the usual handling. No window at all: nothing to bring back. Only hidden
    // windows: this call shows the first one and declines the usual handling.
    if (hasVisibleWindows)
        return true;
    if (applicationWindows().isEmpty())
        return true;
    activateApplication();
    return false;
}

void AppDelegate::openURLs(const QList<QUrl>& urls)
{
    handleOpenedURLs(urls);
}

bool AppDelegate::openFile(const QByteArray& path)
{
    handleOpenedURLs({fileUrl(path)});
    // The path is handed over even when missing; only the result tells whether it exists.
    return existsOnDisk(path);
}

void AppDelegate::openFiles(const QList<QByteArray>& paths, const std::function<void(bool)>& reply)
{
    QList<QUrl> urls;
    bool allExist = true;
    for (const QByteArray& path : paths) {
        urls << fileUrl(path);
        // One missing path makes the reply false, but every path is still handed over.
        allExist = allExist && existsOnDisk(path);
    }
    handleOpenedURLs(urls);
    if (reply)
        reply(allExist);
}

void AppDelegate::handleOpenedURLs(const QList<QUrl>& urls)
{
    // The window comes forward now; the URLs reach addProjects only on a later turn, after the
    // current event has finished.
    activateApplication();
    kit::MainQueue::async([self = QPointer<AppDelegate>(this), urls] {
        if (self && self->addProjects)
            self->addProjects(urls);
    });
}

void AppDelegate::handleRelaunch(const QList<QByteArray>& paths)
{
    if (!paths.isEmpty()) {
        openFiles(paths);
        return;
    }
    // No visible window: applicationShouldHandleReopen itself shows the first hidden one and
    // returns false. A visible one: it returns true and the window is raised here.
    bool anyVisible = false;
    for (QWidget* window : applicationWindows())
        anyVisible = anyVisible || window->isVisible();
    // With a visible window the usual reopening applies: bring it forward.
    if (applicationShouldHandleReopen(anyVisible) && anyVisible)
        activateApplication();
}

void AppDelegate::sendSupportEmail(const std::optional<std::string>& subject)
{
    const QString name = QApplication::applicationName();
    // An empty application name is passed as none, leaving supportAppName to choose.
    const std::string appName = supportAppName(name.isEmpty() ? std::nullopt
                                                              : std::optional<std::string>(name.toStdString()));
    // Parsed strictly, so a malformed link is taken as no link and the address is shown instead.
    const QUrl url(QString::fromStdString(supportMailLink(supportEmailAddress(), appName, subject)), QUrl::StrictMode);
    if (url.isValid() && openUrl) {
        // The reply may come later; only a failed opening shows the address.
        openUrl(url, [this](bool opened) {
            if (!opened)
                showSupportAddress();
        });
        return;
    }
    showSupportAddress();
}

// No mail program, or no link: the user still gets the address.
void AppDelegate::showSupportAddress()
{
    showCopyableMessage(QStringLiteral("Contact Support"),
                        QStringLiteral("No mail program could be opened. Please write to %1.")
                            .arg(QString::fromStdString(supportEmailAddress())),
                        QStringLiteral("supportAddress"), window);
}

void AppDelegate::showUserGuide()
{
    const QString path = QFile::decodeName(QByteArray::fromStdString(userGuidePath(kit::Bundle::main())));
    // Debian lets an administrator leave /usr/share/doc out of every installation.
    if (!QFile::exists(path)) {
        showCopyableMessage(QStringLiteral("Quillmarrow Help"),
                            QStringLiteral("The user guide is not installed: it belongs at %1.").arg(path),
                            QStringLiteral("userGuide"), window);
        return;
    }
    // path is captured by value, so the message can still name it when the reply comes later.
    const auto showPath = [this, path] {
        showCopyableMessage(QStringLiteral("Quillmarrow Help"),
                            QStringLiteral("No web browser could be opened. The user guide is at %1.").arg(path),
                            QStringLiteral("userGuide"), window);
    };
    if (!openUrl) {
        showPath();
        return;
    }
    openUrl(QUrl::fromLocalFile(path), [showPath](bool opened) {
        if (!opened)
            showPath();
    });
}

bool AppDelegate::eventFilter(QObject* watched, QEvent* event)
{
    // Only the adopted window's close is judged here; since windowShouldClose returns true, the
    // close goes ahead.
    if (event->type() == QEvent::Close && window && watched == window.data()) {
        if (!windowShouldClose(window)) {
            event->ignore();
            return true;
        }
        return false;
    }
    // A local file URL is opened as a URL; otherwise a non-empty file name goes as the bytes of
    // its encoded name; otherwise the bare URL. Each case consumes the event.
    if (event->type() == QEvent::FileOpen && watched == qApp) {
        auto* open = static_cast<QFileOpenEvent*>(event);
        if (open->url().isLocalFile())
            openURLs({open->url()});
        else if (!open->file().isEmpty())
            openFile(QFile::encodeName(open->file()));
        else
            openURLs({open->url()});
        return true;
    }
    // Every other event passes on untouched.
    return QObject::eventFilter(watched, event);
}

} // namespace qm
