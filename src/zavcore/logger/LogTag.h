#pragma once

#include "engine/core/EnumNames.h"

#include <string_view>
#include <vector>

namespace Zavrinto::Core {

/// Marks and describes one enumeration of log tags. Each is a constant that ZAVCORE_LOGGER_TAGS defines.
class LoggerTag {
public:
    LoggerTag(std::string_view fullName, std::vector<std::string> valueNames);
    LoggerTag(const LoggerTag&) = delete;

    /// The first enumeration declared under this dotted name, or null.
    static const LoggerTag* Find(std::string_view fullName);

    template <class Enum>
    static std::vector<std::string> NamesOf()
    {
        std::vector<std::string> names;
        for (Enum value : Engine::EnumValues<Enum>())
            names.push_back(Engine::EnumName(value));
        return names;
    }

    std::string_view FullName() const { return _fullName; }
    const std::vector<std::string>& ValueNames() const { return _valueNames; }

private:
    std::string_view _fullName;
    std::vector<std::string> _valueNames;
};

/// A value of any tag enumeration. Its name is the category, an underscore and the tag.
class LogTag {
public:
    LogTag(const LoggerTag& enumeration, int value) : _enumeration(&enumeration), _value(value) {}

    template <class Enum>
        requires requires(Enum tag) { LoggerTagOf(tag); }
    LogTag(Enum tag) : LogTag(LoggerTagOf(tag), static_cast<int>(tag))
    {}

    const std::string& Name() const { return _enumeration->ValueNames().at(_value); }
    std::string_view EnumFullName() const { return _enumeration->FullName(); }
    int Value() const { return _value; }

    bool operator==(const LogTag&) const = default;

private:
    const LoggerTag* _enumeration;
    int _value;
};

} // namespace Zavrinto::Core

/// Declares a tag enumeration, numbered from 0, at namespace scope. `fullName` is the dotted name that native code and
/// log listeners know it by. A tag is only written once it has an entry in data/ZavCore/Settings/Logger.
#define ZAVCORE_LOGGER_TAGS(Enum, fullName, ...)                                                                       \
    BOOST_DEFINE_ENUM_CLASS(Enum, __VA_ARGS__)                                                                         \
    inline const ::Zavrinto::Core::LoggerTag Enum##Description{fullName,                                               \
                                                               ::Zavrinto::Core::LoggerTag::NamesOf<Enum>()};          \
    inline const ::Zavrinto::Core::LoggerTag& LoggerTagOf(Enum)                                                        \
    {                                                                                                                  \
        return Enum##Description;                                                                                      \
    }                                                                                                                  \
    static_assert(true)
