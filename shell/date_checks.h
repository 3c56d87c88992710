// The date checks shared by every dialog.
#pragma once

#include "shell/date.h"

#include <string>

namespace ard {

bool DateValid(const std::string& text, const std::string& label, Date& date);
bool ChkDateRange(const std::string& text, const std::string& label);
void DateErrMsg(int errNum, const std::string& label);

} // namespace ard
