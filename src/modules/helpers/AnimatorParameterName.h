#pragma once

#include <boost/describe/enum.hpp>
#include <string>

namespace Engine {
class Animator;
}

namespace Zavrinto::Modules {

/// One parameter of an animator, as a piece of content names it.
class AnimatorParameterName {
public:
    enum class ParameterType { Trigger = 0, Bool = 1, Integer = 2, Float = 3 };
    BOOST_DESCRIBE_NESTED_ENUM(ParameterType, Trigger, Bool, Integer, Float)

    AnimatorParameterName(std::string name, ParameterType type);

    const std::string& Name() const { return _name; }
    ParameterType Type() const { return _type; }
    int AnimatorHashCode() const { return _hash; }

    /// Throws unless it is a trigger.
    void Trigger(Engine::Animator& animator) const;
    void ResetTrigger(Engine::Animator& animator) const;
    /// Uses the value that fits its type; a trigger is set.
    void SetValue(Engine::Animator& animator, bool boolValue, int intValue, float floatValue) const;

private:
    std::string _name;
    ParameterType _type;
    int _hash;
};

} // namespace Zavrinto::Modules
