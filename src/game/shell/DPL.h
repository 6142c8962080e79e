/*
 * Gives static access to the game's data providers through one registered object. Initialize
 * records that object, and each getter then fetches it through Instance and dereferences the
 * injected member that belongs to it. The getters return references to interfaces, so callers
 * never own a provider. Adding one takes a forward declaration, a getter and an injected member.
 */
#pragma once

#include "engine/container/Inject.h"
#include "engine/container/Lifecycle.h"

namespace Zavrinto::Modules {
// Stands apart from the declarations below because it belongs to the Modules namespace.
class IDateTimeProvider;
}

namespace Zavrinto::Game {

// These interfaces are only declared, so including this header doesn't bring in their definitions.
// A caller that uses a provider's methods must include that provider's own header.
class IAdsDataProvider;
class IBadgeNotificationDataProvider;
class IBuffDataProvider;
class IBuildingDataProvider;
class IChestDataProvider;
class ICitiesDataProvider;
class ICityProductionDataProvider;
class IGameDefinitionDataProvider;
class IGuildDataProvider;
class IInputRestrictionDataProvider;
class IManagerDataProvider;
class INotificationDataProvider;
class IPlayerProfileDataProvider;
class IPropertyDataProvider;
class IQuarterDataProvider;
class IQuarterProductionDataProvider;
class IQuestlineDataProvider;
class IResourceDataProvider;
class ISettingsDataProvider;
class IShopDataProvider;
class IStructureDataProvider;
class ITutorialDataProvider;

/// The data-provider locator: read access to the models for code that can't be injected. The main context owns it and
/// binds it first. Before its Initialize and after that context has ended, every getter throws.
class DPL final : public Engine::Owner, public Engine::IInitializable {
public:
    // Makes this object the one that the getters reach. If another DPL is initialized later, it
    // takes this one's place for all callers.
    void Initialize() override;

    // The getters share one pattern: ChestDataProvider() asks Instance() for the registered
    // locator, which throws if there is none, and then dereferences its _chestDataProvider. The
    // lookup is repeated on each call, so a caller that asks again after a new locator is
    // registered gets the new one's provider, while a reference kept from before still points to
    // the old one.
    static IChestDataProvider& ChestDataProvider() { return *Instance()._chestDataProvider; }
    // Separate from NotificationDataProvider below: the two have their own interfaces and their
    // own members.
    static IBadgeNotificationDataProvider& BadgeNotificationDataProvider()
    {
        return *Instance()._badgeNotificationDataProvider;
    }
    static IBuildingDataProvider& BuildingDataProvider() { return *Instance()._buildingDataProvider; }
    static ICitiesDataProvider& CitiesDataProvider() { return *Instance()._citiesDataProvider; }
    static IGameDefinitionDataProvider& GameDefinitionDataProvider() { return *Instance()._gameDefinitionDataProvider; }
    static IGuildDataProvider& GuildDataProvider() { return *Instance()._guildDataProvider; }
    // Not to be confused with QuarterProductionDataProvider, which returns a different interface
    // from a different member.
    static IQuarterDataProvider& QuarterDataProvider() { return *Instance()._quarterDataProvider; }
    static IResourceDataProvider& ResourceDataProvider() { return *Instance()._resourceDataProvider; }
    static ISettingsDataProvider& SettingsDataProvider() { return *Instance()._settingsDataProvider; }
    static IShopDataProvider& ShopDataProvider() { return *Instance()._shopDataProvider; }
    static IManagerDataProvider& ManagerDataProvider() { return *Instance()._managerDataProvider; }
    static IPlayerProfileDataProvider& PlayerProfileDataProvider() { return *Instance()._playerProfileDataProvider; }
    static IQuarterProductionDataProvider& QuarterProductionDataProvider()
    {
        return *Instance()._quarterProductionDataProvider;
    }
    static IQuestlineDataProvider& QuestlineDataProvider() { return *Instance()._questlineDataProvider; }
    // The one getter whose interface comes from Modules and not from the game itself.
    static Modules::IDateTimeProvider& DateTimeProvider() { return *Instance()._dateTimeProvider; }
    static ICityProductionDataProvider& CityProductionDataProvider() { return *Instance()._cityProductionDataProvider; }
    static IAdsDataProvider& AdsDataProvider() { return *Instance()._adsDataProvider; }
    static IPropertyDataProvider& PropertyDataProvider() { return *Instance()._propertyDataProvider; }
    static IStructureDataProvider& StructureDataProvider() { return *Instance()._structureDataProvider; }
    static IBuffDataProvider& BuffDataProvider() { return *Instance()._buffDataProvider; }
    static ITutorialDataProvider& TutorialDataProvider() { return *Instance()._tutorialDataProvider; }
    static INotificationDataProvider& NotificationDataProvider() { return *Instance()._notificationDataProvider; }
    static IInputRestrictionDataProvider& InputRestrictionDataProvider()
    {
        return *Instance()._inputRestrictionDataProvider;
    }

private:
    // Private, so other code can reach the providers through the getters but can't get hold of the
    // locator itself.
    static DPL& Instance();

    // The injected members follow the order of the getters, one for each. They belong to the
    // object and not to the class, which is why the static getters need Instance() to reach them.
    // A getter must name the member of its own interface, and the types enforce this, since the
    // interfaces are distinct classes.
    Engine::Inject<IChestDataProvider> _chestDataProvider;
    Engine::Inject<IBadgeNotificationDataProvider> _badgeNotificationDataProvider;
    Engine::Inject<IBuildingDataProvider> _buildingDataProvider;
    Engine::Inject<ICitiesDataProvider> _citiesDataProvider;
    Engine::Inject<IGameDefinitionDataProvider> _gameDefinitionDataProvider;
    Engine::Inject<IGuildDataProvider> _guildDataProvider;
    Engine::Inject<IQuarterDataProvider> _quarterDataProvider;
    Engine::Inject<IResourceDataProvider> _resourceDataProvider;
    Engine::Inject<ISettingsDataProvider> _settingsDataProvider;
    Engine::Inject<IShopDataProvider> _shopDataProvider;
    Engine::Inject<IManagerDataProvider> _managerDataProvider;
    Engine::Inject<IPlayerProfileDataProvider> _playerProfileDataProvider;
    Engine::Inject<IQuarterProductionDataProvider> _quarterProductionDataProvider;
    Engine::Inject<IQuestlineDataProvider> _questlineDataProvider;
    Engine::Inject<Modules::IDateTimeProvider> _dateTimeProvider;
    Engine::Inject<ICityProductionDataProvider> _cityProductionDataProvider;
    Engine::Inject<IAdsDataProvider> _adsDataProvider;
    Engine::Inject<IPropertyDataProvider> _propertyDataProvider;
    Engine::Inject<IStructureDataProvider> _structureDataProvider;
    Engine::Inject<IBuffDataProvider> _buffDataProvider;
    Engine::Inject<ITutorialDataProvider> _tutorialDataProvider;
    Engine::Inject<INotificationDataProvider> _notificationDataProvider;
    Engine::Inject<IInputRestrictionDataProvider> _inputRestrictionDataProvider;
};

} // namespace Zavrinto::Game
