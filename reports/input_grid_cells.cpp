/*
 * Defines the columns of the three input grids and turns one charge, deposit or payment record
 * into the cells of one row. Each column list pairs by position with the cell function for the
 * same record: the nth string belongs under the nth title. Dates and amounts are formatted here,
 * so a grid gets finished text.
 */
#include "reports/input_grid_cells.h"

#include "case/date.h"
#include "reports/amount_format.h"

namespace ard {

const std::vector<InputGridColumn>& ChrgGridColumns() {
    // Static, so the list is built at the first call and the returned reference stays good for
    // later ones. DESC. keeps the grid's default alignment and, with no kind given, counts as
    // Text.
    static const std::vector<InputGridColumn> cols = {{"DESC.", 2600, false},
                                                      {"LIABILITY DATE", 1300, true, CellKind::Date},
                                                      {"INTEREST START DATE", 1300, true, CellKind::Date},
                                                      {"AMOUNT", 1300, true, CellKind::Amount}};
    return cols;
}

const std::vector<InputGridColumn>& DepGridColumns() {
    static const std::vector<InputGridColumn> cols = {{"LIABILITY DATE", 1300, true, CellKind::Date},
                                                      {"PENALTY ASSESSMENT DATE", 1300, true, CellKind::Date},
                                                      {"AMOUNT", 1300, true, CellKind::Amount}};
    return cols;
}

const std::vector<InputGridColumn>& PmtGridColumns() {
    static const std::vector<InputGridColumn> cols = {{"DESC.", 1300, true},
                                                      {"PAYMENT DATE", 1300, true, CellKind::Date},
                                                      {"PAYMENT AMOUNT", 1300, true, CellKind::Amount},
                                                      {"APPLIED TO TAX", 1300, true, CellKind::Amount},
                                                      {"APPLIED TO PENALTIES", 1300, true, CellKind::Amount},
                                                      {"APPLIED TO INTEREST", 1300, true, CellKind::Amount},
                                                      {"METHOD", 1300, true}};
    return cols;
}

std::vector<std::string> ChrgGridCells(const ChrgRec& r) {
    return {r.Desc.str(), FormatMMDDYYYY(r.LiabDate), FormatMMDDYYYY(r.IntStartDate), FormatAmount(r.Amount)};
}

std::vector<std::string> DepGridCells(const DepRec& r) {
    return {FormatMMDDYYYY(r.DueDate), FormatMMDDYYYY(r.AssessDate), FormatAmount(r.ReqDeposit)};
}

// Seven cells for the seven titles of PmtGridColumns; a field added or moved here needs the same
// change there.
std::vector<std::string> PmtGridCells(const PmtRec& r) {
    return {r.Desc.str(),          FormatMMDDYYYY(r.PmtDate), FormatAmount(r.Amount), FormatAmount(r.ToTax),
            FormatAmount(r.ToPen), FormatAmount(r.ToInt),     r.Method.str()};
}

} // namespace ard
