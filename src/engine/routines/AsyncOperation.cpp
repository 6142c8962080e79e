/*
 * Lets the first outcome settle an operation for good, and runs the waiting callbacks once.
 */
#include "engine/routines/AsyncOperation.h"

#include "engine/core/Log.h"

namespace Engine {

void AsyncOperation::OnCompleted(Callback<> callback)
{
    if (IsDone())
        callback();
    else
        _callbacks.push_back(std::move(callback));
}

void AsyncOperation::Succeed()
{
    Finish(AsyncStatus::Succeeded);
}

void AsyncOperation::Fail(std::string error)
{
    if (!IsDone())
        _error = std::move(error);
    Finish(AsyncStatus::Failed);
}

void AsyncOperation::Finish(AsyncStatus status)
{
    if (IsDone())
        return;
    // Set before the callbacks run, so that an OnCompleted from inside one runs at once.
    _status = status;
    for (const auto& callback : std::exchange(_callbacks, {}))
        RunGuarded(callback);
}

} // namespace Engine
