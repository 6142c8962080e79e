#pragma once

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"

namespace Zavrinto::Modules {

/// Every clip that was asked for in this run, and null for those that failed to load. A Global.
class AudioClipCache final : public Engine::Owner {
public:
    /// Calls back at once when the clip is cached, and otherwise in a later frame.
    static void GetClip(const Engine::AssetReference& reference, Engine::Callback<Engine::AudioClipPtr> callback);

private:
    std::map<std::string, Engine::AudioClipPtr> _loadedAudioClips;
};

} // namespace Zavrinto::Modules
