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
    return Engine::Global<ViewAssetReferences>().ByView[this];
}

void AssetReferenceUiDefinition::SetAssetReference(const Engine::AssetReference& reference) const
{
    Engine::Global<ViewAssetReferences>().ByView[this] = reference;
}

std::string AssetReferenceUiDefinition::ToString() const
{
    return _name + " - " + AssetReference().Address;
}

} // namespace Zavrinto::Game
