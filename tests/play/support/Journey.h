#pragma once

#include "game/features/FeaturesFwd.h"
#include "modules/idle_number/IdleNumber.h"
#include "tests/play/support/PlayTest.h"

namespace Zavrinto::Game {
struct BuildingDefinition;
struct ManagerDefinition;
} // namespace Zavrinto::Game

namespace Testing {

/// The moves of a player who builds up the town by taps alone: earning, building, upgrading, automating, claiming
/// quests and unboxing their rewards. Each taps through the input system, so a tutorial that blocks one stops it.
class Journey : public PlayTest {
protected:
    Zavrinto::Game::QuarterPtr Quarter();
    std::int64_t Amount(const char* id);
    Zavrinto::Modules::IdleNumber Cash();
    static std::string Slot(int number) { return "Slot" + std::to_string(number); }
    int SlotOf(const Zavrinto::Game::BuildingDefinition* building);
    Zavrinto::Game::BuildingPtr BuildingIn(int number);

    /// Taps every full collect button of the quarter. Returns whether there was one.
    bool CollectAll();
    /// Taps every full collect button until the condition holds.
    void CollectUntil(const std::function<bool()>& condition, std::string_view what);
    /// A new start shows the city; the navigation button leads to the quarter under construction.
    void BackToQuarter();
    /// The welcome-back dialog of a quarter that has earned while the player was away.
    void CollectWhatWasEarnedAway();

    void Build(int number);
    /// Earns the building's price, and builds it.
    void Construct(int number);
    /// Upgrades one level at a time, earning what each costs.
    void UpgradeTo(int number, int level);
    void Automate(int number);
    void UpgradeManager(const Zavrinto::Game::ManagerDefinition& manager);
    /// The upgrade button reacts only once the next level is paid for.
    bool CanAffordUpgrade(int number);
    /// The build plate reacts only once the building is paid for.
    bool CanAffordBuilding(int number);

    /// Works on the first open task, as a player reading the quest rows would.
    void WorkOnATask();
    /// Plays the quarter's tasks until it offers completion.
    void FinishQuests();
    void Unbox();
    /// Claims every finished task. Returns how many.
    int ClaimQuests();
    /// On the city map: the quarter of businesses lies east of the first two, so the player drags the map to bring it
    /// into view and builds it from its overlay.
    void BuildTheBusinessQuarter();
};

} // namespace Testing
