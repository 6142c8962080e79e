/*
 * Pairs a parameter's name with its type and a hash computed once, so that setting it passes the
 * hash instead of the name. SetValue picks the animator call by type, while Trigger accepts one
 * type only.
 */
#include "modules/helpers/AnimatorParameterName.h"

#include "engine/animation/Animator.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"

namespace Zavrinto::Modules {

using namespace Engine;

AnimatorParameterName::AnimatorParameterName(std::string name, ParameterType type)
    : _name(std::move(name)), _type(type), _hash(Animator::StringToHash(_name))
{}

void AnimatorParameterName::Trigger(Animator& animator) const
{
    if (_type != ParameterType::Trigger)
        throw InvalidOperationException(Format("Parameter {0} is not a trigger but a {1}", _name, EnumName(_type)));
    animator.SetTrigger(_hash);
}

void AnimatorParameterName::ResetTrigger(Animator& animator) const
{
    // Unlike Trigger, this does not check the type.
    animator.ResetTrigger(_hash);
}

void AnimatorParameterName::SetValue(Animator& animator, bool boolValue, int intValue, float floatValue) const
{
    switch (_type) {
    case ParameterType::Trigger: return animator.SetTrigger(_hash);
    case ParameterType::Bool: return animator.SetBool(_hash, boolValue);
    case ParameterType::Integer: return animator.SetInteger(_hash, intValue);
    case ParameterType::Float: return animator.SetFloat(_hash, floatValue);
    }
}

} // namespace Zavrinto::Modules
