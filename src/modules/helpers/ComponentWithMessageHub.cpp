/*
 * Disposal and destruction both end the subscriptions through one helper, which does nothing when
 * no hub is available.
 */
#include "modules/helpers/ComponentWithMessageHub.h"

namespace Zavrinto::Modules {

void ComponentWithMessageHub::Dispose()
{
    UnsubscribeAll();
}

void ComponentWithMessageHub::UnsubscribeAll()
{
    if (Core::IMessageHubService* hub = messageHubService.TryGet())
        hub->UnsubscribeAll(this);
}

void ComponentWithMessageHub::OnDestroy()
{
    UnsubscribeAll();
}

} // namespace Zavrinto::Modules
