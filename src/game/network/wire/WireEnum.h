#pragma once

#include <string>

#include <google/protobuf/generated_enum_reflection.h>

namespace Zavrinto::Game::Wire {

std::string MemberName(const google::protobuf::EnumDescriptor& type, int number);

/// The text of an enumeration value in text keys, sprite names and alerts: BUSINESS_QUARTER is "BusinessQuarter" and
/// biz_asset1 is "BizAsset1". A number without a name, perhaps from a newer server, gives its digits.
template <class Enum>
    requires google::protobuf::is_proto_enum<Enum>::value
std::string MemberName(Enum value)
{
    return MemberName(*google::protobuf::GetEnumDescriptor<Enum>(), value);
}

} // namespace Zavrinto::Game::Wire
