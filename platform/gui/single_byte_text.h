// The case keeps its texts as single bytes (Windows-1252); windows show Unicode. Convert only
// here, at the window's edge.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace ard::gui {

QString fromSingleByte(std::string_view bytes);
// Characters without a single-byte form become "?".
std::string toSingleByte(const QString& text);

} // namespace ard::gui
