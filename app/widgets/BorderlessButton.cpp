#include "app/widgets/BorderlessButton.h"

#include "app/widgets/Symbols.h"

#include <QApplication>
#include <QCursor>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>

#include <algorithm>

namespace qm {

BorderlessButton::BorderlessButton(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::TabFocus);
}

BorderlessButton::BorderlessButton(const QString& symbol, const QString& name, QWidget* parent)
    : BorderlessButton(parent)
{
    setIcon(symbolIcon(symbol));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setToolTip(name);
    setAccessibleName(name);
    setObjectName(name);
}

void BorderlessButton::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool pressing = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space ||
                          key == Qt::Key_Select;
    if (pressing && keyTooSoon()) {
        event->accept();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        return;
    }
    QToolButton::keyPressEvent(event);
}

void BorderlessButton::passKeyboardTo(QWidget* widget)
{
    widget->setFocus(Qt::OtherFocusReason);
    if (auto* button = qobject_cast<BorderlessButton*>(widget))
        button->sinceKeyboardPassed_.start();
}

void BorderlessButton::focusOutEvent(QFocusEvent* event)
{
    sinceKeyboardPassed_.invalidate();
    QToolButton::focusOutEvent(event);
}

bool BorderlessButton::keyTooSoon() const
{
    return sinceKeyboardPassed_.isValid() &&
           sinceKeyboardPassed_.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

// The style's own focus frame on a tool button is faint, or none at all.
void BorderlessButton::paintEvent(QPaintEvent* event)
{
    QToolButton::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
}

int BorderlessButton::pauseMilliseconds()
{
    // Desktops offer double-click intervals up to a second or two; twice the one set, and a
    // second at least, is past any of them.
    return std::max(1000, 2 * QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

void BorderlessButton::showEvent(QShowEvent* event)
{
    QToolButton::showEvent(event);
    pointerWhenShown_ = QCursor::pos();
    pointerLeft_ = false;
    sincePause_.start();
    // Qt tells a button that appears under a still pointer of no enter, and so of no leave
    // either: every move of the pointer is watched until it is off the button.
    qApp->installEventFilter(this);
}

void BorderlessButton::hideEvent(QHideEvent* event)
{
    pointerHasLeft();
    QToolButton::hideEvent(event);
}

void BorderlessButton::leaveEvent(QEvent* event)
{
    pointerHasLeft();
    QToolButton::leaveEvent(event);
}

bool BorderlessButton::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove &&
        !rect().contains(mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition().toPoint())))
        pointerHasLeft();
    return QToolButton::eventFilter(watched, event);
}

void BorderlessButton::pointerHasLeft()
{
    pointerLeft_ = true;
    qApp->removeEventFilter(this);
}

// Judged at the press, by where the button stands then: the layout places a button that
// has just appeared only after it is shown.
bool BorderlessButton::pressTooSoon()
{
    if (pointerLeft_ || !rect().contains(mapFromGlobal(pointerWhenShown_)))
        return false; // the pointer came to it: a click meant for it
    if (sincePause_.elapsed() >= pauseMilliseconds())
        return false;
    sincePause_.start(); // clicks in quick succession: the user has not paused yet
    return true;
}

void BorderlessButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && pressTooSoon()) {
        event->accept();
        return;
    }
    QToolButton::mousePressEvent(event);
}

void BorderlessButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && pressTooSoon()) {
        event->accept();
        return;
    }
    QToolButton::mouseDoubleClickEvent(event);
}

} // namespace qm
