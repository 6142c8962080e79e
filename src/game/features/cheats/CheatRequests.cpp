/*
 * Builds the wire form of a cheat call: CheatService sends what Call returns together with the
 * time stamp from DeviceTimeSyncData.
 */
#include "game/features/cheats/CheatRequests.h"

#include "engine/time/Time.h"
#include "game/network/wire/DtoConverterHelper.h"
#include "game/network/wire/RequestMapping.h"
#include "schema/modules/cheat.pb.h"
#include "schema/synchronization.pb.h"

namespace Zavrinto::Game {

std::shared_ptr<const NetworkAction> CheatRequests::Call(const std::string& cheat, const CheatParameters& parameters)
{
    CheatDTO request;
    request.set_type(cheat);
    // With no parameters the loop adds nothing, and the request carries only the cheat's name.
    for (const auto& [key, value] : parameters) {
        CheatParamDTO& parameter = *request.add_parameters();
        parameter.set_key(key);
        parameter.set_value(value);
    }
    return RequestMapping::DevCheat(request);
}

SyncData CheatRequests::DeviceTimeSyncData()
{
    SyncData syncData;
    *syncData.mutable_time_stamp() = DtoConverterHelper::ToTimestamp(Engine::Time::UtcNow());
    return syncData;
}

} // namespace Zavrinto::Game
