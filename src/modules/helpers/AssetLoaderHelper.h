#pragma once

#include "engine/assets/Assets.h"
#include "engine/routines/Routine.h"

namespace Engine {
struct SceneLoad;
}

namespace Zavrinto::Modules::AssetLoaderHelper {

template <class T>
using LoadCallback = std::type_identity_t<Engine::Callback<const Engine::AssetLoad<T>&>>;

/// The load begins with the routine's first step. The callback runs whether it succeeded or not.
template <class T>
Engine::Routine LoadAssetAsync(std::string address, LoadCallback<T> onCompleted)
{
    Engine::Assets& assets = Engine::Assets::Instance();
    const auto load = assets.LoadAsync<T>(std::move(address));
    load->OnCompleted({&assets, [finished = load.get(), onCompleted] { onCompleted(*finished); }});
    co_yield load;
}

template <class T>
Engine::Routine LoadAssetAsync(const Engine::AssetReference& reference, LoadCallback<T> onCompleted)
{
    return LoadAssetAsync<T>(reference.Address, std::move(onCompleted));
}

/// Loads into a member of `owner`, which stays null when the load fails.
template <class T>
Engine::Routine LoadInto(Engine::Owner& owner, std::shared_ptr<T>& member, const Engine::AssetReference& reference)
{
    return LoadAssetAsync<T>(reference,
                             {&owner, [&member](const Engine::AssetLoad<T>& load) { member = load.Result; }});
}

/// Loads nothing.
template <class T>
bool AssetLoaderResourceExists(std::string_view key)
{
    return Engine::Assets::Instance().Exists(key, Engine::TypeIdOf<T>());
}

/// Does nothing for a scene that is still loading.
void UnloadSceneAsync(const std::shared_ptr<Engine::SceneLoad>& load);

} // namespace Zavrinto::Modules::AssetLoaderHelper
