/*
 * Fills the popup from its record each time data is set, and has the factory draw the building's
 * picture into a texture that fits the image on screen. The picture arrives through a callback,
 * and until then the image is transparent. The invest button closes the popup and runs the action
 * that places the building.
 */
#include "game/ui/dialogs/buildings/NewBusinessRewardPopupPresenter.h"

#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/features/actions/ActionLocator.h"
#include "game/features/building/PlaceBuildingAction.h"
#include "game/ui/icons/IconFactory.h"
#include "game/world/previews/AssetPreviewFactory.h"

namespace Zavrinto::Game {

using namespace Engine;

void NewBusinessRewardPopupPresenter::OnLoaded()
{
    investButton->OnClick.Add(this, &NewBusinessRewardPopupPresenter::OnInvestClick);
}

void NewBusinessRewardPopupPresenter::OnSetInitialData()
{
    const BuildingDefinition& building = UiData().BuildingDefinition();
    buildingName->SetText(building.LocalizedName());
    buildingIcon->SetSprite(_iconFactory->GetBuildingIcon(building.BuildingType));
    SetBuildingImage();
}

void NewBusinessRewardPopupPresenter::SetBuildingImage()
{
    // The size in canvas units times the canvas scale gives screen pixels: 300 by 200 units at a
    // scale of 1.5 ask for 450 by 300.
    const Vector2 pixels =
        buildingRewardImage->GetRectTransform().Size() * Object().GetComponent<Canvas>()->ScaleFactor();
    // Must come before the request: OnPictureRendered sets the image back to opaque, and hiding it
    // afterwards could undo that.
    buildingRewardImage->SetColor(Colors::White.WithAlpha(0));
    // The texture already on the image is offered for filling; the cast gives null when there is
    // none or it is not a RenderTexture.
    _buildingPreviewFactory->FillOrCreate(UiData().BuildingDefinition(), pixels,
                                          std::dynamic_pointer_cast<RenderTexture>(buildingRewardImage->GetTexture()),
                                          false, {this, &NewBusinessRewardPopupPresenter::OnPictureRendered});
    buildingRewardImage->Object().SetActive(true);
}

void NewBusinessRewardPopupPresenter::OnPictureRendered(const RenderTexturePtr& picture)
{
    buildingRewardImage->SetColor(Colors::White);
    buildingRewardImage->SetTexture(picture);
}

void NewBusinessRewardPopupPresenter::OnInvestClick()
{
    Close();
    // The record is read after Close, so it has to outlast that call.
    _actionLocator->PlaceBuildingAction->Execute({UiData().QuarterVO, UiData().BuildingSlotDefinition});
}

} // namespace Zavrinto::Game
