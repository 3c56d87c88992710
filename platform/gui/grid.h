// Grid: rows and columns of text cells for the report windows, counted from 0. Row 0 is the
// title row: it is drawn as the grid's header, so it stays in view while the rows scroll.
// Widths and heights are given in twips (1/1440 inch) as the report layouts state them; a
// column told to fit is never narrower than the texts it is told, or those it holds, are in
// the grid's font.
//
//   grid->setRows(n + 2); grid->setCols(9); grid->setRowHeightTwips(0, 600);
//   grid->setColWidthTwips(2, 2600); grid->setColAlignment(3, ard::gui::Grid::alignmentOf(7));
//   grid->setColFitTexts(4, {"999,999,999.99"});
//   grid->setText(1, 3, "1,234.56");
//   grid->setRowCells(1, n, [lines](int row) { return cellsOf(lines[row - 1]); });
//
// The cells hold no widget items: texts set one by one are kept as texts, and rows given by
// setRowCells are asked for only when they are drawn (and once each when a column fits the
// texts it holds), so a long grid costs what its rows' source costs.
#pragma once

#include <QHash>
#include <QSet>
#include <QTableView>

#include <functional>

namespace ard::gui {

class GridModel;

class Grid : public QTableView {
    Q_OBJECT
  public:
    explicit Grid(QWidget* parent = nullptr);

    // All rows, the title row included.
    void setRows(int n);
    int rows() const;
    void setCols(int n);
    int cols() const;
    // Whether row 0 is the title row (1, the default) or an ordinary row (0).
    void setFixedRows(int n);

    void setText(int row, int col, const QString& text);
    QString text(int row, int col) const;
    // Rows first .. first + count - 1 read their texts from cells(row) when they are drawn or
    // read; a text set with setText takes the place of the row's own.
    using RowCells = std::function<QStringList(int row)>;
    void setRowCells(int first, int count, RowCells cells);

    void setColWidthTwips(int col, int twips);
    // The column is at least as wide as each of the texts and each text it holds below the
    // titles, in the grid's font, every digit counted as the font's widest (an empty list: its
    // own texts alone), and as each word of its title. It widens when a wider text is set, and
    // fits again when the font changes or the rows take a source (each row read once for it).
    void setColFitTexts(int col, const QStringList& texts);
    // Row 0: the title row's least height; it grows when a title wraps onto more lines.
    void setRowHeightTwips(int row, int twips);
    // The height of a row in pixels, the title row's too.
    int rowHeight(int row) const;
    int twipsToPixels(int twips) const;

    // Applies to the column's cells now and later.
    void setColAlignment(int col, Qt::Alignment a);
    Qt::Alignment alignment(int row, int col) const;
    // The grid alignment codes: 0-2 left, 3-5 centre, 6-8 right; top, centre, bottom within.
    static Qt::Alignment alignmentOf(int code);

    // The titles' face: the grid's font in bold unless set here (unset attributes follow
    // the grid's font).
    void setTitleFont(const QFont& font);
    QFont titleFont() const;

    // Puts the cursor on a cell below the titles.
    void setCurrentCell(int row, int col);
    // Where a cell below the titles lies in the viewport (empty when it is scrolled away).
    QRect cellRect(int row, int col) const;

    // The width that shows every column beside the vertical scroll bar.
    int contentWidth() const;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    int cellMargin() const;
    int titleMargin() const;
    void reshape(int rows, int cols, int fixedRows);
    void followFont();
    void applyWidth(int col);
    // The fitted columns' texts below the titles, read again (cols: those columns, or all).
    void readCellShapes(const QList<int>& cols);
    // Whether the text, as a shape, is new to a fitted column.
    bool addCellShape(int col, const QString& text);
    void applyTitleHeight();
    GridModel* model_;
    QHash<int, int> widthTwips_;
    QHash<int, QStringList> fitTexts_;
    // Per fitted column: its texts below the titles with every digit as 0, each once.
    QHash<int, QSet<QString>> cellShapes_;
    int titleTwips_ = 0;
    QFont titleFont_;
};

} // namespace ard::gui
