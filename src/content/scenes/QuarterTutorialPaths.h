#pragma once

#include <string>

namespace Zavrinto::Content {

/// Where the quarter's controls lie in the scene, for the tutorials that play a quarter with the player. A path names
/// the object that a tap hits, from a parent whose name is unique; a slot is counted from 1.
struct QuarterTutorialPaths {
    static std::string Slot(int number) { return "Slot" + std::to_string(number); }
    static std::string BuildPlate(int number) { return Slot(number) + "/BuildingBuildPanel/Content/BuildPlate"; }
    static std::string Upgrade(int number)
    {
        return Slot(number) + "/BuildingUpgradePanel/Content/Content/BtnUpgrade/Button";
    }
    static std::string Collect(int number)
    {
        return Slot(number) + "/BuildingUpgradePanel/Content/BuildingIncome/Content/Bg/Collect";
    }
    static std::string Automate(int number)
    {
        return Slot(number) + "/BuildingUpgradePanel/Content/BuildingAutomation/Content/Bg/Button";
    }
    static std::string Quest(int row) { return "Quests/Quest" + std::to_string(row); }

    static constexpr char MaxUpgradeToggle[] = "Controls/MaxUpgradeToggle";
    static constexpr char Invest[] = "NewBusinessRewardPopup(Clone)/Panel/InvestButton";
    static constexpr char CloseNewBusiness[] = "NewBusinessRewardPopup(Clone)/Panel/CloseButton";
    static constexpr char ClaimQuest[] = "QuestDetailsPopup(Clone)/Panel/CollectButton";
    static constexpr char CloseQuest[] = "QuestDetailsPopup(Clone)/Panel/CloseButton";
    static constexpr char UnboxingView[] = "RewardUnboxingPopup(Clone)";
    static constexpr char ManagerView[] = "ManagerUnlockedPopup(Clone)";
    static constexpr char Unbox[] = "RewardUnboxingPopup(Clone)/Content/ClickArea";
    static constexpr char SkipUnboxing[] = "RewardUnboxingPopup(Clone)/Content/Skip";
    static constexpr char ClaimManager[] = "ManagerUnlockedPopup(Clone)/Content/Claim";
    static constexpr char ConfirmAutomation[] = "ManagerAutomatePopup(Clone)/Panel/Automate";
    static constexpr char CompleteQuarter[] = "QuarterComplete/CompleteQuarterButton";
    static constexpr char ClaimQuarter[] = "QuarterCompletedPopup(Clone)/Content/ClaimButton";
};

} // namespace Zavrinto::Content
