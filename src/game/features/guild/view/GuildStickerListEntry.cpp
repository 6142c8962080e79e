/*
 * Shows one sticker as a row with two texts, of which one is visible at a time. A click on the
 * button only flips the toggle; the toggle's change event then updates the texts and informs the
 * owner. Init may be called again to reuse the row.
 */
#include "game/features/guild/view/GuildStickerListEntry.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "game/ui/widgets/DefaultButton.h"

namespace Zavrinto::Game {

void GuildStickerListEntry::Init(const std::string& stickerName, Engine::Callback<bool> changed, bool editMode, bool on)
{
    activeStickerText->SetText(stickerName);
    inactiveStickerText->SetText(stickerName);
    // Must be set before ShowState, which reads it.
    _editMode = editMode;
    stickerButton->SetInteractable(editMode);
    stickerToggle->Object().SetActive(editMode);
    // The old callback must not hear the new state.
    _changed = {};
    stickerToggle->SetIsOn(on);
    // Called directly as well, so the texts are right even if the toggle already had this value.
    ShowState(on);
    _changed = std::move(changed);
}

void GuildStickerListEntry::OnEnable()
{
    stickerButton->OnClick.Add(this, &GuildStickerListEntry::OnStickerButtonClicked);
    stickerToggle->OnValueChanged.Add(this, &GuildStickerListEntry::OnToggleChanged);
}

void GuildStickerListEntry::OnDisable()
{
    // Balances OnEnable. Listeners left behind would double up on the next enabling, and one click
    // would flip the toggle twice.
    stickerButton->OnClick.RemoveAll(this);
    stickerToggle->OnValueChanged.RemoveAll(this);
}

void GuildStickerListEntry::OnStickerButtonClicked()
{
    stickerToggle->SetIsOn(!stickerToggle->IsOn());
}

void GuildStickerListEntry::ShowState(bool on)
{
    // With editMode false, the active text shows whatever `on` is. With editMode true and `on`
    // false, the inactive one shows.
    activeStickerText->Object().SetActive(on || !_editMode);
    inactiveStickerText->Object().SetActive(!on && _editMode);
}

void GuildStickerListEntry::OnToggleChanged(bool on)
{
    ShowState(on);
    // The handler may call Init on this row and replace _changed, so a copy is called.
    const Engine::Callback<bool> changed = _changed;
    changed(on);
}

} // namespace Zavrinto::Game
