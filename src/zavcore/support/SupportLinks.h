#pragma once

#include <boost/describe/enum.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Zavrinto::Core {

enum class SupportLinks { support_link = 0, data_privacy_management_link = 1 };
BOOST_DESCRIBE_ENUM(SupportLinks, support_link, data_privacy_management_link)

/// Asks the game server for the player's support pages.
struct SupportUrlRequestModel {
    std::string clientVersion;
    std::string locale;
    std::string operatingSystemName;

    std::string ToJson() const;
};

/// The addresses of the player's support pages.
struct SupportUrlResponseModel {
    /// An unreadable answer has no links, and says why in `error`.
    static SupportUrlResponseModel FromJson(std::string_view text);

    /// Nothing when the answer lacks it.
    std::optional<std::string> GetLink(SupportLinks supportLink) const;

    std::string error;
    std::string link;
    std::string privacy_management;
};

} // namespace Zavrinto::Core
