#pragma once

#include "zavcore/ui/IUiData.h"

#include <string>

namespace Zavrinto::Game {

/// What UiViews::ShopPopup shows.
struct ShopUiData : Core::IUiData {
    std::string ShopPage;
};

} // namespace Zavrinto::Game
