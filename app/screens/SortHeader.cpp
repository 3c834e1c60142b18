#include "app/screens/SortHeader.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace qm {

SortHeader::SortHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setFocusPolicy(Qt::TabFocus);
    // A click sorts, and a sort read out is the header's own.
    connect(this, &QHeaderView::sectionClicked, this, [this](int section) {
        current_ = section;
        viewport()->update();
    });
    // A new sort state is told once the rows are sorted: the table makes
    // its headers' interfaces anew with its rows, maybe more than once, so
    // the header is told once the table has been quiet for a moment.
    retell_.setSingleShot(true);
    retell_.setInterval(50);
    connect(&retell_, &QTimer::timeout, this, [this] {
        if (hasFocus())
            tellScreenReaders();
    });
    connect(this, &QHeaderView::sortIndicatorChanged, this, &SortHeader::retellSoon);
}

void SortHeader::setModel(QAbstractItemModel* model)
{
    for (const QMetaObject::Connection& c : modelConnections_)
        disconnect(c);
    modelConnections_.clear();
    QHeaderView::setModel(model);
    if (model)
        modelConnections_ = {connect(model, &QAbstractItemModel::modelReset, this, &SortHeader::retellSoon),
                             connect(model, &QAbstractItemModel::layoutChanged, this, &SortHeader::retellSoon)};
}

void SortHeader::retellSoon()
{
    if (hasFocus())
        retell_.start();
}

void SortHeader::setCurrentSection(int section)
{
    if (section < 0 || section >= count() || section == current_)
        return;
    current_ = section;
    viewport()->update();
    if (hasFocus())
        tellScreenReaders();
}

int SortHeader::sectionAt(int visual) const
{
    visual = std::clamp(visual, 0, std::max(0, count() - 1));
    return logicalIndex(visual);
}

void SortHeader::keyPressEvent(QKeyEvent* event)
{
    const int visual = visualIndex(current_);
    switch (event->key()) {
    case Qt::Key_Left:
        setCurrentSection(sectionAt(visual - 1));
        return;
    case Qt::Key_Right:
        setCurrentSection(sectionAt(visual + 1));
        return;
    case Qt::Key_Home:
        setCurrentSection(sectionAt(0));
        return;
    case Qt::Key_End:
        setCurrentSection(sectionAt(count() - 1));
        return;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat() && current_ >= 0 && current_ < count())
            emit sectionClicked(current_);
        return;
    default:
        QHeaderView::keyPressEvent(event);
    }
}

void SortHeader::focusInEvent(QFocusEvent* event)
{
    QHeaderView::focusInEvent(event);
    viewport()->update();
    // Qt tells of the header view itself once this event is handled: the
    // header the keyboard is on is told after it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus())
                tellScreenReaders();
        },
        Qt::QueuedConnection);
}

void SortHeader::focusOutEvent(QFocusEvent* event)
{
    QHeaderView::focusOutEvent(event);
    viewport()->update();
}

void SortHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    QHeaderView::paintSection(painter, rect, logicalIndex);
    if (!hasFocus() || logicalIndex != current_)
        return;
    painter->save();
    // The style may leave a clip of its own (its label's) behind.
    painter->setClipRect(rect);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
    painter->restore();
}

void SortHeader::tellScreenReaders()
{
    if (!QAccessible::isActive() || !model())
        return;
    // The header cells are the first row of the table's interface (after
    // the corner of the row headers, hidden or not).
    auto* view = qobject_cast<QAbstractItemView*>(parentWidget());
    QAccessibleInterface* table = view ? QAccessible::queryAccessibleInterface(view) : nullptr;
    if (!table)
        return;
    const QString name = model()->headerData(current_, Qt::Horizontal).toString();
    const int row = std::min(table->childCount(), count() + 1);

    for (int i = 0; i < row; ++i) {
        QAccessibleInterface* cell = table->child(i);
        if (cell && cell->role() == QAccessible::ColumnHeader && cell->text(QAccessible::Name) == name) {
            QAccessibleEvent told(cell, QAccessible::Focus);
            QAccessible::updateAccessibility(&told);
            return;
        }
    }
}

} // namespace qm
