#pragma once

#include "game/integration/ui/UiPresenterKestro.h"

namespace Zavrinto::Game {

/// Says that another quarter must be finished first. Its template has all the words.
class QuarterLockedPopupPresenter final : public UiPresenterKestro<> {};

} // namespace Zavrinto::Game
