/*
 * Writes the support request as JSON and reads the answer back, treating an empty address as a
 * missing link.
 */
#include "zavcore/support/SupportLinks.h"

#include "zavcore/json/JsonRecord.h"

namespace Zavrinto::Core {

BOOST_DESCRIBE_STRUCT(SupportUrlRequestModel, (), (clientVersion, locale, operatingSystemName))
BOOST_DESCRIBE_STRUCT(SupportUrlResponseModel, (), (error, link, privacy_management))

std::string SupportUrlRequestModel::ToJson() const
{
    return Json::Serialize(*this);
}

SupportUrlResponseModel SupportUrlResponseModel::FromJson(std::string_view text)
{
    try {
        return Json::Deserialize<SupportUrlResponseModel>(text);
    } catch (const std::invalid_argument& exception) {
        // An unreadable body becomes an ordinary answer with both links empty, so GetLink yields
        // nothing and the caller takes its failure path without a handler of its own.
        return {.error = exception.what()};
    }
}

std::optional<std::string> SupportUrlResponseModel::GetLink(SupportLinks supportLink) const
{
    if (supportLink == SupportLinks::support_link && !link.empty())
        return link;
    if (supportLink == SupportLinks::data_privacy_management_link && !privacy_management.empty())
        return privacy_management;
    return std::nullopt;
}

} // namespace Zavrinto::Core
