#pragma once

#include <cstdint>
#include <string>

namespace Zavrinto::Game {

struct ResourceVO;

/// Tells LocaNumber the theme's colour for what the player cannot afford. Optional; bound in the main scene.
class INumberColorProvider {
public:
    virtual ~INumberColorProvider() = default;
    /// Such as "#FF6161FF"; empty while it is not known.
    virtual std::string NotEnoughColorHex() const = 0;
};

/// Amounts as the current language writes them.
struct LocaNumber {
    /// "1,234".
    static std::string GetFormattedNumber(std::int64_t number);
    /// "+1,234".
    static std::string GetFormattedAddNumber(std::int64_t number);
    /// A cost, which is negative, as "100" or with the inventory as "40/100"; coloured when the inventory falls short.
    static std::string GetFormattedResourceNumber(const ResourceVO& cost, const ResourceVO& inventory,
                                                  bool showInventory);
};

} // namespace Zavrinto::Game
