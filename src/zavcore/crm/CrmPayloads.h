#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Zavrinto::Core {

/// A campaign as the server sends it.
struct CrmContentPayload {
    std::string ToString() const;

    std::string id;
    std::string targetId;
    std::string type;
    bool acceptOnView = false;
    int priority = 0;
    std::string cta;
    std::vector<std::string> displayPoints;
    std::string imageLocation;
    std::string validFrom;
    std::string validTo;
};

struct CrmContentPayloadArray {
    /// Throws std::invalid_argument for anything but an array of campaigns.
    static CrmContentPayloadArray FromJson(std::string_view text);
    std::string ToString() const;

    std::vector<CrmContentPayload> items;
};

/// The body of every report.
struct AcceptRejectShownPayload {
    std::string ToJson() const;

    std::string displayPoint;
    std::string targetId;
};

} // namespace Zavrinto::Core
