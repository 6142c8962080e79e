#pragma once

#include "game/features/tutorial/TutorialLookup.h"

namespace Zavrinto::Game {

/// What the tutorials share. Content registers it as an asset at its Address.
struct TutorialCatalogue {
    static constexpr char Address[] = "Catalogues/Tutorial";

    Game::TutorialLookup TutorialLookup;
};

} // namespace Zavrinto::Game
