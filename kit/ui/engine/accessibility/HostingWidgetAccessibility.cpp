// The host widget's accessibility: its elements (ViewHost::accessibilityElements)
// exposed to Qt as QAccessibleInterface children of the widget, each
// interface kept for as long as its element stays (the same node and key),
// so that a screen reader's hold on it outlasts an animation frame, a
// resize or a new touch state; the element the keyboard is on told to
// screen readers as the focus.

#include "kit/ui/HostingWidget.h"
#include "kit/ui/engine/accessibility/HostAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include <cmath>

namespace kit {

namespace detail {

namespace {

const AccessibilityElement* findElement(const std::vector<AccessibilityElement>& elements,
                                        const std::pair<NodeId, AnyKey>& id)
{
    for (const AccessibilityElement& e : elements) {
        if (e.node == id.first && e.key == id.second)
            return &e;
        if (const AccessibilityElement* found = findElement(e.children, id))
            return found;
    }
    return nullptr;
}

// The first stop among `elements`, and the element it stands in (null at top level).
std::pair<const AccessibilityElement*, const AccessibilityElement*>
firstStop(const std::vector<AccessibilityElement>& elements, const AccessibilityElement* parent)
{
    for (const AccessibilityElement& e : elements) {
        if (e.focusable)
            return {&e, parent};
        if (auto found = firstStop(e.children, &e); found.first)
            return found;
    }
    return {nullptr, nullptr};
}

} // namespace

std::function<void(QAccessibleEvent& event)> accessibilityObserver;

bool readerListens()
{
    return accessibilityObserver || QAccessible::isActive();
}

void tell(QAccessibleEvent& event)
{
    if (accessibilityObserver)
        accessibilityObserver(event);
    else
        QAccessible::updateAccessibility(&event);
}

const AccessibilityElement* accessibleFocus(const std::vector<AccessibilityElement>& elements,
                                            const std::optional<std::pair<NodeId, AnyKey>>& focus, bool inHost)
{
    if (focus)
        if (const AccessibilityElement* e = findElement(elements, *focus))
            return e;
    if (!inHost)
        return nullptr;
    const auto [stop, parent] = firstStop(elements, nullptr);
    return parent ? parent : stop;
}

} // namespace detail

namespace {

// The value, then the hint.
QString description(const AccessibilityElement& element)
{
    if (element.value.empty() || element.hint.empty())
        return QString::fromStdString(element.value + element.hint);
    return QString::fromStdString(element.value + ", " + element.hint);
}

class ElementInterface;

// The interfaces made for a list of elements, owned by their parent
// interface (registered with Qt, deleted through it).
class ElementChildren {
public:
    ElementChildren() = default;
    ElementChildren(const ElementChildren&) = delete;
    ElementChildren& operator=(const ElementChildren&) = delete;
    ~ElementChildren() { clear(); }

    // The interfaces of `elements`, in their order: each element that an
    // interface stood for before keeps it, brought up to what it is now;
    // the others get new ones, and interfaces left over are deleted.
    void reconcile(HostingWidget* widget, QAccessibleInterface* parent,
                   const std::vector<AccessibilityElement>& elements);
    void clear();
    bool empty() const { return children_.empty(); }
    int count() const { return int(children_.size()); }
    QAccessibleInterface* at(int index) const;
    int indexOf(const QAccessibleInterface* child) const;
    // The element at a point: where an element has an area of its own (a
    // slice of a pie), the point must lie in it, not only in its box, which
    // other slices' boxes overlap.
    QAccessibleInterface* at(int x, int y) const;
    // The interface of the element of this node and key, here or below.
    QAccessibleInterface* find(const std::pair<NodeId, AnyKey>& id) const;

private:
    std::vector<ElementInterface*> children_;
};

// One accessibility element of a host: a text, a picture or a chart with a
// name (the label), a value, a description and a rect. Qt's AT-SPI bridge
// passes a value on only for numeric value interfaces, so the description
// says what a screen reader says after the label: the value, then the hint.
class ElementInterface final : public QAccessibleInterface {
public:
    ElementInterface(HostingWidget* widget, QAccessibleInterface* parent, const AccessibilityElement& element)
        : widget_(widget), parent_(parent), element_(element)
    {
        element_.children.clear();
    }
    void build(const AccessibilityElement& element) { children_.reconcile(widget_, this, element.children); }
    // Brought up to what the element is now; a new name or description of
    // the element the keyboard is on is told, as a screen reader speaks it.
    void update(const AccessibilityElement& element)
    {
        const bool renamed = element.label != element_.label;
        const bool redescribed = description(element) != description(element_);
        element_ = element;
        element_.children.clear();
        children_.reconcile(widget_, this, element.children);
        if ((renamed || redescribed) && state().focused) {
            QAccessibleEvent event(this, renamed ? QAccessible::NameChanged : QAccessible::DescriptionChanged);
            detail::tell(event);
        }
    }
    const AccessibilityElement& element() const { return element_; }
    const ElementChildren& children() const { return children_; }
    bool covers(int x, int y) const
    {
        if (!rect().contains(x, y))
            return false;
        if (!element_.area || widget_.isNull())
            return true;
        const QPointF local = widget_->mapFromGlobal(QPointF(x, y));
        return element_.area->contains({local.x(), local.y()});
    }

    bool isValid() const override { return !widget_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent_->window(); }
    QAccessibleInterface* parent() const override { return parent_; }
    QAccessibleInterface* child(int index) const override { return children_.at(index); }
    int childCount() const override { return children_.count(); }
    int indexOfChild(const QAccessibleInterface* child) const override { return children_.indexOf(child); }
    QAccessibleInterface* childAt(int x, int y) const override { return children_.at(x, y); }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QString::fromStdString(element_.label);
        if (t == QAccessible::Value)
            return QString::fromStdString(element_.value);
        if (t == QAccessible::Description)
            return description(element_);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (widget_.isNull())
            return {};
        const Rect& f = element_.frame;
        const int x0 = int(std::lround(f.minX())), y0 = int(std::lround(f.minY()));
        const QPoint topLeft = widget_->mapToGlobal(QPoint(x0, y0));
        return QRect(topLeft, QSize(int(std::lround(f.maxX())) - x0, int(std::lround(f.maxY())) - y0));
    }
    QAccessible::Role role() const override
    {
        switch (element_.role) {
        case AccessibilityRole::staticText:
            return QAccessible::StaticText;
        case AccessibilityRole::chart:
            return QAccessible::Chart;
        case AccessibilityRole::graphic:
            break;
        }
        return QAccessible::Graphic;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.focusable = element_.focusable;
        if (!widget_.isNull() && widget_->hasFocus())
            if (const auto& focus = widget_->accessibleFocus())
                s.focused = element_.node == focus->first && element_.key == focus->second;
        return s;
    }

private:
    QPointer<HostingWidget> widget_;
    QAccessibleInterface* parent_;
    AccessibilityElement element_; // without its children, which children_ stand for
    ElementChildren children_;
};

void ElementChildren::clear()
{
    for (ElementInterface* c : children_)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(c));
    children_.clear();
}

QAccessibleInterface* ElementChildren::at(int index) const
{
    return index >= 0 && index < count() ? children_[std::size_t(index)] : nullptr;
}

int ElementChildren::indexOf(const QAccessibleInterface* child) const
{
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i] == child)
            return int(i);
    return -1;
}

QAccessibleInterface* ElementChildren::at(int x, int y) const
{
    for (ElementInterface* c : children_)
        if (c->covers(x, y))
            return c;
    return nullptr;
}

QAccessibleInterface* ElementChildren::find(const std::pair<NodeId, AnyKey>& id) const
{
    for (ElementInterface* c : children_) {
        if (c->element().node == id.first && c->element().key == id.second)
            return c;
        if (QAccessibleInterface* found = c->children().find(id))
            return found;
    }
    return nullptr;
}

void ElementChildren::reconcile(HostingWidget* widget, QAccessibleInterface* parent,
                                const std::vector<AccessibilityElement>& elements)
{
    std::vector<ElementInterface*> before = std::move(children_);
    children_.clear();
    children_.reserve(elements.size());
    // Elements mostly keep their order: the search for each starts where
    // the one before was found.
    std::size_t from = 0;
    for (const AccessibilityElement& e : elements) {
        ElementInterface* kept = nullptr;
        for (std::size_t k = 0; k < before.size() && !kept; ++k) {
            const std::size_t i = (from + k) % before.size();
            if (before[i] && before[i]->element().isSameElement(e)) {
                kept = before[i];
                before[i] = nullptr;
                from = i + 1;
            }
        }
        if (kept) {
            kept->update(e);
        } else {
            kept = new ElementInterface(widget, parent, e);
            QAccessible::registerAccessibleInterface(kept);
            kept->build(e);
        }
        children_.push_back(kept);
    }
    for (ElementInterface* gone : before)
        if (gone)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(gone));
}

// The host widget's interface: its children are the host's elements.
class HostInterface final : public QAccessibleWidget {
public:
    explicit HostInterface(HostingWidget* widget) : QAccessibleWidget(widget, QAccessible::Client), host_(widget) {}

    int childCount() const override
    {
        refresh();
        return children_.count();
    }
    QAccessibleInterface* child(int index) const override
    {
        refresh();
        return children_.at(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        refresh();
        return children_.indexOf(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        refresh();
        return children_.at(x, y);
    }

    void refresh() const
    {
        if (host_.isNull())
            return;
        ViewHost& host = host_->host();
        const std::uint64_t version = host.accessibilityVersion();
        if (version == version_ && !children_.empty())
            return;
        version_ = version;
        children_.reconcile(host_, const_cast<HostInterface*>(this), host.accessibilityElements());
    }
    QAccessibleInterface* find(const std::pair<NodeId, AnyKey>& id) const
    {
        refresh();
        return children_.find(id);
    }

private:
    QPointer<HostingWidget> host_;
    mutable std::uint64_t version_ = 0;
    mutable ElementChildren children_;
};

HostInterface* hostInterface(HostingWidget& widget)
{
    return dynamic_cast<HostInterface*>(QAccessible::queryAccessibleInterface(&widget));
}

} // namespace

namespace detail {

void refreshAccessibility(HostingWidget& widget)
{
    if (!readerListens())
        return;
    if (HostInterface* host = hostInterface(widget))
        host->refresh();
}

void announceFocus(HostingWidget& widget)
{
    const AccessibilityElement* focus = nullptr;
    if (widget.hasFocus())
        focus = accessibleFocus(widget.host().accessibilityElements(), widget.host().accessibilityFocusIdentity(),
                                true);
    widget.accessibleFocus_ = focus ? std::optional(std::pair<NodeId, AnyKey>{focus->node, focus->key}) : std::nullopt;
    if (!readerListens() || !widget.hasFocus())
        return;
    HostInterface* host = hostInterface(widget);
    if (!host)
        return;
    const std::optional<std::pair<NodeId, AnyKey>> id = widget.accessibleFocus_;
    QAccessibleInterface* target = id ? host->find(*id) : nullptr;
    QAccessibleEvent event(target ? target : host, QAccessible::Focus);
    tell(event);
}

} // namespace detail

QAccessibleInterface* hostingWidgetAccessibility(const QString& className, QObject* object)
{
    if (className == QLatin1String("QWidget"))
        if (auto* widget = dynamic_cast<HostingWidget*>(object))
            return new HostInterface(widget);
    return nullptr;
}

} // namespace kit
