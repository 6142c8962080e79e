/*
 * Loads a decoration's template asynchronously and hands a new instance to the caller, using the
 * entry's address in memory to recognise a load under way.
 */
#include "game/world/DecorationViewFactory.h"

#include "game/integration/logger/LoggerGame.h"
#include "zavcore/logger/CoreLogger.h"

namespace Zavrinto::Game {

using namespace Engine;

void DecorationViewFactory::CreateDecoration(const DecorationEntry& entry, CityGroupMode mode,
                                             Callback<SceneObject&> onCreated)
{
    // A second request during the load is dropped together with its callback.
    if (!_loadingOperations.insert(&entry).second)
        return;

    const std::string& address =
        (mode == CityGroupMode::City ? entry.Entity.CityAsset : entry.Entity.FocusAsset).Address;
    // The address is copied and the key only compared, so the load doesn't read the entry again.
    // Erasing comes first, which lets onCreated request the same entry anew.
    const auto onLoaded = [this, key = &entry, address, onCreated](const std::shared_ptr<Template>& decoration) {
        _loadingOperations.erase(key);
        if (!decoration)
            Core::CoreLogger::ErrorFormat(LoggerGame::Game_Error, this,
                                          "Could not find Fetchable building decoration asset for reference: {0}",
                                          address);
        else if (onCreated)
            onCreated(decoration->Instantiate());
    };
    Assets::Instance().LoadAsync<Template>(address, {this, onLoaded});
}

} // namespace Zavrinto::Game
