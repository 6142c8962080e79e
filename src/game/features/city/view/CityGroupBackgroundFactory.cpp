/*
 * Picks the background template that suits a quarter's definition, size, category and level, loads
 * it asynchronously, and passes a new instance to the caller's callback.
 */
#include "game/features/city/view/CityGroupBackgroundFactory.h"

#include "game/assets/CityGroupViewSettingsCatalogue.h"
#include "game/integration/logger/LoggerGame.h"
#include "zavcore/logger/CoreLogger.h"

namespace Zavrinto::Game {

using namespace Engine;

// The callback is taken by value because it is used after the suspension, when a temporary of the
// caller would be gone.
Routine CityGroupBackgroundFactory::CreateCityGroupBackground(std::string definitionId, QuarterCategoryEnumDTO category,
                                                              int level, QuarterSize size,
                                                              Callback<SceneObject&> onCreated)
{
    const AssetReference* reference =
        _cityGroupViewSettingsCatalogue->GetBackgroundTemplateReference(definitionId, size, category, level);
    // A missing reference has no branch of its own: it goes through the same load, and a failure
    // there is logged.
    const std::string address = reference ? reference->Address : std::string();
    const auto load = Assets::Instance().LoadAsync<Template>(address);
    co_yield load;

    // A load that succeeds without a callback creates no instance.
    if (!load->Succeeded())
        Core::CoreLogger::ErrorFormat(LoggerGame::Game_Error, this,
                                      "Could not find Fetchable quarter background asset for reference: {0}", address);
    else if (onCreated)
        onCreated(load->Result->Instantiate());
}

} // namespace Zavrinto::Game
