#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

/// JSON documents that come from outside. For plain records see JsonRecord.h.
namespace Zavrinto::Core::Json {

/// Keeps members in document order.
using Node = nlohmann::ordered_json;

/// A record's field that holds anything at all, as compact JSON; empty for nothing.
struct RawText {
    std::string Text;
};

/// Throws std::invalid_argument for text that is not JSON, or is nested absurdly deep. The message never quotes the
/// text, which may hold a login.
Node Parse(std::string_view text);
/// Compact. Bytes that are not UTF-8 become replacement characters.
std::string ToText(const Node& node);

/// A null node when `record` has no such member or is no object.
const Node& Member(const Node& record, std::string_view name);
/// A string's content, nothing for null, and the compact text of anything else.
std::string ValueText(const Node& node);

} // namespace Zavrinto::Core::Json
