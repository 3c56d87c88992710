// The case record and its lists as JSON, field by field under their own names.
#pragma once

#include "case/case_record.h"
#include "json.h"

namespace casetool {

void writeInit(Json& j, const ard::InitRec& r);
void writePoint(Json& j, const ard::TLPoint& p);
void writePayments(Json& j, const ard::VbList<ard::PmtRec>& list, int count);
void writeCharges(Json& j, const ard::VbList<ard::ChrgRec>& list, int count);
void writeDeposits(Json& j, const ard::VbList<ard::DepRec>& list, int count);

} // namespace casetool
