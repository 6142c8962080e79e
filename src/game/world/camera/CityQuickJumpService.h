#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/routines/Routine.h"
#include "game/features/FeaturesFwd.h"
#include "game/world/camera/CityQuickJumpMessages.h"

namespace Zavrinto::Core {
class ICoroutineService;
class IMessageHubService;
} // namespace Zavrinto::Core

namespace Zavrinto::Game {

class IQuarterViewDataProvider;

/// Flies the camera to quarters on request, with the player's input blocked, and takes the player into the quarter
/// of a quest task that is to be shown, whose quest panel shows it. The city scene's context owns it.
class CityQuickJumpService final : public Engine::Owner, public Engine::IInitializable, public Engine::IDisposable {
public:
    CityQuickJumpService(Core::IMessageHubService& messageHubService, IQuarterViewDataProvider& quarterViewDataProvider,
                         Core::ICoroutineService& coroutineService);

    void Initialize() override;
    void Dispose() override;
    void MoveToTargetAndShowArrow(const QuarterVO& quarter);

private:
    void ShowQuarter(const QuarterDefinition* definition, const Engine::Callback<bool>& onResult);
    void ShowQuestTask(const QuestTaskDefinition* task);
    void OnShowQuartersSequence(const CityQuickJumpMessages::ShowQuartersSequenceMessage& message);
    Engine::Routine MoveToQuartersInSequence(std::vector<const QuarterDefinition*> quarters);
    void OnCameraReachedTarget() { _cameraReachedTargetFlag = true; }
    void BlockInput(bool block);

    Core::IMessageHubService& _messageHubService;
    IQuarterViewDataProvider& _quarterViewDataProvider;
    Core::ICoroutineService& _coroutineService;
    bool _isSequenceRunning = false;
    bool _cameraReachedTargetFlag = false;
};

} // namespace Zavrinto::Game
