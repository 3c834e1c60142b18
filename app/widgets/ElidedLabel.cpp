#include "app/widgets/ElidedLabel.h"

#include "app/widgets/AccessibleRoles.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTextOption>

#include <cmath>

namespace qm {

ElidedLabel::ElidedLabel(QWidget* parent) : ElidedLabel(Qt::ElideLeft, parent) {}

ElidedLabel::ElidedLabel(Qt::TextElideMode mode, QWidget* parent) : QWidget(parent), mode_(mode)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAccessibleRole(this, QAccessible::StaticText);
}

void ElidedLabel::setText(const QString& text)
{
    if (text_ == text)
        return;
    text_ = text;
    setToolTip(text);
    setAccessibleName(text); // a screen reader reads the whole text
    updateGeometry();
    update();
}

QString ElidedLabel::shownText() const
{
    QString oneLine = text_;
    oneLine.replace(u'\n', u' ');
    return fontMetrics().elidedText(oneLine, mode_, width());
}

void ElidedLabel::setColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

QSize ElidedLabel::sizeHint() const
{
    return {int(std::ceil(QFontMetricsF(font()).horizontalAdvance(text_))) + 1, fontMetrics().height()};
}

QSize ElidedLabel::minimumSizeHint() const
{
    return {fontMetrics().horizontalAdvance(QStringLiteral("\u2026")), fontMetrics().height()};
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // At the leading edge of the widget, but read in the text's own
    // direction: in a window laid out right to left a language's name or a
    // path still reads left to right ("C++", not "++C").
    const QString shown = shownText();
    QTextOption option(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeading | Qt::AlignVCenter));
    option.setTextDirection(shown.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    painter.drawText(QRectF(rect()), shown, option);
}

} // namespace qm
