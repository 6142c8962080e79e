/*
 * Converts sign-in failures to and from the JSON that the native side and the Android wrapper
 * send.
 */
#include "zavcore/single_sign_on/SingleSignOnTypes.h"

#include "zavcore/json/JsonRecord.h"

namespace Zavrinto::Core {

// Both records are described, because the second holds the first as its Error.
BOOST_DESCRIBE_STRUCT(SingleSignOnError, (), (ErrorCode, NativeErrorCode, Message))
BOOST_DESCRIBE_STRUCT(SingleSignOnErrorNative, (), (Provider, Error))

SingleSignOnErrorNative SingleSignOnErrorNative::FromJson(std::string_view text)
{
    return Json::Deserialize<SingleSignOnErrorNative>(text);
}

std::string SingleSignOnErrorNative::ToJson() const
{
    return Json::Serialize(*this);
}

} // namespace Zavrinto::Core
