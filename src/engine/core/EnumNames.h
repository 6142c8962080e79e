/*
 * Turns described enumerations into text and back, and lists their members, by walking
 * Boost.Describe's compile-time list.
 */
#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// An enumeration that BOOST_DESCRIBE_ENUM has listed.
template <class E>
concept DescribedEnum = boost::describe::has_describe_enumerators<E>::value;

/// The member's name, or its number where it has none.
template <DescribedEnum E>
std::string EnumName(E value)
{
    const char* name = nullptr;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto member) {
        // The walk cannot stop early, so the first match is kept: with A = 1 and B = 1 listed in
        // that order, the value 1 gives "A".
        if (!name && member.value == value)
            name = member.name;
    });
    return name ? std::string(name) : std::to_string(static_cast<long long>(value));
}

template <DescribedEnum E>
std::optional<E> ParseEnum(std::string_view name)
{
    std::optional<E> result;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto member) {
        // The match is exact and case-sensitive. A number that EnumName wrote for an unlisted
        // value gives an empty result here.
        if (name == member.name)
            result = member.value;
    });
    return result;
}

// In the order listed; members that share a value each add an entry.
template <DescribedEnum E>
std::vector<E> EnumValues()
{
    std::vector<E> values;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>(
        [&](auto member) { values.push_back(member.value); });
    return values;
}

} // namespace Engine
