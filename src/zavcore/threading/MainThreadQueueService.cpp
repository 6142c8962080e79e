/*
 * Collects actions from different threads and runs them in Update, once per frame. Immediate and
 * delayed actions wait in separate lists, each with its own lock. Update moves the ready ones to
 * `_running` and calls them with no lock held, so an action may queue further work without
 * blocking itself.
 */
#include "zavcore/threading/MainThreadQueueService.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

#include <thread>

namespace Zavrinto::Core {

using namespace Engine;

namespace {

// Not Globals, since those are for the main thread only. The lock keeps the component alive while it is queued on.
std::mutex instanceLock;
MainThreadQueueService* instance = nullptr;
std::atomic<std::thread::id> engineMainThread;

float GameTime()
{
    return static_cast<float>(Time::GameTime());
}

void RunAndClear(std::vector<MainThreadQueueService::Action>& actions, std::string_view failureWarning)
{
    for (const auto& action : actions) {
        try {
            action();
        } catch (const std::exception& exception) {
            Log::Warning(failureWarning);
            Log::Exception(exception);
        } catch (...) {
            // Anything else thrown must not keep the rest of the frame's work from running.
            Log::Warning(failureWarning);
            Log::Error(UnknownExceptionText);
        }
    }
    actions.clear();
}

} // namespace

MainThreadQueueService::~MainThreadQueueService()
{
    Unregister();
}

void MainThreadQueueService::Initialize()
{
    if (Instance())
        return;
    SceneObject& object = SceneObject::Create("MainThreadQueue");
    object.KeepAcrossScenes();
    auto& service = object.AddComponent<MainThreadQueueService>();
    // Set before the pointer is published, so no other thread can work out a due time from the
    // initial zero.
    service._gameTime = GameTime();

    const std::lock_guard lock(instanceLock);
    instance = &service;
    engineMainThread = std::this_thread::get_id();
}

MainThreadQueueService* MainThreadQueueService::Instance()
{
    const std::lock_guard lock(instanceLock);
    return instance;
}

bool MainThreadQueueService::IsOnEngineMainThread()
{
    return engineMainThread.load() == std::this_thread::get_id();
}

void MainThreadQueueService::QueueOnMainThread(Action action, float delaySec)
{
    // Taken before either list's lock. Update holds a list's lock alone and releases it before
    // running actions, so the two are not taken in the opposite order.
    const std::lock_guard keepInstance(instanceLock);
    if (!instance)
        return;
    if (delaySec == 0) {
        const std::lock_guard lock(instance->_actionsLock);
        instance->_actions.push_back(std::move(action));
        return;
    }
    // Other threads count from the last frame's time: if that was 10.0, a delay of 2 is due at
    // 12.0, even when the call comes late in the frame.
    const float now = IsOnEngineMainThread() ? GameTime() : instance->_gameTime.load();
    const std::lock_guard lock(instance->_delayedLock);
    instance->_delayed.push_back({now + delaySec, std::move(action)});
}

void MainThreadQueueService::Update()
{
    _gameTime = GameTime();
    RunImmediateActions();
    RunDueActions();
}

void MainThreadQueueService::RunImmediateActions()
{
    {
        const std::lock_guard lock(_actionsLock);
        // `_running` is empty at this point, so the swap empties `_actions` too. What the running
        // actions queue there waits for the next frame.
        _running.swap(_actions);
    }
    RunAndClear(_running, "Error executing main thread callback:");
}

void MainThreadQueueService::RunDueActions()
{
    {
        // Both passes use the same captured time, so exactly the items whose action was moved out
        // are erased. The negated comparison makes a NaN time due at once instead of never.
        const auto isDue = [now = _gameTime.load()](const DelayedQueueItem& item) { return !(now < item.Time); };
        const std::lock_guard lock(_delayedLock);
        for (DelayedQueueItem& item : _delayed) {
            if (isDue(item))
                _running.push_back(std::move(item.Run));
        }
        std::erase_if(_delayed, isDue);
    }
    RunAndClear(_running, "Error executing delayed action callback:");
}

void MainThreadQueueService::OnDestroy()
{
    Unregister();
}

void MainThreadQueueService::Unregister()
{
    const std::lock_guard lock(instanceLock);
    // Runs from both OnDestroy and the destructor. The comparison makes the second call harmless
    // and spares another component's registration.
    if (instance == this)
        instance = nullptr;
}

} // namespace Zavrinto::Core
