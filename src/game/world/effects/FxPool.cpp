/*
 * Keeps the idle instances of one effect in a queue and lends them out. Instances enter it after
 * loading or when they come back, and leave at the front when handed out. An instance on show is
 * not in the queue, so the pool holds no reference to it until it is enqueued again.
 */
#include "game/world/effects/FxPool.h"

#include "engine/core/EnumNames.h"
#include "game/integration/logger/LoggerGame.h"

namespace Zavrinto::Game {

using namespace Engine;

FxPool::FxPool(FxRegistration registration, SceneObject& rootParent)
    : _registration(std::move(registration)), _rootParent(&rootParent)
{
    // Nobody is waiting for these, so they are simply parked.
    for (int i = 0; i < _registration.StartPoolAmount; ++i)
        LoadEffect(nullptr);
}

void FxPool::EnqueueEffect(SceneObject& effect)
{
    effect.SetParent(_rootParent);
    effect.SetActive(false);
    // An effect can be given back twice, for instance by hand and by its timer. A second entry
    // would lend the same instance to two users at once.
    if (std::ranges::count(_effectsQueue, &effect, &Handle<SceneObject>::Get) == 0)
        _effectsQueue.emplace_back(&effect);
}

// The parent is kept as a handle because a load may finish much later, when the object could
// already be destroyed.
void FxPool::DequeueEffect(Handle<SceneObject> parent, Callback<SceneObject&> onTaken)
{
    if (!_effectsQueue.empty())
        HandOut(parent, onTaken);
    else if (_registration.CanPoolAmountIncrease)
        LoadEffect({this, [this, parent, onTaken] { HandOut(parent, onTaken); }});
}

void FxPool::Release()
{
    // The queue is emptied up front, and handles whose object has died in the meantime are
    // skipped. Instances on show are left alone.
    for (SceneObject* effect : std::exchange(_effectsQueue, {})) {
        if (effect)
            effect->Destroy();
    }
}

void FxPool::LoadEffect(Callback<> onParked)
{
    const auto load = Assets::Instance().InstantiateAsync(_registration.EffectTemplateReference.Address, _rootParent);
    load->OnCompleted({this, [this, &loaded = load->Result, onParked] {
                           if (!loaded)
                               return Core::CoreLogger::Error(LoggerGame::Game_Error,
                                                              "Could not load effect: " +
                                                                  EnumName(_registration.EffectId));
                           // Must come before the callback, because HandOut takes its instance
                           // from the front of the queue and relies on there being one.
                           EnqueueEffect(*loaded);
                           onParked();
                       }});
}

void FxPool::HandOut(SceneObject* parent, const Callback<SceneObject&>& onTaken)
{
    // Checked before the pop, so that the instance stays available when the parent has gone.
    if (!parent)
        return;
    SceneObject* effect = _effectsQueue.front();
    // Popped before the null test, so a dead entry costs one request and does not block those that
    // follow.
    _effectsQueue.pop_front();
    if (!effect) {
        return Core::CoreLogger::Error(LoggerGame::Game_Error,
                                       "There was an effect hat was null in FXPool. This means there was an effect not "
                                       "returned on state change or an fx reference missing in the FXMap. ");
    }
    effect->SetParent(parent, Keep::WorldPose);
    onTaken(*effect);
}

} // namespace Zavrinto::Game
