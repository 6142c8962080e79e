#pragma once

#include "engine/scene/Component.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace Zavrinto::Core {

/// Lets any thread hand work to the main thread. What is still queued when it is destroyed never runs.
/// Owners are not thread-safe, so an action has none: what it captures must outlive it.
class MainThreadQueueService final : public Engine::Component {
public:
    using Action = std::function<void()>;

    ~MainThreadQueueService() override;

    /// Makes the component, unless there is one. Call it on the main thread.
    static void Initialize();
    static MainThreadQueueService* Instance();
    /// False before Initialize.
    static bool IsOnEngineMainThread();
    /// Runs in the next frame, or in the first one that is `delaySec` of game time later. Dropped without a component.
    static void QueueOnMainThread(Action action, float delaySec = 0);

private:
    struct DelayedQueueItem {
        float Time;
        Action Run;
    };

    void Update() override;
    void OnDestroy() override;
    void Unregister();
    void RunImmediateActions();
    void RunDueActions();

    std::mutex _actionsLock;
    std::vector<Action> _actions;
    std::mutex _delayedLock;
    std::vector<DelayedQueueItem> _delayed;
    std::vector<Action> _running;
    /// The last frame's, for other threads, which may not read the engine's clock.
    std::atomic<float> _gameTime = 0;
};

} // namespace Zavrinto::Core
