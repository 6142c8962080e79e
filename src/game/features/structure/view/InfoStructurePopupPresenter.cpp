/*
 * Fills the info popup with the structure's name, its large image and its effect, all taken from
 * the structure's definition.
 */
#include "game/features/structure/view/InfoStructurePopupPresenter.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/design/LocaHelper.h"
#include "game/features/structure/StructureVO.h"
#include "game/features/structure/view/StructureEffectWidget.h"
#include "game/ui/icons/IconFactory.h"

namespace Zavrinto::Game {

using namespace Engine;

void InfoStructurePopupPresenter::OnSetInitialData()
{
    constexpr int Level = StructureDefinition::StructureStartLevel;
    // The popup data may hold a null structure, so Require has to come before the dereference.
    const StructureDefinition& structure = *Require(UiData().StructureVO, "The structure").StructureDefinition;
    headline->SetText(LocaHelper::GetStructureName(structure));
    structureImage->SetSprite(
        _iconFactory->GetDefinitionSprite(structure.GetLevelDefinition(Level), IconSourceSize::Big));
    structureEffectWidget->InitializeUi(structure, Level);
}

} // namespace Zavrinto::Game
