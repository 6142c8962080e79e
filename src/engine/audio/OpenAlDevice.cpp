#include "engine/audio/OpenAlDevice.h"

#include "engine/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <array>
#include <future>
#include <map>
#include <optional>

namespace Engine {

namespace {

/// Longer clips are made on a worker thread, so that no frame waits for a piece of music.
constexpr float LongClipSeconds = 4;
/// Nothing is sent to effects, and every voice would otherwise keep mixing room for them.
constexpr std::array<ALCint, 3> ContextAttributes{ALC_MAX_AUXILIARY_SENDS, 0, 0};

/// A clip's samples on the device.
class ClipBuffer {
public:
    explicit ClipBuffer(const AudioClip& clip)
        : _sampleRate(clip.SampleRate),
          _samples(
              std::async(clip.Length > LongClipSeconds ? std::launch::async : std::launch::deferred, clip.MakeSamples))
    {
        alGenBuffers(1, &_id);
    }
    ~ClipBuffer() { alDeleteBuffers(1, &_id); }
    ClipBuffer(const ClipBuffer&) = delete;

    ALuint Id() const { return _id; }

    /// False while the worker is still at it. A clip that cannot be made is logged, and stays empty.
    bool TryFill()
    {
        if (!_samples.valid())
            return true;
        if (_samples.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
            return false;
        RunGuarded([this] {
            const std::vector<std::int16_t> samples = _samples.get();
            const auto bytes = static_cast<ALsizei>(samples.size() * sizeof(std::int16_t));
            alBufferData(_id, AL_FORMAT_MONO16, samples.data(), bytes, _sampleRate);
        });
        return true;
    }

private:
    int _sampleRate;
    std::future<std::vector<std::int16_t>> _samples;
    ALuint _id = 0;
};

class OpenAlVoice final : public IAudioVoice {
public:
    OpenAlVoice(std::shared_ptr<IAudioDevice> device, ClipBuffer& buffer, ALuint source)
        : _device(std::move(device)), _buffer(buffer), _source(source)
    {}
    ~OpenAlVoice() override { alDeleteSources(1, &_source); }
    OpenAlVoice(const OpenAlVoice&) = delete;

    void Apply(const VoiceSettings& settings) override
    {
        // Most sounds are applied unchanged each frame, and each call into the device takes its lock. Once applied, a
        // source keeps its settings and its state until told otherwise.
        if (_applied == settings || !_buffer.TryFill())
            return;
        _applied = settings;
        alSourcef(_source, AL_GAIN, settings.Gain);
        alSourcef(_source, AL_PITCH, settings.Pitch);
        alSourcei(_source, AL_LOOPING, settings.Looping);

        const ALint state = State();
        if (state == AL_INITIAL)
            alSourcei(_source, AL_BUFFER, static_cast<ALint>(_buffer.Id()));
        if (settings.Paused && state == AL_PLAYING)
            alSourcePause(_source);
        if (!settings.Paused && (state == AL_INITIAL || state == AL_PAUSED))
            alSourcePlay(_source);
    }

    bool HasFinished() const override { return State() == AL_STOPPED; }

private:
    ALint State() const
    {
        ALint state = AL_STOPPED;
        alGetSourcei(_source, AL_SOURCE_STATE, &state);
        return state;
    }

    /// Keeps the context and the buffer alive.
    std::shared_ptr<IAudioDevice> _device;
    ClipBuffer& _buffer;
    ALuint _source;
    std::optional<VoiceSettings> _applied;
};

class OpenAlDevice final : public IAudioDevice, public std::enable_shared_from_this<OpenAlDevice> {
public:
    explicit OpenAlDevice(ALCdevice* device)
        : _device(device), _context(alcCreateContext(device, ContextAttributes.data()))
    {}
    ~OpenAlDevice() override
    {
        _buffers.clear();
        alcMakeContextCurrent(nullptr);
        if (_context)
            alcDestroyContext(_context);
        alcCloseDevice(_device);
    }
    OpenAlDevice(const OpenAlDevice&) = delete;

    bool MakeCurrent() { return _context && alcMakeContextCurrent(_context); }

    void SetSuspended(bool suspended) override
    {
        if (!alcIsExtensionPresent(_device, "ALC_SOFT_pause_device"))
            return;
        const char* name = suspended ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT";
        // Both have the same signature.
        if (auto* change = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(_device, name)))
            change(_device);
    }

    std::unique_ptr<IAudioVoice> CreateVoice(const AudioClipPtr& clip) override
    {
        ALuint source = 0;
        alGenSources(1, &source);
        if (!alIsSource(source))
            return nullptr;
        ClipBuffer& buffer = _buffers.try_emplace(clip, *clip).first->second;
        return std::make_unique<OpenAlVoice>(shared_from_this(), buffer, source);
    }

private:
    ALCdevice* _device;
    ALCcontext* _context;
    std::map<AudioClipPtr, ClipBuffer> _buffers;
};

} // namespace

std::shared_ptr<IAudioDevice> OpenDefaultAudioDevice()
{
    ALCdevice* output = alcOpenDevice(nullptr);
    if (!output)
        return nullptr;
    auto device = std::make_shared<OpenAlDevice>(output);
    return device->MakeCurrent() ? device : nullptr;
}

} // namespace Engine
