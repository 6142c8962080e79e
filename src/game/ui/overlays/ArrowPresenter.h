#pragma once

#include "engine/container/Inject.h"
#include "engine/math/Geometry.h"
#include "game/ui/overlays/ArrowUiData.h"
#include "zavcore/ui/UiPresenter.h"

namespace Engine {
class Canvas;
struct Finger;
} // namespace Engine

namespace Zavrinto::Core {
class IMessageHubService;
class UiRoot;
} // namespace Zavrinto::Core

namespace Zavrinto::Game {

class TutorialHandView;

/// Takes the player to where a quest task is done, and points at the control until the screen is next touched.
class ArrowPresenter final : public Core::TypedUiPresenter<ArrowUiData> {
public:
    static constexpr char BuildingBuildPath[] = "Slot{0}/BuildingBuildPanel/Content/BuildPlate";
    static constexpr char BuildingUpgradePath[] = "Slot{0}/BuildingUpgradePanel/Content/Content/BtnUpgrade/Button";
    static constexpr char BuildingAutomatePath[] =
        "Slot{0}/BuildingUpgradePanel/Content/BuildingAutomation/Content/Bg/Button/Icon";
    static constexpr char QuarterCurrencyPath[] = "QuarterCurrency";
    static constexpr char SpecialCurrencyPath[] = "SpecialCurrency";
    static constexpr char PremiumCurrencyPath[] = "PremiumCurrency";
    static constexpr char ManagerPath[] = "ManagerCard_{0}";
    static constexpr Engine::Vector3 PointUp{0, 0, -90};
    static constexpr Engine::Vector3 PointDown{0, 0, 0};

    Engine::Handle<TutorialHandView> handView;
    /// The overlay's own; the hand turns by the half of its height that the target is in.
    Engine::Handle<Engine::Canvas> canvas;

    void ShowQuestTask(const QuestTaskDefinition* task);
    /// Without a path it points at the upgrade button, or where there is no building yet at the build plate.
    void ShowBuilding(const BuildingDefinition& building, std::string_view path = {});
    /// For null it only opens the list.
    void ShowManager(const ManagerDefinition* manager);
    void ShowResource(const ResourceDefinition& resource);
    void ShowArrow(std::string_view path);

private:
    void OnSetInitialData() override { ShowQuestTask(UiData().QuestTaskDefinition); }
    void OnClosing() override;

    Engine::Vector3 GetRotation(const Engine::SceneObject& target);
    void OnCameraReachedTarget();
    void OnManagersOpened();
    Engine::Routine ShowManagerCard(std::string managerId);
    void OnFingerDown(const Engine::Finger& finger);

    Engine::Inject<Core::UiRoot> _uiRoot;
    Engine::Inject<Core::IMessageHubService> _messageHubService;
    const ManagerDefinition* _managerToBeFocused = nullptr;
    std::string _targetPath;
};

} // namespace Zavrinto::Game
