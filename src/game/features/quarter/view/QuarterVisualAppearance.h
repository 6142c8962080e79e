#pragma once

#include "engine/core/Handle.h"
#include "engine/core/OrderedMap.h"
#include "game/features/FeaturesFwd.h"
#include "game/world/ViewDesaturation.h"
#include <string>

namespace Zavrinto::Game {

class QuarterView;

/// Greys out every quarter but the selected one, and brings their colour back.
class QuarterVisualAppearance final : public ViewDesaturation {
public:
    using QuarterViews = Engine::OrderedMap<std::string, Engine::Handle<QuarterView>>;

    void SetQuarterDesaturation(bool shouldBeDesaturated, bool instant, const QuarterVO* quarterToBeSelected,
                                QuarterViews quarterViews);

private:
    void OnFinishSaturation() override;

    QuarterViews _quarterViews;
};

} // namespace Zavrinto::Game
