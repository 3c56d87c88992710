/*
 * Draws a text table through a Qt table view whose model counts its rows from the title row, while
 * the view counts from the first row below it; each call between the two shifts the row by the
 * number of fixed rows. Texts live in the model, either set singly or fetched from a row source,
 * and the widget keeps the width and height rules and turns them into pixels. A change of shape,
 * text, source or font runs the same chain: the model first, then the recorded shapes of fitted
 * columns, then column widths, and the title height last, because wrapping depends on the widths.
 */
#include "platform/gui/grid.h"

#include <QAbstractTableModel>
#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace ard::gui {

namespace {

// A text as a fitted column judges its width: any digit may stand for each of its digits.
// Blanks count, trailing ones too: a right-aligned cell keeps room for them.
QString shapeOf(QString t) {
    // "1,234.56" and "9,870.12" both become "0,000.00", so a long column of amounts leaves only a
    // few shapes to measure.
    for (QChar& ch : t)
        if (ch.isDigit()) ch = u'0';
    return t;
}

} // namespace

// The texts of the grid, rows counted as the grid counts them (row 0 the titles); the view
// sees the rows below the titles.
class GridModel : public QAbstractTableModel {
  public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override {
        // A table's cells have no children, hence 0 under a valid parent. The max covers a grid of
        // 0 rows with a title row, which would otherwise report -1.
        return parent.isValid() ? 0 : std::max(rows_ - fixedRows_, 0);
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : cols_; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        // With a title row, view row 0 is grid row 1.
        const int row = index.row() + fixedRows_;
        if (role == Qt::DisplayRole) return text(row, index.column());
        if (role == Qt::TextAlignmentRole) return QVariant::fromValue(alignment(row, index.column()));
        return {};
    }

    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (o != Qt::Horizontal || fixedRows_ == 0) return {};
        if (role == Qt::DisplayRole) return text(0, section);
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(alignment(0, section) | Qt::Alignment(Qt::TextWordWrap));
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    int fixedRows() const { return fixedRows_; }

    // Texts outside the new shape are erased for good: shrinking and growing back does not restore
    // them. Column alignments are kept, even for columns that are gone. The fixed row count is
    // taken as given, so the caller must pass 0 or 1.
    void setShape(int rows, int cols, int fixedRows) {
        beginResetModel();
        rows_ = std::max(rows, 0);
        cols_ = std::max(cols, 0);
        fixedRows_ = fixedRows;
        for (auto it = texts_.begin(); it != texts_.end();)
            if (rowOf(it.key()) >= rows_ || colOf(it.key()) >= cols_)
                it = texts_.erase(it);
            else
                ++it;
        // A source is dropped only when its first row is gone. One that merely runs past the end
        // stays and fills its rows again when the grid grows: with first 1 and count 10, 5 rows
        // keep it, but 1 row drops it, and it must then be set anew.
        if (cells_.first >= rows_) cells_ = {};
        cachedRow_ = -1;
        endResetModel();
        // The header keeps its section sizes over a reset, unless the column count changes.
    }

    QString text(int row, int col) const {
        if (row < 0 || col < 0 || row >= rows_ || col >= cols_) return {};
        // An empty text that was set is still an entry here, so it blanks a cell that the source
        // would fill.
        const auto it = texts_.constFind(key(row, col));
        if (it != texts_.cend()) return *it;
        if (cells_.fn && row >= cells_.first && row < cells_.first + cells_.count) {
            // The cells of a row are usually read one after another, so remembering the last row
            // saves asking the source once per column. The remembered row is reused until another
            // row is read, or the shape or the source is set again.
            if (cachedRow_ != row) {
                cachedCells_ = cells_.fn(row);
                cachedRow_ = row;
            }
            // A source may return fewer cells than there are columns; the rest read as empty.
            return col < cachedCells_.size() ? cachedCells_[col] : QString();
        }
        return {};
    }

    void setText(int row, int col, const QString& text) {
        // A text outside the shape is ignored, not kept for later, so rows and columns must be set
        // before the texts.
        if (row < 0 || col < 0 || row >= rows_ || col >= cols_) return;
        texts_.insert(key(row, col), text);
        changed(row, row, col, col);
    }

    void setRowCells(int first, int count, Grid::RowCells fn) {
        cells_ = {std::max(first, 0), std::max(count, 0), std::move(fn)};
        cachedRow_ = -1;
        changed(cells_.first, cells_.first + cells_.count - 1, 0, cols_ - 1);
    }

    void setColAlignment(int col, Qt::Alignment a) {
        colAlign_.insert(col, a);
        changed(0, rows_ - 1, col, col);
    }

    Qt::Alignment alignment(int row, int col) const {
        const Qt::Alignment a = colAlign_.value(col, Qt::AlignLeft | Qt::AlignVCenter);
        // The titles keep the column's side and sit in the middle of their row.
        return row < fixedRows_ ? (a & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter : a;
    }

  private:
    // Row in the upper 32 bits, column in the lower: row 2, column 3 gives 0x200000003. The inner
    // casts to 32 bits keep a sign from spreading into the other half.
    static quint64 key(int row, int col) { return (quint64(quint32(row)) << 32) | quint32(col); }
    static int rowOf(quint64 k) { return int(k >> 32); }
    static int colOf(quint64 k) { return int(k & 0xffffffffu); }

    // Splits a range of grid rows into the header's part and the view's part. With one title row,
    // rows 0 to 4 signal the header and then view rows 0 to 3; an empty range below the titles
    // signals no cells.
    void changed(int firstRow, int lastRow, int firstCol, int lastCol) {
        if (firstCol > lastCol) return;
        if (firstRow < fixedRows_) emit headerDataChanged(Qt::Horizontal, firstCol, lastCol);
        firstRow = std::max(firstRow, fixedRows_);
        lastRow = std::min(lastRow, rows_ - 1);
        if (firstRow > lastRow) return;
        emit dataChanged(index(firstRow - fixedRows_, firstCol), index(lastRow - fixedRows_, lastCol));
    }

    struct Source {
        int first = 0;
        int count = 0;
        Grid::RowCells fn;
    };
    int rows_ = 0;
    int cols_ = 0;
    int fixedRows_ = 1;
    QHash<quint64, QString> texts_;
    Source cells_;
    QHash<int, Qt::Alignment> colAlign_;
    mutable int cachedRow_ = -1;
    mutable QStringList cachedCells_;
};

Grid::Grid(QWidget* parent) : QTableView(parent), model_(new GridModel(this)) {
    setModel(model_);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* titles = horizontalHeader();
    titles->setSectionResizeMode(QHeaderView::Fixed);
    titles->setSectionsClickable(false);
    titles->setHighlightSections(false);
    titles->setTextElideMode(Qt::ElideNone);
    // Lets a column be as narrow as its twips say, below the style's own minimum.
    titles->setMinimumSectionSize(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(true);
    // Tab moves on to the next widget instead of from cell to cell.
    setTabKeyNavigation(false);
    followFont();
}

// The order matters: the shapes are read from the model in its new form, the widths are measured
// from the shapes, and the titles wrap within those widths.
void Grid::reshape(int rows, int cols, int fixedRows) {
    model_->setShape(rows, cols, fixedRows);
    readCellShapes({});
    // A new shape resets the header's section sizes: the columns take theirs again.
    for (int c = 0; c < cols; ++c)
        applyWidth(c);
    applyTitleHeight();
}

void Grid::setRows(int n) {
    reshape(n, model_->cols(), model_->fixedRows());
}

int Grid::rows() const {
    return model_->rows();
}

void Grid::setCols(int n) {
    reshape(model_->rows(), n, model_->fixedRows());
}

int Grid::cols() const {
    return model_->cols();
}

void Grid::setFixedRows(int n) {
    // The header can stand for one row only, so larger counts become 1. The total row count stays
    // as it was: 10 rows show 9 below the titles, or 10 without them.
    const int fixed = std::clamp(n, 0, 1);
    horizontalHeader()->setVisible(fixed == 1);
    reshape(model_->rows(), model_->cols(), fixed);
}

void Grid::setText(int row, int col, const QString& text) {
    model_->setText(row, col, text);
    // A title bears on the width through its words and on the height through its wrapping. A cell
    // below matters only when its shape is new, so filling a long column seldom measures anything.
    if (row < model_->fixedRows()) {
        if (fitTexts_.contains(col)) applyWidth(col);
        applyTitleHeight();
    } else if (row < rows() && fitTexts_.contains(col) && addCellShape(col, text)) {
        applyWidth(col);
        applyTitleHeight();
    }
}

QString Grid::text(int row, int col) const {
    return model_->text(row, col);
}

void Grid::setRowCells(int first, int count, RowCells cells) {
    model_->setRowCells(first, count, std::move(cells));
    // With no fitted column the source is not asked for anything here; its rows wait until they
    // are read.
    if (fitTexts_.isEmpty()) return;
    readCellShapes({});
    for (int c : fitTexts_.keys())
        applyWidth(c);
    applyTitleHeight();
}

void Grid::readCellShapes(const QList<int>& cols) {
    QList<int> fitted;
    // An empty list means every fitted column. Columns beyond the present count are passed over;
    // they are read when a reshape brings them back.
    for (int c : cols.isEmpty() ? fitTexts_.keys() : cols)
        if (fitTexts_.contains(c) && c < model_->cols()) fitted.push_back(c);
    for (int c : fitted)
        cellShapes_[c].clear();
    if (fitted.isEmpty()) return;
    // Row by row, so that a source is asked for each row once.
    for (int row = model_->fixedRows(); row < model_->rows(); ++row)
        for (int c : fitted)
            cellShapes_[c].insert(shapeOf(model_->text(row, c)));
}

// Shapes are only added here. Replacing a wide text by a narrow one leaves the old shape counted
// until the column is read again.
bool Grid::addCellShape(int col, const QString& text) {
    QSet<QString>& shapes = cellShapes_[col];
    const QString shape = shapeOf(text);
    if (shapes.contains(shape)) return false;
    shapes.insert(shape);
    return true;
}

int Grid::twipsToPixels(int twips) const {
    // Adding half of 1440 rounds to the nearest pixel: 2600 twips at 96 dpi is 250320 / 1440, so
    // 173.
    return (twips * logicalDpiX() + 720) / 1440;
}

int Grid::cellMargin() const {
    // As the item view style lays out a cell's text: a margin each side, and the grid line.
    return 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + (showGrid() ? 1 : 0);
}

int Grid::titleMargin() const {
    return 2 * (style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader()) + 1);
}

int Grid::contentWidth() const {
    // The scroll bar's width is counted whether or not it is showing.
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < cols(); ++c)
        width += columnWidth(c);
    return width;
}

void Grid::setColWidthTwips(int col, int twips) {
    widthTwips_.insert(col, twips);
    applyWidth(col);
    applyTitleHeight();
}

void Grid::setColFitTexts(int col, const QStringList& texts) {
    fitTexts_.insert(col, texts);
    readCellShapes({col});
    applyWidth(col);
    applyTitleHeight();
}

void Grid::applyWidth(int col) {
    if (col < 0 || col >= cols()) return;
    // The starting width is a floor that the steps below can only raise. With a width in twips, a
    // column can shrink back when its texts do; without one it starts from its present width and
    // only grows.
    int width = widthTwips_.contains(col) ? twipsToPixels(widthTwips_.value(col)) : columnWidth(col);
    if (fitTexts_.contains(col)) {
        const QFontMetricsF fm(font());
        QChar widest('0');
        for (char16_t d = u'0'; d <= u'9'; ++d)
            if (fm.horizontalAdvance(QChar(d)) > fm.horizontalAdvance(widest)) widest = QChar(d);
        auto fit = [&](QString t) {
            for (QChar& ch : t)
                if (ch.isDigit()) ch = widest;
            // Rounded up, since a lost fraction of a pixel could be enough to cut the text.
            width = std::max(width, int(std::ceil(fm.horizontalAdvance(t))) + cellMargin());
        };
        for (const QString& t : fitTexts_.value(col))
            fit(t);
        for (const QString& t : cellShapes_.value(col))
            fit(t);
        // A title may wrap between its words, never inside one.
        if (model_->fixedRows() > 0) {
            const QFontMetricsF titles(horizontalHeader()->font());
            for (const QString& word : text(0, col).split(u' ', Qt::SkipEmptyParts))
                width = std::max(width, int(std::ceil(titles.horizontalAdvance(word))) + titleMargin());
        }
    }
    setColumnWidth(col, width);
}

void Grid::setRowHeightTwips(int row, int twips) {
    const int pixels = (twips * logicalDpiY() + 720) / 1440;
    if (row < model_->fixedRows()) {
        // Kept in twips, because the title height is worked out anew after each change of width,
        // title or font.
        titleTwips_ = twips;
        applyTitleHeight();
    } else {
        QTableView::setRowHeight(row - model_->fixedRows(), pixels);
    }
}

void Grid::applyTitleHeight() {
    if (model_->fixedRows() == 0) return;
    QHeaderView* titles = horizontalHeader();
    const QFontMetrics fm(titles->font());
    const int margin = titleMargin();
    int height = titleTwips_ > 0 ? (titleTwips_ * logicalDpiY() + 720) / 1440 : fm.height() + margin;
    for (int c = 0; c < cols(); ++c) {
        // The tall rectangle leaves room for the wrapped lines, so the result's height is what the
        // title needs at this width. The width stays at least 1 for columns narrower than the
        // margin.
        const QRect r = fm.boundingRect(QRect(0, 0, std::max(columnWidth(c) - margin, 1), 10000),
                                        Qt::TextWordWrap, text(0, c));
        height = std::max(height, r.height() + margin);
    }
    titles->setFixedHeight(height);
}

int Grid::rowHeight(int row) const {
    if (row < model_->fixedRows()) return horizontalHeader()->height();
    return QTableView::rowHeight(row - model_->fixedRows());
}

void Grid::setColAlignment(int col, Qt::Alignment a) {
    model_->setColAlignment(col, a);
}

Qt::Alignment Grid::alignment(int row, int col) const {
    return model_->alignment(row, col);
}

Qt::Alignment Grid::alignmentOf(int code) {
    // Codes outside 0 to 8 fall back to left and centred, the same as a column with no alignment
    // set.
    if (code < 0 || code > 8) return Qt::AlignLeft | Qt::AlignVCenter;
    static const Qt::Alignment h[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment v[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    // Code 7 gives 7 / 3 = 2, right, and 7 % 3 = 1, centred vertically.
    return h[code / 3] | v[code % 3];
}

void Grid::setTitleFont(const QFont& font) {
    titleFont_ = font;
    followFont();
}

QFont Grid::titleFont() const {
    return horizontalHeader()->font();
}

void Grid::setCurrentCell(int row, int col) {
    // With a title row, row 0 becomes -1, for which the model gives an invalid index, so no title
    // can become the current cell.
    setCurrentIndex(model_->index(row - model_->fixedRows(), col));
}

QRect Grid::cellRect(int row, int col) const {
    return visualRect(model_->index(row - model_->fixedRows(), col));
}

void Grid::changeEvent(QEvent* event) {
    // The base class goes first, so that the measuring below works with the new font or style
    // already in place.
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) followFont();
}

void Grid::followFont() {
    // Sizes that follow the font: the rows, the fitted columns and the titles.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    QFont f = titleFont_.resolve(font());
    // Bold is the default only while the title font leaves its weight open; a weight set there,
    // even normal, is kept.
    if (!(titleFont_.resolveMask() & QFont::WeightResolved)) f.setBold(true);
    horizontalHeader()->setFont(f);
    for (int c = 0; c < cols(); ++c)
        applyWidth(c);
    applyTitleHeight();
}

} // namespace ard::gui
