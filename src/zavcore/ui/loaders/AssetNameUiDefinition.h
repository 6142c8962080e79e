#pragma once

#include "zavcore/ui/IUiDefinition.h"

namespace Zavrinto::Core {

/// A view for the framework's own loaders.
class AssetNameUiDefinition final : public IUiDefinition {
public:
    AssetNameUiDefinition(std::string assetName, OpenBehaviour openBehaviour)
        : _assetName(std::move(assetName)), _openBehaviour(openBehaviour)
    {}

    /// The address of its template, or of the scene that holds it.
    const std::string& AssetName() const { return _assetName; }
    OpenBehaviour GetOpenBehaviour() const override { return _openBehaviour; }
    void SetOpenBehaviour(OpenBehaviour openBehaviour) { _openBehaviour = openBehaviour; }
    std::string ToString() const override { return _assetName; }

private:
    std::string _assetName;
    OpenBehaviour _openBehaviour;
};

} // namespace Zavrinto::Core
