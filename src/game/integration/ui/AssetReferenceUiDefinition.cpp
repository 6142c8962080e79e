/*
 * Keeps the views' template references outside the views, in a map held by the Runtime and keyed
 * by the definition's address. This is why the setter can be const. A copy of a definition would
 * be another key, without the reference of the first.
 */
#include "game/integration/ui/AssetReferenceUiDefinition.h"

#include "engine/assets/Assets.h"
#include "engine/runtime/Runtime.h"

namespace Zavrinto::Game {

namespace {

struct ViewAssetReferences {
    std::unordered_map<const AssetReferenceUiDefinition*, Engine::AssetReference> ByView;
};

} // namespace

AssetReferenceUiDefinition::AssetReferenceUiDefinition(std::string name, Core::OpenBehaviour openBehaviour,
                                                       bool isFullScreenUi)
    : _name(std::move(name)), _openBehaviour(openBehaviour), _isFullScreenUi(isFullScreenUi)
{}

const Engine::AssetReference& AssetReferenceUiDefinition::AssetReference() const
{
    // Looking up a view that has no reference inserts an empty one, so the result can be returned
    // by reference. All filters such entries out with IsSet.
    return Engine::Global<ViewAssetReferences>().ByView[this];
}

void AssetReferenceUiDefinition::SetAssetReference(const Engine::AssetReference& reference) const
{
    Engine::Global<ViewAssetReferences>().ByView[this] = reference;
}

std::vector<const AssetReferenceUiDefinition*> AssetReferenceUiDefinition::All()
{
    std::vector<const AssetReferenceUiDefinition*> views;
    for (const auto& [view, reference] : Engine::Global<ViewAssetReferences>().ByView) {
        if (reference.IsSet() && Engine::Assets::Instance().Exists(reference.Address))
            views.push_back(view);
    }
    // The map has no defined order, so the names decide it.
    std::ranges::sort(views, {}, &AssetReferenceUiDefinition::Name);
    return views;
}

std::string AssetReferenceUiDefinition::ToString() const
{
    return _name + " - " + AssetReference().Address;
}

} // namespace Zavrinto::Game
