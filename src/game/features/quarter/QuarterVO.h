#pragma once

#include "engine/time/DateTime.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/features/FeaturesFwd.h"
#include "game/features/city/ICityGroupVO.h"
#include "game/features/resources/IdleResourceVO.h"

// The values are in "schema/quarter.pb.h"; the first is CONSTRUCTING.
enum QuarterStateEnumDTO : int;

namespace Zavrinto::Game {

/// A district of a city, with its buildings and its own idle currency. Screens may outlive its place in the model.
struct QuarterVO final : ICityGroupVO, ICityMapObjectRectangle {
    explicit QuarterVO(const Game::QuarterDefinition& definition) : QuarterDefinition(&definition) {}

    const Game::QuarterDefinition* QuarterDefinition;
    /// At most one per slot.
    std::vector<BuildingPtr> Buildings;
    IdleResourceVO IdleResource;
    std::string CityDefinitionId;
    int PrestigeLevel = 0;
    QuarterStateEnumDTO CurrentState{};
    Engine::DateTime LastUpdate;
    /// When the player last left it or paused in it, during this run. Stamped, but read by nothing: the welcome back
    /// keeps its own times away, which end where the server ends them.
    Engine::DateTime LastQuarterClosedDate;
    /// The start of the city income period.
    std::optional<Engine::DateTime> LastProductionCollected;
    /// Earned while away, for the welcome-back popup.
    Modules::IdleNumber LastIdleProductionAmount;
    /// When the time away that `LastIdleProductionAmount` pays ended: the welcome-back video names it so to the
    /// server, which doubles the pay-out that it booked for that time away.
    std::optional<Engine::DateTime> WelcomeBackEnded;
    /// The welcome back that `LastIdleProductionAmount` pays is offered, and the currency does not hold it yet.
    bool WelcomeBackDue = false;
    /// When the latest time away ended that the currency holds the pay-out of, and so every earlier one's, but for a
    /// welcome back still due: each action says so, so that the server knows which of the pay-outs that it booked the
    /// game has yet to pay. None until the quarter has been paid for a time away in this run.
    std::optional<Engine::DateTime> WelcomedUntil;
    /// When the game went to the background for the time away that ended at `WelcomedUntil`; none for a start's.
    std::optional<Engine::DateTime> WelcomedUntilLeft;
    /// The idle simulation collects its cycles as they end. Out of view, its currency lacks what it has made since.
    bool InPlay = false;
    std::optional<Engine::DateTime> QuarterCompletedDate;

    const std::string& DefinitionId() const { return QuarterDefinition->DefinitionId; }
    bool IsComplete() const;
    const QuarterPrestigeDefinition& PrestigeDefinition() const;
    /// Null at the last level.
    const QuarterPrestigeDefinition* GetNextPrestigeDefinition() const;
    const ProductiveComponentDefinition* ProductiveDefinition() const;
    int Width() const { return QuarterDefinition->Width; }
    int Height() const { return QuarterDefinition->Height; }
    Engine::Vector2Int DefinitionSize() const { return {Width(), Height()}; }
    Engine::Vector2Int Size() const override { return DefinitionSize(); }

    void AddBuilding(BuildingPtr building) { Buildings.push_back(std::move(building)); }
    BuildingPtr GetBuildingForSlot(BuildingSlotEnum slot) const;
    BuildingPtr GetBuildingForBuildingId(std::string_view definitionId) const;
    BuildingPtr GetBuildingForBuildingId(const BuildingDefinition& definition) const;
    BuildingPtr GetBuildingForType(BuildingType type) const;
    /// The highest occupied slot; the first when there is none.
    BuildingSlotEnum GetLatestUnlockedBuilding() const;
    /// Whether the city income has reached the harvest minimum.
    bool IsProductionCollectable(Engine::DateTime now) const;
    /// Since the oldest collection among the automated buildings.
    Engine::TimeSpan GetTimespanSinceLastQuarterProductionCollection(Engine::DateTime now) const;
};

} // namespace Zavrinto::Game
