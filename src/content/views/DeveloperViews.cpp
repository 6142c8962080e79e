/*
 * Builds the cheat, server selection and performance views and registers their builders with the
 * template catalogue, along with sample records under string names. In each builder a layout
 * lambda creates the objects and stores them in the presenter's handles; row templates and spawn
 * lists are set on the presenter afterwards. The lists are laid out empty, since their rows come
 * from those templates at run time.
 */
#include "content/views/DeveloperViews.h"

#include "content/kit/MeshObjects.h"
#include "content/meshes/Models.h"
#include "content/meshes/Scenery.h"
#include "content/theme/Elements.h"
#include "engine/container/Container.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "game/devtools/ServerConfig.h"
#include "game/devtools/ServerSelectionUiData.h"
#include "game/devtools/UiTestData.h"
#include "game/devtools/view/PerformancePanelPresenter.h"
#include "game/devtools/view/ServerSelectionButtonListEntry.h"
#include "game/devtools/view/ServerSelectionPopupPresenter.h"
#include "game/features/cheats/CheatModel.h"
#include "game/features/cheats/ServerCheatUiData.h"
#include "game/features/cheats/view/ServerCheatListEntry.h"
#include "game/features/cheats/view/ServerCheatParam.h"
#include "game/features/cheats/view/ServerCheatPopupPresenter.h"
#include "game/ui/alerts/AlertPopupUiData.h"
#include "game/ui/alerts/ConfirmationPopupUiData.h"
#include "game/ui/registry/UiTemplatesCatalogue.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;

namespace {

constexpr float ListHeight = 1100;
constexpr float SmallText = 34;

/// Each building's body on its own root, as the performance panel expects.
std::vector<Template> PerformanceBuildings()
{
    std::vector<Template> templates;
    for (const Model& model : BuildingModels()) {
        // A model without a body has nothing to render and gets no template, so the result can be
        // shorter than the list of models.
        if (!model.Body)
            continue;
        // The lambda keeps its own copy of the model, as the template can be built after the loop
        // is over. The mesh is asked for by asset id, under the same id for every instance.
        templates.emplace_back("Perf_" + model.AssetId, [model](SceneObject& root) {
            root.AddComponent<MeshRenderer>(SharedMesh(model.AssetId, model.Body), WorldMaterial());
        });
    }
    return templates;
}

std::vector<Template> PerformanceCharacters()
{
    std::vector<Template> templates;
    for (const Color shirt : {Palette::Red, Palette::Teal}) {
        // The number comes from the templates made so far, so perf_person_1 wears red and
        // perf_person_2 teal. The order of the colours therefore decides the names.
        const std::string name = fmt::format("perf_person_{}", templates.size() + 1);
        templates.emplace_back(name, [name, shirt](SceneObject& root) {
            AddMesh(root, name, [shirt](Pen pen) { Scenery::Person(pen, shirt); });
        });
    }
    return templates;
}

Element CheatParameter()
{
    return Widget<ServerCheatParam>([](auto& widget) {
        // Each parameter gets both a text field and a dropdown. Nothing here chooses between them;
        // the widget holds a handle to each.
        return Row(Label().Named("Name").FontSize(SmallText).Width(260).Into(widget.Name),
                   TextField().Named("Input").FontSize(SmallText).Grow().Into(widget.Input),
                   ChoiceField().Named("Dropdown").Grow().Into(widget.Dropdown))
            .Gap(Theme::SmallGap);
    });
}

Element CheatRow()
{
    return Widget<ServerCheatListEntry>([](auto& row) {
        // The parameter template belongs to the row, not to the popup. It is set inside the lambda
        // because CheatRow returns an element that is not built yet, and the row component can be
        // reached only here.
        row.ServerCheatParamTemplate = MakeTemplate("ServerCheatParam", CheatParameter());
        // Name and description take the free width and push the run button to the side. The
        // parameter column below starts empty and is the root under which parameters are placed.
        return Column(Row(Column(Heading().Named("Name").Into(row.Name),
                                 Paragraph().Named("Description").FontSize(SmallText).Into(row.Description))
                              .Grow(),
                          PrimaryButton("Base.DeveloperTools.Run").Named("Run").Into(row.RunButton)),
                      Column().Named("Parameters").Gap(Theme::SmallGap).Into(row.ContentRoot))
            .Named("Cheat")
            .Background(Theme::Well)
            .Padding(Theme::SmallGap)
            .Gap(Theme::SmallGap);
    });
}

void BuildServerCheats(SceneObject& root)
{
    auto& popup = Dialog<ServerCheatPopupPresenter>(root, [](auto& view) {
        return Column(
            Title("Base.DeveloperTools.ServerCheats"), CloseButton().Into(view.closeButton),
            ScrollList(Column().Named("Cheats").Gap(Theme::SmallGap).Into(view.CheatListItemRoot)).Height(ListHeight));
    });
    // The field's name speaks of servers, but here it takes the cheat row.
    popup.ServerListEntryTemplate = MakeTemplate("ServerCheatRow", CheatRow());
}

Element ServerButton()
{
    return Widget<ServerSelectionButtonListEntry>([](auto& entry) {
        // The whole entry is one button with the name above the address, so a tap on either text
        // chooses the server.
        return ButtonWith(Theme::Blue, Column(ButtonLabel(Theme::Blue).Named("Name").Into(entry.ServerNameText),
                                              Caption().Named("Url").FontSize(SmallText).Into(entry.ServerUrlText)))
            .Named("Server")
            .Into(entry.ServerButton);
    });
}

Element PlayerChoice()
{
    return Widget<PlayerSelectionButtonListEntry>([](auto& entry) {
        // The second button fills two handles: one for the button itself and one for the text on
        // it. The checkbox beside it is a separate control with its own handle.
        return Row(Checkbox().Named("Toggle").Into(entry.SelectionToggle),
                   TextButton(Theme::Blue).Named("Choose").Into(entry.SelectionButton).Into(entry.SelectionNameText))
            .Gap(Theme::SmallGap);
    });
}

/// A tick box with its label, which hide together.
Element Option(std::string_view key, Handle<Toggle>& toggle, std::string name)
{
    // The Toggle sits on the outer widget, around both box and label. Only the tick is its
    // onObject, so the box stays in place when the option is off.
    return Widget<Toggle>([key = std::string(key)](Toggle& option) {
               return Row(Stack(Icon(Shapes::Check(), 56).Colored(Theme::Green).Into(option.onObject))
                              .Named("Box")
                              .Background(Theme::Well)
                              .Size(88),
                          Label(key).FontSize(SmallText))
                   .Gap(Theme::SmallGap)
                   .Touchable(16);
           })
        .Named(std::move(name))
        .Into(toggle);
}

void BuildServerSelection(SceneObject& root)
{
    auto& popup = Dialog<ServerSelectionPopupPresenter>(root, [](auto& view) {
        // Makes a column that carries a ToggleGroup and stores that group in the given handle.
        // Capturing the reference parameter by reference binds to the presenter's handle itself,
        // so it still holds after this helper has returned, for as long as the presenter lives.
        const auto group = [](Handle<ToggleGroup>& field) {
            return Column().Gap(Theme::SmallGap).Do([&field](SceneObject& object) {
                auto& group = object.AddComponent<ToggleGroup>();
                // Lets the group stand with no entry ticked, so a level or a preset need not be
                // chosen.
                group.allowSwitchOff = true;
                field = &group;
            });
        };
        // The server list hands over its content column. The level and preset lists instead hand
        // over the toggle group on their column and the scroll view around it, so the presenter
        // reaches their content by another way.
        return Column(
            Title("Base.DeveloperTools.ServerSelection"),
            ScrollList(Column().Named("Servers").Gap(Theme::SmallGap).Into(view.ServersContent)).Height(520),
            Option("Base.DeveloperTools.RememberServer", view.RememberServerUrlToggle, "RememberServer"),
            Option("Base.DeveloperTools.DisableSso", view.DisableSsoToggle, "DisableSso"),
            Option("Base.DeveloperTools.CreateNewUser", view.CreateNewUserToggle, "CreateNewUser"),
            Option("Base.DeveloperTools.SkipTutorial", view.SkipTutorialToggle, "SkipTutorial"),
            Option("Base.DeveloperTools.UsePresets", view.UsePresetsToggle, "UsePresets"),
            ScrollList(group(view.PlayerLevelToggleGroup).Named("Levels")).Height(300).Into(view.PlayerLevelScrollView),
            ScrollList(group(view.PlayerPresetsToggleGroup).Named("Presets"))
                .Height(420)
                .Into(view.PlayerPresetsScrollView));
    });
    // Both templates are needed by this popup: one for the entries of the server list, one for the
    // player choices.
    popup.ServerListEntryTemplate = MakeTemplate("ServerButton", ServerButton());
    popup.PlayerSelectionButtonListEntryTemplate = MakeTemplate("PlayerChoice", PlayerChoice());
    popup.MaxStartupPlayerLevel = 10;
}

// For buttons whose caption is fixed: the text comes from the key and the presenter receives only
// the button.
Element PanelButton(std::string_view key, Handle<Button>& button, std::string name)
{
    return SecondaryButton(key).Named(std::move(name)).EqualWidth().Into(button);
}

// For buttons whose caption the presenter writes itself: no key is given, and the label is handed
// over next to the button.
Element PanelButton(Handle<Button>& button, Handle<Text>& label, std::string name)
{
    return SecondaryButton().Named(std::move(name)).EqualWidth().Into(button).Into(label);
}

void BuildPerformancePanel(SceneObject& root)
{
    // Buttons in a row share its width equally, through PanelButton, so a row of four has narrower
    // buttons than a row of two. The spawn buttons use the overload with a label handle; the
    // others have fixed captions.
    auto& panel = Hud<PerformancePanelPresenter>(root, [](auto& view) {
        return Node(Column(Row(Label().Named("Fps").Into(view.txtFps).Grow(),
                               PanelButton("Base.DeveloperTools.Close", view.closePanel, "Close")),
                           Label().Named("Spawned").FontSize(SmallText).Into(view.txtSpawnedEntities),
                           Label().Named("Settings").FontSize(SmallText).Into(view.txtSettings),
                           Row(PanelButton(view.btSpawnBuildings, view.txtBtSpawnBuildings, "SpawnBuildings"),
                               PanelButton("Base.DeveloperTools.DeleteBuildings", view.btDeleteAllBuildings,
                                           "DeleteBuildings")),
                           Row(PanelButton("Base.DeveloperTools.Quality", view.btToggleQuality, "Quality"),
                               PanelButton("Base.DeveloperTools.Batching", view.btToggleBatchSize, "Batching"),
                               PanelButton("Base.DeveloperTools.Lod", view.btToggleLod, "Lod")),
                           Row(PanelButton("Base.DeveloperTools.Terrain", view.btToggleTerrain, "Terrain"),
                               PanelButton("Base.DeveloperTools.Vegetation", view.btToggleVegetation, "Vegetation"),
                               PanelButton("Base.DeveloperTools.Shadows", view.btToggleShadow, "Shadows"),
                               PanelButton("Base.DeveloperTools.Billboards", view.btToggleBillboards, "Billboards")),
                           Row(PanelButton(view.btSpawnCharacter1, view.txtBtSpawnCharacter1, "SpawnCharacter1"),
                               PanelButton(view.btSpawnCharacter2, view.txtBtSpawnCharacter2, "SpawnCharacter2")),
                           Row(PanelButton("Base.DeveloperTools.DeleteCharacters", view.btDeleteAllCharacters,
                                           "DeleteCharacters")))
                        .Named("Panel")
                        .Background(Theme::Well)
                        .Padding(Theme::SmallGap)
                        .Gap(Theme::SmallGap)
                        .DockTop(160));
    });
    panel.buildingsToSpawn = PerformanceBuildings();
    // Each model comes with a single body, so both detail lists are copies of the same templates.
    // They must be copied after the list above is filled.
    panel.buildingsToSpawnLod0 = panel.buildingsToSpawn;
    panel.buildingsToSpawnLod1 = panel.buildingsToSpawn;
    panel.charactersToSpawn = PerformanceCharacters();
    // A clone, so that the new name and any later change to it stay off the shared world material,
    // which the spawned buildings are rendered with.
    panel.standardMaterialBuildings = WorldMaterial()->Clone();
    panel.standardMaterialBuildings->SetName("StandardBuildings");
}

} // namespace

void RegisterDeveloperViews()
{
    using Catalogue = UiTemplatesCatalogue;
    // Only the builder functions are stored here, each under its catalogue entry; no view is built
    // by registering it.
    Catalogue::Register(&Catalogue::ServerCheatPopup, BuildServerCheats);
    Catalogue::Register(&Catalogue::ServerSelectionPopup, BuildServerSelection);
    Catalogue::Register(&Catalogue::PerformancePanel, BuildPerformancePanel);

    UiTestData::Register("ServerCheatPopup", [](Container& context) -> Core::UiDataPtr {
        ServerCheatUiData data;
        // Without a cheat model the popup still gets a record, with an empty list. With one, the
        // cheats are copied in the order of the model's map and their keys are dropped.
        if (const auto* model = context.TryResolve<CheatModel>()) {
            for (const auto& [name, cheat] : model->Cheats)
                data.Cheats.push_back(cheat);
        }
        return data;
    });
    // Sample records of the generic dialogs, for the console and the UI test scene.
    UiTestData::Register("AlertPopup", [](Container&) -> Core::UiDataPtr {
        return AlertPopupUiData{.HeadlineText = "UI test", .MessageText = "Pick another view in the console (F1)."};
    });
    UiTestData::Register("ConfirmationPopup", [](Container&) -> Core::UiDataPtr {
        return ConfirmationPopupUiData{.HeadlineText = "Sure?", .MessageText = "Nothing happens either way."};
    });
    UiTestData::Register("ServerSelectionPopup", [](Container&) -> Core::UiDataPtr {
        // Only the servers are filled in; the remaining fields keep their defaults.
        return ServerSelectionUiData{.ServerData = ServerConfig::ServerList()};
    });
}

} // namespace Zavrinto::Content
