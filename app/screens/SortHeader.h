#pragma once

#include <QHeaderView>
#include <QTimer>

#include <vector>

namespace qm {

// The column headers of a table that sorts by them, for the keyboard and a
// screen reader as for the mouse: one stop of the Tab chain, on which Left
// and Right (Home, End) go from header to header, outlined in the
// palette's highlight colour, and Space or Return does what a click on the
// header does (sectionClicked). A screen reader is told of the header the
// keyboard is on as the focus, and hears it with its sort state, which the
// model gives as the header's accessible description ("sorted ascending");
// the header is told again with its new sort state once the rows are
// sorted.
class SortHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit SortHeader(QWidget* parent = nullptr);

    // The header the keyboard is on (a logical index).
    int currentSection() const { return current_; }
    void setCurrentSection(int section);

    void setModel(QAbstractItemModel* model) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    // Tells a screen reader that the keyboard is on the current header.
    void tellScreenReaders();
    // Tells it again once the table's headers are made anew.
    void retellSoon();
    // The header at a visual position, kept in bounds.
    int sectionAt(int visual) const;

    int current_ = 0;
    QTimer retell_;
    std::vector<QMetaObject::Connection> modelConnections_;
};

} // namespace qm
