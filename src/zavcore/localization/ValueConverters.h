#pragma once

#include <string>
#include <string_view>

namespace Zavrinto::Core {

/// Decides what is shown for a text that was looked up. `value` is empty when there is none.
class IValueConverter {
public:
    virtual ~IValueConverter() = default;
    virtual std::string ConvertValue(std::string_view key, std::string_view value, int pluralCount) const = 0;
};

/// Shows the key in place of a missing text.
class DefaultValueConverter final : public IValueConverter {
public:
    std::string ConvertValue(std::string_view key, std::string_view value, int pluralCount) const override;
};

/// Marks missing texts, and follows the settings' debug switches.
class DebugValueConverter final : public IValueConverter {
public:
    static constexpr char NoDevLocaText[] = "Could not load devloca. Please start manually.";

    /// "key | missing" for an empty value, and "value | key" on request.
    static std::string Annotate(std::string_view key, std::string_view value, bool withKey);

    std::string ConvertValue(std::string_view key, std::string_view value, int pluralCount) const override;
};

} // namespace Zavrinto::Core
