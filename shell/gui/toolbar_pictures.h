// The seven 16 by 16 pictures of the main toolbar, drawn rather than shipped.
#pragma once

#include <QIcon>
#include <QString>

namespace ard {

// key: "New", "Open", "Save", "View", "Print", "Help" or "Exit".
QIcon toolbarPicture(const QString& key);

} // namespace ard
