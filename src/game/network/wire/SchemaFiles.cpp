/*
 * Collects the descriptors of the schema files in one static list, which SchemaFiles hands out as
 * a span. Each row names one message type, and FileOf goes from that message's descriptor to the
 * file that declares it. A new schema file needs both its header among the includes and a row in
 * the list, and nothing here notices when the row is forgotten.
 */
#include "game/network/wire/SchemaFiles.h"

#include <array>

#include "schema/Tutorial.pb.h"
#include "schema/ads.pb.h"
#include "schema/authorization.pb.h"
#include "schema/batch.pb.h"
#include "schema/buff.pb.h"
#include "schema/building.pb.h"
#include "schema/category.pb.h"
#include "schema/chest.pb.h"
#include "schema/city.pb.h"
#include "schema/communication.pb.h"
#include "schema/construction.pb.h"
#include "schema/empty.pb.h"
#include "schema/formulas.pb.h"
#include "schema/gameConfig.pb.h"
#include "schema/gamedesign.pb.h"
#include "schema/gamestate.pb.h"
#include "schema/guild.pb.h"
#include "schema/idlenumber.pb.h"
#include "schema/mainquarter.pb.h"
#include "schema/manager.pb.h"
#include "schema/modules/abcohort.pb.h"
#include "schema/modules/cheat.pb.h"
#include "schema/modules/featureflags.pb.h"
#include "schema/modules/ranking.pb.h"
#include "schema/modules/servertime.pb.h"
#include "schema/modules/shop.pb.h"
#include "schema/modules/socketserver.pb.h"
#include "schema/modules/tracking.pb.h"
#include "schema/player.pb.h"
#include "schema/playersettings.pb.h"
#include "schema/process.pb.h"
#include "schema/production-slot.pb.h"
#include "schema/production.pb.h"
#include "schema/property.pb.h"
#include "schema/quarter.pb.h"
#include "schema/questline.pb.h"
#include "schema/recipe-unlock.pb.h"
#include "schema/resource.pb.h"
#include "schema/startup.pb.h"
#include "schema/structure.pb.h"
#include "schema/synchronization.pb.h"
#include "schema/upgrade.pb.h"

namespace Zavrinto::Game {
namespace {

// Whichever message of a file is named, the result is the same pointer, because a file has a
// single descriptor that its messages share. When a message moves to another schema file, its row
// follows it: the old file then drops out of the list unless another of its messages is named.
template <class Message>
const google::protobuf::FileDescriptor* FileOf()
{
    return Message::descriptor()->file();
}

} // namespace

// The list is built on the first call and not at program start, so it doesn't depend on the order
// in which static objects of other source files are set up. Later calls return the same array.
std::span<const google::protobuf::FileDescriptor* const> SchemaFiles()
{
    // Naming a message of each file, rather than the file, is what makes the linker keep its classes.
    static const std::array files{
        FileOf<FinishTutorialRequest>(),
        FileOf<AdDefinitionDTO>(),
        FileOf<RoleDefinitionDTO>(),
        FileOf<BatchedRequestsRequest>(),
        FileOf<BuffDefinitionDTO>(),
        FileOf<BuildingDTO>(),
        FileOf<CategoryDefinitionDTO>(),
        FileOf<OpenChestRequest>(),
        FileOf<ListCitiesResponse>(),
        FileOf<WrappedResponse>(),
        FileOf<ConstructionDefinitionDTO>(),
        FileOf<EmptyRequest>(),
        FileOf<TimeskipConstantsDefinitionDTO>(),
        FileOf<GameConfigDefinitionDTO>(),
        FileOf<GameDesignRequest>(),
        FileOf<GameStateDTO>(),
        FileOf<GuildConfigurationDefinitionDTO>(),
        FileOf<IdleNumberDTO>(),
        FileOf<MainQuarterLevelDefinitionDTO>(),
        FileOf<ListManagerResponse>(),
        FileOf<AbcohortRequest>(),
        FileOf<CheatResponse>(),
        FileOf<FeatureFlagsResponse>(),
        FileOf<RankingRequest>(),
        FileOf<ServerTimeDTO>(),
        FileOf<ShopDTO>(),
        FileOf<SocketLoginResponse>(),
        FileOf<TrackLocaleChangedRequest>(),
        FileOf<EntityBelongsToPlayerRequirementDTO>(),
        FileOf<PlayerSettingsPush>(),
        FileOf<ProcessDefinitionDTO>(),
        FileOf<ProductionDTO>(),
        FileOf<ProductionSpotRequirementDTO>(),
        FileOf<PropertyDefinitionDTO>(),
        FileOf<QuarterDTO>(),
        FileOf<QuestlineDefinitionDTO>(),
        FileOf<RecipeUnlockedRequirementDTO>(),
        FileOf<ResourceDefinitionDTO>(),
        FileOf<StartupRequest>(),
        FileOf<StructureDefinitionDTO>(),
        FileOf<SyncData>(),
        FileOf<StartUpgradeRequest>(),
    };
    // The span holds just a pointer and a length, so the array has to be static to outlive the
    // call. The array is const, which makes its elements the constant pointers that the return
    // type asks for.
    return files;
}

} // namespace Zavrinto::Game
