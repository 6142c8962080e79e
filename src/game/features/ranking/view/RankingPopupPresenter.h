#pragma once

#include "engine/scene/Template.h"
#include "game/features/ranking/RankingUiData.h"
#include "game/features/ranking/RankingVO.h"
#include "game/integration/ui/UiPresenterKestro.h"

namespace Zavrinto::Core {
class UiPool;
}

namespace Zavrinto::Game {

class IRankingService;

/// One ranking: the top five places, and the unbroken run of places that ends with the last one received, which the
/// server centres on the player.
class RankingPopupPresenter final : public UiPresenterKestro<RankingUiData> {
public:
    static constexpr std::int64_t TopPlaces = 5;
    static constexpr std::size_t MaxNearbyRows = 11;

    /// A RankingListEntry.
    Engine::Template rankingEntryTemplate;
    Engine::Handle<Engine::SceneObject> top5ContentRoot;
    Engine::Handle<Engine::SceneObject> nearbyRanksContentRoot;

    /// The two blocks of a ranking, each in ascending places.
    struct Blocks {
        std::vector<RankingEntryVO> Top;
        std::vector<RankingEntryVO> Nearby;
    };
    static Blocks Split(std::vector<RankingEntryVO> entries);

private:
    void OnOpening() override;
    void OnSetInitialData() override;
    void OnClosed() override;

    void OnRankingReceived(const RankingMessages::RankingReceivedMessage& message);
    void ReturnRows();

    Engine::Inject<Core::UiPool> _uiPool;
    Engine::Inject<IRankingService> _rankingService;
};

} // namespace Zavrinto::Game
