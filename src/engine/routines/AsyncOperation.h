#pragma once

#include "engine/core/Signal.h"

#include <string>

namespace Engine {

enum class AsyncStatus { None, Succeeded, Failed };

/// Work that ends in a later frame, shared between whoever does it and whoever waits. A routine may yield it.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    AsyncStatus Status() const { return _status; }
    bool IsDone() const { return _status != AsyncStatus::None; }
    bool Succeeded() const { return _status == AsyncStatus::Succeeded; }
    /// Why it failed.
    const std::string& Error() const { return _error; }

    /// Runs on success and on failure, before any waiting routine resumes; at once when it is done already.
    void OnCompleted(Callback<> callback);

    /// For whoever does the work. Only the first call counts.
    void Succeed();
    void Fail(std::string error);

private:
    void Finish(AsyncStatus status);

    AsyncStatus _status = AsyncStatus::None;
    std::string _error;
    std::vector<Callback<>> _callbacks;
};

} // namespace Engine
