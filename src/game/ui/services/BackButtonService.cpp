/*
 * Turns a release of the back key into at most one action. Tick publishes a message, whoever can
 * react registers a consumer in the shared model during that call, and RunHighestConsumer then
 * picks one and empties the list. What carries over from one press to the next is the lock count,
 * which follows the views opened and closed on locking layers and the locks added by hand.
 */
#include "game/ui/services/BackButtonService.h"

#include "engine/device/Platform.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "game/features/tutorial/ITutorialDataProvider.h"
#include "game/shell/DPL.h"
#include "game/ui/registry/UiLayers.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/ui/IUiService.h"
#include "zavcore/ui/UiLayer.h"

#include <climits>
#include <tuple>

namespace Zavrinto::Game {

using namespace Core;
using namespace Engine;

namespace {

bool HasBackKey(RuntimePlatform platform)
{
    return platform == RuntimePlatform::Android || platform == RuntimePlatform::Editor;
}

/// How far back a consumer's view lies: the layer's ordinal (0 in front), then how many views of that layer were
/// opened after it. A consumer without a view lies behind every view.
std::pair<int, int> Depth(const BackButtonConsumer& consumer)
{
    // Climbs until the parent carries a UiLayer, so child is then the object directly under the
    // layer even if a deeper one was registered. With ordinal 0, sibling 4 gives {0, -4}, which
    // sorts before the {0, -2} of sibling 2.
    for (const SceneObject* child = consumer.View; child && child->Parent(); child = child->Parent())
        if (const auto* layer = child->Parent()->GetComponent<UiLayer>())
            return {layer->Definition().Ordinal, -child->SiblingIndex()};
    return {INT_MAX, INT_MAX};
}

} // namespace

BackButtonService::BackButtonService(IMessageHubService& messageHubService, BackButtonModel& backButtonModel,
                                     IUiService& uiService)
    : _messageHubService(messageHubService), _backButtonModel(backButtonModel), _uiService(uiService)
{}

void BackButtonService::Initialize()
{
    // Assigns through the reference, so the shared model itself is reset.
    _backButtonModel = {};
    _uiService.UiOpened.Add(this, &BackButtonService::OnUiOpened);
    _uiService.UiClosed.Add(this, &BackButtonService::OnUiClosed);
}

void BackButtonService::Tick()
{
    if (!Input::Instance().WasKeyReleased(BackKey) || !HasBackKey(Platform::Current()))
        return;
    if (DPL::TutorialDataProvider().IsTutorialRunning())
        return;

    _messageHubService.Publish(BackButtonMessages::RegisterBackButtonConsumerMessage{});
    RunHighestConsumer();
}

void BackButtonService::RegisterBackButtonConsumer(BackButtonConsumerType type, Callback<> action)
{
    _backButtonModel.BackButtonConsumerActions.push_back({type, std::move(action), {}});
}

void BackButtonService::RegisterBackButtonConsumer(BackButtonConsumerType type, Callback<> action,
                                                   const SceneObject& view)
{
    _backButtonModel.BackButtonConsumerActions.push_back({type, std::move(action), &view});
}

void BackButtonService::OnUiOpened(const IUiDefinition&, const UiLayerDefinition& layer)
{
    if (UiLayers::LocksBackButton(layer))
        AddBackButtonLock();
}

void BackButtonService::OnUiClosed(const IUiDefinition&, const UiLayerDefinition& layer)
{
    if (UiLayers::LocksBackButton(layer))
        ReleaseBackButtonLock();
}

void BackButtonService::RunHighestConsumer()
{
    // Takes the list before looking at the lock, so a locked press does not leave its consumers
    // behind for the next one.
    const auto consumers = std::exchange(_backButtonModel.BackButtonConsumerActions, {});
    if (consumers.empty() || _backButtonModel.BackButtonLockCount > 0)
        return;

    // The highest type, then the view in front; of equals, min_element gives the first registered.
    std::ranges::min_element(consumers, {}, [](const BackButtonConsumer& consumer) {
        // Negated because the smallest key wins: CloseDialog gives -2 and ExitApp 0.
        return std::tuple(-static_cast<int>(consumer.Type), Depth(consumer));
    })->Action();
    // Drops whatever the action itself may have registered while it ran.
    _backButtonModel.BackButtonConsumerActions.clear();
}

} // namespace Zavrinto::Game
