#pragma once

#include "content/theme/Element.h"

namespace Zavrinto::Content {

/// Coloured stars that burst from the middle of its parent, once each time it is activated.
Element Confetti(float reach);

} // namespace Zavrinto::Content
