/*
 * Draws an ImGui panel about the current tutorial step while the component is enabled. Enabling
 * subscribes Draw to the debug overlay and disabling takes it off again, so the enabled state
 * decides whether the panel is drawn. Each Draw takes a fresh snapshot through Read, which turns
 * the state of the tutorial service, data provider and input restrictions into plain strings, and
 * draws nothing when there is no current step.
 */
#include "game/devtools/TutorialDebugUi.h"

#include "engine/core/EnumNames.h"
#include "engine/core/TypeName.h"
#include "engine/render/DebugOverlay.h"
#include "engine/scene/SceneObject.h"
#include "game/features/input_restriction/InputRestrictionModel.h"
#include "game/features/tutorial/ITutorialDataProvider.h"
#include "game/features/tutorial/ITutorialService.h"
#include "game/features/tutorial/TutorialStep.h"

#include <imgui.h>

namespace Zavrinto::Game {

namespace {
constexpr float Width = 250;
constexpr float Height = 500;
} // namespace

void TutorialDebugUi::Awake()
{
    SetEnabled(false);
}

void TutorialDebugUi::OnEnable()
{
    Engine::DebugOverlay::Instance().Gui.Add(this, &TutorialDebugUi::Draw);
}

void TutorialDebugUi::OnDisable()
{
    Engine::DebugOverlay::Instance().Gui.Remove(this, &TutorialDebugUi::Draw);
}

std::optional<TutorialDebugUi::Lines> TutorialDebugUi::Read() const
{
    // Each injected service is fetched with TryGet and tested before use, so where one is absent
    // the panel shows less, or nothing, instead of dereferencing null.
    ITutorialService* service = _tutorialService.TryGet();
    TutorialStep* step = service ? service->CurrentTutorialStep() : nullptr;
    if (!step)
        return std::nullopt;

    const ITutorialDataProvider* data = _tutorialDataProvider.TryGet();
    // The restore point is optional: without a data provider the other lines are still filled. The
    // index is printed as the service gives it, so index 2 starts the text with "2: ".
    Lines lines{
        .RestorePoint = data ? Engine::EnumName(data->GetCurrentRestorePoint()) : "",
        .ObjectName = step->Object().Name(),
        .Step = std::to_string(service->CurrentTutorialStepIndex()) + ": " + Engine::ShortTypeName(typeid(*step)),
    };
    if (InputRestrictionModel* restrictions = _inputRestrictionModel.TryGet()) {
        for (const auto& element : restrictions->GetWhiteList()) {
            // The whitelist may hold null entries; they are skipped.
            if (element)
                lines.WhitelistedElements.push_back(element->Name());
        }
    }
    return lines;
}

void TutorialDebugUi::Draw()
{
    const auto lines = Read();
    if (!lines)
        return;

    const float screenWidth = ImGui::GetIO().DisplaySize.x;
    // The left edge lies one panel width from the right border: on a display 1920 wide, x is 1670.
    // ImGuiCond_Always sets it again each frame, so the panel follows a resized display.
    ImGui::SetNextWindowPos({screenWidth - Width, 0}, ImGuiCond_Always);
    ImGui::SetNextWindowSize({Width, Height}, ImGuiCond_Always);
    ImGui::Begin("Tutorial", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
    // A click does not leave the function: the rest is still drawn from the local snapshot, and
    // End still matches Begin.
    if (ImGui::Button("Close"))
        SetEnabled(false);
    ImGui::TextUnformatted("Current Restore Point:");
    ImGui::TextUnformatted(lines->RestorePoint.c_str());
    ImGui::Dummy({0, 5});
    ImGui::Text("GO: %s", lines->ObjectName.c_str());
    ImGui::TextUnformatted(lines->Step.c_str());
    ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32_WHITE);
    ImGui::Dummy({0, 10});
    ImGui::TextUnformatted("Whitelisted Ui Elements");
    if (lines->WhitelistedElements.empty())
        ImGui::TextUnformatted("None");
    for (const std::string& name : lines->WhitelistedElements)
        ImGui::TextUnformatted(name.c_str());
    ImGui::Dummy({0, 10});
    // Balances the PushStyleColor above; ImGui needs the two paired within the window.
    ImGui::PopStyleColor();
    ImGui::End();
}

} // namespace Zavrinto::Game
