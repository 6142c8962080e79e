#pragma once

#include "game/design/DesignFwd.h"
#include "game/features/audio/AudioAssetCatalogue.h"

namespace Zavrinto::Game {

/// Picks the sound with which a resource is collected. The main context owns it.
class AudioFactory final {
public:
    explicit AudioFactory(AudioAssetCatalogue& catalogue) : _catalogue(catalogue) {}

    /// Null stands for a resource that the design data does not know.
    Modules::AudioContainerPtr GetResourceSound(const ResourceDefinition* resource) const;

private:
    const AudioAssetCatalogue& _catalogue;
};

} // namespace Zavrinto::Game
