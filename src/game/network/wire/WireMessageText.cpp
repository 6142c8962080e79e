// The runtime's JSON printer insists on unpacking every Any and fails where it cannot, which is just when the log
// needs the text. So messages are walked here, and only the leaves that have a standard text go to the runtime.

#include "game/network/wire/WireMessage.h"

#include <cmath>
#include <optional>
#include <vector>

#include <fmt/format.h>
#include <google/protobuf/reflection.h>
#include <google/protobuf/util/json_util.h>
#include <google/protobuf/wrappers.pb.h>
#include <nlohmann/json.hpp>

namespace Zavrinto::Game::Wire {
namespace {

using Field = google::protobuf::FieldDescriptor;
using Json = nlohmann::ordered_json;

// Declared ahead because the walk is recursive: a message goes through its fields, a field through
// its values, and a value that is itself a message comes back here.
Json MessageToJson(const Message& message);

/// Nothing for a value that has no standard text, such as a date beyond the year 9999.
std::optional<Json> StandardJson(const Message& message)
{
    std::string text;
    if (!google::protobuf::util::MessageToJsonString(message, &text).ok())
        return std::nullopt;
    // The false turns exceptions off, so text that can't be parsed gives a discarded value, which
    // the next check turns into nothing.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded())
        return std::nullopt;
    return json;
}

// The standard text of a BytesValue is a bare base64 string, so the wrapper serves as the encoder:
// the bytes 01 02 show as "AQI=". The packed message itself is never parsed. If the encoding
// fails, "@value" is null.
Json AnyToJson(const google::protobuf::Any& any)
{
    google::protobuf::BytesValue bytes;
    bytes.set_value(any.value());
    return {{"@type", any.type_url()}, {"@value", StandardJson(bytes).value_or(Json())}};
}

// JSON has no number for NaN or the infinities, so they become strings first. Their text would
// make the parse below throw.
template <class Real>
Json RealToJson(Real value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // Through its shortest text, or the float 0.1 would show as 0.10000000149011612.
    return Json::parse(fmt::format("{}", value));
}

// A number that the schema doesn't name is printed as it is, so the log still shows what arrived.
Json EnumToJson(const Field& field, int number)
{
    const auto* value = field.enum_type()->FindValueByNumber(number);
    return value ? Json(value->name()) : Json(number);
}

/// The value of a singular field, or one element of a repeated field.
Json ValueToJson(const Message& message, const Field& field, int index = 0)
{
    using Reflection = google::protobuf::Reflection;
    const Reflection& reflection = *message.GetReflection();
    // Reflection has separate getters for singular and repeated fields, and using the wrong kind
    // is a fatal error. Each case passes both, and this picks the one that fits the field. The
    // index counts only for a repeated field.
    const auto read = [&](auto single, auto element) {
        return field.is_repeated() ? (reflection.*element)(message, &field, index)
                                   : (reflection.*single)(message, &field);
    };

    switch (field.cpp_type()) {
    case Field::CPPTYPE_BOOL: return read(&Reflection::GetBool, &Reflection::GetRepeatedBool);
    case Field::CPPTYPE_INT32: return read(&Reflection::GetInt32, &Reflection::GetRepeatedInt32);
    case Field::CPPTYPE_UINT32: return read(&Reflection::GetUInt32, &Reflection::GetRepeatedUInt32);
    // 64-bit integers are written as strings, because a reader that keeps numbers as doubles would
    // turn 9007199254740993 into 9007199254740992.
    case Field::CPPTYPE_INT64: return std::to_string(read(&Reflection::GetInt64, &Reflection::GetRepeatedInt64));
    case Field::CPPTYPE_UINT64: return std::to_string(read(&Reflection::GetUInt64, &Reflection::GetRepeatedUInt64));
    case Field::CPPTYPE_FLOAT: return RealToJson(read(&Reflection::GetFloat, &Reflection::GetRepeatedFloat));
    case Field::CPPTYPE_DOUBLE: return RealToJson(read(&Reflection::GetDouble, &Reflection::GetRepeatedDouble));
    // Covers bytes fields as well as strings, so the text may hold invalid UTF-8 until ToString
    // writes it out.
    case Field::CPPTYPE_STRING: return read(&Reflection::GetString, &Reflection::GetRepeatedString);
    case Field::CPPTYPE_ENUM:
        // GetEnumValue returns the plain number, which also works for a value that the schema
        // doesn't name.
        return EnumToJson(field, read(&Reflection::GetEnumValue, &Reflection::GetRepeatedEnumValue));
    case Field::CPPTYPE_MESSAGE:
        return MessageToJson(field.is_repeated() ? reflection.GetRepeatedMessage(message, &field, index)
                                                 : reflection.GetMessage(message, &field));
    }
    return {};
}

// Reflection shows a map as a repeated field of entry messages, each with a key and a value. Their
// order isn't fixed, so equal maps may print differently.
Json MapToJson(const Message& message, const Field& field)
{
    const MessageType& entryType = *field.message_type();
    Json map = Json::object();
    for (const Message& entry : message.GetReflection()->GetRepeatedFieldRef<Message>(message, &field)) {
        const Json key = ValueToJson(entry, *entryType.map_key());
        // A JSON key must be a string. A string key is used directly, since dump would put quotes
        // around it, while the number 5 becomes "5" and true becomes "true".
        map[key.is_string() ? key.get<std::string>() : key.dump()] = ValueToJson(entry, *entryType.map_value());
    }
    return map;
}

Json FieldToJson(const Message& message, const Field& field)
{
    // A map field also counts as repeated, so this test has to come first.
    if (field.is_map())
        return MapToJson(message, field);
    if (!field.is_repeated())
        return ValueToJson(message, field);

    Json list = Json::array();
    const int count = message.GetReflection()->FieldSize(message, &field);
    for (int index = 0; index < count; ++index)
        list.push_back(ValueToJson(message, field, index));
    return list;
}

Json MessageToJson(const Message& message)
{
    // Any is a well-known type too, so it must be caught before the next check hands it to the
    // runtime's printer.
    if (const auto* any = As<google::protobuf::Any>(&message))
        return AnyToJson(*any);
    if (message.GetDescriptor()->well_known_type() != MessageType::WELLKNOWNTYPE_UNSPECIFIED) {
        // Without a standard text, the message is printed by its fields: a timestamp at the start
        // of the year 10000 shows as {"seconds":"253402300800"}.
        if (auto standard = StandardJson(message))
            return *standard;
    }

    // ListFields gives only the fields that are set, in the order of their numbers, and the
    // ordered JSON type keeps that order. Unknown fields don't appear.
    std::vector<const Field*> fields;
    message.GetReflection()->ListFields(message, &fields);
    Json object = Json::object();
    for (const Field* field : fields)
        object[field->json_name()] = FieldToJson(message, *field);
    return object;
}

} // namespace

// The -1 keeps the text on one line, and the false leaves characters beyond ASCII unescaped. With
// replace, invalid UTF-8 becomes the replacement character, where the default would throw in the
// middle of logging.
std::string ToString(const Message& message)
{
    return MessageToJson(message).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace Zavrinto::Game::Wire
