#pragma once

#include "engine/core/Strings.h"
#include "zavcore/json/Json.h"

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <vector>

/// Plain records as JSON: one object with a member per field, named and ordered as BOOST_DESCRIBE_STRUCT lists them.
/// A field is a text, flag, number, enumeration (as its number), RawText, record, or a vector or optional of these.
/// Include this from source files only.
namespace Zavrinto::Core::Json {
namespace Detail {

template <class T, template <class...> class Template>
constexpr bool Is = false;
template <template <class...> class Template, class... Arguments>
constexpr bool Is<Template<Arguments...>, Template> = true;

template <class Record, class Visitor>
void ForEachField(Record& record, [[maybe_unused]] Visitor visit)
{
    using Fields = boost::describe::describe_members<std::remove_const_t<Record>, boost::describe::mod_public>;
    boost::mp11::mp_for_each<Fields>([&](auto field) { visit(field.name, record.*field.pointer); });
}

inline void Expect(bool holds, std::string_view name, std::string_view kind)
{
    if (!holds)
        throw std::invalid_argument("The JSON value '" + std::string(name) + "' is not " + std::string(kind) + ".");
}

} // namespace Detail

template <class T>
Node ToNode(const T& value)
{
    if constexpr (std::is_same_v<T, RawText>) {
        return value.Text.empty() ? Node() : Parse(value.Text);
    } else if constexpr (Detail::Is<T, std::optional>) {
        return value ? ToNode(*value) : Node();
    } else if constexpr (Detail::Is<T, std::vector>) {
        Node array = Node::array();
        for (const auto& element : value)
            array.push_back(ToNode(element));
        return array;
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
        Node object = Node::object();
        Detail::ForEachField(value, [&](const char* name, const auto& field) { object[name] = ToNode(field); });
        return object;
    } else {
        return Node(value);
    }
}

/// A null node leaves `value` as it is, and so does a missing member its field. A number may come as a string of
/// digits. Throws std::invalid_argument, naming `name`, where the node holds something that `value` cannot.
template <class T>
void FromNode(const Node& node, T& value, std::string_view name = "document")
{
    if (node.is_null())
        return;
    if constexpr (std::is_same_v<T, RawText>) {
        value.Text = ToText(node);
    } else if constexpr (std::is_same_v<T, std::string>) {
        Detail::Expect(node.is_primitive(), name, "a text");
        value = ValueText(node);
    } else if constexpr (std::is_same_v<T, bool>) {
        Detail::Expect(node.is_boolean(), name, "true or false");
        value = node.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        FromNode(node, number, name);
        value = static_cast<T>(number);
    } else if constexpr (std::is_arithmetic_v<T>) {
        const auto number = Engine::Strings::ParseNumber<T>(ValueText(node));
        Detail::Expect(number.has_value(), name, "a number that fits");
        value = *number;
    } else if constexpr (Detail::Is<T, std::optional>) {
        FromNode(node, value.emplace(), name);
    } else if constexpr (Detail::Is<T, std::vector>) {
        Detail::Expect(node.is_array(), name, "an array");
        value.clear();
        for (const Node& element : node)
            FromNode(element, value.emplace_back(), name);
    } else {
        Detail::Expect(node.is_object(), name, "an object");
        Detail::ForEachField(value, [&](const char* key, auto& field) { FromNode(Member(node, key), field, key); });
    }
}

template <class Record>
std::string Serialize(const Record& record)
{
    return ToText(ToNode(record));
}

/// Throws std::invalid_argument for text that is not such a record. Unknown members are ignored.
template <class Record>
Record Deserialize(std::string_view text)
{
    const Node document = Parse(text);
    Detail::Expect(!document.is_null(), "document", "a record");
    Record record{};
    FromNode(document, record);
    return record;
}

} // namespace Zavrinto::Core::Json
