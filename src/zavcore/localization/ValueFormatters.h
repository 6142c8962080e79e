#pragma once

#include "engine/core/Format.h"

namespace Zavrinto::Core {

/// Fills a translated text's format items.
class IValueFormatter {
public:
    virtual ~IValueFormatter() = default;
    virtual std::string FormatValue(std::string_view translatedString,
                                    std::span<const Engine::FormatArg> parameters) const = 0;
};

/// Formats in the current culture. A text that cannot be formatted comes back as it is, after a warning.
class DefaultValueFormatter final : public IValueFormatter {
public:
    std::string FormatValue(std::string_view translatedString,
                            std::span<const Engine::FormatArg> parameters) const override;
};

} // namespace Zavrinto::Core
