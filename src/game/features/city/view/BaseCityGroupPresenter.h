#pragma once

#include "modules/helpers/ComponentWithMessageHub.h"

namespace Zavrinto::Game {

/// Base of the presenters that draw quarters and properties. The scene's context puts each on an object of its own.
class BaseCityGroupPresenter : public Modules::ComponentWithMessageHub {};

} // namespace Zavrinto::Game
