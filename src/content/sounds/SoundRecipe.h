#pragma once

#include "content/sounds/Synthesizer.h"
#include "modules/audio/IAudioService.h"

#include <functional>
#include <string>

namespace Zavrinto::Content {

/// How one clip is made. `Compose` runs when the clip is first heard, possibly on a worker thread.
struct SoundRecipe {
    /// In seconds.
    float Length;
    /// Of its loudest moment, from 0 to 1. It is part of the clip, because all effects share one source's volume.
    float Level;
    std::function<void(Synthesizer&)> Compose;
    Synthesizer::Ending Ending = Synthesizer::Ending::FadeOut;
};

/// Registers the clip with Assets, and gives the container that plays it.
Modules::AudioContainerPtr RegisterSound(const std::string& name, const SoundRecipe& recipe);
/// Likewise for several, of which each play picks one, so that a frequent sound does not tire.
Modules::AudioContainerPtr RegisterVariants(const std::string& name, const std::vector<SoundRecipe>& recipes);

} // namespace Zavrinto::Content
