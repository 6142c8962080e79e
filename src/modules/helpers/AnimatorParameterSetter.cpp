/*
 * Applies the assignments in list order, so a later one for the same parameter wins; entries
 * without a parameter are skipped.
 */
#include "modules/helpers/AnimatorParameterSetter.h"

namespace Zavrinto::Modules {

void AnimatorParameterSetter::Apply(Engine::Animator& animator, const std::vector<ParameterAssignment>& assignments)
{
    for (const ParameterAssignment& assignment : assignments) {
        if (assignment.Parameter)
            assignment.Parameter->SetValue(animator, assignment.BoolValue, assignment.IntValue, assignment.FloatValue);
    }
}

} // namespace Zavrinto::Modules
