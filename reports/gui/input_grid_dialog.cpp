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
}

template <class Rec, class Cells> void fillGrid(gui::Grid* g, const VbList<Rec>& list, Cells cells) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::vector<std::string> row = cells(list[static_cast<long long>(i)]);
        for (std::size_t c = 0; c < row.size(); ++c) {
            QString t = gui::fromSingleByte(row[c]);
            t.replace(QChar(0), QChar(' '));
            g->setText(static_cast<int>(i) + 1, static_cast<int>(c), t);
        }
    }
}

// The number of elements of a list (its upper bound + 1), as the setups take it.
template <class Rec> Integer elements(const VbList<Rec>& list) {
    if (list.size() > 32766) raiseError(6);
    return static_cast<Integer>(list.size());
}

int gridWidth(gui::Grid* g) {
    int w = 0;
    for (int c = 0; c < g->cols(); ++c)
        w += g->columnWidth(c);
    return w;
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
        SetupChrgGrd(g, elements(gChrgs));
        fillGrid(g, gChrgs, ChrgGridCells);
    });
}
void FillDepGrd(gui::Grid* g) {
    withErrorTail("FillDepGrd", [&] {
        SetupDepGrd(g, elements(gDeps));
        fillGrid(g, gDeps, DepGridCells);
    });
}
void FillPmtGrd(gui::Grid* g) {
    withErrorTail("FillPmtGrd", [&] {
        SetupPmtGrd(g, elements(gPmts));
        fillGrid(g, gPmts, PmtGridCells);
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
    resize(std::max(gridWidth(vsGrdDispIP_) + 50, 320), 320);
}

} // namespace ard
