#include "platform/gui/grid.h"

#include <QHeaderView>

namespace ard::gui {

Grid::Grid(QWidget* parent) : QTableWidget(parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(true);
    setTabKeyNavigation(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}

void Grid::setRows(int n) {
    const int old = rowCount();
    setRowCount(n);
    for (int r = old; r < n; ++r)
        for (int c = 0; c < columnCount(); ++c)
            cell(r, c);
}

void Grid::setCols(int n) {
    const int old = columnCount();
    setColumnCount(n);
    for (int r = 0; r < rowCount(); ++r)
        for (int c = old; c < n; ++c)
            cell(r, c);
}

void Grid::setFixedRows(int n) {
    fixedRows_ = n;
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            styleCell(r, c, cell(r, c));
}

void Grid::setFixedCols(int n) {
    fixedCols_ = n;
    setFixedRows(fixedRows_);
}

QTableWidgetItem* Grid::cell(int row, int col) {
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        styleCell(row, col, it);
        setItem(row, col, it);
    }
    return it;
}

void Grid::styleCell(int row, int col, QTableWidgetItem* it) const {
    const bool fixed = row < fixedRows_ || col < fixedCols_;
    it->setFlags(fixed ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    it->setBackground(fixed ? QBrush(palette().color(QPalette::Button).darker(108)) : QBrush());
    QFont f = font();
    f.setBold(row < fixedRows_);
    it->setFont(f);
    Qt::Alignment a = colAlign_.value(col, Qt::AlignLeft | Qt::AlignVCenter);
    if (row < fixedRows_) a = (a & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
    it->setTextAlignment(a);
}

void Grid::setText(int row, int col, const QString& text) {
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount()) return;
    cell(row, col)->setText(text);
}

QString Grid::text(int row, int col) const {
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

int Grid::twipsToPixels(int twips) const {
    return (twips * logicalDpiX() + 720) / 1440;
}

void Grid::setColWidthTwips(int col, int twips) {
    setColumnWidth(col, twipsToPixels(twips));
}

void Grid::setRowHeightTwips(int row, int twips) {
    setRowHeight(row, (twips * logicalDpiY() + 720) / 1440);
}

void Grid::setColAlignment(int col, Qt::Alignment a) {
    colAlign_[col] = a;
    for (int r = 0; r < rowCount(); ++r)
        styleCell(r, col, cell(r, col));
}

Qt::Alignment Grid::alignmentOf(int code) {
    if (code < 0 || code > 8) return Qt::AlignLeft | Qt::AlignVCenter;
    static const Qt::Alignment h[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment v[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return h[code / 3] | v[code % 3];
}

} // namespace ard::gui
