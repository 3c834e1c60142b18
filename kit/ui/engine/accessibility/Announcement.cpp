// Announcements: a notification that shows itself to screen readers.
// Orca, and readers like it, speak a notification as it is shown, where
// they would not speak the new text of a label that does not have the
// keyboard; an announcement is such a notification, an interface of its
// own under the widget it concerns, kept for a few seconds after.

#include "kit/ui/Announcement.h"

#include "kit/ui/engine/accessibility/HostAccessibility.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace kit {

namespace {

// How long an announcement stays for a reader to look at again.
constexpr int keptMilliseconds = 10000;

class AnnouncementInterface final : public QAccessibleInterface {
public:
    AnnouncementInterface(QWidget* source, QString text) : source_(source), text_(std::move(text)) {}

    bool isValid() const override { return !source_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        QAccessibleInterface* parent = this->parent();
        return parent ? parent->window() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        return source_.isNull() ? nullptr : QAccessible::queryAccessibleInterface(source_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? text_ : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        QAccessibleInterface* parent = this->parent();
        return parent ? parent->rect() : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }

private:
    QPointer<QWidget> source_;
    QString text_;
};

} // namespace

void announce(QWidget* source, const QString& text)
{
    if (!source || text.isEmpty() || !detail::readerListens())
        return;
    auto* notification = new AnnouncementInterface(source, text);
    const QAccessible::Id id = QAccessible::registerAccessibleInterface(notification);
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    detail::tell(shown);
    // Gone after a while (with its widget gone, it stands for nothing meanwhile).
    QTimer::singleShot(keptMilliseconds, QCoreApplication::instance(),
                       [id] { QAccessible::deleteAccessibleInterface(id); });
}

} // namespace kit
