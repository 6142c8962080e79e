/*
 * Shows one notice with its date, and asks the service to remove it when its button is clicked.
 */
#include "game/features/guild/view/GuildMessageListEntry.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/features/guild/IGuildService.h"
#include "game/integration/localization/Loca.h"
#include "game/ui/widgets/DefaultButton.h"
#include "zavcore/localization/LocaKeys.h"

namespace Zavrinto::Game {

void GuildMessageListEntry::Init(const GuildMessageVO& message, bool canBeDeleted)
{
    // Notices are typed by players, so markup in them must show as plain text.
    messageText->SetRichText(false);
    messageText->SetText(message.Message);
    sentDateText->SetText(message.CreationDate.ToString(Loca::GetText(Core::LocaKeys::Base::Guild::DateFormat)));
    removeMessageButton->Object().SetActive(canBeDeleted);
}

void GuildMessageListEntry::OnEnable()
{
    removeMessageButton->OnClick.Add(this, &GuildMessageListEntry::OnRemove);
}

void GuildMessageListEntry::OnDisable()
{
    removeMessageButton->OnClick.RemoveAll(this);
}

void GuildMessageListEntry::OnRemove()
{
    // The request names no notice, so the button may only show on the newest one; the caller of
    // Init sees to that through `canBeDeleted`.
    _guildService->SendRemoveLastMessageRequest();
}

} // namespace Zavrinto::Game
