/*
 * Passes a scene on for unloading only once its load is done; null is ignored.
 */
#include "modules/helpers/AssetLoaderHelper.h"

#include "engine/scene/SceneManager.h"

namespace Zavrinto::Modules::AssetLoaderHelper {

void UnloadSceneAsync(const std::shared_ptr<Engine::SceneLoad>& load)
{
    if (load && load->IsDone())
        Engine::SceneManager::Instance().UnloadSceneAsync(load);
}

} // namespace Zavrinto::Modules::AssetLoaderHelper
