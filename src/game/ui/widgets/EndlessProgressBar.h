#pragma once

#include "engine/container/Inject.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"

namespace Engine {
class Slider;
class Text;
} // namespace Engine

namespace Zavrinto::Modules {
class IDateTimeProvider;
class ITickProvider;
} // namespace Zavrinto::Modules

namespace Zavrinto::Game {

/// A bar that fills by itself over a production cycle, in server time. Enabling it starts it, unless it was disabled
/// while running: then it waits for StartSlider.
class EndlessProgressBar : public Engine::Component {
public:
    Engine::Handle<Engine::Slider> slider;
    /// Optional.
    Engine::Handle<Engine::Text> textComponent;

    Engine::Signal<> OnCycleFinished;

    /// Neither starts nor stops the bar. Without a text the label stays as it is.
    void Init(Engine::TimeSpan cycleDuration, Engine::DateTime cycleStartTime, std::optional<std::string> text,
              bool loop);
    void StartSlider();
    void PauseSlider();

protected:
    void OnEnable() override;
    void OnDisable() override { Unsubscribe(); }

private:
    void Advance();
    void Unsubscribe();

    Engine::Inject<Modules::ITickProvider> _tickProvider;
    Engine::Inject<Modules::IDateTimeProvider> _dateTimeProvider;
    Engine::TimeSpan _cycleDuration;
    Engine::DateTime _cycleStartTime;
    bool _loop = false;
    bool _isRunning = false;
};

} // namespace Zavrinto::Game
