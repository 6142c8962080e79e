/*
 * Asks for a ranking when the popup gets its data, and fills two lists once a matching message
 * arrives: the top places, and a run of neighbouring ranks from the lower end. Rows are borrowed
 * from a pool, so they go back before each refill and on closing.
 */
#include "game/features/ranking/view/RankingPopupPresenter.h"

#include "engine/scene/SceneObject.h"
#include "game/features/ranking/IRankingService.h"
#include "game/features/ranking/view/RankingListEntry.h"
#include "zavcore/ui/UiPool.h"

#include <algorithm>

namespace Zavrinto::Game {

RankingPopupPresenter::Blocks RankingPopupPresenter::Split(std::vector<RankingEntryVO> entries)
{
    // The backward walk below needs ascending ranks; equal ranks keep the order they came in.
    std::ranges::stable_sort(entries, {}, &RankingEntryVO::Rank);
    Blocks blocks;
    for (const RankingEntryVO& entry : entries) {
        if (entry.Rank <= TopPlaces)
            blocks.Top.push_back(entry);
    }
    // Starts at the last rank and stops at the first gap: 1, 2, 41, 42 gives 42 and 41, if
    // MaxNearbyRows allows two. Without a gap, an entry can appear in both blocks.
    for (auto entry = entries.rbegin(); entry != entries.rend() && blocks.Nearby.size() < MaxNearbyRows; ++entry) {
        if (!blocks.Nearby.empty() && entry->Rank != blocks.Nearby.back().Rank - 1)
            break;
        blocks.Nearby.push_back(*entry);
    }
    std::ranges::reverse(blocks.Nearby);
    return blocks;
}

void RankingPopupPresenter::OnOpening()
{
    UiPresenterKestro::OnOpening();
    Subscribe(this, &RankingPopupPresenter::OnRankingReceived);
}

void RankingPopupPresenter::OnSetInitialData()
{
    // Clears the old rows first, so they do not stay visible while the answer is awaited.
    ReturnRows();
    _rankingService->SendRankingPlayerAroundRequest(UiData().RankingName, UiData().ScheduleName, UiData().StartTime);
}

void RankingPopupPresenter::OnClosed()
{
    ReturnRows();
    UiPresenterKestro::OnClosed();
}

void RankingPopupPresenter::OnRankingReceived(const RankingMessages::RankingReceivedMessage& message)
{
    const RankingVO& ranking = message.RankingVO;
    // The hub's message may be about another ranking than the one this popup shows.
    if (ranking.RankingName != UiData().RankingName || ranking.ScheduleName != UiData().ScheduleName)
        return;

    ReturnRows();
    const Blocks blocks = Split(ranking.Entries);
    const auto show = [&](const std::vector<RankingEntryVO>& block, Engine::SceneObject& root) {
        for (const RankingEntryVO& entry : block)
            _uiPool->Get<RankingListEntry>(rankingEntryTemplate, root)
                .Init(entry, entry.EntityId == ranking.RequestedEntityId);
    };
    show(blocks.Top, *top5ContentRoot);
    show(blocks.Nearby, *nearbyRanksContentRoot);
}

void RankingPopupPresenter::ReturnRows()
{
    _uiPool->ReturnAllPooledChildren(top5ContentRoot.Get());
    _uiPool->ReturnAllPooledChildren(nearbyRanksContentRoot.Get());
}

} // namespace Zavrinto::Game
