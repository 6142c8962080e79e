#pragma once

#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"

#include <map>

namespace Zavrinto::Core {

/// The scene's store of reusable rows, cards and fly items. A new piece is made where it is first wanted, and is
/// injected from there. Templates with the same name share their pieces. A piece comes back as it was left, listeners
/// included.
///
///     uiPool->ReturnAllPooledChildren(list);
///     uiPool->Get<RewardCard>(cardTemplate, *list).Show(reward);
class UiPool final : public Engine::Component {
public:
    /// An active piece, the one that was returned last if there is one. The caller gives it its parent: until then a
    /// reused piece stays under the pool, and a new one at the root of the scene.
    Engine::SceneObject& GetPooledTemplate(const Engine::Template& source);
    /// Another piece of the template that this component's object was made from.
    Engine::SceneObject& GetPooledTemplate(const Engine::Component& instance);

    /// A piece as the last child of `parent`, activated only once it is there.
    Engine::SceneObject& Get(const Engine::Template& source, Engine::SceneObject& parent);
    template <class T>
    T& Get(const Engine::Template& source, Engine::SceneObject& parent)
    {
        return Engine::Require(Get(source, parent).GetComponent<T>(), "The pooled piece's component");
    }

    /// The first piece on the object or below it. Null is ignored.
    void ReturnPooledObject(Engine::SceneObject* object);
    /// Ignores an object that is parked already, or about to be destroyed.
    void ReturnPooledObject(const std::string& name, Engine::SceneObject& object);
    /// Every piece on the container or below it, active or not. Null is ignored.
    void ReturnAllPooledChildren(Engine::SceneObject* container);
    /// Destroys the parked pieces.
    void ClearPool();

private:
    /// A new piece is made under `parent`, inactive.
    Engine::SceneObject& TakeOrCreate(const Engine::Template& source, Engine::SceneObject* parent);

    std::map<std::string, std::vector<Engine::Handle<Engine::SceneObject>>> _pools;
};

/// Marks a piece that a pool has made, so that it finds its way back.
class UiPoolMember final : public Engine::Component {
public:
    void Init(UiPool& uiPool, std::string assetName);
    void ReturnToPool();

private:
    Engine::Handle<UiPool> _uiPool;
    std::string _assetName;
};

} // namespace Zavrinto::Core
