/*
 * Maps spawn and release messages to one pool per effect id. A spawn takes an instance from its
 * pool, perhaps after a load, then places it, switches it on and schedules its end and its events.
 * The scheduled calls are kept by instance id, so that any release, by message or by timer, can
 * cancel what is left before the instance returns to the pool. Dispose takes all this down in the
 * reverse order.
 */
#include "game/world/effects/FxPresenter.h"

#include "game/world/effects/SetStencilMaskComponent.h"

namespace Zavrinto::Game {

using namespace Engine;

void FxPresenter::Initialize()
{
    // The pools are filled before subscribing, so the first spawn message already finds them. For
    // a repeated id, try_emplace keeps the first registration.
    for (const FxRegistration& registration : _fxCatalogue->RegisteredEffects)
        _registeredEffectsPool.try_emplace(registration.EffectId, registration, Object());
    _messageHubService->Subscribe(this, &FxPresenter::OnSpawnFxMessage);
    _messageHubService->Subscribe(this, &FxPresenter::OnReleaseFxMessage);
}

void FxPresenter::Dispose()
{
    // Comes first, so that no new effect is requested while the pools are being taken down.
    _messageHubService->UnsubscribeAll(this);
    // Each pass removes the first entry, so the loop ends without iterating over a map that is
    // being changed.
    while (!_delayedCallsPool.empty())
        CancelDelayedCalls(_delayedCallsPool.begin()->first);
    for (auto& [id, pool] : _registeredEffectsPool)
        pool.Release();
    _registeredEffectsPool.clear();
}

void FxPresenter::OnSpawnFxMessage(const FxMessages::SpawnFxMessage& message)
{
    // An id without a registration is ignored, and its listener hears nothing.
    const auto found = _registeredEffectsPool.find(message.EffectId);
    if (found == _registeredEffectsPool.end())
        return;
    FxPool& pool = found->second;
    SceneObject* parent = message.OptionalParent ? message.OptionalParent.Get() : &Object();
    // The message is copied because loading may outlast this call. The pool can be captured by
    // reference, as a std::map does not move its elements.
    pool.DequeueEffect(parent, {this, [this, &pool, message](SceneObject& effect) {
                                    ActivateEffect(effect, pool.Registration(), message);
                                }});
}

void FxPresenter::OnReleaseFxMessage(const FxMessages::ReleaseFxMessage& message)
{
    if (message.EffectObject)
        ReleaseEffect(message.EffectId, *message.EffectObject);
}

void FxPresenter::ActivateEffect(SceneObject& effect, const FxRegistration& registration,
                                 const FxMessages::SpawnFxMessage& message)
{
    // A pooled instance still has the pose of its last use, so all of it is reset while the
    // instance is switched off.
    effect.SetPosition(message.Position);
    effect.SetRotation(NoRotation);
    effect.SetLocalScale(message.Scale);
    effect.SetActive(true);
    if (registration.DestroyAfterTime > 0) {
        // The mask gets the same duration as the effect.
        if (message.SetStencilMaskComponent)
            message.SetStencilMaskComponent->EnableStencilMask(registration.DestroyAfterTime);
        ScheduleEvents(effect, registration, message);
    }
    // Called after scheduling, so a listener that releases the effect right here also cancels the
    // calls just made.
    message.FxEventAction(effect, FxEventType::Spawned);
    if (registration.SfxOnStart)
        _audioService->PlayAudio(registration.SfxOnStart);
}

void FxPresenter::ScheduleEvents(SceneObject& effect, const FxRegistration& registration,
                                 const FxMessages::SpawnFxMessage& message)
{
    // Calls left from an earlier use of this instance would otherwise hit the new one.
    CancelDelayedCalls(effect.InstanceId());
    // The effect owns the calls: it may be destroyed with its parent.
    const auto after = [&](float seconds, auto call) {
        _delayedCallsPool[effect.InstanceId()].push_back(
            _clock->DelaySingleCall({&effect, call}, TimeSpan::FromSeconds(seconds)));
    };
    // The effect is released before the listener is told, so by then it is inactive and back in
    // the pool.
    after(registration.DestroyAfterTime, [this, &effect, id = registration.EffectId, listener = message.FxEventAction] {
        ReleaseEffect(id, effect);
        listener(effect, FxEventType::Destroyed);
    });
    // With a lifetime of 3 seconds, an event at 1 fires, while one at 5 is cancelled by the
    // release at 3.
    for (const FxEvent& event : registration.FxEvents)
        after(event.TriggerAfterTime,
              [&effect, event, listener = message.FxEventAction] { listener(effect, event.Type); });
}

void FxPresenter::ReleaseEffect(EffectsId id, SceneObject& effect)
{
    CancelDelayedCalls(effect.InstanceId());
    if (const auto pool = _registeredEffectsPool.find(id); pool != _registeredEffectsPool.end())
        pool->second.EnqueueEffect(effect);
}

// Taking the entry out of the map first makes a repeated call, or one for an unknown id, do
// nothing.
void FxPresenter::CancelDelayedCalls(int instanceId)
{
    if (const auto calls = _delayedCallsPool.extract(instanceId)) {
        for (const Modules::DelayedCallPtr& call : calls.mapped())
            _clock->RemoveDelayedCall(call);
    }
}

} // namespace Zavrinto::Game
