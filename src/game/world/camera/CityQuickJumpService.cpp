/*
 * Turns quick jump requests from the message hub into camera moves and state changes. Single jumps
 * look up the quarter, publish one camera move and answer the sender straight away. A tour runs as
 * a coroutine instead: it blocks input, centres one quarter after another and waits for the
 * camera's arrival message between them. Two flags carry its state, one to refuse a second tour
 * and one that the arrival handler sets and the coroutine polls. Initialize must run before any
 * request can be heard.
 */
#include "game/world/camera/CityQuickJumpService.h"

#include "game/design/definitions/QuarterDefinition.h"
#include "game/design/definitions/QuestlineDefinition.h"
#include "game/features/city/CityStateMessages.h"
#include "game/features/quarter/IQuarterDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/quarter/view/IQuarterViewDataProvider.h"
#include "game/shell/DPL.h"
#include "game/ui/services/ShowInteractionBlockerMessage.h"
#include "game/world/camera/CityCameraMessages.h"
#include "modules/camera/CameraMessages.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/routines/ICoroutineService.h"

namespace Zavrinto::Game {

using namespace Engine;
using Modules::CameraMessages;

CityQuickJumpService::CityQuickJumpService(Core::IMessageHubService& messageHubService,
                                           IQuarterViewDataProvider& quarterViewDataProvider,
                                           Core::ICoroutineService& coroutineService)
    : _messageHubService(messageHubService),
      _quarterViewDataProvider(quarterViewDataProvider),
      _coroutineService(coroutineService)
{}

void CityQuickJumpService::Initialize()
{
    using Messages = CityQuickJumpMessages;
    // The answer is a constant true, given during the call.
    _messageHubService.Subscribe<Messages::AreQuickJumpsEnabledMessage>(
        this, [](const Messages::AreQuickJumpsEnabledMessage& message) { message.SuccessCallback(true); });
    // Handled just like ShowQuarterMessage; whether the quarter can be upgraded is not checked
    // here.
    _messageHubService.Subscribe<Messages::ShowUpgradableQuarterMessage>(
        this, [this](const Messages::ShowUpgradableQuarterMessage& message) {
            ShowQuarter(message.QuarterDefinition, message.SuccessCallback);
        });
    _messageHubService.Subscribe<Messages::ShowQuestTaskInJournal>(
        this, [this](const Messages::ShowQuestTaskInJournal& message) { ShowQuestTask(message.QuestTask); });
    _messageHubService.Subscribe(this, &CityQuickJumpService::OnShowQuartersSequence);
    _messageHubService.Subscribe<Messages::ShowQuarterMessage>(
        this, [this](const Messages::ShowQuarterMessage& message) {
            ShowQuarter(message.QuarterDefinition, message.SuccessCallback);
        });
}

void CityQuickJumpService::Dispose()
{
    // One call is enough because the subscriptions were all made with this object as their owner.
    _messageHubService.UnsubscribeAll(this);
}

// Publishes the move and returns without waiting for the camera to arrive.
void CityQuickJumpService::MoveToTargetAndShowArrow(const QuarterVO& quarter)
{
    const Vector3 center = _quarterViewDataProvider.GetQuarterCenterPosition(*quarter.QuarterDefinition);
    _messageHubService.Publish(CameraMessages::MoveCameraToPosition{.TargetPosition = center});
}

// Reports whether the quarter was found, not whether the camera got there: true is sent right
// after the move has been published.
void CityQuickJumpService::ShowQuarter(const QuarterDefinition* definition, const Callback<bool>& onResult)
{
    // A null definition skips the lookup but still leads to the callback, so the sender gets false
    // rather than no answer.
    const QuarterPtr quarter = definition ? DPL::QuarterDataProvider().GetQuarter(*definition) : nullptr;
    if (quarter)
        MoveToTargetAndShowArrow(*quarter);
    onResult(quarter != nullptr);
}

void CityQuickJumpService::ShowQuestTask(const QuestTaskDefinition* task)
{
    if (!task)
        return;
    // The first match wins, and the return keeps a second quarter from being entered as well.
    // Without a match nothing is published.
    for (const QuarterPtr& quarter : DPL::QuarterDataProvider().GetQuartersFromSelectedCity()) {
        const QuestlineDefinition* questline = quarter->PrestigeDefinition().QuestlineDefinition;
        // A quarter may have no questline, so the pointer is tested before it is asked for the
        // task.
        if (!quarter->IsComplete() && questline && questline->ContainsQuestTask(*task)) {
            _messageHubService.Publish(CityStateMessages::EnterQuarterStateMessage{.QuarterVO = quarter});
            return;
        }
    }
}

void CityQuickJumpService::OnShowQuartersSequence(const CityQuickJumpMessages::ShowQuartersSequenceMessage& message)
{
    if (message.Quarters.empty() || _isSequenceRunning)
        return;
    // Set before the coroutine starts, so that a request arriving during its first step is already
    // refused.
    _isSequenceRunning = true;
    _coroutineService.StartCoroutine(MoveToQuartersInSequence(message.Quarters));
}

// The list is taken by value because the coroutine lives on over many frames, while the message it
// came from may be gone after the first one.
Routine CityQuickJumpService::MoveToQuartersInSequence(std::vector<const QuarterDefinition*> quarters)
{
    BlockInput(true);
    // Arrivals matter only during a tour, so the subscription lasts just as long as the loop.
    _messageHubService.Subscribe<CameraMessages::CameraReachedTarget>(this,
                                                                      &CityQuickJumpService::OnCameraReachedTarget);
    for (const QuarterDefinition* quarter : quarters) {
        // Without view data there is nothing to centre on. A list of three with a null in the
        // middle gives two camera moves.
        if (!quarter || !_quarterViewDataProvider.HasQuarterViewData(*quarter))
            continue;
        // Must be cleared before the publish: if the camera is already there, the arrival may be
        // announced during that call, and clearing afterwards would lose it and leave the loop
        // waiting.
        _cameraReachedTargetFlag = false;
        _messageHubService.Publish(QuarterCameraMessages::CenterQuarterMessage{.QuarterDefinition = quarter});
        // Checked before the first yield, so an arrival during the publish costs no frame.
        while (!_cameraReachedTargetFlag)
            co_yield NextFrame{};
    }
    _messageHubService.Unsubscribe<CameraMessages::CameraReachedTarget>(this,
                                                                        &CityQuickJumpService::OnCameraReachedTarget);
    // Cleared once the old subscription is gone, so the next tour can subscribe afresh.
    _isSequenceRunning = false;
    BlockInput(false);
}

void CityQuickJumpService::BlockInput(bool block)
{
    _messageHubService.Publish(
        ShowInteractionBlockerMessage{.Show = block, .Type = ShowInteractionBlockerMessage::BlockerType::Invisible});
}

} // namespace Zavrinto::Game
