#pragma once

#include "engine/container/Inject.h"
#include "game/features/city/view/ICityQuarterCompletedStateSequence.h"

namespace Zavrinto::Core {
class ICoroutineService;
}

namespace Zavrinto::Game {

class CityQuarterPresenter;
class UiTemplatesCatalogue;
struct TweenConfigurationCatalogue;

/// The construction sites sink away, and the finished buildings spring up. Whoever plays it owns it.
class ReplaceConstructionSiteWithBuildingSequence final : public ICityQuarterCompletedStateSequence,
                                                          public Engine::Owner {
public:
    Engine::Routine PlaySequence(QuarterPtr quarter) override;

private:
    Engine::Inject<Core::ICoroutineService> _coroutineService;
    Engine::Inject<CityQuarterPresenter> _cityQuarterPresenter;
    Engine::Inject<TweenConfigurationCatalogue> _tweens;
};

/// Shows a renovated quarter's new income multiplier above it. Whoever plays it owns it.
class RenovatedQuarterUIEffectSequence final : public ICityQuarterCompletedStateSequence, public Engine::Owner {
public:
    /// Such as "x1.5", to two decimals at most, with halves rounded to even.
    static std::string MultiplierText(double multiplier);

    Engine::Routine PlaySequence(QuarterPtr quarter) override;

private:
    Engine::Inject<UiTemplatesCatalogue> _uiTemplatesCatalogue;
    Engine::Inject<CityQuarterPresenter> _cityQuarterPresenter;
};

} // namespace Zavrinto::Game
