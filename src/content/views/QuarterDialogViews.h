#pragma once

#include "content/theme/Element.h"

namespace Zavrinto::Content {

/// The dialogs of a quarter's life, from building it to renovating it.
void RegisterQuarterDialogViews();

// These two have no entry in the catalogue of views.
inline constexpr char PrestigeQuarterDetailsAddress[] = "Ui/PrestigeQuarterDetailsPopup";
inline constexpr char ActiveQuarterInfoAddress[] = "Ui/ActiveQuarterInfoPopup";

/// A Game::QuarterCategoryView.
Element QuarterCategoryTile();

} // namespace Zavrinto::Content
