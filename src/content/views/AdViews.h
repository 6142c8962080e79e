#pragma once

#include "content/theme/Element.h"

namespace Zavrinto::Content {

/// The ad buttons of the top bar, in `column`: free cash and free coins, each shown while its ad can be watched.
Element AdHudOffers(const Element& column);

/// The free-currency offers and the boost tab.
void RegisterAdViews();

} // namespace Zavrinto::Content
