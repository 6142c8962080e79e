#pragma once

#include "content/theme/Piece.h"

namespace Zavrinto::Content {

/// The ad buttons of the top bar, in `column`: free cash and free coins, each shown while its ad can be watched.
Piece AdHudOffers(const Piece& column);

/// The free-currency offers and the boost tab.
void RegisterAdViews();

} // namespace Zavrinto::Content
