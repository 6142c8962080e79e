/*
 * Defines the identifiers that tie saved progress to tutorials and their steps. TutorialService
 * turns a restore point back into its tutorial by comparing numbers, while requests and tracking
 * use the enumerator names. Both the values and the names therefore carry meaning beyond this
 * code.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace Zavrinto::Game {

/// The tutorials, in the order they are offered. The server knows them by these names.
enum class TutorialKeys {
    // Means that no tutorial is active, and has no scene in the service's table.
    None = 0,
    // The values go into the tracked step ids, so renumbering a tutorial would shift the ids of
    // its steps.
    FirstQuarterTutorial = 1,
    CityMapTutorial = 2,
    SecondQuarterTutorial = 3,
    UpgradeFirstManagerTutorial = 4,
    BusinessQuarterUnlock = 5,
    BusinessQuarterIntroduction = 6,
    PlayersAreaTutorial = 7,
    BeachPropertyTutorial = 8,
    RetentionLootboxTutorial = 9
};
// The names come from this list, so a new enumerator has to be added here as well as above.
BOOST_DESCRIBE_ENUM(TutorialKeys, None, FirstQuarterTutorial, CityMapTutorial, SecondQuarterTutorial,
                    UpgradeFirstManagerTutorial, BusinessQuarterUnlock, BusinessQuarterIntroduction,
                    PlayersAreaTutorial, BeachPropertyTutorial, RetentionLootboxTutorial)

/// Where a tutorial goes on after a restart; each has a range of its own. The server stores the names.
enum class TutorialRestorePoint {
    // Nothing to resume; the service then goes by the start triggers instead.
    None = 0,

    // A new point must lie between the first and last points that the service's table gives for
    // its tutorial. A FirstQuarter point of 108, for example, would lie beyond
    // FirstQuarterCompleteQuarter at 107 and be rejected until the table is extended.
    FirstQuarterTutorialStart = 100,
    FirstQuarterCollectFirstQuest = 101,
    FirstQuarterCollectMoney = 102,
    FirstQuarterContinueCollect = 103,
    FirstQuarterBuildSecondBuilding = 104,
    FirstQuarterCollectBuildingReward = 105,
    FirstQuarterPlayUntilComplete = 106,
    FirstQuarterCompleteQuarter = 107,

    CityMapTutorialStart = 200,
    CityMapTutorialLeveledUp = 201,
    CityMapTutorialBuildNextQuarter = 202,

    SecondQuarterTutorialStart = 300,
    SecondQuarterToggleMaxButton = 301,
    SecondQuarterUpgradeBuilding = 302,
    SecondQuarterPreManagerUnlocked = 303,
    SecondQuarterManagerUnlocked = 304,
    SecondQuarterMilestoneReachable = 305,
    SecondQuarterWaitForBuildingAutomateable = 306,
    SecondQuarterAutomateBuilding = 307,
    SecondQuarterAutomatedBuilding = 308,

    UpgradeFirstManagerTutorialStart = 400,

    // The hundreds do not identify a tutorial: 400, 420 to 422 and 430 belong to three different
    // ones.
    BusinessQuarterUnlockStart = 420,
    BusinessQuarterUnlockLeveledUp = 421,
    BusinessQuarterUnlockBuildNextQuarter = 422,

    BusinessQuarterIntroductionStart = 430,

    PlayersAreaTutorialStart = 500,
    PlayersAreaHomeBought = 501,
    PlayersAreaLevelUpCollect = 502,
    PlayersAreaLevelUpClose = 503,
    PlayersAreaBackToCity = 504,
    PlayersAreaRenovateQuarter = 505,

    BeachPropertyTutorialStart = 600,
    BeachPropertyBought = 601,

    RetentionLootboxTutorialStart = 700
};
// SetRestorePoint sends one of these names, so a point missing here could not be saved under its
// name.
BOOST_DESCRIBE_ENUM(TutorialRestorePoint, None, FirstQuarterTutorialStart, FirstQuarterCollectFirstQuest,
                    FirstQuarterCollectMoney, FirstQuarterContinueCollect, FirstQuarterBuildSecondBuilding,
                    FirstQuarterCollectBuildingReward, FirstQuarterPlayUntilComplete, FirstQuarterCompleteQuarter,
                    CityMapTutorialStart, CityMapTutorialLeveledUp, CityMapTutorialBuildNextQuarter,
                    SecondQuarterTutorialStart, SecondQuarterToggleMaxButton, SecondQuarterUpgradeBuilding,
                    SecondQuarterPreManagerUnlocked, SecondQuarterManagerUnlocked, SecondQuarterMilestoneReachable,
                    SecondQuarterWaitForBuildingAutomateable, SecondQuarterAutomateBuilding,
                    SecondQuarterAutomatedBuilding, UpgradeFirstManagerTutorialStart, BusinessQuarterUnlockStart,
                    BusinessQuarterUnlockLeveledUp, BusinessQuarterUnlockBuildNextQuarter,
                    BusinessQuarterIntroductionStart, PlayersAreaTutorialStart, PlayersAreaHomeBought,
                    PlayersAreaLevelUpCollect, PlayersAreaLevelUpClose, PlayersAreaBackToCity,
                    PlayersAreaRenovateQuarter, BeachPropertyTutorialStart, BeachPropertyBought,
                    RetentionLootboxTutorialStart)

} // namespace Zavrinto::Game
