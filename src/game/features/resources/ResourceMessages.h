/*
 * Defines the message that announces changed integer resources, and the origins that can travel
 * with it. ResourceService publishes it after writing to the model, and TraitService is one of its
 * listeners.
 */
#pragma once

#include "game/features/FeaturesFwd.h"
#include "game/features/resources/ResourceVO.h"
#include "zavcore/message_hub/IMessage.h"

#include <vector>

namespace Zavrinto::Game {

/// Tells listeners where a change came from.
struct IResourceChangeOrigin {
    // Makes the type polymorphic, so a listener can find the concrete origin with dynamic_cast.
    virtual ~IResourceChangeOrigin() = default;
};
using ResourceOriginPtr = std::shared_ptr<const IResourceChangeOrigin>;

struct BuildingMilestoneResourceChangeOrigin final : IResourceChangeOrigin {
    BuildingMilestoneResourceChangeOrigin(const BuildingSlotDefinition* building, QuarterPtr quarter)
        : Building(building), Quarter(std::move(quarter))
    {}

    const BuildingSlotDefinition* Building;
    QuarterPtr Quarter;
};

struct QuarterProductionResourceChangeOrigin final : IResourceChangeOrigin {
    explicit QuarterProductionResourceChangeOrigin(QuarterPtr quarter) : Quarter(std::move(quarter)) {}

    QuarterPtr Quarter;
};

struct ResourceMessages {
    /// The amounts are differences, not totals; the model already holds the result.
    struct ResourceUpdatedMessage : Core::IMessage {
        // Null when the caller named no origin, so test it before use.
        ResourceOriginPtr Origin;
        std::vector<ResourceVO> ChangedResources;
        // Stays false for server updates; only a prediction can set it.
        bool ShowFeedbackImmediately = false;
    };
};

} // namespace Zavrinto::Game
