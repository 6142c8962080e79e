/*
 * Shows what a structure's level does: the size and type of its buff, and the quarters that it
 * applies to. InitializeUi picks the level's first buff, and ShowTargets handles the target set
 * separately because a buff can come without one.
 */
#include "game/features/structure/view/StructureEffectWidget.h"

#include "engine/core/CurrentCulture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/design/LocaHelper.h"
#include "game/design/definitions/BuffDefinition.h"
#include "game/design/definitions/StructureDefinition.h"
#include "game/ui/icons/IconFactory.h"

namespace Zavrinto::Game {

using namespace Engine;

void StructureEffectWidget::InitializeUi(const StructureDefinition& structure, int level)
{
    const StructureLevelDefinition& definition = structure.GetLevelDefinition(level);
    const bool hasBuff = !definition.BuffDefinitions.empty();
    effectAmountContainer->SetActive(hasBuff);
    // Without a buff the target set is dropped even if the level defines one, so no targets appear
    // without an effect.
    ShowTargets(hasBuff ? definition.BuffTargetSet : nullptr);
    if (!hasBuff)
        return;

    // Only the first buff is shown. The return above guarantees that there is one.
    const BuffDefinition& buff = *definition.BuffDefinitions.front();
    effectAmountText->SetText(FormatValue(buff.Value, {}, CurrentCulture()) + "x");
    effectCurrencyImage->SetSprite(_iconFactory->GetBuffTypeIcon(buff.BuffType));
}

void StructureEffectWidget::ShowTargets(const DefinitionSet* targets)
{
    // Visibility is set both ways before the return, so a widget that is filled again does not
    // keep old targets on screen.
    effectQuarterImage->Object().SetActive(targets != nullptr);
    effectQuarterTypeText->Object().SetActive(targets != nullptr);
    if (!targets)
        return;

    effectQuarterTypeText->SetText(LocaHelper::GetDefinitionSetName(*targets));
    effectQuarterImage->SetSprite(_iconFactory->GetQuarterBuffTargetSetIcon(*targets));
}

} // namespace Zavrinto::Game
