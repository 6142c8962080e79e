/*
 * Hands resource, buff, manager, shop and upgrade messages to their services once a converter has
 * turned them into game types. The upgrade handler goes entry by entry. The others convert
 * everything first and then make a single service call, so a conversion that throws leaves the
 * service as it was.
 */
#include "game/features/buffs/IBuffService.h"
#include "game/features/managers/IManagerService.h"
#include "game/features/resources/IResourceService.h"
#include "game/features/shop/IShopServiceHandler.h"
#include "game/features/upgrades/UpgradeService.h"
#include "game/network/converters/BuffsDtoConverter.h"
#include "game/network/converters/ManagerDtoConverter.h"
#include "game/network/converters/ResourceDtoConverter.h"
#include "game/network/converters/ShopDtoConverter.h"
#include "game/network/converters/UpgradeDtoConverter.h"
#include "game/network/handlers/ProtoHandlers.h"
#include "schema/buff.pb.h"
#include "schema/manager.pb.h"
#include "schema/modules/shop.pb.h"
#include "schema/resource.pb.h"
#include "schema/upgrade.pb.h"

namespace Zavrinto::Game {
namespace {

using Engine::Inject;

// Uses the same converter as ResourcePush. The message type alone decides whether the resources
// are initialized or updated, so the two handlers must not be merged.
class ResourceStartPushProtoHandler final : public BaseProtoHandler<ResourceStartPush> {
    void Apply(const ResourceStartPush& message) override
    {
        _resources->InitializeResources(_converter->Convert(message.resources()));
    }

    Inject<ResourceDtoConverter> _converter;
    Inject<IResourceService> _resources;
};

class ResourcePushProtoHandler final : public BaseProtoHandler<ResourcePush> {
    void Apply(const ResourcePush& message) override
    {
        _resources->UpdateResources(_converter->Convert(message.resources()));
    }

    Inject<ResourceDtoConverter> _converter;
    Inject<IResourceService> _resources;
};

class BuffPushProtoHandler final : public BaseProtoHandler<BuffPush> {
    void Apply(const BuffPush& message) override { _buffs->UpdateBuffs(_converter->Convert(message.buffs())); }

    Inject<BuffsDtoConverter> _converter;
    Inject<IBuffService> _buffs;
};

class BuffRemovedPushProtoHandler final : public BaseProtoHandler<BuffRemovedPush> {
    // Removed buffs pass through the same converter as updated ones, and only the service call
    // tells the two apart.
    void Apply(const BuffRemovedPush& message) override { _buffs->RemoveBuffs(_converter->Convert(message.buffs())); }

    Inject<BuffsDtoConverter> _converter;
    Inject<IBuffService> _buffs;
};

class ListManagerResponseProtoHandler final : public BaseProtoHandler<ListManagerResponse> {
    void Apply(const ListManagerResponse& message) override
    {
        // The list is converted as a whole and given over in one call, even when it is empty.
        _managers->UpdateManagers(_converter->ConvertManagers(message.managers()));
    }

    Inject<ManagerDtoConverter> _converter;
    Inject<IManagerService> _managers;
};

class ShopProtoHandler final : public BaseProtoHandler<ShopDTO> {
    // The message is itself the shop data, so it goes to the converter whole, with no field to
    // unwrap.
    void Apply(const ShopDTO& message) override { _shop->UpdateShop(_converter->Convert(message)); }

    Inject<ShopDtoConverter> _converter;
    Inject<IShopServiceHandler> _shop;
};

} // namespace

// Outside the anonymous namespace, since the upgrade installer names it as the one consumer of UpgradeService.
class UpgradeResponseProtoHandler final : public BaseProtoHandler<UpgradeResponse> {
    void Apply(const UpgradeResponse& message) override
    {
        for (const UpgradeDTO& dto : message.upgrades()) {
            // An unknown upgrade definition gives null and skips just that entry. A level for an
            // unknown stat throws and ends the loop: if the second of three upgrades has one, the
            // first is already applied and the third is not read.
            if (const UpgradePtr upgrade = _converter->Convert(dto))
                _upgrades->HandleUpgradeVOUpdate(upgrade);
        }
    }

    Inject<UpgradeDtoConverter> _converter;
    Inject<UpgradeService> _upgrades;
};

void BindEconomyHandlers(Engine::Container& container)
{
    // Each handler here takes a different message type. That matters because ProtoHandlerService
    // keeps one handler per type, so a second one for the same type would replace the first.
    BindHandlers<ResourceStartPushProtoHandler, ResourcePushProtoHandler, BuffPushProtoHandler,
                 BuffRemovedPushProtoHandler, ListManagerResponseProtoHandler, UpgradeResponseProtoHandler,
                 ShopProtoHandler>(container);
}

} // namespace Zavrinto::Game
