#pragma once

/// Every call of the game server, in alphabetical order. A row is one of
///
///     WITH_BODY(name, method, path, body message, reply message)
///     NO_BODY(name, method, path, reply message)
///
/// and yields a RequestMapping::Call value, a typed factory and an entry of RequestMapping::Endpoints(). Save files
/// hold the names, so a row is never renamed. A trailing slash is part of its path.
// clang-format off
#define KESTRO_ENDPOINTS(WITH_BODY, NO_BODY) \
    WITH_BODY(Abcohort, POST, "/game/abcohort/", AbcohortRequest, AbcohortResponse) \
    WITH_BODY(AdsPlayRewardedVideoAd, POST, "/game/ads/playRewardedVideoAd", PlayRewardedVideoAdRequest, VoidResponse) \
    WITH_BODY(AdsRewardVideoAd, POST, "/game/ads/rewardVideoAd", RewardVideoAdRequest, VoidResponse) \
    WITH_BODY(BatchBatch, POST, "/game/batch/batch", BatchedRequestsRequest, VoidResponse) \
    WITH_BODY(BuildingsPlace, POST, "/game/buildings/place", PlaceBuildingRequest, VoidResponse) \
    WITH_BODY(BuildingsUpgrade, POST, "/game/buildings/upgrade", UpgradeBuildingRequest, VoidResponse) \
    WITH_BODY(BuildingsUpgradeBatch, POST, "/game/buildings/upgrade-batch", UpgradeBuildingBatchRequest, VoidResponse) \
    WITH_BODY(ChestOpen, POST, "/game/chest/open", OpenChestRequest, OpenChestResponse) \
    WITH_BODY(DevCheat, POST, "/dev/cheat/", CheatDTO, VoidResponse) \
    WITH_BODY(DevCheatStartup, POST, "/dev/cheat/startup", CheatStartupRequest, StartupResponse) \
    NO_BODY(Error, GET, "/error", WrappedResponse) \
    NO_BODY(Featureflags, GET, "/game/featureflags/", FeatureFlagsResponse) \
    WITH_BODY(Gamedesign, POST, "/game/gamedesign/", GameDesignRequest, GameDesignResponse) \
    WITH_BODY(GuildsApplication, POST, "/game/guilds/application", \
              GuildApplicationsRequest, GuildApplicationsResponse) \
    WITH_BODY(GuildsApplicationAccept, POST, "/game/guilds/application/accept", \
              GuildAcceptApplicationRequest, GuildJoinedResponse) \
    WITH_BODY(GuildsApplicationApply, POST, "/game/guilds/application/apply", \
              GuildApplyApplicationRequest, VoidResponse) \
    WITH_BODY(GuildsApplicationReject, POST, "/game/guilds/application/reject", \
              GuildRejectApplicationRequest, VoidResponse) \
    WITH_BODY(GuildsCreate, POST, "/game/guilds/create", GuildCreateRequest, VoidResponse) \
    WITH_BODY(GuildsJoin, POST, "/game/guilds/join", GuildJoinRequest, GuildJoinedResponse) \
    WITH_BODY(GuildsKick, POST, "/game/guilds/kick", GuildKickRequest, VoidResponse) \
    NO_BODY(GuildsLeave, POST, "/game/guilds/leave", VoidResponse) \
    WITH_BODY(GuildsMembers, POST, "/game/guilds/members", GuildMembersRequest, GuildMembersResponse) \
    NO_BODY(GuildsMessages, POST, "/game/guilds/messages", GuildListMessagesResponse) \
    WITH_BODY(GuildsMessagesAdd, POST, "/game/guilds/messages/add", GuildAddMessageRequest, VoidResponse) \
    NO_BODY(GuildsMessagesRemove, POST, "/game/guilds/messages/remove", VoidResponse) \
    WITH_BODY(GuildsRole, POST, "/game/guilds/role", GuildChangeRoleRequest, VoidResponse) \
    WITH_BODY(GuildsSearch, POST, "/game/guilds/search", SearchGuildRequest, SearchGuildResponse) \
    WITH_BODY(GuildsSearchTag, POST, "/game/guilds/search/tag", SearchGuildTagRequest, SearchGuildResponse) \
    WITH_BODY(GuildsSettings, POST, "/game/guilds/settings", GuildChangeSettingsRequest, VoidResponse) \
    WITH_BODY(ManagersUpgrade, POST, "/game/managers/upgrade", UpgradeManagerRequest, VoidResponse) \
    WITH_BODY(ManagersViewedNew, POST, "/game/managers/viewedNew", ViewedNewManagerRequest, VoidResponse) \
    WITH_BODY(PlayerLevelLevelUp, POST, "/game/player-level/level-up", PlayerLevelUpRequest, VoidResponse) \
    WITH_BODY(ProductionAutomate, POST, "/game/production/automate", AutomateProductionRequest, VoidResponse) \
    WITH_BODY(ProductionCollect, POST, "/game/production/collect", \
              CollectProductionBatchRequest, ListProductionsResponse) \
    WITH_BODY(ProductionIdleCollect, POST, "/game/production/idle-collect", \
              CollectIdleProductionRequest, VoidResponse) \
    WITH_BODY(ProductionInstantFinish, POST, "/game/production/instant-finish", \
              InstantFinishProductionRequest, ListProductionsResponse) \
    WITH_BODY(ProductionSlotFinish, POST, "/game/production/slot/finish", FinishUnlockingSlotRequest, VoidResponse) \
    WITH_BODY(ProductionSlotInstantFinish, POST, "/game/production/slot/instant-finish", \
              FinishUnlockingSlotRequest, VoidResponse) \
    WITH_BODY(ProductionSlotUnlock, POST, "/game/production/slot/unlock", UnlockSlotRequest, ListProductionsResponse) \
    WITH_BODY(ProductionSlotUnlockQueue, POST, "/game/production/slot/unlock-queue", \
              UnlockProductionQueueRequest, ListProductionsResponse) \
    WITH_BODY(ProductionStart, POST, "/game/production/start", StartProductionRequest, ListProductionsResponse) \
    WITH_BODY(ProductionStartAll, POST, "/game/production/start-all", \
              StartProductionBatchRequest, ListProductionsResponse) \
    WITH_BODY(PropertyBuild, POST, "/game/property/build", BuildPropertyRequest, VoidResponse) \
    WITH_BODY(QuarterBuild, POST, "/game/quarter/build", BuildQuarterRequest, VoidResponse) \
    WITH_BODY(QuarterCollect, POST, "/game/quarter/collect", CollectFromQuarterRequest, VoidResponse) \
    WITH_BODY(QuarterPrestige, POST, "/game/quarter/prestige", PrestigeQuarterRequest, VoidResponse) \
    WITH_BODY(QuestlineCompleteQuestline, POST, "/game/questline/complete-questline", \
              CompleteQuestlineRequest, VoidResponse) \
    WITH_BODY(QuestlineCompletetask, POST, "/game/questline/completetask", CompleteQuestTaskRequest, VoidResponse) \
    NO_BODY(RankingPlayerAround, POST, "/game/ranking/player/around", RankingResponse) \
    WITH_BODY(RankingPlayerPage, POST, "/game/ranking/player/page", RankingRequest, RankingResponse) \
    WITH_BODY(RecipeUnlock, POST, "/game/recipe/unlock", UnlockRecipeRequest, UnlockRecipeResponse) \
    WITH_BODY(ResourcesDiscard, POST, "/game/resources/discard", DiscardResourceRequest, VoidResponse) \
    NO_BODY(ResourcesGetResources, GET, "/game/resources/get-resources", GetResourceResponse) \
    NO_BODY(Shop, GET, "/game/shop/", ShopDTO) \
    WITH_BODY(ShopBuyPremiumOffer, POST, "/game/shop/buy-premium-offer", PremiumOfferBuyRequest, VoidResponse) \
    NO_BODY(Socketserver, GET, "/game/socketserver/", SocketLoginResponse) \
    WITH_BODY(Startup, POST, "/game/startup/", StartupRequest, StartupResponse) \
    WITH_BODY(StructureBuild, POST, "/game/structure/build", BuildStructureRequest, VoidResponse) \
    WITH_BODY(SurveyGetSurveyReward, POST, "/game/survey/get-survey-reward", EmptyRequest, VoidResponse) \
    NO_BODY(SystemTime, GET, "/game/system/time", ServerTimeDTO) \
    NO_BODY(TrackingCoreReadyToPlay, POST, "/game/tracking/core/ready-to-play", VoidResponse) \
    NO_BODY(TrackingCoreShopClose, POST, "/game/tracking/core/shop-close", VoidResponse) \
    WITH_BODY(TrackingCoreShopOpen, POST, "/game/tracking/core/shop-open", TrackShopOpenedRequest, VoidResponse) \
    NO_BODY(TrackingCoreTutorialEnd, POST, "/game/tracking/core/tutorial-end", VoidResponse) \
    NO_BODY(TrackingCoreTutorialStart, POST, "/game/tracking/core/tutorial-start", VoidResponse) \
    WITH_BODY(TrackingCoreUpdateLocale, POST, "/game/tracking/core/update-locale", \
              TrackLocaleChangedRequest, VoidResponse) \
    WITH_BODY(TrackingCoreUpdateNetwork, POST, "/game/tracking/core/update-network", \
              TrackNetworkChangedRequest, VoidResponse) \
    WITH_BODY(TrackingSend, POST, "/game/tracking/send", TrackingEventDTO, VoidResponse) \
    WITH_BODY(TutorialFinish, POST, "/game/tutorial/finish", FinishTutorialRequest, VoidResponse) \
    WITH_BODY(TutorialSaveRestorePoint, POST, "/game/tutorial/save-restore-point", \
              SaveRestorePointRequest, VoidResponse) \
    WITH_BODY(UpgradeFinish, POST, "/game/upgrade/finish", FinishUpgradeRequest, UpgradeResponse) \
    WITH_BODY(UpgradeInstantFinish, POST, "/game/upgrade/instant-finish", \
              InstantFinishUpgradeRequest, UpgradeResponse) \
    WITH_BODY(UpgradeStart, POST, "/game/upgrade/start", StartUpgradeRequest, UpgradeResponse)
// clang-format on
