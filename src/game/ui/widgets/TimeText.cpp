/*
 * Fills the label with the duration as LocaTime formats it, finding the label at first use and
 * keeping it afterwards.
 */
#include "game/ui/widgets/TimeText.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/integration/localization/LocaTime.h"

namespace Zavrinto::Game {

void TimeText::SetTime(Engine::TimeSpan duration)
{
    if (!textComponent)
        textComponent = Object().GetComponent<Engine::Text>();
    textComponent->SetText(LocaTime::GetFormattedTime(duration));
}

} // namespace Zavrinto::Game
