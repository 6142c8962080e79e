/*
 * Keeps a list of labelled actions and editable text variables, and draws them with ImGui while
 * shown. Poll looks for F1 in each Update phase and flips the shown state through SetShown, which
 * hooks Draw to the overlay's Gui signal or takes it off. Each action carries its owner's
 * lifetime; Run and Draw first discard those whose owner has died. A tap in Draw is only noted by
 * label, and goes through Run once the ImGui window has ended.
 */
#include "engine/debug/DebugConsole.h"

#include "engine/input/Input.h"
#include "engine/render/DebugOverlay.h"
#include "engine/runtime/Runtime.h"

#include <imgui.h>

namespace Engine {

namespace {

constexpr float Width = 430;
constexpr float Margin = 8;

} // namespace

DebugConsole::DebugConsole()
{
    Runtime::Current().On(FramePhase::Update).Add(this, &DebugConsole::Poll);
}

DebugConsole& DebugConsole::Instance()
{
    return Global<DebugConsole>();
}

void DebugConsole::Enable()
{
    _enabled = true;
}

void DebugConsole::SetShown(bool shown)
{
    // Before Enable a request to show becomes a request to hide.
    shown = shown && _enabled;
    // Without this check a second call with the same value would subscribe Draw twice, or remove
    // it when it isn't there.
    if (shown == _shown)
        return;
    _shown = shown;
    if (_shown)
        DebugOverlay::Instance().Gui.Add(this, &DebugConsole::Draw);
    else
        DebugOverlay::Instance().Gui.Remove(this, &DebugConsole::Draw);
}

void DebugConsole::AddAction(const Owner& owner, std::string label, Callback<> run)
{
    _actions.push_back({owner.GetLifetime(), std::move(label), std::move(run)});
}

void DebugConsole::RemoveAll(const Owner& owner)
{
    std::erase_if(_actions, [&](const Action& action) { return action.Owner == owner.GetLifetime(); });
}

bool DebugConsole::Run(std::string_view label)
{
    // Dropping first keeps a dead action from hiding a live one with the same label.
    DropDead();
    const auto action = std::ranges::find(_actions, label, &Action::Label);
    if (action == _actions.end())
        return false;
    // The action may change the list.
    const Callback<> run = action->Run;
    run();
    return true;
}

std::vector<std::string> DebugConsole::Labels() const
{
    std::vector<std::string> labels;
    // Being const, this filters by the same test as DropDead instead of erasing.
    for (const Action& action : _actions) {
        if (action.Owner.IsAlive() && action.Run)
            labels.push_back(action.Label);
    }
    return labels;
}

// The default counts only on the first call for a name. The reference holds until another variable
// is created, as the vector may then move its elements.
std::string& DebugConsole::Variable(const std::string& name, const std::string& defaultValue)
{
    const auto found = std::ranges::find(_variables, name, &TextVariable::Name);
    if (found != _variables.end())
        return found->Value;
    return _variables.emplace_back(name, defaultValue).Value;
}

void DebugConsole::Poll()
{
    if (!_enabled || !Input::Instance().WasKeyPressed(Key::F1))
        return;
    Input::Instance().ConsumeKey(Key::F1);
    SetShown(!_shown);
}

void DebugConsole::DropDead()
{
    std::erase_if(_actions, [](const Action& action) { return !action.Owner.IsAlive() || !action.Run; });
}

void DebugConsole::Draw()
{
    DropDead();
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos({Margin, Margin}, ImGuiCond_Always);
    // On a display 400 wide the window is 384, the width less both margins; from 446 up it stays
    // at 430.
    ImGui::SetNextWindowSize({std::min(Width, display.x - 2 * Margin), display.y * 0.7f}, ImGuiCond_Always);
    bool open = true;
    if (!ImGui::Begin("Developer console (F1)", &open, ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoMove)) {
        // ImGui wants an End for every Begin, even one that returned false.
        ImGui::End();
        return;
    }

    for (TextVariable& variable : _variables) {
        // The box holds 255 bytes and a terminating zero, which the zero fill supplies. The stored
        // text is replaced only when the user edits it.
        char buffer[256] = {};
        variable.Value.copy(buffer, sizeof buffer - 1);
        if (ImGui::InputText(variable.Name.c_str(), buffer, sizeof buffer))
            variable.Value = buffer;
    }
    {
        char buffer[128] = {};
        _filter.copy(buffer, sizeof buffer - 1);
        if (ImGui::InputText("Filter", buffer, sizeof buffer))
            _filter = buffer;
    }
    ImGui::Separator();

    std::string tapped;
    ImGui::BeginChild("Actions");
    for (int index = 0; index < std::ssize(_actions); ++index) {
        const Action& action = _actions[index];
        if (!_filter.empty() && action.Label.find(_filter) == std::string::npos)
            continue;
        // ImGui tells buttons apart by label, so the index keeps two actions with equal labels
        // distinct.
        ImGui::PushID(index);
        if (ImGui::Button(action.Label.c_str(), {-1, 0}))
            tapped = action.Label;
        ImGui::PopID();
    }
    ImGui::EndChild();
    ImGui::End();

    // After the window is closed, since an action may change the list.
    if (!tapped.empty())
        Run(tapped);
    if (!open)
        SetShown(false);
}

} // namespace Engine
