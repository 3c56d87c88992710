// The list box of the payments and other charges lists: one line per record, as the
// platform's list box shows a text (up to its first NUL).
#pragma once

#include <string>
#include <vector>

class QListWidget;

namespace ard {

// Refills the list; no line is selected afterwards.
void SetListLines(QListWidget* list, const std::vector<std::string>& lines);
// The selected line's position, -1 when none is selected.
int SelectedListLine(const QListWidget* list);

} // namespace ard
