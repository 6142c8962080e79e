#pragma once

#include "zavcore/ui/IUiDefinition.h"

#include <vector>

namespace Engine {
struct AssetReference;
}

namespace Zavrinto::Game {

/// A view of the game, whose template comes from Engine::Assets. All of them are constants in UiViews.
class AssetReferenceUiDefinition final : public Core::IUiDefinition {
public:
    explicit AssetReferenceUiDefinition(std::string name,
                                        Core::OpenBehaviour openBehaviour = Core::OpenBehaviour::Modal,
                                        bool isFullScreenUi = false);

    const std::string& Name() const { return _name; }
    Core::OpenBehaviour GetOpenBehaviour() const override { return _openBehaviour; }
    /// Hiding the city's layers goes by the presenter's own isFullScreen instead.
    bool IsFullScreenUi() const { return _isFullScreenUi; }

    /// Unset until UiViews::Init. It is kept by the Runtime, so that the definition can be a constant.
    const Engine::AssetReference& AssetReference() const;
    void SetAssetReference(const Engine::AssetReference& reference) const;

    std::string ToString() const override;

    /// Every view whose template content has registered, by name; for developer tools that open any view.
    static std::vector<const AssetReferenceUiDefinition*> All();

private:
    std::string _name;
    Core::OpenBehaviour _openBehaviour;
    bool _isFullScreenUi;
};

} // namespace Zavrinto::Game
