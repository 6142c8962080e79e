/*
 * Finds mixer groups by name or level parameter, and converts their levels from decibels to gain
 * factors.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace Engine {

AudioMixerGroup::AudioMixerGroup(std::string name, std::string levelParameter, float decibels)
    : _name(std::move(name)), _levelParameter(std::move(levelParameter)), _decibels(decibels)
{}

float AudioMixerGroup::Gain() const
{
    // Every 20 decibels are a factor of 10: 0 gives 1, -20 gives 0.1, and -80 or less gives
    // exactly 0.
    return _decibels <= SilenceDecibels ? 0 : std::pow(10.0f, _decibels / 20);
}

const AudioMixerGroup* AudioMixer::FindMatchingGroup(std::string_view text) const
{
    // An empty text matches the first group. The result points into _groups, so it must not
    // outlive this mixer.
    const auto found = std::ranges::find_if(
        _groups, [&](const AudioMixerGroup& group) { return group._name.find(text) != std::string::npos; });
    return found == _groups.end() ? nullptr : &*found;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const
{
    const auto found = std::ranges::find(_groups, parameter, &AudioMixerGroup::_levelParameter);
    return found == _groups.end() ? std::nullopt : std::optional(found->_decibels);
}

void AudioMixer::SetFloat(std::string_view parameter, float decibels)
{
    const auto found = std::ranges::find(_groups, parameter, &AudioMixerGroup::_levelParameter);
    if (found != _groups.end())
        found->_decibels = decibels;
}

} // namespace Engine
