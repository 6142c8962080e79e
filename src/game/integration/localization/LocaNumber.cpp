/*
 * Writes plain amounts, gains and costs, each through the number culture or the texts of the
 * current language. A cost is turned positive, compared with the inventory and wrapped in a rich
 * text colour tag when it is too high. That colour is held in a global that is filled on first
 * use.
 */
#include "game/integration/localization/LocaNumber.h"

#include "engine/container/Container.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/features/resources/ResourceVO.h"
#include "game/integration/localization/Loca.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

constexpr char FallbackColor[] = "#FF6161";

/// Looked up once per run.
struct NotEnoughAmountColor {
    NotEnoughAmountColor()
    {
        // An answer that is still empty at this first use is replaced by the fallback, which then
        // stays, so the provider has to know its colour before a cost is first marked.
        if (const auto* colors = SceneManager::Instance().MainScene().Context().TryResolve<INumberColorProvider>())
            Hex = colors->NotEnoughColorHex();
        if (Hex.empty())
            Hex = FallbackColor;
    }

    std::string Hex;
};

std::string MarkAsNotEnough(const std::string& amount)
{
    return "<color=" + Global<NotEnoughAmountColor>().Hex + ">" + amount + "</color>";
}

} // namespace

std::string LocaNumber::GetFormattedNumber(std::int64_t number)
{
    const FormatArg arguments[]{number};
    return FormatList("{0:n0}", arguments, Loca::Culture());
}

std::string LocaNumber::GetFormattedAddNumber(std::int64_t number)
{
    return Loca::GetText(LocaKeys::Base::Numbers::AddNumber, GetFormattedNumber(number));
}

std::string LocaNumber::GetFormattedResourceNumber(const ResourceVO& cost, const ResourceVO& inventory,
                                                   bool showInventory)
{
    // The smallest 64-bit value has no positive counterpart, so the cost is raised to -Largest
    // before it is negated. A cost of -100 gives 100.
    constexpr auto Largest = std::numeric_limits<std::int64_t>::max();
    const ResourceVO required{.Amount = -std::max(cost.Amount, -Largest)};

    std::string leading = showInventory ? inventory.ToString() : required.ToString();
    // With a cost of -100 and 40 in the inventory, 100 > 40 colours the leading "40" or "100"; the
    // total after it stays plain.
    if (required.Amount > inventory.Amount)
        leading = MarkAsNotEnough(leading);
    return showInventory ? Loca::GetText(LocaKeys::Base::Numbers::Capacity, leading, required) : leading;
}

} // namespace Zavrinto::Game
