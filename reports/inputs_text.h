// The text of the Inputs window: labelled lines of the case record, each ending in CR LF.
#pragma once

#include "case/case_record.h"

#include <string>

namespace ard {

std::string InputsText(const InitRec& c);

} // namespace ard
