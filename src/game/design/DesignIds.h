/*
 * Gives code compile-time names for the string ids of design data, in one namespace for each kind
 * of definition. The part of an id before the dot tells its kind, such as "resource" or
 * "quarter_slot", and the rest names the entry within it. A misspelt constant fails to compile,
 * but a misspelt string does not, so the strings must match the design data exactly, including
 * case and leading zeros. All constants are plain char arrays: the compiler accepts an id of one
 * kind where another is meant, and comparing two of them with == compares addresses, not text.
 */
#pragma once

// The ids by which code names definitions of the design data.
namespace Zavrinto::Game {

/// Currencies, manager cards and unlocks.
namespace ResourceConstants {
// Entries are sorted by the bytes of their strings, here and in the other groups, so capitals come
// before small letters and "resource.XP" stands before "resource.card_test_01". The constant's
// name changes the case and drops the underscore, so the string can't be derived from the name by
// a simple rule.
inline constexpr char Ba001[] = "resource.BA_001";
inline constexpr char Ba002[] = "resource.BA_002";
// A resource, not the city itself, whose id is CityConstants::Default, "city.default".
inline constexpr char City[] = "resource.City";
inline constexpr char Fa001[] = "resource.FA_001";
inline constexpr char Pc001[] = "resource.PC_001";
// The numbers of a series need not be consecutive: this one goes from 001 to 004. Name the entries
// one by one instead of counting through them.
inline constexpr char Pc004[] = "resource.PC_004";
inline constexpr char Premium[] = "resource.Premium";
inline constexpr char Sr001[] = "resource.SR_001";
inline constexpr char Sr002[] = "resource.SR_002";
inline constexpr char Sr003[] = "resource.SR_003";
inline constexpr char SoftCurrency[] = "resource.SoftCurrency";
inline constexpr char Special[] = "resource.Special";
// The string has both letters in capitals, unlike the constant's name.
inline constexpr char Xp[] = "resource.XP";
// The numbers 01 to 18 recur in four families: these cards, the manager resources below, the
// managers themselves and the manager buff targets. Number 07, for instance, appears as
// "resource.card_test_07", "resource.manager_test_07", "manager.test_07" and
// "set.buffTarget_manager_test_07". Only the shared number links them here, so an addition that
// keeps the pattern needs a line in each family.
inline constexpr char CardTest01[] = "resource.card_test_01";
inline constexpr char CardTest02[] = "resource.card_test_02";
inline constexpr char CardTest03[] = "resource.card_test_03";
inline constexpr char CardTest04[] = "resource.card_test_04";
inline constexpr char CardTest05[] = "resource.card_test_05";
inline constexpr char CardTest06[] = "resource.card_test_06";
inline constexpr char CardTest07[] = "resource.card_test_07";
inline constexpr char CardTest08[] = "resource.card_test_08";
inline constexpr char CardTest09[] = "resource.card_test_09";
inline constexpr char CardTest10[] = "resource.card_test_10";
inline constexpr char CardTest11[] = "resource.card_test_11";
inline constexpr char CardTest12[] = "resource.card_test_12";
inline constexpr char CardTest13[] = "resource.card_test_13";
inline constexpr char CardTest14[] = "resource.card_test_14";
inline constexpr char CardTest15[] = "resource.card_test_15";
inline constexpr char CardTest16[] = "resource.card_test_16";
inline constexpr char CardTest17[] = "resource.card_test_17";
inline constexpr char CardTest18[] = "resource.card_test_18";
// The resource that carries a manager's number, not the manager's definition. The definition's id
// has another prefix and a shorter name, so "resource.manager_test_01" and "manager.test_01" are
// not interchangeable.
inline constexpr char ManagerTest01[] = "resource.manager_test_01";
inline constexpr char ManagerTest02[] = "resource.manager_test_02";
inline constexpr char ManagerTest03[] = "resource.manager_test_03";
inline constexpr char ManagerTest04[] = "resource.manager_test_04";
inline constexpr char ManagerTest05[] = "resource.manager_test_05";
inline constexpr char ManagerTest06[] = "resource.manager_test_06";
inline constexpr char ManagerTest07[] = "resource.manager_test_07";
inline constexpr char ManagerTest08[] = "resource.manager_test_08";
inline constexpr char ManagerTest09[] = "resource.manager_test_09";
inline constexpr char ManagerTest10[] = "resource.manager_test_10";
inline constexpr char ManagerTest11[] = "resource.manager_test_11";
inline constexpr char ManagerTest12[] = "resource.manager_test_12";
inline constexpr char ManagerTest13[] = "resource.manager_test_13";
inline constexpr char ManagerTest14[] = "resource.manager_test_14";
inline constexpr char ManagerTest15[] = "resource.manager_test_15";
inline constexpr char ManagerTest16[] = "resource.manager_test_16";
inline constexpr char ManagerTest17[] = "resource.manager_test_17";
inline constexpr char ManagerTest18[] = "resource.manager_test_18";
// This and the next entry are resources that share their names with the properties in
// PropertyConstants. The property itself is "property.beach", without the "property_" after the
// dot.
inline constexpr char PropertyBeach[] = "resource.property_beach";
inline constexpr char PropertyPlayerHome[] = "resource.property_player_home";
inline constexpr char UnlockPrestiging[] = "resource.unlock_prestiging";
// This and the next entry each concern a single quarter type. UnlockQuarters, whose name differs
// by little, is a separate id without a type.
inline constexpr char UnlockQuarterTypeBusiness[] = "resource.unlock_quarter_type_business";
inline constexpr char UnlockQuarterTypeEntertainment[] = "resource.unlock_quarter_type_entertainment";
inline constexpr char UnlockQuarters[] = "resource.unlock_quarters";
inline constexpr char UnlockShop[] = "resource.unlock_shop";
} // namespace ResourceConstants

/// Managers.
namespace ManagerDefinitionIdConstants {
// The namespace already says that these are managers, so the names leave that out. Qualify them
// where they are used, as a bare Test01 would also fit QuarterDefinitionIdConstants.
inline constexpr char Test01[] = "manager.test_01";
inline constexpr char Test02[] = "manager.test_02";
inline constexpr char Test03[] = "manager.test_03";
inline constexpr char Test04[] = "manager.test_04";
inline constexpr char Test05[] = "manager.test_05";
inline constexpr char Test06[] = "manager.test_06";
inline constexpr char Test07[] = "manager.test_07";
inline constexpr char Test08[] = "manager.test_08";
inline constexpr char Test09[] = "manager.test_09";
inline constexpr char Test10[] = "manager.test_10";
inline constexpr char Test11[] = "manager.test_11";
inline constexpr char Test12[] = "manager.test_12";
inline constexpr char Test13[] = "manager.test_13";
inline constexpr char Test14[] = "manager.test_14";
inline constexpr char Test15[] = "manager.test_15";
inline constexpr char Test16[] = "manager.test_16";
inline constexpr char Test17[] = "manager.test_17";
inline constexpr char Test18[] = "manager.test_18";
} // namespace ManagerDefinitionIdConstants

/// The game-wide settings.
namespace GameConfigConstants {
// The name Default recurs for quarters and cities with different strings. Pulling two of these
// namespaces into one scope with using directives makes a bare Default ambiguous.
inline constexpr char Default[] = "gameConfig.default";
} // namespace GameConfigConstants

/// Sets of definitions, most of them the targets of buffs.
namespace DefinitionSetConstants {
// The three storage sets with a capital prefix match the spelling of resource ids such as
// "resource.BA_001", while MainStorage further down starts with a small letter.
inline constexpr char BaStorage[] = "set.BA_storage";
inline constexpr char PcStorage[] = "set.PC_storage";
inline constexpr char SrStorage[] = "set.SR_storage";
// The word after "buffTarget_" tells what kind of thing the set is named for: a building, the
// city, a manager or quarters. The ids name sets, so pass them where a set is expected and not in
// place of a single building's or manager's id.
inline constexpr char BuffTargetBuildingHotels[] = "set.buffTarget_building_hotels";
inline constexpr char BuffTargetCity[] = "set.buffTarget_city";
// Each of these sets carries the number of one manager: "set.buffTarget_manager_test_01" goes with
// the number of "manager.test_01". The manager's whole id is not part of the string, as its dot is
// replaced by an underscore.
inline constexpr char BuffTargetManagerTest01[] = "set.buffTarget_manager_test_01";
inline constexpr char BuffTargetManagerTest02[] = "set.buffTarget_manager_test_02";
inline constexpr char BuffTargetManagerTest03[] = "set.buffTarget_manager_test_03";
inline constexpr char BuffTargetManagerTest04[] = "set.buffTarget_manager_test_04";
inline constexpr char BuffTargetManagerTest05[] = "set.buffTarget_manager_test_05";
inline constexpr char BuffTargetManagerTest06[] = "set.buffTarget_manager_test_06";
inline constexpr char BuffTargetManagerTest07[] = "set.buffTarget_manager_test_07";
inline constexpr char BuffTargetManagerTest08[] = "set.buffTarget_manager_test_08";
inline constexpr char BuffTargetManagerTest09[] = "set.buffTarget_manager_test_09";
inline constexpr char BuffTargetManagerTest10[] = "set.buffTarget_manager_test_10";
inline constexpr char BuffTargetManagerTest11[] = "set.buffTarget_manager_test_11";
inline constexpr char BuffTargetManagerTest12[] = "set.buffTarget_manager_test_12";
inline constexpr char BuffTargetManagerTest13[] = "set.buffTarget_manager_test_13";
inline constexpr char BuffTargetManagerTest14[] = "set.buffTarget_manager_test_14";
inline constexpr char BuffTargetManagerTest15[] = "set.buffTarget_manager_test_15";
inline constexpr char BuffTargetManagerTest16[] = "set.buffTarget_manager_test_16";
inline constexpr char BuffTargetManagerTest17[] = "set.buffTarget_manager_test_17";
inline constexpr char BuffTargetManagerTest18[] = "set.buffTarget_manager_test_18";
// Quarter sets are named by category and in the plural, so no single quarter's id can be turned
// into one of them.
inline constexpr char BuffTargetQuartersBusiness[] = "set.buffTarget_quarters_business";
inline constexpr char BuffTargetQuartersCommercial[] = "set.buffTarget_quarters_commercial";
inline constexpr char BuffTargetQuartersEntertainment[] = "set.buffTarget_quarters_entertainment";
inline constexpr char GatherProductions[] = "set.gather_productions";
inline constexpr char MainStorage[] = "set.mainStorage";
// These sets use small letters and two digits, like the quarters "quarter.fa_01" and
// "quarter.pc_01", whereas the resources have capitals and three digits, as in "resource.FA_001".
inline constexpr char RecipesFa01[] = "set.recipes_fa_01";
inline constexpr char RecipesPc01[] = "set.recipes_pc_01";
// A set of its own beside RecipesPc01 and SitePc01. Nothing here derives it from those two, so a
// change to one of the three ids leaves the others as they are.
inline constexpr char SiteAndRecipesPc01[] = "set.siteAndRecipes_pc_01";
inline constexpr char SitePc01[] = "set.site_pc_01";
} // namespace DefinitionSetConstants

/// Buildings.
namespace BuildingDefinitionIdConstants {
// Read the digits as two numbers: the first belongs to the asset and the last two count within it.
// BizAsset101 is "biz_asset1_01", and BizAsset502 is "biz_asset5_02".
inline constexpr char BizAsset101[] = "building.biz_asset1_01";
inline constexpr char BizAsset102[] = "building.biz_asset1_02";
inline constexpr char BizAsset201[] = "building.biz_asset2_01";
inline constexpr char BizAsset202[] = "building.biz_asset2_02";
inline constexpr char BizAsset301[] = "building.biz_asset3_01";
inline constexpr char BizAsset302[] = "building.biz_asset3_02";
inline constexpr char BizAsset401[] = "building.biz_asset4_01";
inline constexpr char BizAsset402[] = "building.biz_asset4_02";
inline constexpr char BizAsset501[] = "building.biz_asset5_01";
inline constexpr char BizAsset502[] = "building.biz_asset5_02";
inline constexpr char EntAsset101[] = "building.ent_asset1_01";
inline constexpr char EntAsset102[] = "building.ent_asset1_02";
inline constexpr char EntAsset201[] = "building.ent_asset2_01";
inline constexpr char EntAsset202[] = "building.ent_asset2_02";
inline constexpr char EntAsset301[] = "building.ent_asset3_01";
inline constexpr char EntAsset302[] = "building.ent_asset3_02";
// Asset 4 has a single entry in this series, while the others have two. Code that builds ids by
// counting would therefore produce one that has no constant here.
inline constexpr char EntAsset401[] = "building.ent_asset4_01";
inline constexpr char EntAsset501[] = "building.ent_asset5_01";
inline constexpr char EntAsset502[] = "building.ent_asset5_02";
inline constexpr char ResApartment01[] = "building.res_apartment_01";
inline constexpr char ResApartment02[] = "building.res_apartment_02";
inline constexpr char ResApartment03[] = "building.res_apartment_03";
inline constexpr char ResDoctor01[] = "building.res_doctor_01";
inline constexpr char ResFitness01[] = "building.res_fitness_01";
inline constexpr char ResFood01[] = "building.res_food_01";
inline constexpr char ResFood02[] = "building.res_food_02";
inline constexpr char ResFood03[] = "building.res_food_03";
// Hostels and hotels differ by one letter and both run from 01 to 03, so a mix-up compiles and
// still yields an id from this list.
inline constexpr char ResHostel01[] = "building.res_hostel_01";
inline constexpr char ResHostel02[] = "building.res_hostel_02";
inline constexpr char ResHostel03[] = "building.res_hostel_03";
inline constexpr char ResHotel01[] = "building.res_hotel_01";
inline constexpr char ResHotel02[] = "building.res_hotel_02";
inline constexpr char ResHotel03[] = "building.res_hotel_03";
inline constexpr char ResSchool01[] = "building.res_school_01";
inline constexpr char ResShop01[] = "building.res_shop_01";
} // namespace BuildingDefinitionIdConstants

/// Quarters.
namespace QuarterDefinitionIdConstants {
// The decoration and survival quarters count with three digits, the others with two. A number has
// to be padded to suit its series: 1 becomes "decoration_001" but "test_01".
inline constexpr char Decoration001[] = "quarter.decoration_001";
inline constexpr char Decoration002[] = "quarter.decoration_002";
inline constexpr char Decoration003[] = "quarter.decoration_003";
inline constexpr char Decoration004[] = "quarter.decoration_004";
// A definition with an id of its own, sorted among the rest. Nothing here makes it a substitute
// for an unknown quarter id.
inline constexpr char Default[] = "quarter.default";
inline constexpr char Fa01[] = "quarter.fa_01";
inline constexpr char Pc01[] = "quarter.pc_01";
inline constexpr char Survival001[] = "quarter.survival_001";
inline constexpr char Survival002[] = "quarter.survival_002";
inline constexpr char Survival003[] = "quarter.survival_003";
inline constexpr char Survival004[] = "quarter.survival_004";
inline constexpr char Test01[] = "quarter.test_01";
inline constexpr char Test02[] = "quarter.test_02";
inline constexpr char Test03[] = "quarter.test_03";
inline constexpr char Test04[] = "quarter.test_04";
inline constexpr char Test05[] = "quarter.test_05";
inline constexpr char Test06[] = "quarter.test_06";
inline constexpr char Test07[] = "quarter.test_07";
inline constexpr char Test08[] = "quarter.test_08";
inline constexpr char Test09[] = "quarter.test_09";
inline constexpr char Test10[] = "quarter.test_10";
inline constexpr char Test11[] = "quarter.test_11";
inline constexpr char Test12[] = "quarter.test_12";
inline constexpr char Test13[] = "quarter.test_13";
inline constexpr char Test14[] = "quarter.test_14";
} // namespace QuarterDefinitionIdConstants

/// Rewarded ads.
namespace AdConstants {
// The strings repeat "ads" after the dot, and the constants keep that second one. This is the id
// of an ad; the currency is ResourceConstants::SoftCurrency.
inline constexpr char AdsSoftCurrency[] = "ads.ads_soft_currency";
inline constexpr char AdsSpecialCurrency[] = "ads.ads_special_currency";
inline constexpr char AdsVideoAd[] = "ads.ads_video_ad";
inline constexpr char AdsWelcomeBack[] = "ads.ads_welcome_back";
} // namespace AdConstants

/// Cities.
namespace CityConstants {
inline constexpr char Default[] = "city.default";
} // namespace CityConstants

/// Properties.
namespace PropertyConstants {
// Names the property; the resource with a similar name is ResourceConstants::PropertyBeach.
inline constexpr char Beach[] = "property.beach";
inline constexpr char PlayerHome[] = "property.player_home";
} // namespace PropertyConstants

/// The structures of the properties.
namespace StructureConstants {
// The structure's own id, which has a number, unlike the id of the property
// "property.player_home".
inline constexpr char PlayerHome01[] = "structure.player_home_01";
inline constexpr char PlayerHomeCar01[] = "structure.player_home_car_01";
inline constexpr char PlayerHomeFences01[] = "structure.player_home_fences_01";
inline constexpr char PlayerHomeGarage01[] = "structure.player_home_garage_01";
inline constexpr char PlayerHomePool01[] = "structure.player_home_pool_01";
// Structures of this series say "private_beach", while the property's id is "property.beach", so a
// structure's id can't be put together from its property's.
inline constexpr char PrivateBeachBananaboat01[] = "structure.private_beach_bananaboat_01";
inline constexpr char PrivateBeachChillarea01[] = "structure.private_beach_chillarea_01";
inline constexpr char PrivateBeachDocks01[] = "structure.private_beach_docks_01";
inline constexpr char PrivateBeachJetski01[] = "structure.private_beach_jetski_01";
inline constexpr char PrivateBeachSports01[] = "structure.private_beach_sports_01";
} // namespace StructureConstants

/// The building slots of a quarter.
namespace QuarterSlotDefinitionConstants {
// Nine ids, as many as BuildingSlotEnumExtensions::SlotCount. The number has a leading zero, so
// slot 3 is "slot_03". To get it from a BuildingSlotEnum, go through ToInt, because the
// enumeration's own values run the other way.
inline constexpr char Slot01[] = "quarter_slot.slot_01";
inline constexpr char Slot02[] = "quarter_slot.slot_02";
inline constexpr char Slot03[] = "quarter_slot.slot_03";
inline constexpr char Slot04[] = "quarter_slot.slot_04";
inline constexpr char Slot05[] = "quarter_slot.slot_05";
inline constexpr char Slot06[] = "quarter_slot.slot_06";
inline constexpr char Slot07[] = "quarter_slot.slot_07";
inline constexpr char Slot08[] = "quarter_slot.slot_08";
inline constexpr char Slot09[] = "quarter_slot.slot_09";
} // namespace QuarterSlotDefinitionConstants

/// Prepared players for the developer tools.
namespace PlayerPresetConstants {
// These numbers have no leading zeros, which is why 10 and 13 sort before 1: the comparison
// reaches '0' or '3' where the shorter name already has 'F'. Presets exist here for 1, 2, 3, 6, 10
// and 13 only, so an id can't be made from an arbitrary quarter count.
inline constexpr char Quarter10Finished[] = "playerPreset.Quarter10Finished";
inline constexpr char Quarter13Finished[] = "playerPreset.Quarter13Finished";
inline constexpr char Quarter1Finished[] = "playerPreset.Quarter1Finished";
inline constexpr char Quarter2Finished[] = "playerPreset.Quarter2Finished";
inline constexpr char Quarter3Finished[] = "playerPreset.Quarter3Finished";
inline constexpr char Quarter6Finished[] = "playerPreset.Quarter6Finished";
} // namespace PlayerPresetConstants

} // namespace Zavrinto::Game
