// Grid: rows and columns of text cells for the report windows, counted from 0. Row 0 (and
// column 0 when asked) is the title row, set apart and not scrolled. Widths and heights are
// given in twips (1/1440 inch) as the report layouts state them.
//
//   grid->setRows(n + 2); grid->setCols(9); grid->setRowHeightTwips(0, 600);
//   grid->setColWidthTwips(2, 2600); grid->setColAlignment(3, ard::gui::Grid::alignmentOf(7));
//   grid->setText(1, 3, "1,234.56");
#pragma once

#include <QTableWidget>

namespace ard::gui {

class Grid : public QTableWidget {
    Q_OBJECT
  public:
    explicit Grid(QWidget* parent = nullptr);

    void setRows(int n);
    int rows() const { return rowCount(); }
    void setCols(int n);
    int cols() const { return columnCount(); }
    // Leading rows and columns styled as titles (default: one row, no column).
    void setFixedRows(int n);
    void setFixedCols(int n);

    void setText(int row, int col, const QString& text);
    QString text(int row, int col) const;

    void setColWidthTwips(int col, int twips);
    void setRowHeightTwips(int row, int twips);
    int twipsToPixels(int twips) const;

    // Applies to the column's cells now and later.
    void setColAlignment(int col, Qt::Alignment a);
    // The grid alignment codes: 0-2 left, 3-5 centre, 6-8 right; top, centre, bottom within.
    static Qt::Alignment alignmentOf(int code);

  private:
    void styleCell(int row, int col, QTableWidgetItem* item) const;
    QTableWidgetItem* cell(int row, int col);
    int fixedRows_ = 1;
    int fixedCols_ = 0;
    QHash<int, Qt::Alignment> colAlign_;
};

} // namespace ard::gui
