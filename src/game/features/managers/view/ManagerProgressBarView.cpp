/*
 * Drives a progress bar from a manager's level and card count. SetCardProgress finds the cards
 * that the player has and those that the level costs, and passes both to SetProgress. SetProgress
 * scales the bar from 0 to the needed count, SetSmoothProgress from 0 to 1.
 */
#include "game/features/managers/view/ManagerProgressBarView.h"

#include "engine/math/Numbers.h"
#include "game/design/definitions/ManagerDefinition.h"
#include "game/features/managers/IManagerDataProvider.h"
#include "game/features/resources/IResourceDataProvider.h"
#include "game/integration/localization/Loca.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/shell/DPL.h"
#include "game/ui/widgets/UpgradeProgressBar.h"
#include "schema/gamedesign-enums.pb.h"
#include "zavcore/logger/CoreLogger.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

int Magnitude(int amount)
{
    // Negating the lowest int would overflow, so the sign is dropped as a double. The cast then
    // limits a result that is one too large to the highest int.
    return SaturatingCast<int>(std::abs(double(amount)));
}

} // namespace

void ManagerProgressBarView::SetIsUpgradeable(bool isUpgradeable)
{
    progressBar->SetIsUpgradable(isUpgradeable);
}

void ManagerProgressBarView::SetManagerLevel(int level)
{
    progressBar->SetUpgradableText(std::to_string(level));
}

void ManagerProgressBarView::SetMaxLevel()
{
    progressBar->SetMinMax(0, 1);
    progressBar->SetProgress(1);
    progressBar->SetText(Loca::GetText(LocaKeys::Base::ManagerPopup::MaxLevelReachedShort));
}

void ManagerProgressBarView::SetProgress(int current, int needed)
{
    needed = Magnitude(needed);
    if (needed < 1)
        progressBar->SetText(std::to_string(current));
    else
        progressBar->SetText(current, needed);
    progressBar->SetMinMax(0, float(needed));
    // Only the bar is capped, not the text: 14 cards against a cost of -10 read as 14 and 10, with
    // the bar at 10.
    progressBar->SetProgress(std::min(needed, current));
}

void ManagerProgressBarView::SetSmoothProgress(float current, int needed)
{
    needed = Magnitude(needed);
    progressBar->SetText(RoundToInt(current), needed);
    progressBar->SetMinMax(0, 1);
    // Having 5 of 20 gives 0.25. With nothing needed the bar is full, which also avoids a division
    // by zero.
    progressBar->SetProgress(needed < 1 ? 1.0f : current / float(needed));
}

void ManagerProgressBarView::SetCardProgress(const ManagerDefinition& manager, const ManagerLevelDefinition& nextLevel)
{
    const ResourceDefinition* cards = DPL::ManagerDataProvider().GetManagerResource(manager, CARD);
    // Empty both when the manager has no card resource and when the level's costs don't include
    // it.
    const std::optional<ResourceVO> cost = cards ? nextLevel.Costs.GetResource(*cards) : std::nullopt;
    if (!cost) {
        Core::CoreLogger::Error(LoggerGame::Game_Error, "Manager did not have cards in upgrade cost. Dummy Data?");
        return;
    }
    SetProgress(SaturatingCast<int>(DPL::ResourceDataProvider().GetResource(*cards).Amount),
                SaturatingCast<int>(cost->Amount));
}

} // namespace Zavrinto::Game
