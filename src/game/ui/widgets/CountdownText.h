#pragma once

#include "engine/container/Inject.h"
#include "engine/core/Callback.h"
#include "game/ui/widgets/TimeText.h"

namespace Zavrinto::Modules {
class IDateTimeProvider;
class ITickProvider;
} // namespace Zavrinto::Modules

namespace Zavrinto::Game {

/// Counts down to a server time: each second, or each frame when it has a slider. Disabling it ends the countdown.
class CountdownText : public TimeText {
public:
    /// On an inactive object it begins with the next enabling. An end in the past calls back before this returns.
    void SetEndTimeAndStartCountdown(Engine::DateTime startedAt, Engine::DateTime finishedAt,
                                     Engine::Callback<> endCallback = {});

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Begin();
    void Advance();
    void Unsubscribe();

    Engine::Inject<Modules::ITickProvider> _tickProvider;
    Engine::Inject<Modules::IDateTimeProvider> _dateTimeProvider;
    Engine::DateTime _countdownFinishedAt;
    Engine::DateTime _countdownStartedAt;
    Engine::Callback<> _countdownEndCallback;
    bool _isInitPending = false;
};

} // namespace Zavrinto::Game
