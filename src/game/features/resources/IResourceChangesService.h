#pragma once

#include "game/features/resources/ResourceChangesVO.h"
#include "game/features/resources/ResourceMessages.h"

namespace Zavrinto::Game {

/// Applies a bundle as a prediction. Its idle amounts go to `activeQuarter`, and are skipped without one.
class IResourceChangesService {
public:
    virtual ~IResourceChangesService() = default;

    virtual void Handle(const ResourceChangesVO& changes, QuarterPtr activeQuarter, ResourceOriginPtr origin = {}) = 0;
    virtual void HandleWithoutLootFeedback(const ResourceChangesVO& changes, QuarterPtr activeQuarter) = 0;
};

} // namespace Zavrinto::Game
