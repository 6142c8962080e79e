#pragma once

#include "zavcore/localization/ValueConverters.h"

namespace Zavrinto::Game {

/// Like Core::DebugValueConverter, but also points out a plural form that the development texts lack.
class DevLocaValueConverter final : public Core::IValueConverter {
public:
    std::string ConvertValue(std::string_view key, std::string_view value, int pluralCount) const override;
};

} // namespace Zavrinto::Game
