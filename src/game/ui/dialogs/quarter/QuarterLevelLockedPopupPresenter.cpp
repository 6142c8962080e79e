/*
 * Shows the required level as a bare number beside the preview picture of the quarter's category,
 * both taken straight from the popup's data.
 */
#include "game/ui/dialogs/quarter/QuarterLevelLockedPopupPresenter.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/icons/IconFactory.h"

namespace Zavrinto::Game {

using namespace Engine;

void QuarterLevelLockedPopupPresenter::OnSetInitialData()
{
    levelText->SetText(std::to_string(UiData().RequirementLevel));
    quarterPreviewImage->SetSprite(_iconFactory->GetQuarterPreview(UiData().QuarterCategory));
}

} // namespace Zavrinto::Game
