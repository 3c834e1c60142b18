#pragma once

#include <QString>

class QWidget;

namespace kit {

// Tells screen readers `text` at once, wherever the keyboard is: what a
// status line, or a view that changed by itself, says for a user who does
// not see it. It stands as a notification of `source` (a widget of the
// window it concerns) for a while after, as the reader may look at it
// again; nothing is told while no screen reader listens, nor for an empty
// text.
void announce(QWidget* source, const QString& text);

} // namespace kit
