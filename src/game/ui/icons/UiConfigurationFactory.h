#pragma once

#include "engine/core/Owner.h"
#include "engine/routines/Routine.h"
#include "game/integration/localization/LocaNumber.h"
#include "game/ui/icons/ColorConfigurations.h"

namespace Zavrinto::Game {

struct UiConfigurationsCatalogue;

/// The colours that presenters give to rarities, numbers and a few elements. The main context owns it.
/// The getters throw until Initialize has run.
class UiConfigurationFactory final : public Engine::Owner, public INumberColorProvider {
public:
    explicit UiConfigurationFactory(UiConfigurationsCatalogue& catalogue) : _catalogue(catalogue) {}

    Engine::Routine Initialize();

    const RarityColorConfiguration& ManagerRarityColorConfiguration() const;
    const Game::NumberColorConfiguration& NumberColorConfiguration() const;
    const Game::UiElementColorConfiguration& UiElementColorConfiguration() const;
    const Game::RarityBackgroundConfiguration& RarityBackgroundConfiguration() const;

    std::string NotEnoughColorHex() const override;

private:
    const UiConfigurationsCatalogue& _catalogue;
    std::shared_ptr<RarityColorConfiguration> _rarityColors;
    std::shared_ptr<Game::NumberColorConfiguration> _numberColors;
    std::shared_ptr<Game::UiElementColorConfiguration> _elementColors;
    std::shared_ptr<Game::RarityBackgroundConfiguration> _rarityBackgrounds;
};

} // namespace Zavrinto::Game
