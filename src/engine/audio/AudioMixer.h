#pragma once

#include "engine/core/Owner.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// An output of a mixer, whose level applies to every source that plays into it.
class AudioMixerGroup final : public Owner {
public:
    /// At and below this level a group is silent.
    static constexpr float SilenceDecibels = -80;

    AudioMixerGroup(std::string name, std::string levelParameter, float decibels = 0);

    const std::string& Name() const { return _name; }
    /// The level as a factor.
    float Gain() const;

private:
    friend class AudioMixer;

    std::string _name;
    std::string _levelParameter;
    float _decibels;
};

/// Named groups, whose levels are read and set in decibels through their parameters. A copy has groups of its own.
class AudioMixer {
public:
    AudioMixer() = default;
    explicit AudioMixer(std::vector<AudioMixerGroup> groups) : _groups(std::move(groups)) {}

    /// The first whose name contains this text, or null.
    const AudioMixerGroup* FindMatchingGroup(std::string_view text) const;
    std::optional<float> GetFloat(std::string_view parameter) const;
    /// An unknown parameter is ignored.
    void SetFloat(std::string_view parameter, float decibels);

private:
    std::vector<AudioMixerGroup> _groups;
};

} // namespace Engine
