#pragma once

#include "content/theme/Piece.h"

namespace Zavrinto::Content {

/// Coloured stars that burst from the middle of its parent, once each time it is activated.
Piece Confetti(float reach);

} // namespace Zavrinto::Content
