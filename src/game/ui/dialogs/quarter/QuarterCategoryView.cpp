/*
 * Fills a category tile for one lock state. The lock layer and the counts depend on that state,
 * while the name and the icon are set either way.
 */
#include "game/ui/dialogs/quarter/QuarterCategoryView.h"

#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/design/LocaHelper.h"
#include "game/ui/icons/IconFactory.h"

namespace Zavrinto::Game {

using namespace Engine;

void QuarterCategoryView::SetData(bool isLocked, int currentCount, int maxCount, QuarterCategoryEnumDTO category)
{
    lockedLayer->SetActive(isLocked);
    for (const auto& container : buildingCountContainer)
        container->SetActive(!isLocked);
    // With 3 built of at most 5 the labels read 3/5. A locked tile keeps its old count text until
    // a later call unlocks it.
    if (!isLocked) {
        for (const auto& label : buildingCount)
            label->SetText(Format("{0}/{1}", currentCount, maxCount));
    }

    for (const auto& label : categoryLabel)
        label->SetText(LocaHelper::GetQuarterCategory(category));
    for (const auto& image : categoryImage)
        image->SetSprite(_iconFactory->GetQuarterCategoryIcon(category));
}

} // namespace Zavrinto::Game
