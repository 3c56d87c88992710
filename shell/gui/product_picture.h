// The product's picture (About box, window icon): a ledger page with a percent sign.
#pragma once

#include <QPixmap>

namespace ard {

QPixmap productPicture(int size);

} // namespace ard
