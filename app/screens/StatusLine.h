#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

namespace qm {

class BusyIndicator;

// A line along the bottom of the window: a notice that stays until it is
// dismissed or replaced, and what is being counted (with a spinner and a
// button that stops the count). Each shows whatever the other does: a
// notice never takes the place of a count's stop button. It is the window's
// status bar to a screen reader, which says each new notice and each count
// as it is shown. The keyboard on a button whose row goes moves to the other
// row's button while that row shows.
class StatusLine : public QWidget {
    Q_OBJECT

public:
    explicit StatusLine(QWidget* parent = nullptr);

    // A count in progress, below the notice if there is one.
    void showProgress(const QString& text);
    // A notice the user dismisses; its text can be selected and copied.
    void showNotice(const QString& text, const QString& toolTip = {});
    // Hides the progress (a notice stays).
    void hideProgress();
    // Hides the notice (a count in progress stays).
    void dismiss();

    bool showingNotice() const { return notice_; }
    bool showingProgress() const { return progress_; }
    // The notice's text, or else the progress's; empty when neither shows.
    QString text() const;
    QLabel* label() const { return label_; }
    QLabel* progressLabel() const { return progressLabel_; }
    BusyIndicator* spinner() const { return spinner_; }
    QToolButton* dismissButton() const { return dismiss_; }
    QToolButton* stopButton() const { return stop_; }

signals:
    // The stop button of a count in progress was clicked.
    void stopClicked();

private:
    void updateShown();

    QWidget* noticeRow_;
    QWidget* progressRow_;
    BusyIndicator* spinner_;
    QLabel* label_;
    QLabel* progressLabel_;
    QToolButton* dismiss_;
    QToolButton* stop_;
    bool notice_ = false;
    bool progress_ = false;
};

} // namespace qm
