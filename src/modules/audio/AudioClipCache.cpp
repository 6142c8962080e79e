/*
 * Hands out clips by address, loading only those not yet in the shared map.
 */
#include "modules/audio/AudioClipCache.h"

#include "engine/runtime/Runtime.h"

namespace Zavrinto::Modules {

using namespace Engine;

void AudioClipCache::GetClip(const AssetReference& reference, Callback<AudioClipPtr> callback)
{
    AudioClipCache& cache = Global<AudioClipCache>();
    // Tests for the key and not the clip, so a failed load stored as null is not tried again.
    if (const auto cached = cache._loadedAudioClips.find(reference.Address); cached != cache._loadedAudioClips.end()) {
        callback(cached->second);
        return;
    }
    // Copies the address, as the reference may be gone by then.
    const auto onLoaded = [&cache, key = reference.Address, callback](AudioClipPtr clip) {
        cache._loadedAudioClips[key] = clip;
        callback(clip);
    };
    Assets::Instance().LoadAsync<AudioClip>(reference.Address, {&cache, onLoaded});
}

} // namespace Zavrinto::Modules
