/*
 * Registers the game's catalogues with the container in one of two ways. Plain bindings leave the
 * container to create the object, while authored ones are loaded through the asset system from the
 * address that the catalogue type declares.
 */
#include "game/assets/AssetCatalogueInstaller.h"

#include "engine/container/Container.h"
#include "engine/core/Exceptions.h"
#include "game/assets/CityGroupViewSettingsCatalogue.h"
#include "game/assets/GameSceneCatalogue.h"
#include "game/assets/InfoAnimationsCatalogue.h"
#include "game/assets/MaterialCatalogue.h"
#include "game/assets/TemplateCatalogue.h"
#include "game/assets/TutorialCatalogue.h"
#include "game/assets/TweenConfigurationCatalogue.h"
#include "game/features/audio/AudioAssetCatalogue.h"
#include "game/ui/icons/SpriteSheetCatalogue.h"
#include "game/ui/icons/UiConfigurationsCatalogue.h"
#include "game/ui/registry/UiTemplatesCatalogue.h"
#include "game/world/effects/FxCatalogue.h"
#include "game/world/quality/GraphicSettingCatalogue.h"
#include "game/world/traffic/TrafficConfiguration.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

/// For a catalogue that content fills and registers as an asset. The others hold only addresses and defaults.
template <class Catalogue>
void BindAuthored(Container& container)
{
    // Loading happens inside the factory, so the content has to be registered by the time the
    // container calls it, not yet when the bindings are installed.
    container.BindFactory<Catalogue>([](Container&) {
        auto catalogue = Assets::Instance().Load<Catalogue>(Catalogue::Address);
        // A missing asset stops here with its address named, instead of reaching the catalogue's
        // users as null.
        Require(catalogue, Catalogue::Address);
        return catalogue;
    });
}

} // namespace

void AssetCatalogueInstaller::InstallBindings(Container& container)
{
    container.Bind<GameSceneCatalogue>();
    container.Bind<TemplateCatalogue>();
    container.Bind<UiTemplatesCatalogue>();
    container.Bind<SpriteSheetCatalogue>();
    BindAuthored<AudioAssetCatalogue>(container);
    BindAuthored<InfoAnimationsCatalogue>(container);
    container.Bind<FxCatalogue>();
    container.Bind<UiConfigurationsCatalogue>();
    // Its backgrounds come from content. Under a plain Bind, templateReferences would start empty
    // and each background lookup would return null.
    BindAuthored<CityGroupViewSettingsCatalogue>(container);
    container.Bind<TweenConfigurationCatalogue>();
    BindAuthored<TutorialCatalogue>(container);
    BindAuthored<MaterialCatalogue>(container);
    BindAuthored<GraphicSettingCatalogue>(container);
    BindAuthored<TrafficSimulationCatalogue>(container);
    BindAuthored<TutorialCatalogue>(container);
}

} // namespace Zavrinto::Game
