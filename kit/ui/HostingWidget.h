#pragma once

#include "kit/ui/ViewHost.h"

#include <QWidget>

#include <memory>

#include <optional>
#include <utility>

class QAccessibleInterface;

namespace kit {

class HostingWidget;
namespace detail {
void announceFocus(HostingWidget& widget);
}

// A QWidget showing one root view: laid out on resize, repainted after each
// update pass and animation tick (and not otherwise), pointer input turned
// into gestures (the mouse is captured from press to release), hover, and
// the accessibility elements exposed as QAccessibleInterface children.
//
// While its view has elements that are stops of the keyboard
// (.accessibilityFocusable: the marks of a chart) the widget is one stop of
// the window's Tab chain. Reached, it tells screen readers of the element
// the first stop stands in (the chart as a whole); the arrow keys then go
// from stop to stop (Right and Down to the next, Left and Up to the one
// before), Home and End to the first and the last, Escape back to the
// whole. The stop the keyboard is on is outlined in the palette's
// highlight colour and told to screen readers as the focus, and so is a
// new name of it (its value changed under it); leaving the widget by Tab
// or a click elsewhere leaves the stop (its onFocusChange(false) runs).
class HostingWidget : public QWidget {
public:
    explicit HostingWidget(View root, QWidget* parent = nullptr);
    ~HostingWidget() override;

    void setRootView(View root);
    ViewHost& host() { return *host_; }

    // The root's ideal size.
    QSize sizeHint() const override;

    // The element screen readers were last told the keyboard is on; none
    // while the keyboard is elsewhere (or on the widget as such).
    const std::optional<std::pair<NodeId, AnyKey>>& accessibleFocus() const { return accessibleFocus_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    friend void detail::announceFocus(HostingWidget& widget);
    void syncColorScheme();
    // The view is read as the widget is laid out: its own direction, by
    // default the application's (QGuiApplication::layoutDirection).
    void syncLayoutDirection();
    // A stop of the keyboard while the view has stops, none otherwise.
    void syncFocusPolicy();
    // The outline of the element the keyboard is on.
    void paintFocus(QPainter& painter);

    std::unique_ptr<ViewHost> host_;
    bool pressed_ = false;
    std::optional<std::pair<NodeId, AnyKey>> accessibleFocus_;
};

using Host = HostingWidget;

// Qt's accessibility factory for HostingWidget (installed once by the widget).
QAccessibleInterface* hostingWidgetAccessibility(const QString& className, QObject* object);

} // namespace kit
