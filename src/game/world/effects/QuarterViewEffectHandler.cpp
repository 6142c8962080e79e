/*
 * Drives a quarter's effects through messages to the effect system. Lasting effects go through
 * Show, which remembers the spawned object in a handle so that it can be released later; brief
 * ones are spawned and forgotten. The size is applied when the spawn is reported, since the object
 * does not exist here before that.
 */
#include "game/world/effects/QuarterViewEffectHandler.h"

#include "engine/render/ParticleSystem.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

// A size of (2, 3) gives the scale (2, 1, 3) when scaling. Otherwise the object's scale stays as
// it is and the particle emitters below it get the shape (2, 3, 1).
void Resize(SceneObject& effect, QuarterViewEffectHandler::ResizableEffectType type, Vector2 size)
{
    if (type == QuarterViewEffectHandler::ResizableEffectType::ByScale)
        return effect.SetLocalScale({size.x, 1, size.y});
    for (ParticleSystem* particles : effect.GetComponentsInChildren<ParticleSystem>())
        particles->settings.ShapeScale = {size, 1};
}

} // namespace

void QuarterViewEffectHandler::ShowHighlightTileEffect(bool show)
{
    Show(show, EffectsId::QuarterHighlightTile, {}, _highlightTileEffect);
}

void QuarterViewEffectHandler::ShowHighlightResizableEffect(bool show, std::optional<Vector2Int> size)
{
    Show(show, EffectsId::QuarterHighlightResizable, {ResizableEffectType::ByScale, size}, _highlightResizableEffect);
}

// Lifting plays when the move begins and landing when it ends, while floating lasts for the time
// between.
void QuarterViewEffectHandler::ShowMoveModeEffect(bool show, Vector2Int size)
{
    const ResizableEffectData data{ResizableEffectType::ByShape, size};
    if (show)
        ShowMoveModeLiftingEffect(data);
    else
        ShowMoveModeLandingEffect(data);
    ShowMoveModeFloatingEffect(show, data);
}

void QuarterViewEffectHandler::ShowMoveModeFloatingEffect(bool show, const ResizableEffectData& data)
{
    Show(show, EffectsId::MoveModeFloating, data, _moveModeFloatingEffect);
}

void QuarterViewEffectHandler::OnDestroy()
{
    // Lifting and landing are absent because no handle to them is kept. The sizes do not matter,
    // as releasing ignores them.
    ShowHighlightTileEffect(false);
    ShowHighlightResizableEffect(false);
    ShowMoveModeFloatingEffect(false, {});
}

// Asking for the state already reached does nothing, so a new size has no effect on a live effect.
// On release the handle is emptied before the message goes out.
void QuarterViewEffectHandler::Show(bool show, EffectsId id, const ResizableEffectData& data, Effect& live)
{
    if (show && !live)
        Spawn(id, data, &live);
    else if (!show && live)
        _messageHubService->Publish(
            FxMessages::ReleaseFxMessage{.EffectId = id, .EffectObject = std::exchange(live, nullptr)});
}

void QuarterViewEffectHandler::Spawn(EffectsId id, const ResizableEffectData& data, Effect* remembered)
{
    const auto onEvent = [data, remembered](SceneObject& effect, FxEventType event) {
        // The listener also hears timed events and the end, which must not resize or remember the
        // object again.
        if (event != FxEventType::Spawned)
            return;
        // The presenter sets the message's scale before it reports the spawn, so the size applied
        // here is not overwritten.
        if (data.QuarterSize)
            Resize(effect, data.ResizableType, *data.QuarterSize);
        if (remembered)
            *remembered = &effect;
    };
    _messageHubService->Publish(FxMessages::SpawnFxMessage{.EffectId = id,
                                                           .Position = Object().Position(),
                                                           .OptionalParent = &Object(),
                                                           .FxEventAction = {this, onEvent}});
}

} // namespace Zavrinto::Game
