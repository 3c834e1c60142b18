#include "app/screens/StatusLine.h"

#include "app/widgets/AccessibleRoles.h"
#include "app/widgets/BorderlessButton.h"
#include "app/widgets/BusyIndicator.h"
#include "kit/ui/Announcement.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace qm {

StatusLine::StatusLine(QWidget* parent)
    : QWidget(parent), noticeRow_(new QWidget(this)), progressRow_(new QWidget(this)),
      spinner_(new BusyIndicator(14, progressRow_)), label_(new QLabel(noticeRow_)),
      progressLabel_(new QLabel(progressRow_)),
      dismiss_(new BorderlessButton(QStringLiteral("xmark"), QStringLiteral("Dismiss"), noticeRow_)),
      stop_(new BorderlessButton(QStringLiteral("xmark"), QStringLiteral("Stop Counting"), progressRow_))
{
    setAccessibleName(QStringLiteral("Status"));
    setAccessibleRole(this, QAccessible::StatusBar);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    rows->addWidget(noticeRow_);
    rows->addWidget(progressRow_);
    for (QLabel* text : {label_, progressLabel_}) {
        text->setTextFormat(Qt::PlainText); // folder names are never markup
        text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        text->setWordWrap(true);
        text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
    dismiss_->setIconSize(QSize(12, 12));
    // A counter may never end: a count in progress can be stopped.
    stop_->setIconSize(QSize(12, 12));
    auto* notice = new QHBoxLayout(noticeRow_);
    notice->setContentsMargins(12, 4, 6, 4);
    notice->addWidget(label_, 1);
    notice->addWidget(dismiss_);
    auto* progress = new QHBoxLayout(progressRow_);
    progress->setContentsMargins(12, 4, 6, 4);
    progress->addWidget(spinner_);
    progress->addWidget(progressLabel_, 1);
    progress->addWidget(stop_);
    connect(dismiss_, &QToolButton::clicked, this, &StatusLine::dismiss);
    connect(stop_, &QToolButton::clicked, this, &StatusLine::stopClicked);
    updateShown();
}

void StatusLine::showProgress(const QString& text)
{
    // A screen reader says each new message at once, wherever the keyboard is.
    if (!progress_ || progressLabel_->text() != text)
        kit::announce(this, text);
    progress_ = true;
    progressLabel_->setText(text);
    updateShown();
}

void StatusLine::showNotice(const QString& text, const QString& toolTip)
{
    kit::announce(this, text);
    notice_ = true;
    label_->setText(text);
    label_->setToolTip(toolTip);
    updateShown();
}

void StatusLine::hideProgress()
{
    progress_ = false;
    updateShown();
}

void StatusLine::dismiss()
{
    notice_ = false;
    updateShown();
}

void StatusLine::updateShown()
{
    // The keyboard on a row that goes (its count over, its notice dismissed)
    // moves to the other row's button while that row shows; else it goes on
    // to the window's next stop, as from any button that hides.
    QWidget* focus = window()->focusWidget();
    if (!notice_ && progress_ && focus && noticeRow_->isAncestorOf(focus))
        BorderlessButton::passKeyboardTo(stop_);
    else if (!progress_ && notice_ && focus && progressRow_->isAncestorOf(focus))
        BorderlessButton::passKeyboardTo(dismiss_);
    noticeRow_->setVisible(notice_);
    progressRow_->setVisible(progress_);
    setVisible(notice_ || progress_);
}

QString StatusLine::text() const
{
    return notice_ ? label_->text() : progress_ ? progressLabel_->text() : QString();
}

} // namespace qm
