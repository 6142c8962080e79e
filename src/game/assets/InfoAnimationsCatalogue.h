#pragma once

#include "engine/assets/Assets.h"

#include <boost/describe/enum.hpp>

namespace Zavrinto::Game {

enum class InfoAnimationRegistrationType { SurvivalPointsInfo = 0 };
BOOST_DESCRIBE_ENUM(InfoAnimationRegistrationType, SurvivalPointsInfo)

struct InfoAnimationRegistration {
    InfoAnimationRegistrationType InfoAnimationRegistrationId{};
    Engine::AssetReference InfoAnimationTemplate;
    int AmountOfAnimationSteps = 0;
    bool AutomaticallyGoForward = false;
    /// In seconds.
    float AutomaticAnimationStepTime = 0;
};

/// The animations that the info popup can play. An asset, which content registers at Address.
struct InfoAnimationsCatalogue {
    static constexpr char Address[] = "Catalogues/InfoAnimations";

    std::vector<InfoAnimationRegistration> RegisteredInfoAnimations;
};

} // namespace Zavrinto::Game
