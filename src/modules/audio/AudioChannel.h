#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "modules/audio/IAudioService.h"

namespace Zavrinto::Modules {

/// A mute switch of the AudioService, and the mixer level that unmuting returns to.
struct AudioChannel {
    static constexpr std::string_view VolumeChannelSuffix = "Volume";

    AudioChannelEnum Channel = AudioChannelEnum::Master;
    /// In decibels.
    float BaseVolume = 0;
    bool IsMuted = false;

    /// The mixer's parameter.
    std::string GetChannelVolumeName() const
    {
        return Engine::Format("{0}{1}", Engine::EnumName(Channel), VolumeChannelSuffix);
    }

    std::string GetPreferenceKey() const
    {
        return Engine::Format("Zavrinto.Modules.Audio.Mute_{0}", Engine::EnumName(Channel));
    }
};

} // namespace Zavrinto::Modules
