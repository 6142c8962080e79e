/*
 * Keeps returned pieces inactive under the pool's own object, in one stack per template name, and
 * hands them out again before making new ones. Each made piece carries a UiPoolMember with its
 * pool and name, so returning an object or a whole container ends in the right stack.
 */
#include "zavcore/ui/UiPool.h"

#include <algorithm>

namespace Zavrinto::Core {

using namespace Engine;

SceneObject& UiPool::GetPooledTemplate(const Template& source)
{
    SceneObject& piece = TakeOrCreate(source, nullptr);
    piece.SetActive(true);
    return piece;
}

SceneObject& UiPool::GetPooledTemplate(const Component& instance)
{
    return GetPooledTemplate(instance.Object().Source());
}

SceneObject& UiPool::Get(const Template& source, SceneObject& parent)
{
    SceneObject& piece = TakeOrCreate(source, &parent);
    // Needed for a reused piece, which still sits under the pool. A new one was made under the
    // parent.
    piece.SetParent(&parent);
    piece.SetActive(true);
    return piece;
}

SceneObject& UiPool::TakeOrCreate(const Template& source, SceneObject* parent)
{
    if (!source)
        throw MissingReferenceException("The template of a pooled piece is missing.");

    auto& parked = _pools[source.Name()];
    // With A and then B returned, B comes out first. Entries whose piece is gone or about to be
    // destroyed are dropped on the way.
    while (!parked.empty()) {
        SceneObject* piece = parked.back();
        parked.pop_back();
        if (piece && !piece->IsDestroyPending())
            return *piece;
    }

    SceneObject& piece = source.InstantiateInactive(parent);
    piece.AddComponent<UiPoolMember>().Init(*this, source.Name());
    return piece;
}

void UiPool::ReturnPooledObject(SceneObject* object)
{
    if (!object)
        return;
    if (auto* member = object->GetComponentInChildren<UiPoolMember>(Inactive::Include))
        member->ReturnToPool();
}

void UiPool::ReturnPooledObject(const std::string& name, SceneObject& object)
{
    // If the pool itself is being destroyed, the piece stays where it is, still active.
    if (object.IsDestroyPending() || Object().IsDestroyPending())
        return;

    object.SetActive(false);
    object.SetParent(&Object());
    auto& parked = _pools[name];
    // A piece that was listed twice would later be handed to two callers at once.
    if (std::ranges::find(parked, &object, &Handle<SceneObject>::Get) == parked.end())
        parked.emplace_back(&object);
}

void UiPool::ReturnAllPooledChildren(SceneObject* container)
{
    if (!container)
        return;
    // A piece nested in another one is parked on its own, and so leaves the outer piece.
    for (UiPoolMember* member : container->GetComponentsInChildren<UiPoolMember>(Inactive::Include))
        member->ReturnToPool();
}

void UiPool::ClearPool()
{
    for (auto& [name, parked] : _pools) {
        for (const auto& piece : parked) {
            if (piece)
                piece->Destroy();
        }
        // Only parked pieces are listed. Those in use live on and can still be returned.
        parked.clear();
    }
}

void UiPoolMember::Init(UiPool& uiPool, std::string assetName)
{
    _uiPool = &uiPool;
    _assetName = std::move(assetName);
}

void UiPoolMember::ReturnToPool()
{
    if (_uiPool)
        _uiPool->ReturnPooledObject(_assetName, Object());
}

} // namespace Zavrinto::Core
