/*
 * Sends a sound's clips to a source: Play asks the subclass for one element, and PlayElement
 * fetches its clip and starts it. MultipleAudioContainer overrides Play to send each element.
 */
#include "modules/audio/AudioContainer.h"

#include "engine/audio/AudioSource.h"
#include "modules/audio/AudioClipCache.h"
#include "modules/helpers/FastLinqExtensions.h"

namespace Zavrinto::Modules {

using namespace Engine;

void AudioContainer::Play(AudioSource* source) const
{
    if (const AudioElement* element = GetAudioElementToPlay())
        PlayElement(source, *element);
}

void AudioContainer::PlayElement(AudioSource* source, const AudioElement& element) const
{
    if (!source || !source->IsActiveAndEnabled())
        return;
    // Holds copies, since the container may be gone before the clip arrives. The ranges are drawn
    // on arrival: a volume draw of 0.5 with an element volume of 0.8 sets 0.4.
    const auto playClip = [source, pitches = pitchRange, volumes = volumeRange, element](AudioClipPtr clip) {
        source->pitch = pitches.Value();
        source->volume = volumes.Value() * element.Volume;
        source->PlayOneShot(std::move(clip));
    };
    AudioClipCache::GetClip(element.AudioClipReference, {source, playClip});
}

const AudioElement* SimpleAudioContainer::GetAudioElementToPlay() const
{
    return audioElement ? &*audioElement : nullptr;
}

const AudioElement* RandomAudioContainer::GetAudioElementToPlay() const
{
    return audioElements.empty() ? nullptr : &audioElements[FastLinqExtensions::RandomIndex(audioElements.size())];
}

void MultipleAudioContainer::Play(AudioSource* source) const
{
    for (const AudioElement& element : audioElements)
        PlayElement(source, element);
}

const AudioElement* MultipleAudioContainer::GetAudioElementToPlay() const
{
    // Serves callers that handle one clip only, such as AudioService::PlayMusic.
    return audioElements.empty() ? nullptr : &audioElements.front();
}

} // namespace Zavrinto::Modules
