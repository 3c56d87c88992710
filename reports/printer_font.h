// Saving the printer's font before a printout sets its own, and restoring it afterwards.
#pragma once

#include "case/storage.h"

#include <string>

namespace ard {

struct FontRec {
    std::string Name;
    Single Size = 0;
};

// Keeps the printer's font in saved, then sets the new name and size. A name or size the
// printer refuses is passed over.
void SetNewFont(const std::string& name, Single size, FontRec& saved);
void SetOldFont(const FontRec& saved);

// The same steps without an error tail of their own, for printouts that report their errors
// under their own name: a refused name or size is passed over, any other error goes on.
void keepAndSetFont(const std::string& name, Single size, FontRec& saved);
void restoreFont(const FontRec& saved);

} // namespace ard
