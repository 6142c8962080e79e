/*
 * Gives compile-time names to the text keys, so that code can refer to a text without spelling out
 * its key. A string is made of Base, the enclosing namespace and the constant's own name, joined
 * by dots; a dot inside the last part becomes an underscore in the C++ name. A caller hands a
 * constant to ILocalizationService::GetText, which looks it up in the language loaded at that
 * moment. The compiler checks the C++ name but not the string: a string without a text comes back
 * unchanged and shows up on screen as the key. The constants hold no state and need no order of
 * calls.
 */
#pragma once

/// The keys of the texts in data/Localization. Families that end in a definition id are also built at run time.
namespace Zavrinto::Core::LocaKeys::Base {

namespace ActiveQuarterInfoPopup {
// An inline constexpr array is one object for the whole program, however many sources include the
// header, and it lives as long as the program. A string_view or pointer to it may therefore be
// stored freely, for instance in a table of labels. Without inline, a namespace-scope constexpr
// would give each source a copy of its own.
inline constexpr char ConstructionInProgress[] = "Base.ActiveQuarterInfoPopup.ConstructionInProgress";
inline constexpr char PestigingInProgress[] = "Base.ActiveQuarterInfoPopup.PestigingInProgress";
} // namespace ActiveQuarterInfoPopup

namespace AdsCampaignPopup {
// The endings tell the cases apart. ClaimText and Headline both come in Active, LimitReached and
// None, so one state can choose both. The buttons and hints have other endings: there is no
// ButtonNone or ButtonActive, and the hints know just Max and Watch. A key glued together from a
// prefix and the state would therefore miss for those two groups.
inline constexpr char ButtonAdd[] = "Base.AdsCampaignPopup.ButtonAdd";
inline constexpr char ButtonLimitReached[] = "Base.AdsCampaignPopup.ButtonLimitReached";
inline constexpr char ButtonWatch[] = "Base.AdsCampaignPopup.ButtonWatch";
inline constexpr char ClaimTextActive[] = "Base.AdsCampaignPopup.ClaimTextActive";
inline constexpr char ClaimTextLimitReached[] = "Base.AdsCampaignPopup.ClaimTextLimitReached";
inline constexpr char ClaimTextNone[] = "Base.AdsCampaignPopup.ClaimTextNone";
inline constexpr char HeadlineActive[] = "Base.AdsCampaignPopup.HeadlineActive";
inline constexpr char HeadlineLimitReached[] = "Base.AdsCampaignPopup.HeadlineLimitReached";
inline constexpr char HeadlineNone[] = "Base.AdsCampaignPopup.HeadlineNone";
inline constexpr char HintMax[] = "Base.AdsCampaignPopup.HintMax";
inline constexpr char HintWatch[] = "Base.AdsCampaignPopup.HintWatch";
} // namespace AdsCampaignPopup

namespace AdsGetSoftCurrencyPopup {
// Shares its three constant names with AdsGetSpecialCurrencyPopup. Code that serves both popups
// has to choose by namespace, as the last part of the key alone does not say which currency is
// meant.
inline constexpr char Button[] = "Base.AdsGetSoftCurrencyPopup.Button";
inline constexpr char Description[] = "Base.AdsGetSoftCurrencyPopup.Description";
inline constexpr char Headline[] = "Base.AdsGetSoftCurrencyPopup.Headline";
} // namespace AdsGetSoftCurrencyPopup

namespace AdsGetSpecialCurrencyPopup {
// A using-directive for this namespace and for AdsGetSoftCurrencyPopup in the same scope makes a
// plain Button, Description or Headline ambiguous, and the compiler refuses it. Naming the section
// at the point of use, as in AdsGetSpecialCurrencyPopup::Button, avoids that.
inline constexpr char Button[] = "Base.AdsGetSpecialCurrencyPopup.Button";
inline constexpr char Description[] = "Base.AdsGetSpecialCurrencyPopup.Description";
inline constexpr char Headline[] = "Base.AdsGetSpecialCurrencyPopup.Headline";
} // namespace AdsGetSpecialCurrencyPopup

namespace AdsUnavailableRewardPopup {
// Unlike the two sections before it, this one has no Headline. A popup that takes the three parts
// by a common pattern finds just two of them here.
inline constexpr char Button[] = "Base.AdsUnavailableRewardPopup.Button";
inline constexpr char Description[] = "Base.AdsUnavailableRewardPopup.Description";
} // namespace AdsUnavailableRewardPopup

namespace BeachPropertyTutorial {
// The digit at the end is part of the key and starts at 1. Numbered keys are separate texts, not
// plural forms of one text; a plural is asked for with the pluralCount argument of GetText.
inline constexpr char PrivateProperty1[] = "Base.BeachPropertyTutorial.PrivateProperty1";
inline constexpr char PrivateProperty2[] = "Base.BeachPropertyTutorial.PrivateProperty2";
} // namespace BeachPropertyTutorial

namespace BuildingNames {
// These 18 names are repeated one for one in BuildingNamesShort, where only the middle part of the
// string differs: Base.BuildingNames.ResHotel against Base.BuildingNamesShort.ResHotel. A building
// added here needs its twin there, or the short form cannot be reached through a constant.
inline constexpr char BizAsset1[] = "Base.BuildingNames.BizAsset1";
inline constexpr char BizAsset2[] = "Base.BuildingNames.BizAsset2";
inline constexpr char BizAsset3[] = "Base.BuildingNames.BizAsset3";
inline constexpr char BizAsset4[] = "Base.BuildingNames.BizAsset4";
inline constexpr char BizAsset5[] = "Base.BuildingNames.BizAsset5";
inline constexpr char EntAsset1[] = "Base.BuildingNames.EntAsset1";
inline constexpr char EntAsset2[] = "Base.BuildingNames.EntAsset2";
inline constexpr char EntAsset3[] = "Base.BuildingNames.EntAsset3";
inline constexpr char EntAsset4[] = "Base.BuildingNames.EntAsset4";
inline constexpr char EntAsset5[] = "Base.BuildingNames.EntAsset5";
// The Res names end in a word, while the Biz and Ent names end in a number from 1 to 5. Counting
// upwards to form a key works for those two groups but not for this one.
inline constexpr char ResApartment[] = "Base.BuildingNames.ResApartment";
inline constexpr char ResDoctor[] = "Base.BuildingNames.ResDoctor";
inline constexpr char ResFitness[] = "Base.BuildingNames.ResFitness";
inline constexpr char ResFood[] = "Base.BuildingNames.ResFood";
inline constexpr char ResHostel[] = "Base.BuildingNames.ResHostel";
inline constexpr char ResHotel[] = "Base.BuildingNames.ResHotel";
inline constexpr char ResSchool[] = "Base.BuildingNames.ResSchool";
inline constexpr char ResShop[] = "Base.BuildingNames.ResShop";
} // namespace BuildingNames

namespace BuildingNamesShort {
// Has the same constant names as BuildingNames, so the compiler does not notice when the wrong one
// of the two namespaces is used. The result is a long name where a short one was wanted, or the
// other way round, and no error.
inline constexpr char BizAsset1[] = "Base.BuildingNamesShort.BizAsset1";
inline constexpr char BizAsset2[] = "Base.BuildingNamesShort.BizAsset2";
inline constexpr char BizAsset3[] = "Base.BuildingNamesShort.BizAsset3";
inline constexpr char BizAsset4[] = "Base.BuildingNamesShort.BizAsset4";
inline constexpr char BizAsset5[] = "Base.BuildingNamesShort.BizAsset5";
inline constexpr char EntAsset1[] = "Base.BuildingNamesShort.EntAsset1";
inline constexpr char EntAsset2[] = "Base.BuildingNamesShort.EntAsset2";
inline constexpr char EntAsset3[] = "Base.BuildingNamesShort.EntAsset3";
inline constexpr char EntAsset4[] = "Base.BuildingNamesShort.EntAsset4";
inline constexpr char EntAsset5[] = "Base.BuildingNamesShort.EntAsset5";
inline constexpr char ResApartment[] = "Base.BuildingNamesShort.ResApartment";
inline constexpr char ResDoctor[] = "Base.BuildingNamesShort.ResDoctor";
inline constexpr char ResFitness[] = "Base.BuildingNamesShort.ResFitness";
inline constexpr char ResFood[] = "Base.BuildingNamesShort.ResFood";
inline constexpr char ResHostel[] = "Base.BuildingNamesShort.ResHostel";
inline constexpr char ResHotel[] = "Base.BuildingNamesShort.ResHotel";
inline constexpr char ResSchool[] = "Base.BuildingNamesShort.ResSchool";
inline constexpr char ResShop[] = "Base.BuildingNamesShort.ResShop";
} // namespace BuildingNamesShort

namespace BuildingProductionOverlay {
// The section name is part of the string. Renaming the namespace alone changes nothing at run
// time, while changing the string alone cuts it off from its text. Both have to move together with
// the key in the localization data.
inline constexpr char MaxMilestoneReached[] = "Base.BuildingProductionOverlay.MaxMilestoneReached";
} // namespace BuildingProductionOverlay

namespace BuildingUpgradePanel {
// Changing the displayed wording is done in the localization data, not here. The last part of a
// key is an identifier and is never meant to be read by a player; it appears only when the look-up
// finds no text.
inline constexpr char Automated[] = "Base.BuildingUpgradePanel.Automated";
inline constexpr char Boost[] = "Base.BuildingUpgradePanel.Boost";
inline constexpr char MilestoneReachedMultiplier[] = "Base.BuildingUpgradePanel.MilestoneReachedMultiplier";
inline constexpr char PermanentUpgrade[] = "Base.BuildingUpgradePanel.PermanentUpgrade";
} // namespace BuildingUpgradePanel

namespace BusinessQuarterIntroduction {
// Introduction1 and Introduction2 are two complete keys. Code that shows them in sequence has to
// look up each one, since GetText takes a single key and returns a single string.
inline constexpr char Introduction1[] = "Base.BusinessQuarterIntroduction.Introduction1";
inline constexpr char Introduction2[] = "Base.BusinessQuarterIntroduction.Introduction2";
} // namespace BusinessQuarterIntroduction

namespace BusinessQuarterUnlock {
// Carries the number 1 although it is the only key of its section. The digit must stay in the
// string, because Base.BusinessQuarterUnlock.Unlock would be a different key.
inline constexpr char Unlock1[] = "Base.BusinessQuarterUnlock.Unlock1";
} // namespace BusinessQuarterUnlock

namespace BuyMissingResourcesPopup {
inline constexpr char Headline[] = "Base.BuyMissingResourcesPopup.Headline";
} // namespace BuyMissingResourcesPopup

namespace BuyMoreCurrencyPopupPresenter {
// The section is named with the ending Presenter, which the neighbouring BuyMissingResourcesPopup
// does not have. The ending is in the string as well, so a key composed as
// Base.BuyMoreCurrencyPopup.Headline would not match this one.
inline constexpr char Description[] = "Base.BuyMoreCurrencyPopupPresenter.Description";
inline constexpr char Headline[] = "Base.BuyMoreCurrencyPopupPresenter.Headline";
inline constexpr char OpenStoreButton[] = "Base.BuyMoreCurrencyPopupPresenter.OpenStoreButton";
} // namespace BuyMoreCurrencyPopupPresenter

namespace CityMapTutorial {
// The order of the constants is alphabetical and says nothing about the order in which the texts
// are shown: BuildSecondQuarter stands before FirstQuarterComplete. The sequence of a tutorial has
// to be laid down by the code that uses the keys.
inline constexpr char BuildSecondQuarter[] = "Base.CityMapTutorial.BuildSecondQuarter";
inline constexpr char FirstQuarterComplete[] = "Base.CityMapTutorial.FirstQuarterComplete";
inline constexpr char ImageOverlay1[] = "Base.CityMapTutorial.ImageOverlay1";
inline constexpr char ImageOverlay2[] = "Base.CityMapTutorial.ImageOverlay2";
// PlayersAreaTutorial has a constant of the same name with a key of its own. Editing the text
// behind one of them leaves the other as it was.
inline constexpr char LevelUpIntroduction[] = "Base.CityMapTutorial.LevelUpIntroduction";
} // namespace CityMapTutorial

namespace ClaimRewardPopup {
// Claim and ClaimText are two keys, and the first is a prefix of the second. The look-up needs the
// whole key; a search by prefix for Base.ClaimRewardPopup.Claim would hit both.
inline constexpr char Claim[] = "Base.ClaimRewardPopup.Claim";
inline constexpr char ClaimText[] = "Base.ClaimRewardPopup.ClaimText";
inline constexpr char Headline[] = "Base.ClaimRewardPopup.Headline";
} // namespace ClaimRewardPopup

namespace CompletedQuarterPopup {
inline constexpr char ProductionLabel[] = "Base.CompletedQuarterPopup.ProductionLabel";
} // namespace CompletedQuarterPopup

namespace DefinitionSetNames {
// The last part of the string is set.buffTarget_city, which contains a dot. A C++ name cannot, so
// it reads set_buffTarget_city here. The step cannot be undone by rule, because underscores that
// were there from the start look the same afterwards; take the key from the string and never
// derive it from the constant's name.
inline constexpr char set_buffTarget_city[] = "Base.DefinitionSetNames.set.buffTarget_city";
inline constexpr char set_buffTarget_quarters_business[] = "Base.DefinitionSetNames.set.buffTarget_quarters_business";
// The line break after the equals sign only splits the source line. The literal itself is in one
// piece, with no blank or line feed inside the key.
inline constexpr char set_buffTarget_quarters_commercial[] =
    "Base.DefinitionSetNames.set.buffTarget_quarters_commercial";
inline constexpr char set_buffTarget_quarters_entertainment[] =
    "Base.DefinitionSetNames.set.buffTarget_quarters_entertainment";
} // namespace DefinitionSetNames

namespace EndGameSurveyPopup {
// Has the same three constant names as SurveyPopup further down. The two sections are separate, so
// a change of wording meant for both surveys has to be made under both keys.
inline constexpr char Description[] = "Base.EndGameSurveyPopup.Description";
inline constexpr char Headline[] = "Base.EndGameSurveyPopup.Headline";
inline constexpr char OpenSurveyButton[] = "Base.EndGameSurveyPopup.OpenSurveyButton";
} // namespace EndGameSurveyPopup

namespace ErrorMessage {
// ConnectionLostBody and ConnectionLostHeader belong together as the two parts of one message. The
// remaining keys of the section have no such header and body pair, so a message box built from
// them needs its title from elsewhere, for instance from Generic::Error.
inline constexpr char ConnectionLostBody[] = "Base.ErrorMessage.ConnectionLostBody";
inline constexpr char ConnectionLostHeader[] = "Base.ErrorMessage.ConnectionLostHeader";
inline constexpr char GenericNonCriticalError[] = "Base.ErrorMessage.GenericNonCriticalError";
inline constexpr char NoInternetConnection[] = "Base.ErrorMessage.NoInternetConnection";
inline constexpr char NotAuthenticated[] = "Base.ErrorMessage.NotAuthenticated";
} // namespace ErrorMessage

namespace ExitGameMessage {
// Here the button's key is called ButtonText, where other sections use Button or a name ending in
// Button. There is no uniform name for a part of a popup that generic code could rely on.
inline constexpr char ButtonText[] = "Base.ExitGameMessage.ButtonText";
inline constexpr char Headline[] = "Base.ExitGameMessage.Headline";
inline constexpr char Message[] = "Base.ExitGameMessage.Message";
} // namespace ExitGameMessage

namespace FirstQuarterTutorial {
// Several of these names exist in other sections too: Collect and Upgrade in Generic,
// BuildBuilding in QuestTaskInfo, CompleteQuarter in QuestsPanel. The strings differ in the middle
// part, so a tutorial line and a button caption can be worded independently.
inline constexpr char BuildBuilding[] = "Base.FirstQuarterTutorial.BuildBuilding";
inline constexpr char BuildSecondBuilding[] = "Base.FirstQuarterTutorial.BuildSecondBuilding";
inline constexpr char Collect[] = "Base.FirstQuarterTutorial.Collect";
inline constexpr char CollectMoreMoney[] = "Base.FirstQuarterTutorial.CollectMoreMoney";
inline constexpr char CompleteQuarter[] = "Base.FirstQuarterTutorial.CompleteQuarter";
inline constexpr char Upgrade[] = "Base.FirstQuarterTutorial.Upgrade";
} // namespace FirstQuarterTutorial

namespace Generic {
// Captions that belong to no particular popup. Since they may be used in many places, a new
// wording for one of them reaches everything that shares it; a popup that needs its own wording
// gets its own key, as ClaimRewardPopup::Claim and UnlockManagerPopup::Claim do beside
// Generic::Claim.
inline constexpr char Automate[] = "Base.Generic.Automate";
inline constexpr char Build[] = "Base.Generic.Build";
inline constexpr char Claim[] = "Base.Generic.Claim";
inline constexpr char Collect[] = "Base.Generic.Collect";
inline constexpr char Done[] = "Base.Generic.Done";
inline constexpr char Error[] = "Base.Generic.Error";
inline constexpr char Free[] = "Base.Generic.Free";
inline constexpr char Info[] = "Base.Generic.Info";
inline constexpr char Manager[] = "Base.Generic.Manager";
// The capital letter matters to the compiler as well: new in lower case is a C++ keyword and could
// not be the name of a constant. The same goes for Continue in PrestigeQuarterWelcomePopup.
inline constexpr char New[] = "Base.Generic.New";
inline constexpr char No[] = "Base.Generic.No";
// The array includes the terminating zero. Base.Generic.Ok has 15 characters, yet sizeof gives 16.
// Converting the constant to a string_view stops at the zero and gets 15; building the view from
// sizeof takes the zero along, and that view no longer equals the key.
inline constexpr char Ok[] = "Base.Generic.Ok";
inline constexpr char Purchase[] = "Base.Generic.Purchase";
inline constexpr char Reload[] = "Base.Generic.Reload";
inline constexpr char Retry[] = "Base.Generic.Retry";
inline constexpr char Upgrade[] = "Base.Generic.Upgrade";
inline constexpr char UpgradeShort[] = "Base.Generic.UpgradeShort";
inline constexpr char Warning[] = "Base.Generic.Warning";
inline constexpr char Yes[] = "Base.Generic.Yes";
} // namespace Generic

namespace Guild {
inline constexpr char Accept[] = "Base.Guild.Accept";
inline constexpr char ApplicationOnly[] = "Base.Guild.ApplicationOnly";
// Applications and ApplicationsTitle are different keys, and so are Members and MembersTitle
// below. The forms without Title are not a fallback for the others: a missing text gives back its
// own key and not the text of a shorter one.
inline constexpr char Applications[] = "Base.Guild.Applications";
inline constexpr char ApplicationsTitle[] = "Base.Guild.ApplicationsTitle";
inline constexpr char Apply[] = "Base.Guild.Apply";
inline constexpr char Cancel[] = "Base.Guild.Cancel";
inline constexpr char CanJoin[] = "Base.Guild.CanJoin";
inline constexpr char ChatHeader[] = "Base.Guild.ChatHeader";
inline constexpr char ChatPlaceholder[] = "Base.Guild.ChatPlaceholder";
inline constexpr char CloseInLevel[] = "Base.Guild.CloseInLevel";
inline constexpr char Create[] = "Base.Guild.Create";
// This too is a key and not a pattern. It has to go through GetText before the result can serve to
// format a date; used directly, it would put the letters of the key into the output.
inline constexpr char DateFormat[] = "Base.Guild.DateFormat";
inline constexpr char Demote[] = "Base.Guild.Demote";
inline constexpr char DescriptionPlaceholder[] = "Base.Guild.DescriptionPlaceholder";
inline constexpr char DetailsHeadline[] = "Base.Guild.DetailsHeadline";
inline constexpr char Disconnected[] = "Base.Guild.Disconnected";
inline constexpr char Edit[] = "Base.Guild.Edit";
inline constexpr char Filters[] = "Base.Guild.Filters";
// The section is called Guild and the constant Guilds, so the full key is Base.Guild.Guilds. The
// singular and the plural are easily swapped when the string is typed by hand instead of taken
// from here.
inline constexpr char Guilds[] = "Base.Guild.Guilds";
inline constexpr char Home[] = "Base.Guild.Home";
inline constexpr char Join[] = "Base.Guild.Join";
inline constexpr char Kick[] = "Base.Guild.Kick";
inline constexpr char Leave[] = "Base.Guild.Leave";
inline constexpr char Members[] = "Base.Guild.Members";
inline constexpr char MembersTitle[] = "Base.Guild.MembersTitle";
inline constexpr char Messages[] = "Base.Guild.Messages";
inline constexpr char NamePlaceholder[] = "Base.Guild.NamePlaceholder";
inline constexpr char NewHeadline[] = "Base.Guild.NewHeadline";
// NoLocale is text to be displayed and is unrelated to the Locale type the service works with. It
// cannot be passed to Switch or compared with CurrentLanguage.
inline constexpr char NoLocale[] = "Base.Guild.NoLocale";
inline constexpr char NotInGuild[] = "Base.Guild.NotInGuild";
inline constexpr char PanelTitle[] = "Base.Guild.PanelTitle";
inline constexpr char Post[] = "Base.Guild.Post";
inline constexpr char Promote[] = "Base.Guild.Promote";
inline constexpr char Reject[] = "Base.Guild.Reject";
inline constexpr char Remove[] = "Base.Guild.Remove";
inline constexpr char Save[] = "Base.Guild.Save";
inline constexpr char Search[] = "Base.Guild.Search";
inline constexpr char SearchHeadline[] = "Base.Guild.SearchHeadline";
inline constexpr char SearchPlaceholder[] = "Base.Guild.SearchPlaceholder";
inline constexpr char Send[] = "Base.Guild.Send";
inline constexpr char Stickers[] = "Base.Guild.Stickers";
inline constexpr char UnknownAuthor[] = "Base.Guild.UnknownAuthor";
inline constexpr char WallHeadline[] = "Base.Guild.WallHeadline";
inline constexpr char WallPlaceholder[] = "Base.Guild.WallPlaceholder";
} // namespace Guild

namespace InitialLoadingScreen {
// By its interface, the service loads nothing in Init; texts are there only after a Switch. A
// loading screen that asks for this text earlier gets the key itself back, and has to ask again
// once a language has been loaded.
inline constexpr char Loading[] = "Base.InitialLoadingScreen.Loading";
} // namespace InitialLoadingScreen

namespace LanguagePopup {
// Switch refreshes the localized labels before it raises OnLanguageChanged. Text that was fetched
// with GetText and placed by hand is not such a label, so its owner has to fetch it again when the
// signal comes.
inline constexpr char Headline[] = "Base.LanguagePopup.Headline";
} // namespace LanguagePopup

namespace LocalNotificationMessage {
// GetText returns a std::string of its own. A message text taken now and kept for later display
// stays in the language of this moment, even when Switch is called in between; only a new look-up
// with the key gives the new language.
inline constexpr char LootboxMessage[] = "Base.LocalNotificationMessage.LootboxMessage";
inline constexpr char LootboxTitle[] = "Base.LocalNotificationMessage.LootboxTitle";
inline constexpr char PlayerActivityMessage[] = "Base.LocalNotificationMessage.PlayerActivityMessage";
inline constexpr char PlayerActivityTitle[] = "Base.LocalNotificationMessage.PlayerActivityTitle";
} // namespace LocalNotificationMessage

namespace Lootbox {
// The part after Base.Lootbox. is a full id such as lootbox.bronze, which explains why the word
// occurs twice in the string. To compose a key from an id, append the id as it is; dropping its
// lootbox. prefix would give Base.Lootbox.bronze, which matches none of these constants.
inline constexpr char lootbox_bronze[] = "Base.Lootbox.lootbox.bronze";
inline constexpr char lootbox_free[] = "Base.Lootbox.lootbox.free";
inline constexpr char lootbox_gold[] = "Base.Lootbox.lootbox.gold";
inline constexpr char lootbox_silver[] = "Base.Lootbox.lootbox.silver";
} // namespace Lootbox

namespace LootboxContentByType {
// The last part is made up of three pieces: the id lootbox.free, the word _ContentAmount_ and a
// number. The count starts at 0 here, while the numbered tutorial keys start at 1. For the second
// entry the pieces join to Base.LootboxContentByType.lootbox.free_ContentAmount_1. Of the ids in
// Lootbox, only lootbox.free has constants in this section.
inline constexpr char lootbox_free_ContentAmount_0[] = "Base.LootboxContentByType.lootbox.free_ContentAmount_0";
inline constexpr char lootbox_free_ContentAmount_1[] = "Base.LootboxContentByType.lootbox.free_ContentAmount_1";
} // namespace LootboxContentByType

namespace LootboxShop {
// HeadlineLootbox and HeadlineShop are two headlines within one section, so there is no plain
// Headline here as in LootboxUnboxingPopup.
inline constexpr char HeadlineLootbox[] = "Base.LootboxShop.HeadlineLootbox";
inline constexpr char HeadlineShop[] = "Base.LootboxShop.HeadlineShop";
inline constexpr char LootboxClaim[] = "Base.LootboxShop.LootboxClaim";
} // namespace LootboxShop

namespace LootboxUnboxingPopup {
inline constexpr char Headline[] = "Base.LootboxUnboxingPopup.Headline";
} // namespace LootboxUnboxingPopup

namespace ManagerAutomatePopup {
// ManagerPopup also has a Headline and an UpgradeButton. To find out whether two constants mean
// the same key, compare them as string_view: the constants are arrays, and == on two arrays
// compares addresses, not characters.
inline constexpr char AutomateButton[] = "Base.ManagerAutomatePopup.AutomateButton";
inline constexpr char AutomateInfo[] = "Base.ManagerAutomatePopup.AutomateInfo";
inline constexpr char Headline[] = "Base.ManagerAutomatePopup.Headline";
inline constexpr char RequiredLevel[] = "Base.ManagerAutomatePopup.RequiredLevel";
inline constexpr char SolveQuestsButton[] = "Base.ManagerAutomatePopup.SolveQuestsButton";
inline constexpr char SolveQuestsText[] = "Base.ManagerAutomatePopup.SolveQuestsText";
inline constexpr char UpgradeButton[] = "Base.ManagerAutomatePopup.UpgradeButton";
} // namespace ManagerAutomatePopup

namespace ManagerNames {
// The number has two digits with a leading zero and runs from 01 to 18. A key built from an
// integer has to be padded: 9 must become manager.test_09, since manager.test_9 matches none of
// these. From 10 onwards the padding makes no difference.
inline constexpr char manager_test_01[] = "Base.ManagerNames.manager.test_01";
inline constexpr char manager_test_02[] = "Base.ManagerNames.manager.test_02";
inline constexpr char manager_test_03[] = "Base.ManagerNames.manager.test_03";
inline constexpr char manager_test_04[] = "Base.ManagerNames.manager.test_04";
inline constexpr char manager_test_05[] = "Base.ManagerNames.manager.test_05";
inline constexpr char manager_test_06[] = "Base.ManagerNames.manager.test_06";
inline constexpr char manager_test_07[] = "Base.ManagerNames.manager.test_07";
inline constexpr char manager_test_08[] = "Base.ManagerNames.manager.test_08";
inline constexpr char manager_test_09[] = "Base.ManagerNames.manager.test_09";
inline constexpr char manager_test_10[] = "Base.ManagerNames.manager.test_10";
inline constexpr char manager_test_11[] = "Base.ManagerNames.manager.test_11";
inline constexpr char manager_test_12[] = "Base.ManagerNames.manager.test_12";
inline constexpr char manager_test_13[] = "Base.ManagerNames.manager.test_13";
inline constexpr char manager_test_14[] = "Base.ManagerNames.manager.test_14";
inline constexpr char manager_test_15[] = "Base.ManagerNames.manager.test_15";
inline constexpr char manager_test_16[] = "Base.ManagerNames.manager.test_16";
inline constexpr char manager_test_17[] = "Base.ManagerNames.manager.test_17";
inline constexpr char manager_test_18[] = "Base.ManagerNames.manager.test_18";
} // namespace ManagerNames

namespace ManagerPopup {
inline constexpr char BuffMultiplier[] = "Base.ManagerPopup.BuffMultiplier";
inline constexpr char CollectionCount[] = "Base.ManagerPopup.CollectionCount";
inline constexpr char Headline[] = "Base.ManagerPopup.Headline";
inline constexpr char LevelLabel[] = "Base.ManagerPopup.LevelLabel";
// Long and short form of one message. Code has to choose the short key itself where space is
// tight; the service does not fall back from one to the other.
inline constexpr char MaxLevelReached[] = "Base.ManagerPopup.MaxLevelReached";
inline constexpr char MaxLevelReachedShort[] = "Base.ManagerPopup.MaxLevelReachedShort";
inline constexpr char UpgradeButton[] = "Base.ManagerPopup.UpgradeButton";
inline constexpr char ViewStatsButton[] = "Base.ManagerPopup.ViewStatsButton";
} // namespace ManagerPopup

namespace Navigation {
// Keys for captions only. The names resemble those of popup sections, but Navigation::Managers is
// not the headline of ManagerPopup, which has a key of its own.
inline constexpr char AdsBoost[] = "Base.Navigation.AdsBoost";
inline constexpr char Managers[] = "Base.Navigation.Managers";
inline constexpr char Shop[] = "Base.Navigation.Shop";
inline constexpr char TotalQuarterCurrency[] = "Base.Navigation.TotalQuarterCurrency";
} // namespace Navigation

namespace Numbers {
// Values to be inserted go into GetText as TextParameters. A bare integer as second argument
// selects the other overload and is taken as pluralCount: GetText(Numbers::Amount, 5) asks for the
// plural form for 5 and inserts nothing. Without a parameter list the text is returned
// unformatted, with any placeholders still in it.
inline constexpr char AddNumber[] = "Base.Numbers.AddNumber";
inline constexpr char Amount[] = "Base.Numbers.Amount";
inline constexpr char AmountOf[] = "Base.Numbers.AmountOf";
inline constexpr char Capacity[] = "Base.Numbers.Capacity";
inline constexpr char ProgressSeparator[] = "Base.Numbers.ProgressSeparator";
} // namespace Numbers

namespace OptionsPopup {
inline constexpr char ClientVersion[] = "Base.OptionsPopup.ClientVersion";
inline constexpr char DataUsage[] = "Base.OptionsPopup.DataUsage";
inline constexpr char GraphicsHeadline[] = "Base.OptionsPopup.GraphicsHeadline";
inline constexpr char Headline[] = "Base.OptionsPopup.Headline";
// High, Low, Medium and Ultra are spread over the section by alphabet, so their position gives no
// ranking. Code that steps through quality levels needs its own ordered list of these keys.
inline constexpr char High[] = "Base.OptionsPopup.High";
inline constexpr char Low[] = "Base.OptionsPopup.Low";
inline constexpr char Medium[] = "Base.OptionsPopup.Medium";
inline constexpr char Music[] = "Base.OptionsPopup.Music";
inline constexpr char Off[] = "Base.OptionsPopup.Off";
inline constexpr char On[] = "Base.OptionsPopup.On";
inline constexpr char PlayerId[] = "Base.OptionsPopup.PlayerId";
inline constexpr char Privacy[] = "Base.OptionsPopup.Privacy";
inline constexpr char SocialConnect[] = "Base.OptionsPopup.SocialConnect";
inline constexpr char SocialDisconnect[] = "Base.OptionsPopup.SocialDisconnect";
inline constexpr char SoundEffects[] = "Base.OptionsPopup.SoundEffects";
inline constexpr char SoundHeadline[] = "Base.OptionsPopup.SoundHeadline";
inline constexpr char Support[] = "Base.OptionsPopup.Support";
inline constexpr char TermConditions[] = "Base.OptionsPopup.TermConditions";
inline constexpr char Ultra[] = "Base.OptionsPopup.Ultra";
} // namespace OptionsPopup

namespace PlayerLevelUpPopup {
// Three descriptions for three situations: enough XP, not enough XP and the highest level reached.
// The last one is best tested first, because a comparison of XP alone yields just the first two
// and would never arrive at it.
inline constexpr char EnoughXPDescription[] = "Base.PlayerLevelUpPopup.EnoughXPDescription";
inline constexpr char Headline[] = "Base.PlayerLevelUpPopup.Headline";
inline constexpr char LevelUpButton[] = "Base.PlayerLevelUpPopup.LevelUpButton";
inline constexpr char MaxLevelReachedDescription[] = "Base.PlayerLevelUpPopup.MaxLevelReachedDescription";
inline constexpr char NotEnoughXPDescription[] = "Base.PlayerLevelUpPopup.NotEnoughXPDescription";
} // namespace PlayerLevelUpPopup

namespace PlayersAreaTutorial {
inline constexpr char LevelUpIntroduction[] = "Base.PlayersAreaTutorial.LevelUpIntroduction";
// PlayersHome1 to PlayersHome7 are numbered without a gap. A further step takes the next number;
// inserting one in the middle means that the texts behind the later keys have to move along in the
// localization data of each language.
inline constexpr char PlayersHome1[] = "Base.PlayersAreaTutorial.PlayersHome1";
inline constexpr char PlayersHome2[] = "Base.PlayersAreaTutorial.PlayersHome2";
inline constexpr char PlayersHome3[] = "Base.PlayersAreaTutorial.PlayersHome3";
inline constexpr char PlayersHome4[] = "Base.PlayersAreaTutorial.PlayersHome4";
inline constexpr char PlayersHome5[] = "Base.PlayersAreaTutorial.PlayersHome5";
inline constexpr char PlayersHome6[] = "Base.PlayersAreaTutorial.PlayersHome6";
inline constexpr char PlayersHome7[] = "Base.PlayersAreaTutorial.PlayersHome7";
} // namespace PlayersAreaTutorial

namespace PrestigePlate {
inline constexpr char OpenPrestigeInfo[] = "Base.PrestigePlate.OpenPrestigeInfo";
} // namespace PrestigePlate

namespace PrestigeQuarterDetailsPopup {
// Three sections with similar names follow each other: details, info and welcome popup. Their keys
// do not overlap, so the full section name has to be given to reach the intended text.
inline constexpr char Benefits[] = "Base.PrestigeQuarterDetailsPopup.Benefits";
inline constexpr char Prestiging[] = "Base.PrestigeQuarterDetailsPopup.Prestiging";
inline constexpr char StartPrestige[] = "Base.PrestigeQuarterDetailsPopup.StartPrestige";
} // namespace PrestigeQuarterDetailsPopup

namespace PrestigeQuarterInfoPopup {
// There is a key for each way the two requirements can fail: both, only the currency, or only the
// influence level. The case of both has to be tested first. If the currency were checked first, a
// player lacking both would be shown CurrencyRequirementUnmet and not learn of the second
// requirement.
inline constexpr char BothRequirementsUnmet[] = "Base.PrestigeQuarterInfoPopup.BothRequirementsUnmet";
inline constexpr char ConstructionInProgress[] = "Base.PrestigeQuarterInfoPopup.ConstructionInProgress";
inline constexpr char CurrencyRequirementUnmet[] = "Base.PrestigeQuarterInfoPopup.CurrencyRequirementUnmet";
inline constexpr char IfluenceLevel[] = "Base.PrestigeQuarterInfoPopup.IfluenceLevel";
inline constexpr char InfluenceLevelRequirementUnmet[] = "Base.PrestigeQuarterInfoPopup.InfluenceLevelRequirementUnmet";
inline constexpr char MaxLevelReached[] = "Base.PrestigeQuarterInfoPopup.MaxLevelReached";
inline constexpr char Prestige[] = "Base.PrestigeQuarterInfoPopup.Prestige";
inline constexpr char PrestigingLocked[] = "Base.PrestigeQuarterInfoPopup.PrestigingLocked";
inline constexpr char Production[] = "Base.PrestigeQuarterInfoPopup.Production";
} // namespace PrestigeQuarterInfoPopup

namespace PrestigeQuarterWelcomePopup {
inline constexpr char Continue[] = "Base.PrestigeQuarterWelcomePopup.Continue";
inline constexpr char Info[] = "Base.PrestigeQuarterWelcomePopup.Info";
inline constexpr char Multiplier[] = "Base.PrestigeQuarterWelcomePopup.Multiplier";
inline constexpr char Welcome[] = "Base.PrestigeQuarterWelcomePopup.Welcome";
} // namespace PrestigeQuarterWelcomePopup

namespace PrestigeRequirements {
inline constexpr char IfluenceLevel[] = "Base.PrestigeRequirements.IfluenceLevel";
inline constexpr char Requirements[] = "Base.PrestigeRequirements.Requirements";
} // namespace PrestigeRequirements

namespace PropertyBuyPopup {
inline constexpr char Headline[] = "Base.PropertyBuyPopup.Headline";
inline constexpr char KeyItemsLabel[] = "Base.PropertyBuyPopup.KeyItemsLabel";
inline constexpr char StructureLabel[] = "Base.PropertyBuyPopup.StructureLabel";
} // namespace PropertyBuyPopup

namespace QuarterBuildPopup {
// The names describe states as well as parts of the popup: AllQuartersBuilt and LevelNotHighEnough
// are alternatives to offering BuildButton, while RewardLabel is a caption. The section therefore
// is not a set to be shown together.
inline constexpr char AllQuartersBuilt[] = "Base.QuarterBuildPopup.AllQuartersBuilt";
inline constexpr char BuildButton[] = "Base.QuarterBuildPopup.BuildButton";
inline constexpr char LevelNotHighEnough[] = "Base.QuarterBuildPopup.LevelNotHighEnough";
inline constexpr char RewardLabel[] = "Base.QuarterBuildPopup.RewardLabel";
} // namespace QuarterBuildPopup

namespace QuarterBuildStates {
inline constexpr char Locked[] = "Base.QuarterBuildStates.Locked";
inline constexpr char RequiresInfluence[] = "Base.QuarterBuildStates.RequiresInfluence";
} // namespace QuarterBuildStates

namespace QuarterCategories {
// These keys end in a word such as BusinessQuarter, not in an id like
// set.buffTarget_quarters_business. An id cannot simply be appended here; code has to map the
// category to one of the three constants.
inline constexpr char BusinessQuarter[] = "Base.QuarterCategories.BusinessQuarter";
inline constexpr char CommercialQuarter[] = "Base.QuarterCategories.CommercialQuarter";
inline constexpr char EntertainmentQuarter[] = "Base.QuarterCategories.EntertainmentQuarter";
} // namespace QuarterCategories

namespace QuarterCompletePopup {
// QuarterCompleted and QuarterPrestiged are alternative lines within the same popup, while
// YourReward has just one form for both.
inline constexpr char QuarterCompleted[] = "Base.QuarterCompletePopup.QuarterCompleted";
inline constexpr char QuarterPrestiged[] = "Base.QuarterCompletePopup.QuarterPrestiged";
inline constexpr char YourReward[] = "Base.QuarterCompletePopup.YourReward";
} // namespace QuarterCompletePopup

namespace QuarterEnteredPopup {
inline constexpr char ButtonAdvertisementBoost[] = "Base.QuarterEnteredPopup.ButtonAdvertisementBoost";
inline constexpr char Headline[] = "Base.QuarterEnteredPopup.Headline";
inline constexpr char MoneyDescription[] = "Base.QuarterEnteredPopup.MoneyDescription";
inline constexpr char TimeDescription[] = "Base.QuarterEnteredPopup.TimeDescription";
inline constexpr char WatchAdsDescription[] = "Base.QuarterEnteredPopup.WatchAdsDescription";
} // namespace QuarterEnteredPopup

namespace QuarterLevelLockedPopup {
// Not to be confused with QuarterLockedPopup just below. This section has Requirement and Reward,
// the other one a Description; only Headline occurs in both, with different strings.
inline constexpr char Headline[] = "Base.QuarterLevelLockedPopup.Headline";
inline constexpr char Requirement[] = "Base.QuarterLevelLockedPopup.Requirement";
inline constexpr char Reward[] = "Base.QuarterLevelLockedPopup.Reward";
} // namespace QuarterLevelLockedPopup

namespace QuarterLockedPopup {
inline constexpr char Description[] = "Base.QuarterLockedPopup.Description";
inline constexpr char Headline[] = "Base.QuarterLockedPopup.Headline";
} // namespace QuarterLockedPopup

namespace QuarterNames {
// Built like ManagerNames, with a two-digit number, but running from 01 to 14. A loop bound taken
// over from the managers would go on to quarter.test_15 to quarter.test_18, for which there are no
// constants here.
inline constexpr char quarter_test_01[] = "Base.QuarterNames.quarter.test_01";
inline constexpr char quarter_test_02[] = "Base.QuarterNames.quarter.test_02";
inline constexpr char quarter_test_03[] = "Base.QuarterNames.quarter.test_03";
inline constexpr char quarter_test_04[] = "Base.QuarterNames.quarter.test_04";
inline constexpr char quarter_test_05[] = "Base.QuarterNames.quarter.test_05";
inline constexpr char quarter_test_06[] = "Base.QuarterNames.quarter.test_06";
inline constexpr char quarter_test_07[] = "Base.QuarterNames.quarter.test_07";
inline constexpr char quarter_test_08[] = "Base.QuarterNames.quarter.test_08";
inline constexpr char quarter_test_09[] = "Base.QuarterNames.quarter.test_09";
inline constexpr char quarter_test_10[] = "Base.QuarterNames.quarter.test_10";
inline constexpr char quarter_test_11[] = "Base.QuarterNames.quarter.test_11";
inline constexpr char quarter_test_12[] = "Base.QuarterNames.quarter.test_12";
inline constexpr char quarter_test_13[] = "Base.QuarterNames.quarter.test_13";
inline constexpr char quarter_test_14[] = "Base.QuarterNames.quarter.test_14";
} // namespace QuarterNames

namespace QuarterRenovatedEffect {
// One effect with two lines, each a key of its own. They have to be looked up separately, and both
// again after a change of language, or the lines would stand in two languages.
inline constexpr char FirstLine[] = "Base.QuarterRenovatedEffect.FirstLine";
inline constexpr char SecondLine[] = "Base.QuarterRenovatedEffect.SecondLine";
} // namespace QuarterRenovatedEffect

namespace QuestsDetails {
inline constexpr char DetailsHeader[] = "Base.QuestsDetails.DetailsHeader";
inline constexpr char DetailsInfoHeader[] = "Base.QuestsDetails.DetailsInfoHeader";
} // namespace QuestsDetails

namespace QuestsPanel {
// ClaimLine1 and ClaimLine2 are the same kind of split as FirstLine and SecondLine in
// QuarterRenovatedEffect, though named by number. The break between the lines is thus fixed by the
// keys and not by a line feed in one text.
inline constexpr char ClaimLine1[] = "Base.QuestsPanel.ClaimLine1";
inline constexpr char ClaimLine2[] = "Base.QuestsPanel.ClaimLine2";
inline constexpr char CompleteQuarter[] = "Base.QuestsPanel.CompleteQuarter";
inline constexpr char FinishScreen[] = "Base.QuestsPanel.FinishScreen";
inline constexpr char Greatness[] = "Base.QuestsPanel.Greatness";
inline constexpr char QuarterButton[] = "Base.QuestsPanel.QuarterButton";
} // namespace QuestsPanel

namespace QuestTaskInfo {
// These names do not match those in QuestTaskShortDescriptions: BuildBuilding here,
// HaveBuildingTaskAbsolute there. A key of one section cannot be turned into one of the other by
// exchanging the middle part, as works for BuildingNames and BuildingNamesShort.
inline constexpr char BuildBuilding[] = "Base.QuestTaskInfo.BuildBuilding";
inline constexpr char EarnCards[] = "Base.QuestTaskInfo.EarnCards";
inline constexpr char EarnSoftCurrency[] = "Base.QuestTaskInfo.EarnSoftCurrency";
inline constexpr char HireManager[] = "Base.QuestTaskInfo.HireManager";
// Stands for the case without a specific info text. It has to be chosen by the calling code,
// because a failed look-up returns the requested key and never this text.
inline constexpr char NoTaskInfo[] = "Base.QuestTaskInfo.NoTaskInfo";
inline constexpr char RenovateBuilding[] = "Base.QuestTaskInfo.RenovateBuilding";
inline constexpr char SpendCards[] = "Base.QuestTaskInfo.SpendCards";
inline constexpr char UpgradeAnyBuilding[] = "Base.QuestTaskInfo.UpgradeAnyBuilding";
inline constexpr char UpgradeBusinesses[] = "Base.QuestTaskInfo.UpgradeBusinesses";
inline constexpr char UpgradeManagers[] = "Base.QuestTaskInfo.UpgradeManagers";
inline constexpr char UpgradeSpecificBuilding[] = "Base.QuestTaskInfo.UpgradeSpecificBuilding";
inline constexpr char UpgradeSpecificBusiness[] = "Base.QuestTaskInfo.UpgradeSpecificBusiness";
inline constexpr char UpgradeSpecificManager[] = "Base.QuestTaskInfo.UpgradeSpecificManager";
} // namespace QuestTaskInfo

namespace QuestTaskShortDescriptions {
// The last part is a task name followed by Absolute or Relative. Only UpgradeManagerTask occurs
// with both endings; the other tasks have one, so GetResourceTaskRelative exists and
// GetResourceTaskAbsolute does not. Code that appends the ending to a task name must keep to the
// combinations listed.
inline constexpr char AchieveBuildingMilestoneTaskAbsolute[] =
    "Base.QuestTaskShortDescriptions.AchieveBuildingMilestoneTaskAbsolute";
inline constexpr char AchieveBuildingsMilestoneTaskAbsolute[] =
    "Base.QuestTaskShortDescriptions.AchieveBuildingsMilestoneTaskAbsolute";
inline constexpr char AutomateBuildingTaskAbsolute[] = "Base.QuestTaskShortDescriptions.AutomateBuildingTaskAbsolute";
inline constexpr char GetDynamicResourceTaskRelative[] =
    "Base.QuestTaskShortDescriptions.GetDynamicResourceTaskRelative";
inline constexpr char GetManagerCardsTaskRelative[] = "Base.QuestTaskShortDescriptions.GetManagerCardsTaskRelative";
inline constexpr char GetResourceTaskRelative[] = "Base.QuestTaskShortDescriptions.GetResourceTaskRelative";
inline constexpr char HaveBuildingTaskAbsolute[] = "Base.QuestTaskShortDescriptions.HaveBuildingTaskAbsolute";
inline constexpr char RenovateBuildingTaskAbsolute[] = "Base.QuestTaskShortDescriptions.RenovateBuildingTaskAbsolute";
inline constexpr char SpendResourceTaskRelative[] = "Base.QuestTaskShortDescriptions.SpendResourceTaskRelative";
// A single letter separates UpgradeBuildingsTaskAbsolute from UpgradeBuildingTaskAbsolute on the
// next line, and both compile. The same is true of the two AchieveBuilding keys above and the
// UpgradeManager keys below.
inline constexpr char UpgradeBuildingsTaskAbsolute[] = "Base.QuestTaskShortDescriptions.UpgradeBuildingsTaskAbsolute";
inline constexpr char UpgradeBuildingTaskAbsolute[] = "Base.QuestTaskShortDescriptions.UpgradeBuildingTaskAbsolute";
inline constexpr char UpgradeManagersTaskRelative[] = "Base.QuestTaskShortDescriptions.UpgradeManagersTaskRelative";
inline constexpr char UpgradeManagerTaskAbsolute[] = "Base.QuestTaskShortDescriptions.UpgradeManagerTaskAbsolute";
inline constexpr char UpgradeManagerTaskRelative[] = "Base.QuestTaskShortDescriptions.UpgradeManagerTaskRelative";
} // namespace QuestTaskShortDescriptions

namespace Ranking {
// The section is Ranking and the next one Rarity; both are short enough to be mistaken for each
// other in a completion list, but they share no constant name, so a mix-up does not compile.
inline constexpr char Headline[] = "Base.Ranking.Headline";
inline constexpr char Nearby[] = "Base.Ranking.Nearby";
inline constexpr char Top[] = "Base.Ranking.Top";
} // namespace Ranking

namespace Rarity {
// Alphabetical again: Epic stands before Rare. An enumeration of rarities has to be mapped to
// these constants by name and not by position.
inline constexpr char Common[] = "Base.Rarity.Common";
inline constexpr char Epic[] = "Base.Rarity.Epic";
inline constexpr char Rare[] = "Base.Rarity.Rare";
} // namespace Rarity

namespace RenovateQuarterPopup {
// The keys call the heading Header here, not Headline as in most popup sections.
inline constexpr char CostsTitle[] = "Base.RenovateQuarterPopup.CostsTitle";
inline constexpr char Header[] = "Base.RenovateQuarterPopup.Header";
inline constexpr char RenovateButton[] = "Base.RenovateQuarterPopup.RenovateButton";
inline constexpr char RewardsTitle[] = "Base.RenovateQuarterPopup.RewardsTitle";
} // namespace RenovateQuarterPopup

namespace ResourceDescriptions {
// Six resources have a description, and all six are in ResourceNames as well. The reverse does not
// hold: seven names there, among them resource.XP and resource.property_beach, have no constant
// here. Before showing a description for an arbitrary resource id, ask IsValidKey; otherwise the
// raw key may land on the screen.
inline constexpr char resource_Cards[] = "Base.ResourceDescriptions.resource.Cards";
inline constexpr char resource_City[] = "Base.ResourceDescriptions.resource.City";
inline constexpr char resource_Premium[] = "Base.ResourceDescriptions.resource.Premium";
inline constexpr char resource_SoftCurrency[] = "Base.ResourceDescriptions.resource.SoftCurrency";
inline constexpr char resource_Special[] = "Base.ResourceDescriptions.resource.Special";
inline constexpr char resource_unlock_shop[] = "Base.ResourceDescriptions.resource.unlock_shop";
} // namespace ResourceDescriptions

namespace ResourceNames {
// The key for an id is the prefix Base.ResourceNames. plus the id: resource.Cards gives
// Base.ResourceNames.resource.Cards. Begin with a std::string when joining, since two character
// arrays cannot be added, and keep that string alive while a string_view refers to it. Upper and
// lower case follow the id, so resource.Cards and resource.property_beach are both right as they
// stand.
inline constexpr char resource_Cards[] = "Base.ResourceNames.resource.Cards";
inline constexpr char resource_City[] = "Base.ResourceNames.resource.City";
inline constexpr char resource_Premium[] = "Base.ResourceNames.resource.Premium";
inline constexpr char resource_property_beach[] = "Base.ResourceNames.resource.property_beach";
inline constexpr char resource_property_player_home[] = "Base.ResourceNames.resource.property_player_home";
inline constexpr char resource_SoftCurrency[] = "Base.ResourceNames.resource.SoftCurrency";
inline constexpr char resource_Special[] = "Base.ResourceNames.resource.Special";
inline constexpr char resource_unlock_prestiging[] = "Base.ResourceNames.resource.unlock_prestiging";
// There are unlock keys for the business and the entertainment type, but none for a commercial
// one, although QuarterCategories lists all three. The key resource_unlock_quarters below is a
// separate resource and not a general form of these two.
inline constexpr char resource_unlock_quarter_type_business[] =
    "Base.ResourceNames.resource.unlock_quarter_type_business";
inline constexpr char resource_unlock_quarter_type_entertainment[] =
    "Base.ResourceNames.resource.unlock_quarter_type_entertainment";
inline constexpr char resource_unlock_quarters[] = "Base.ResourceNames.resource.unlock_quarters";
inline constexpr char resource_unlock_shop[] = "Base.ResourceNames.resource.unlock_shop";
inline constexpr char resource_XP[] = "Base.ResourceNames.resource.XP";
} // namespace ResourceNames

namespace RetentionLootboxTutorial {
inline constexpr char Congrats[] = "Base.RetentionLootboxTutorial.Congrats";
inline constexpr char Explanation[] = "Base.RetentionLootboxTutorial.Explanation";
} // namespace RetentionLootboxTutorial

namespace RewardChestPresenter {
// TapToOpen and TapToContinue are prompts for two different moments, so the label showing them
// needs its key changed along the way and not just its text refreshed.
inline constexpr char TapToContinue[] = "Base.RewardChestPresenter.TapToContinue";
inline constexpr char TapToOpen[] = "Base.RewardChestPresenter.TapToOpen";
inline constexpr char YourRewards[] = "Base.RewardChestPresenter.YourRewards";
} // namespace RewardChestPresenter

namespace RewardDescriptions {
// Headline and Description form a pair with a common beginning, CityCurrencyMultiplier. Here the
// part comes last in the name, so a second reward would add two more constants to this same
// section and not a section of its own.
inline constexpr char CityCurrencyMultiplierDescription[] = "Base.RewardDescriptions.CityCurrencyMultiplierDescription";
inline constexpr char CityCurrencyMultiplierHeadline[] = "Base.RewardDescriptions.CityCurrencyMultiplierHeadline";
} // namespace RewardDescriptions

namespace RewardNewBuilding {
inline constexpr char NewBusiness[] = "Base.RewardNewBuilding.NewBusiness";
} // namespace RewardNewBuilding

namespace SecondQuarterTutorial {
// The numbers in this section have gaps: BuildingMilestone1 is followed by BuildingMilestone3, and
// ContinuePlaying2 has no 1. A loop that counts up from 1 until a key is missing would stop too
// early or not start at all; name the constants one by one.
inline constexpr char BuildingAutomate[] = "Base.SecondQuarterTutorial.BuildingAutomate";
inline constexpr char BuildingMilestone1[] = "Base.SecondQuarterTutorial.BuildingMilestone1";
inline constexpr char BuildingMilestone3[] = "Base.SecondQuarterTutorial.BuildingMilestone3";
inline constexpr char BusinessCards1[] = "Base.SecondQuarterTutorial.BusinessCards1";
inline constexpr char BusinessCards2[] = "Base.SecondQuarterTutorial.BusinessCards2";
inline constexpr char ContinuePlaying2[] = "Base.SecondQuarterTutorial.ContinuePlaying2";
inline constexpr char MoneyGone1[] = "Base.SecondQuarterTutorial.MoneyGone1";
inline constexpr char MoneyGone2[] = "Base.SecondQuarterTutorial.MoneyGone2";
inline constexpr char MoneyGone3[] = "Base.SecondQuarterTutorial.MoneyGone3";
inline constexpr char ReceiveBusinessCard1[] = "Base.SecondQuarterTutorial.ReceiveBusinessCard1";
inline constexpr char ToggleMax1[] = "Base.SecondQuarterTutorial.ToggleMax1";
inline constexpr char ToggleMax2[] = "Base.SecondQuarterTutorial.ToggleMax2";
} // namespace SecondQuarterTutorial

namespace ServerSelectionPopup {
// The texts of a server choice. SaveServer and SelectServer differ in the action, so neither can
// stand in for the other on a button.
inline constexpr char DisableSSO[] = "Base.ServerSelectionPopup.DisableSSO";
inline constexpr char Headline[] = "Base.ServerSelectionPopup.Headline";
inline constexpr char NewPlayer[] = "Base.ServerSelectionPopup.NewPlayer";
inline constexpr char SaveServer[] = "Base.ServerSelectionPopup.SaveServer";
inline constexpr char SelectServer[] = "Base.ServerSelectionPopup.SelectServer";
inline constexpr char UsePresets[] = "Base.ServerSelectionPopup.UsePresets";
} // namespace ServerSelectionPopup

namespace ShopPopup {
// The nested namespace Mock below sees these constants too: a name not found in Mock is looked for
// in ShopPopup next.
inline constexpr char BuyConfirmation[] = "Base.ShopPopup.BuyConfirmation";
inline constexpr char BuyPremiumCurrency[] = "Base.ShopPopup.BuyPremiumCurrency";
inline constexpr char BuySpecialCurrency[] = "Base.ShopPopup.BuySpecialCurrency";
inline constexpr char Headline[] = "Base.ShopPopup.Headline";
} // namespace ShopPopup

namespace ShopPopup::Mock {
// The nested namespace adds one more part to the string, Mock, so these keys have four parts where
// the usual ones have three. Code that splits a key at the dots must not expect a fixed number;
// the keys ending in a dotted id have four as well.
inline constexpr char ProductClicked[] = "Base.ShopPopup.Mock.ProductClicked";
inline constexpr char special_currency_offer_1[] = "Base.ShopPopup.Mock.special_currency_offer_1";
} // namespace ShopPopup::Mock

namespace StructureBuyPopup {
inline constexpr char EffectHeadline[] = "Base.StructureBuyPopup.EffectHeadline";
inline constexpr char Headline[] = "Base.StructureBuyPopup.Headline";
} // namespace StructureBuyPopup

namespace StructureNames {
// The number at the end belongs to the whole id, so player_home_01 and player_home_car_01 are two
// structures and not a structure and its part. Cutting the id after player_home would make five
// different keys look alike.
inline constexpr char structure_player_home_01[] = "Base.StructureNames.structure.player_home_01";
inline constexpr char structure_player_home_car_01[] = "Base.StructureNames.structure.player_home_car_01";
inline constexpr char structure_player_home_fences_01[] = "Base.StructureNames.structure.player_home_fences_01";
inline constexpr char structure_player_home_garage_01[] = "Base.StructureNames.structure.player_home_garage_01";
inline constexpr char structure_player_home_pool_01[] = "Base.StructureNames.structure.player_home_pool_01";
inline constexpr char structure_private_beach_bananaboat_01[] =
    "Base.StructureNames.structure.private_beach_bananaboat_01";
inline constexpr char structure_private_beach_chillarea_01[] =
    "Base.StructureNames.structure.private_beach_chillarea_01";
inline constexpr char structure_private_beach_docks_01[] = "Base.StructureNames.structure.private_beach_docks_01";
inline constexpr char structure_private_beach_ferriswheel_01[] =
    "Base.StructureNames.structure.private_beach_ferriswheel_01";
inline constexpr char structure_private_beach_jetski_01[] = "Base.StructureNames.structure.private_beach_jetski_01";
inline constexpr char structure_private_beach_sports_01[] = "Base.StructureNames.structure.private_beach_sports_01";
} // namespace StructureNames

namespace StructuresOverview {
inline constexpr char StructuresCollected[] = "Base.StructuresOverview.StructuresCollected";
} // namespace StructuresOverview

namespace SurveyPopup {
inline constexpr char Description[] = "Base.SurveyPopup.Description";
inline constexpr char Headline[] = "Base.SurveyPopup.Headline";
inline constexpr char OpenSurveyButton[] = "Base.SurveyPopup.OpenSurveyButton";
} // namespace SurveyPopup

namespace Time {
// Units come as separate keys from the combined forms. DaysHours, HoursMinutes and MinutesSeconds
// each cover two neighbouring units, and OnlySeconds the rest: 90 seconds fit MinutesSeconds as 1
// and 30, while 45 seconds need OnlySeconds if no zero minutes are to be shown.
inline constexpr char AddTime[] = "Base.Time.AddTime";
inline constexpr char DaysHours[] = "Base.Time.DaysHours";
inline constexpr char HoursMinutes[] = "Base.Time.HoursMinutes";
inline constexpr char MinutesSeconds[] = "Base.Time.MinutesSeconds";
inline constexpr char OnlySeconds[] = "Base.Time.OnlySeconds";
inline constexpr char PerHour[] = "Base.Time.PerHour";
inline constexpr char PerSecond[] = "Base.Time.PerSecond";
// The long and the short group cover the same four units, so a switch between them changes only
// the middle of the name. There is no second key for the singular; a text that depends on the
// number needs the count as pluralCount, which is 0 when left out.
inline constexpr char UnitLongDays[] = "Base.Time.UnitLongDays";
inline constexpr char UnitLongHours[] = "Base.Time.UnitLongHours";
inline constexpr char UnitLongMinutes[] = "Base.Time.UnitLongMinutes";
inline constexpr char UnitLongSeconds[] = "Base.Time.UnitLongSeconds";
inline constexpr char UnitShortDays[] = "Base.Time.UnitShortDays";
inline constexpr char UnitShortHours[] = "Base.Time.UnitShortHours";
inline constexpr char UnitShortMinutes[] = "Base.Time.UnitShortMinutes";
inline constexpr char UnitShortSeconds[] = "Base.Time.UnitShortSeconds";
} // namespace Time

namespace Tooltips {
inline constexpr char InfluencePointsTooltip[] = "Base.Tooltips.InfluencePointsTooltip";
} // namespace Tooltips

namespace Tutorial {
// The speaker's name is a text like any other and can differ by language. Code should therefore
// not compare it or use it as an identifier.
inline constexpr char CharacterName[] = "Base.Tutorial.CharacterName";
} // namespace Tutorial

namespace UnlockManagerPopup {
inline constexpr char Claim[] = "Base.UnlockManagerPopup.Claim";
} // namespace UnlockManagerPopup

namespace UpgradeManagerTutorial {
// The key names the state after the upgrade, ManagerUpgraded, while the section is
// UpgradeManagerTutorial; the word order differs between the two parts and has to be kept in the
// string.
inline constexpr char ManagerUpgraded[] = "Base.UpgradeManagerTutorial.ManagerUpgraded";
} // namespace UpgradeManagerTutorial

} // namespace Zavrinto::Core::LocaKeys::Base
