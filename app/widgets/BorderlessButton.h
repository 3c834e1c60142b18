#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <QToolButton>

namespace qm {

// A borderless button (raised while the pointer rests on it) that the
// keyboard reaches as well as the mouse: Tab gives it the focus, which a
// frame in the highlight colour shows, and Return, Enter or Space press it.
// An icon-only one carries its name as tooltip and accessible name.
// A button that appears under the pointer (a Stop in the place of the
// Reload just clicked) takes no click until the pointer has left it or the
// user has paused for longer than any double click takes: a second click
// meant for what stood there does not land on it. Likewise a button the
// keyboard is passed to in place of one just pressed (passKeyboardTo) takes
// no key for the time of a double click: a key pressed twice presses only
// the first.
class BorderlessButton : public QToolButton {
    Q_OBJECT

public:
    explicit BorderlessButton(QWidget* parent = nullptr);
    // The symbol as icon; `name` for tooltip, accessible name and object name.
    BorderlessButton(const QString& symbol, const QString& name, QWidget* parent = nullptr);

    // How long the user pauses before a click on a button that appeared under the pointer
    // counts: longer than any double click, whatever the desktop's interval.
    static int pauseMilliseconds();

    // Gives `widget` the keyboard in place of a button just pressed (a Stop
    // that takes it from the Reload it hides, a Reload that gets it back); a
    // borderless button then takes no key for the time of a double click.
    static void passKeyboardTo(QWidget* widget);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Whether a press now is one meant for what stood here before the button appeared.
    bool pressTooSoon();
    // Whether a key now is the second press of one meant for the button the keyboard was on.
    bool keyTooSoon() const;
    void pointerHasLeft();

    QPoint pointerWhenShown_;           // global, where the pointer stood when the button appeared
    QElapsedTimer sincePause_;          // since it appeared, or since the last press it did not take
    bool pointerLeft_ = true;           // the pointer has left the button since it appeared
    QElapsedTimer sinceKeyboardPassed_; // since passKeyboardTo gave it the keyboard
};

} // namespace qm
