/*
 * Shows one chest in a row and reports a press of its claim button through Clicked. SetData stores
 * the chest and then redraws picture, claim state and contents from it; the row takes the same
 * path again when it scrolls back into view. A chest that is still closed gets a countdown, whose
 * end flips the row to the claimable look without another SetData.
 */
#include "game/ui/dialogs/shop/LootboxShopView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/design/LocaHelper.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/design/definitions/ResourceTraits.h"
#include "game/integration/localization/Loca.h"
#include "game/ui/icons/IconFactory.h"
#include "game/ui/widgets/CountdownText.h"
#include "game/ui/widgets/DefaultButton.h"
#include "game/ui/widgets/IconWithTextView.h"
#include "game/ui/widgets/ToggleView.h"
#include "modules/clock/IDateTimeProvider.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

constexpr std::string_view ContentAmountKey = "Base.LootboxContentByType.{0}_ContentAmount_{1}";

void ShowContent(IconWithTextView& preview, const ChestVO& chest, int index)
{
    const ResourceDefinition* content = chest.GetContentDefinitionAt(index);
    // Set both ways, so a preview hidden for one chest comes back when the next one has content at
    // this index.
    preview.Object().SetActive(content != nullptr);
    if (content)
        preview.SetData(*content, Loca::GetText(Format(ContentAmountKey, chest.ChestType, index)));
}

} // namespace

void LootboxShopView::Awake()
{
    claimButton->OnClick.Add(this, &LootboxShopView::FireClicked);
}

void LootboxShopView::FireClicked()
{
    if (_chest)
        Clicked.Emit(_chest);
}

void LootboxShopView::SetData(ChestPtr chest)
{
    // Stored first, because the three steps below read _chest without a null check. The chest
    // passed in must not be null.
    _chest = std::move(chest);
    SetChestVisuals();
    SetClaimState();
    SetChestContent();
}

void LootboxShopView::CullStatusChanged(bool isVisible)
{
    // The claim state depends on the clock, so a row coming into view is worked out again from the
    // chest it already has.
    if (isVisible && _chest)
        SetData(_chest);
}

void LootboxShopView::SetChestVisuals()
{
    image->SetSprite(_iconFactory->GetLootboxIcon(_chest->ChestAssetId, IconSourceSize::Big));
    lootboxLabel->SetText(LocaHelper::GetLootboxName(_chest->ChestType));
}

void LootboxShopView::SetClaimState()
{
    const bool claimable = _chest->OpenableAt < _dateTimeProvider->UtcNow();
    isClaimableToggle->SetIsToggled(claimable);
    if (claimable)
        return;
    const auto* timer = _chest->ChestDefinition ? _chest->ChestDefinition->GetTrait<TimerChestTrait>() : nullptr;
    // The countdown spans the whole waiting time, not just what is left: a chest that opens at
    // 12:00 with a 4-hour timer starts at 08:00. Without a timer trait, start and end are the
    // same.
    const DateTime start = timer ? _chest->OpenableAt - timer->TimeUntilOpen : _chest->OpenableAt;
    countdown->SetEndTimeAndStartCountdown(start, _chest->OpenableAt,
                                           {this, [this] { isClaimableToggle->SetIsToggled(true); }});
}

void LootboxShopView::SetChestContent()
{
    ShowContent(*previewFirst, *_chest, 0);
    ShowContent(*previewSecond, *_chest, 1);
}

} // namespace Zavrinto::Game
