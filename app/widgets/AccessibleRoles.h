#pragma once

#include <QAccessible>

class QAbstractButton;
class QWidget;

namespace qm {

// What a widget is to a screen reader where its class says otherwise: a
// status line or a summary under a screen is a status bar (which a screen
// reader reads on its own command), a segment of a picker of which one is
// chosen is a radio button (checked or not, pressed by the reader's action).
// Set once, before a screen reader first asks about the widget.
void setAccessibleRole(QWidget* widget, QAccessible::Role role);

// A widget that only decorates (a divider, an icon beside a text that says
// it all) is nothing to a screen reader: no part of what it reads out.
void hideFromScreenReaders(QWidget* widget);

} // namespace qm
