/*
 * Computes a campaign's remaining seconds afresh from its end timestamp, and describes it by its
 * state.
 */
#include "zavcore/crm/CrmCampaign.h"

#include "zavcore/crm/CrmTime.h"

namespace Zavrinto::Core {

int CrmCampaign::RemainingActiveTimeInSeconds() const
{
    return static_cast<int>(CrmTime::GetSecondsUntilTimestamp(ActiveEndsTimestamp));
}

std::string CrmCampaign::ToString() const
{
    return "Crm Campaign; State: " + Engine::EnumName(State);
}

} // namespace Zavrinto::Core
