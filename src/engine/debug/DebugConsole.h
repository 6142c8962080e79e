#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Owner.h"

#include <string>
#include <vector>

namespace Engine {

/// The developers' console: a list of named actions to tap and a few text variables, drawn on the debug overlay.
/// A Global. It stays silent until `Enable`, which only a developer build calls; F1 then shows and hides it.
/// An action runs on the main thread and may add or remove actions, its own included.
class DebugConsole final : public Owner {
public:
    DebugConsole();

    static DebugConsole& Instance();

    void Enable();
    bool IsEnabled() const { return _enabled; }
    bool IsShown() const { return _shown; }
    /// Does nothing until enabled.
    void SetShown(bool shown);

    /// Falls silent with its owner; `RemoveAll` takes it off the list at once.
    void AddAction(const Owner& owner, std::string label, Callback<> run);
    void RemoveAll(const Owner& owner);
    /// Runs the first live action of this label; false when there is none.
    bool Run(std::string_view label);
    /// The live actions, in the order they were added.
    std::vector<std::string> Labels() const;

    /// A text variable, created with its default on first use.
    std::string& Variable(const std::string& name, const std::string& defaultValue);

private:
    struct Action {
        Lifetime Owner;
        std::string Label;
        Callback<> Run;
    };
    struct TextVariable {
        std::string Name;
        std::string Value;
    };

    void Poll();
    void Draw();
    void DropDead();

    std::vector<Action> _actions;
    std::vector<TextVariable> _variables;
    std::string _filter;
    bool _enabled = false;
    bool _shown = false;
};

} // namespace Engine
