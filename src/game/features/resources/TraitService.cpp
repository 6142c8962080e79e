/*
 * Passes each changed resource on to the handlers registered for the classes of its definition's
 * traits. Initialize must run first, since it subscribes to the message and groups the handlers by
 * trait type.
 */
#include "game/features/resources/TraitService.h"

#include "game/design/definitions/ResourceDefinition.h"

namespace Zavrinto::Game {

void TraitService::Initialize()
{
    _messageHubService.Subscribe(this, &TraitService::OnResourceUpdated);
    // Several handlers may share a trait type; each of them is called.
    for (ITraitHandler* handler : _traitHandlers.Get())
        _traitHandlerDictionary[handler->TraitType()].push_back(handler);
}

void TraitService::OnResourceUpdated(const ResourceMessages::ResourceUpdatedMessage& message)
{
    for (const ResourceVO& resource : message.ChangedResources) {
        // A push may name a resource that the design data doesn't know.
        if (!resource.ResourceDefinition)
            continue;
        for (const ITrait* trait : resource.ResourceDefinition->Traits) {
            // typeid gives the trait's dynamic class, so a handler for a base class is not called.
            // Looking up a class without handlers adds an empty list, and the loop does nothing.
            for (ITraitHandler* handler : _traitHandlerDictionary[typeid(*trait)])
                handler->AmountChanged(*trait, resource);
        }
    }
}

} // namespace Zavrinto::Game
