/*
 * Takes a chest through its opening. OpenChest only announces it and shows the popup; when
 * ChestOpenCompleteMessage arrives, the chest is hidden and the request goes to the server.
 * Success removes the chest, while a NOT_ALLOWED answer shows it again and reverses its content.
 * Until then the model keeps the hidden chest, because the reversal reads the content from it.
 */
#include "game/features/chest/ChestService.h"

#include "game/features/chest/ChestModel.h"
#include "game/features/chest/ChestVO.h"
#include "game/features/chest/RewardUnboxingPresenterUiData.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/resources/IResourceChangesService.h"
#include "game/integration/localization/Loca.h"
#include "game/network/INetworkGateway.h"
#include "game/network/wire/DtoConverterHelper.h"
#include "game/network/wire/RequestMapping.h"
#include "game/shell/DPL.h"
#include "game/ui/alerts/AlertMessages.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "modules/clock/IDateTimeProvider.h"
#include "schema/chest.pb.h"
#include "schema/communication.pb.h"
#include "schema/synchronization.pb.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

void ChestService::OpenChest(const ChestPtr& chest)
{
    _messageHubService.Publish(ChestMessages::ChestOpenStartedMessage{.ChestVO = chest});
    _uiService.OpenUi(UiViews::RewardUnboxingPopup, UiLayers::PortraitPopups,
                      RewardUnboxingPresenterUiData{.ResourceChanges = chest->Content, .OptionalChest = chest});
}

void ChestService::HandleAvailableChestsResponse(const std::vector<ChestPtr>& chests)
{
    // AddChest publishes for each chest, so a response with three chests gives three updates.
    for (const ChestPtr& chest : chests)
        _chestModel.AddChest(chest);
}

void ChestService::OnChestOpenCompleteMessage(const ChestMessages::ChestOpenCompleteMessage& message)
{
    // The callbacks capture the id, since the message is only a reference and may be gone when the
    // answer comes.
    const std::int64_t id = message.ChestVO->EntityId;
    OpenChestRequest request;
    request.set_entity_id(id);
    // Sent as a player's action, so an opening that the server cannot hear yet is saved and goes out with the next
    // login. It changes no quarter's cash, so its sync data carries only its time.
    SyncData sync;
    *sync.mutable_time_stamp() = DtoConverterHelper::ToTimestamp(DPL::DateTimeProvider().UtcNow());

    // Hidden before the request is sent, so the chest leaves the offer without waiting for the
    // answer.
    _chestModel.SetChestVisible(id, false);
    const auto remove = [this, id] { _chestModel.RemoveChest(id); };
    const auto undo = [this, id](ErrorType error, bool& handled) { handled = OnOpenChestError(error, id); };
    _networkGateway->IdleRequest(RequestMapping::ChestOpen(request), sync, {this, remove}, {this, undo});
}

bool ChestService::OnOpenChestError(ErrorType error, std::int64_t entityId)
{
    // Other errors return false, so they are reported as not handled and the chest is left as it
    // is.
    if (error != NOT_ALLOWED)
        return false;
    _chestModel.SetChestVisible(entityId, true);
    UndoPredictedChestResourceChanges(entityId);
    _messageHubService.Publish(AlertMessages::ShowErrorMessage{
        .MessageText = Loca::GetText(LocaKeys::Base::ErrorMessage::GenericNonCriticalError),
        .ButtonText = Loca::GetText(LocaKeys::Base::Generic::Ok)});
    return true;
}

void ChestService::UndoPredictedChestResourceChanges(std::int64_t entityId)
{
    // The chest may have been removed in the meantime, and then there is no content to reverse.
    const ChestPtr chest = _chestModel.GetChest(entityId);
    if (!chest)
        return;
    ResourceChangesVO undo{chest->Content.AssetId, chest->Content.Resources, chest->Content.IdleResources};
    // Each amount changes sign: a grant of 50 becomes -50, for idle resources as Zero minus 50.
    for (IdleResourceVO& idle : undo.IdleResources)
        idle.Amount = Modules::IdleNumber::Zero - idle.Amount;
    for (ResourceVO& resource : undo.Resources)
        resource.Amount = -resource.Amount;
    _resourceChangesService.Handle(undo, DPL::CitiesDataProvider().SelectedQuarter());
}

} // namespace Zavrinto::Game
