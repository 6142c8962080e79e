#pragma once

#include "engine/core/Format.h"
#include "zavcore/localization/LocaKeys.h"

namespace Zavrinto::Game {

namespace LocaKeys = Core::LocaKeys;

/// The game's texts in the current language. A key without a text comes back as it is.
///
///     Loca::GetText(LocaKeys::Base::ManagerPopup::CollectionCount, owned, total);
struct Loca {
    /// Not formatted: braces stay.
    static std::string GetText(std::string_view key);
    /// The count picks the form by position: up to 1 the first, 2 the second, and so on to the last.
    static std::string GetPluralText(std::string_view key, int pluralCount);
    static std::string GetFormattedText(std::string_view key, std::span<const Engine::FormatArg> parameters,
                                        int pluralCount = 0);

    template <class First, class... Rest>
    static std::string GetText(std::string_view key, const First& first, const Rest&... rest)
    {
        return GetPluralText(key, 0, first, rest...);
    }

    template <class First, class... Rest>
    static std::string GetPluralText(std::string_view key, int pluralCount, const First& first, const Rest&... rest)
    {
        const Engine::FormatArg parameters[]{Engine::FormatArg(first), Engine::FormatArg(rest)...};
        return GetFormattedText(key, parameters, pluralCount);
    }

    /// In the current language, or in the development texts.
    static bool HasKey(std::string_view key);
    /// How the current language writes numbers, for Engine::FormatValue.
    static Engine::NumberCulture Culture();
};

} // namespace Zavrinto::Game
