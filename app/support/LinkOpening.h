#pragma once

#include <QUrl>

#include <functional>

class QObject;

namespace qm {

// Hands a link to the desktop's default program for it and tells `done`
// whether one took it. Where xdg-open is found, it opens the link and its
// status says (an exit status other than 0, or no start at all, is no
// program: xdg-open fails so on a desktop without a mail program); else
// Qt's own opening decides. `done` runs once, on the main thread, later
// when xdg-open runs; not at all once `context` is gone (a run left is
// ended with it).
void openLink(const QUrl& url, QObject* context, std::function<void(bool opened)> done);

} // namespace qm
