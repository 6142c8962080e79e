/*
 * Maps each link value to a scene object and switches it on or off. The state behaviour runs its
 * enter or exit list through the RigLinks component of the animator's object.
 */
#include "modules/helpers/RigLinks.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"

namespace Zavrinto::Modules {

using namespace Engine;

SceneObject* RigLinks::Get(RigLink link) const
{
    switch (link) {
    case RigLink::LeftArm: return leftArm;
    case RigLink::RightArm: return rightArm;
    case RigLink::AttachPoint: return attachPoint;
    }
    // Reached only by a number cast to the enum that names none of its values.
    throw std::invalid_argument("Unhandled link type: " + std::to_string(static_cast<int>(link)));
}

void RigLinks::SetEnabled(RigLink link, bool enabled)
{
    // A link that is not set is skipped.
    if (SceneObject* object = Get(link))
        object->SetActive(enabled);
}

void RigLinkEnablerStateBehaviour::Apply(const Animator& animator, const std::vector<LinkState>& states)
{
    auto* links = animator.Object().GetComponent<RigLinks>();
    if (!links) {
        Log::Warning(animator.Object().Name() + "'s controller wants a Riglink but it's not having such a component!");
        return;
    }
    // Applied in list order, so the later of two entries for one link wins.
    for (const LinkState& state : states)
        links->SetEnabled(state.Link, state.Enabled);
}

} // namespace Zavrinto::Modules
