#include "reports/gui/input_grid_dialog.h"

#include "platform/gui/grid.h"
#include "platform/gui/single_byte_text.h"
#include "reports/gui/report_window.h"
#include "case/error.h"
#include "case/globals.h"
#include "reports/input_grid_cells.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace ard {

namespace {

void setupGrid(gui::Grid* g, Integer n, const std::vector<InputGridColumn>& cols) {
    g->setRows(n + 1);
    g->setCols(static_cast<int>(cols.size()));
    g->setWordWrap(true);
    g->setRowHeightTwips(0, 600);
    for (std::size_t c = 0; c < cols.size(); ++c)
        g->setText(0, static_cast<int>(c), cols[c].title);
    for (std::size_t c = 0; c < cols.size(); ++c) {
        g->setColWidthTwips(static_cast<int>(c), cols[c].widthTwips);
        if (cols[c].rightAligned) g->setColAlignment(static_cast<int>(c), gui::Grid::alignmentOf(7));
    }
    // No text is cut: every column fits the widest text it holds, and a date or amount
    // column is never narrower than the widest of them.
    for (std::size_t c = 0; c < cols.size(); ++c)
        g->setColFitTexts(static_cast<int>(c), cols[c].kind == CellKind::Date     ? dateTexts()
                                               : cols[c].kind == CellKind::Amount ? amountTexts()
                                                                                  : QStringList());
}

// The counted records of a list, drawn from the dialog's own copy as they come into view.
template <class Rec, class Cells>
void fillGrid(gui::Grid* g, const VbList<Rec>& list, Integer n, Cells cells) {
    // The row function captures this shared pointer, so the copies outlive fillGrid for as long as
    // the grid keeps the function. The list must hold at least n elements, which counted() sees
    // to.
    auto held = std::make_shared<std::vector<Rec>>();
    held->reserve(static_cast<std::size_t>(n));
    for (Integer i = 0; i < n; ++i)
        held->push_back(list[i]);
    // Grid row 1 shows held[0], since row 0 is the title row. A NUL in a cell becomes a blank.
    g->setRowCells(1, n, [held, cells](int row) {
        QStringList texts;
        for (const std::string& cell : cells((*held)[static_cast<std::size_t>(row - 1)])) {
            QString t = gui::fromSingleByte(cell);
            t.replace(QChar(0), QChar(' '));
            texts.push_back(t);
        }
        return texts;
    });
}

// The records a grid shows: the list's count, not the size of its array (after the last
// record is deleted the array keeps one cleared record, which is not an input).
template <class Rec> Integer counted(Integer count, const VbList<Rec>& list) {
    // The size is checked before it is narrowed to Integer below. A count of 5 with 3 elements
    // then gives 3, and a count of -1 gives 0.
    if (list.size() > 32766) raiseError(6);
    return std::clamp<Integer>(count, 0, static_cast<Integer>(list.size()));
}

} // namespace

void SetupChrgGrd(gui::Grid* g, Integer n) {
    withErrorTail("SetupChrgGrd", [&] { setupGrid(g, n, ChrgGridColumns()); });
}
void SetupDepGrd(gui::Grid* g, Integer n) {
    withErrorTail("SetupDepGrd", [&] { setupGrid(g, n, DepGridColumns()); });
}
void SetupPmtGrd(gui::Grid* g, Integer n) {
    withErrorTail("SetupPmtGrd", [&] { setupGrid(g, n, PmtGridColumns()); });
}

void FillChrgGrd(gui::Grid* g) {
    withErrorTail("FillChrgGrd", [&] {
        // One n serves both steps, so the rows made always match the records handed over.
        const Integer n = counted(gInit.nCharges, gChrgs);
        SetupChrgGrd(g, n);
        fillGrid(g, gChrgs, n, ChrgGridCells);
    });
}
void FillDepGrd(gui::Grid* g) {
    withErrorTail("FillDepGrd", [&] {
        const Integer n = counted(gInit.nDeposits, gDeps);
        SetupDepGrd(g, n);
        fillGrid(g, gDeps, n, DepGridCells);
    });
}
void FillPmtGrd(gui::Grid* g) {
    withErrorTail("FillPmtGrd", [&] {
        const Integer n = counted(gInit.nPmts, gPmts);
        SetupPmtGrd(g, n);
        fillGrid(g, gPmts, n, PmtGridCells);
    });
}

InputGridDialog::InputGridDialog(QWidget* parent) : gui::InputDialog(parent) {
    setObjectName("dlgIPGrid");
    setWindowTitle("Inputs");
    setFixedBorder(false);
    setSizeGripEnabled(true);
    vsGrdDispIP_ = new gui::Grid(this);
    vsGrdDispIP_->setObjectName("vsGrdDispIP");
    styleReportGrid(vsGrdDispIP_);
    btnClose_ = new QPushButton("Close", this);
    btnClose_->setObjectName("btnClose");
    btnClose_->setAutoDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(vsGrdDispIP_, 1);
    layout->addWidget(btnClose_, 0, Qt::AlignHCenter);
    connect(btnClose_, &QPushButton::clicked, this, &QDialog::accept);

    // With another kind the title stays "Inputs" and the grid is left unfilled.
    switch (gIPGridKind) {
    case 1:
        setWindowTitle("Other Charge Inputs");
        FillChrgGrd(vsGrdDispIP_);
        break;
    case 2:
        setWindowTitle("Payroll Deposit Inputs");
        FillDepGrd(vsGrdDispIP_);
        break;
    case 3:
        setWindowTitle("Partial Payment Inputs");
        FillPmtGrd(vsGrdDispIP_);
        break;
    default:
        break;
    }
    // The cursor starts on the first element, not on a title.
    if (vsGrdDispIP_->rows() > 1) vsGrdDispIP_->setCurrentCell(1, 0);
    // Measured after the fill, because the setup decides the column widths. A grid 280 wide with
    // margins of 10 on each side needs 300, so the minimum of 320 applies.
    resize(std::max(windowWidthFor(this, vsGrdDispIP_), 320), 320);
}

} // namespace ard
