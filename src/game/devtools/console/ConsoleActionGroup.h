#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/core/Owner.h"
#include "engine/debug/DebugConsole.h"

#include <string>

namespace Zavrinto::Game {

/// One area's actions in the developer console. They are added when the context that binds the group starts, and all
/// removed when it ends, so the console never calls into a context that is gone.
class ConsoleActionGroup : public Engine::Owner, public Engine::IInitializable, public Engine::IDisposable {
public:
    void Initialize() final { AddActions(); }
    void Dispose() final { Engine::DebugConsole::Instance().RemoveAll(*this); }

protected:
    virtual void AddActions() = 0;

    template <class T>
    void Add(std::string label, void (T::*action)())
    {
        Engine::DebugConsole::Instance().AddAction(*this, std::move(label), {static_cast<T*>(this), action});
    }
};

/// Picks one of `count` candidates, each as likely as the others; only called with candidates.
int RandomCandidate(int count);

} // namespace Zavrinto::Game
