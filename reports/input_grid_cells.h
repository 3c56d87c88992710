// The cells of the input grids of the Inputs window: other charges, payroll deposits and
// payments, one row per element of the list.
#pragma once

#include "case/case_record.h"

#include <string>
#include <vector>

namespace ard {

// What a column's cells hold, so that the window can make room for the widest of them.
enum class CellKind { Text, Date, Amount };

struct InputGridColumn {
    const char* title;
    int widthTwips;
    bool rightAligned; // right and vertically centred; else the grid's default
    CellKind kind = CellKind::Text;
};

const std::vector<InputGridColumn>& ChrgGridColumns();
const std::vector<InputGridColumn>& DepGridColumns();
const std::vector<InputGridColumn>& PmtGridColumns();

// Dates "mm/dd/yyyy", amounts "###,###,##0.00" unpadded, descriptions as stored.
std::vector<std::string> ChrgGridCells(const ChrgRec& r);
std::vector<std::string> DepGridCells(const DepRec& r);
std::vector<std::string> PmtGridCells(const PmtRec& r);

} // namespace ard
