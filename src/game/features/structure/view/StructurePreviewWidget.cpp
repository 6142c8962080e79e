/*
 * Fills UI images with rendered pictures of structures at their start level. Both SetData
 * overloads lead to UpdateRawImage, which makes the image clear, measures it in pixels, gets the
 * framing from FindEntity and asks the preview factory for a picture. The picture comes back
 * through a callback, which sets the texture and makes the image opaque again.
 */
#include "game/features/structure/view/StructurePreviewWidget.h"

#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "game/design/definitions/PropertyDefinition.h"
#include "game/design/definitions/StructureDefinition.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/world/layout/CityGroupViewConfiguration.h"
#include "game/world/layout/CityGroupViewConfigurationFactory.h"
#include "game/world/previews/AssetPreviewFactory.h"
#include "zavcore/logger/CoreLogger.h"

namespace Zavrinto::Game {

using namespace Engine;

void StructurePreviewWidget::SetData(const std::vector<const StructureSlotDefinition*>& slots)
{
    // A shortage of images is only logged. The loop below runs over the images, so with 3 images
    // and 5 slots the slots at index 3 and 4 are not shown.
    if (structurePreviewImage.size() < slots.size()) {
        Core::CoreLogger::ErrorFormat(LoggerGame::Game_Error, this, "RawImages count {0} less that data count {1}",
                                      structurePreviewImage.size(), slots.size());
    }

    for (std::size_t index = 0; index < structurePreviewImage.size(); ++index) {
        if (index < slots.size())
            UpdateRawImage(*structurePreviewImage[index], *slots[index]);
        else
            structurePreviewImage[index]->Object().SetActive(false);
    }
}

void StructurePreviewWidget::SetData(const StructureSlotDefinition& slot)
{
    // Throws std::out_of_range if the list has no image. Images after the first are left as they
    // are.
    UpdateRawImage(*structurePreviewImage.at(0), slot);
}

void StructurePreviewWidget::UpdateRawImage(RawImage& image, const StructureSlotDefinition& slot)
{
    // The clear colour keeps a picture of an earlier slot from showing under the new one. The
    // object is activated before the layout pass, so that it takes part in it.
    image.SetColor(Colors::Clear);
    image.Object().SetActive(true);
    // The picture is taken at the size that the image is about to have.
    LayoutRebuilder::ForceUpdateLayouts();
    // Layout units times the canvas scale give pixels: 200 by 100 units at a scale of 1.5 ask for
    // 300 by 150.
    const Vector2 pixels =
        image.GetRectTransform().Size() * Require(image.GetCanvas(), "The preview's canvas").ScaleFactor();

    const auto show = [&image](const RenderTexturePtr& picture) {
        image.SetColor(Colors::White);
        image.SetTexture(picture);
    };
    const StructureEntity* entity = FindEntity(slot);
    // The image's present texture is handed in if it is a render texture; otherwise the cast gives
    // null.
    _structurePreviewFactory->FillOrCreate(
        slot.StructureDefinition->GetLevelDefinition(StructureDefinition::StructureStartLevel),
        entity ? entity->PreviewPositionOffset : Vector3(0), pixels,
        std::dynamic_pointer_cast<RenderTexture>(image.GetTexture()), false,
        entity ? entity->OrthographicalSize : defaultOrthographicallySize, {&image, show});
}

const StructureEntity* StructurePreviewWidget::FindEntity(const StructureSlotDefinition& slot) const
{
    const auto* layout =
        _cityGroupViewConfigurationFactory->GetViewConfiguration(slot.PropertyDefinition->DefinitionId);
    // The result is null if the property has no layout, the slot has no entry in it, or the
    // entry's entity is of another type. The caller then uses a zero offset and the default size.
    const EntityEntry* entry = layout ? layout->GetEntityEntry(slot.StructureSlot) : nullptr;
    return entry ? dynamic_cast<const StructureEntity*>(entry->Entity.get()) : nullptr;
}

} // namespace Zavrinto::Game
