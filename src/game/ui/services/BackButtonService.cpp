#include "game/ui/services/BackButtonService.h"

#include "engine/device/Platform.h"
#include "engine/input/Input.h"
#include "game/features/tutorial/ITutorialDataProvider.h"
#include "game/shell/DPL.h"
#include "game/ui/registry/UiLayers.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

using namespace Core;
using namespace Engine;

namespace {

bool IsPopupLayer(const UiLayerDefinition& layer)
{
    return layer == UiLayers::PortraitPopups || layer == UiLayers::Popups || layer == UiLayers::PopupsForeground;
}

bool HasBackKey(RuntimePlatform platform)
{
    return platform == RuntimePlatform::Android || platform == RuntimePlatform::Editor;
}

} // namespace

BackButtonService::BackButtonService(IMessageHubService& messageHubService, BackButtonModel& backButtonModel,
                                     IUiService& uiService)
    : _messageHubService(messageHubService), _backButtonModel(backButtonModel), _uiService(uiService)
{}

void BackButtonService::Initialize()
{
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
    _backButtonModel.BackButtonConsumerActions.push_back({type, std::move(action)});
}

void BackButtonService::OnUiOpened(const IUiDefinition&, const UiLayerDefinition& layer)
{
    if (IsPopupLayer(layer))
        AddBackButtonLock();
}

void BackButtonService::OnUiClosed(const IUiDefinition&, const UiLayerDefinition& layer)
{
    if (IsPopupLayer(layer))
        ReleaseBackButtonLock();
}

void BackButtonService::RunHighestConsumer()
{
    const auto consumers = std::exchange(_backButtonModel.BackButtonConsumerActions, {});
    if (consumers.empty() || _backButtonModel.BackButtonLockCount > 0)
        return;

    // Of equals, max_element gives the first.
    std::ranges::max_element(consumers, {}, &BackButtonConsumer::Type)->Action();
    _backButtonModel.BackButtonConsumerActions.clear();
}

} // namespace Zavrinto::Game
