/*
 * Plays the text effect on enabling and resets it on disabling, looking it up each time and doing
 * nothing without one.
 */
#include "game/ui/widgets/TextEffectStarter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/TextEffect.h"

namespace Zavrinto::Game {

void TextEffectStarter::OnEnable()
{
    if (auto* effect = Object().GetComponent<Engine::TextEffect>())
        effect->PlayAnimation();
}

void TextEffectStarter::OnDisable()
{
    if (auto* effect = Object().GetComponent<Engine::TextEffect>())
        effect->ResetAnimation();
}

} // namespace Zavrinto::Game
