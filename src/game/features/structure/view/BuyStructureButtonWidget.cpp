/*
 * Links a buy button to the build action, which decides whether it can be pressed, and to the
 * caller's callback.
 */
#include "game/features/structure/view/BuyStructureButtonWidget.h"

#include "game/features/actions/ActionLocator.h"
#include "game/features/structure/BuildStructureAction.h"
#include "game/ui/widgets/DefaultButton.h"
#include "game/ui/widgets/ResourceItemView.h"

namespace Zavrinto::Game {

using namespace Engine;

void BuyStructureButtonWidget::SetData(const ResourceVO& cost, const BuildStructureActionParams& actionParams,
                                       bool showTooltip, Callback<> buyCallback)
{
    _buyCallback = std::move(buyCallback);
    // Checked only here, so SetData must run again when resources or requirements change.
    buyButton->SetInteractable(_actionLocator->BuildStructureAction->CanExecute(actionParams), true);
    buyButtonResourceItemView->SetData(cost, showTooltip);
}

void BuyStructureButtonWidget::OnEnable()
{
    // Reads the callback at the click, so SetData may replace it after this.
    buyButton->OnClick.Add(this, [this] { _buyCallback(); });
}

void BuyStructureButtonWidget::OnDisable()
{
    if (buyButton)
        buyButton->OnClick.Clear();
}

} // namespace Zavrinto::Game
