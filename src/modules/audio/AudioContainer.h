#pragma once

#include "engine/assets/Assets.h"
#include "modules/helpers/MathHelper.h"

namespace Engine {
class AudioSource;
}

namespace Zavrinto::Modules {

struct AudioElement {
    Engine::AssetReference AudioClipReference;
    float Volume = 1;
};

/// A sound as the game names it: clips, and how much each play may vary. The audio catalogue shares them out.
class AudioContainer {
public:
    virtual ~AudioContainer() = default;

    std::string name;
    RandomRange volumeRange{1, 1};
    RandomRange pitchRange{1, 1};

    /// Once, over whatever the source plays, as soon as the clip has arrived. A missing or disabled source is ignored.
    virtual void Play(Engine::AudioSource* source) const;
    /// Null when it has none.
    virtual const AudioElement* GetAudioElementToPlay() const = 0;

protected:
    void PlayElement(Engine::AudioSource* source, const AudioElement& element) const;
};

using AudioContainerPtr = std::shared_ptr<const AudioContainer>;

/// Always the same clip.
class SimpleAudioContainer final : public AudioContainer {
public:
    std::optional<AudioElement> audioElement;

    const AudioElement* GetAudioElementToPlay() const override;
};

/// One of its clips, by chance.
class RandomAudioContainer final : public AudioContainer {
public:
    std::vector<AudioElement> audioElements;

    const AudioElement* GetAudioElementToPlay() const override;
};

/// All of its clips together.
class MultipleAudioContainer final : public AudioContainer {
public:
    std::vector<AudioElement> audioElements;

    void Play(Engine::AudioSource* source) const override;
    /// The first.
    const AudioElement* GetAudioElementToPlay() const override;
};

} // namespace Zavrinto::Modules
