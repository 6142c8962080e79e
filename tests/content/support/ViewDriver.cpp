/*
 * Finds objects in the loaded scenes by name or path and works them through simulated input.
 * Lookups walk the active hierarchy and compare names from the last path segment upwards. Actions
 * end with a short run of the engine, so the next lookup sees their result. Snapshot goes over the
 * visible labels and can also save a picture.
 */
#include "tests/content/support/ViewDriver.h"

#include "engine/core/Exceptions.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "tests/engine/support/TestEngine.h"
#include "zavcore/localization/LocalizationService.h"
#include <cstdlib>
#include <fmt/format.h>

namespace Testing {

using namespace Engine;

namespace {

std::vector<Text*> ShownLabels()
{
    auto labels = SceneManager::Instance().FindObjectsOfType<Text>();
    std::erase_if(labels, [](const Text* label) { return !label->IsActiveAndEnabled() || label->GetText().empty(); });
    return labels;
}

/// "Row" also stands for "Row(Clone)".
bool IsNamed(const SceneObject& object, std::string_view name)
{
    // The rest after the name has to be exactly this suffix, so "Row" does not find "RowBig".
    constexpr std::string_view Clone = "(Clone)";
    const std::string_view own = object.Name();
    return own.size() >= name.size() && own.starts_with(name) &&
           (own.size() == name.size() || own.substr(name.size()) == Clone);
}

// Matches from the end of the path and may skip levels between segments: "Shop/Row/Button" fits a
// Button anywhere below a Row that is anywhere below a Shop. If the nearest Row is not below a
// Shop, the search goes on with the next ancestor.
bool EndsWithPath(const SceneObject& object, std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
    if (!IsNamed(object, path.substr(slash + 1)))
        return false;
    if (slash == std::string_view::npos)
        return true;
    for (const SceneObject* ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (EndsWithPath(*ancestor, path.substr(0, slash)))
            return true;
    }
    return false;
}

/// The last object at the path that has a RectTransform, of those that SceneManager::FindObjectsOfType visits, in
/// its order: the active ones, depth first. The name is compared first, since it is cheaper than finding a component.
void FindLast(SceneObject& object, std::string_view path, std::string_view name, SceneObject*& found)
{
    // Each match overwrites the one before, so the last one visited remains. A parent is tested
    // before its children, so a match below it wins.
    if (IsNamed(object, name) && object.GetComponent<RectTransform>() && EndsWithPath(object, path))
        found = &object;
    for (int index = 0, count = object.ChildCount(); index < count; ++index) {
        SceneObject& child = object.Child(index);
        // Skipping an inactive child leaves out all that is below it, so testing each object's own
        // flag is enough.
        if (child.IsActiveSelf())
            FindLast(child, path, name, found);
    }
}

} // namespace

SceneObject& ViewDriver::Find(std::string_view path) const
{
    return Require(TryFind(path), fmt::format("The object \"{}\"", path).c_str());
}

SceneObject* ViewDriver::TryFind(std::string_view path) const
{
    const std::string_view name = path.substr(path.rfind('/') + 1);
    SceneObject* found = nullptr;
    for (const Scene* scene : SceneManager::Instance().Scenes()) {
        for (SceneObject* root : scene->Roots()) {
            if (root->IsActiveSelf())
                FindLast(*root, path, name, found);
        }
    }
    return found;
}

std::string ViewDriver::TextOf(std::string_view path) const
{
    return Require(Find(path).GetComponentInChildren<Text>(), "The label").PlainText();
}

std::vector<std::string> ViewDriver::Texts() const
{
    std::vector<std::string> texts;
    for (const Text* label : ShownLabels())
        texts.push_back(label->PlainText());
    return texts;
}

void ViewDriver::Tap(std::string_view path)
{
    // The tap aims at where the object is laid out, so pending layout changes have to be applied
    // first.
    LayoutRebuilder::ForceUpdateLayouts();
    Hand().Tap(Find(path));
    Settle();
}

void ViewDriver::PressBack()
{
    Hand().PressBack();
    Settle();
}

void ViewDriver::Settle()
{
    _engine.RunFor(0.6);
}

void ViewDriver::UseLanguage(Zavrinto::Core::Locale language)
{
    Zavrinto::Core::LocalizationService::Instance().Switch(language);
}

void ViewDriver::UseScreen(int width, int height)
{
    Screen::SetSize(width, height);
}

// Uses EXPECT rather than ASSERT, so one run lists all faulty labels, each with its path and text.
void ViewDriver::Snapshot(const std::string& name)
{
    // Overflow depends on the final size of a label, so layout comes before the checks.
    LayoutRebuilder::ForceUpdateLayouts();
    for (const Text* label : ShownLabels()) {
        const std::string where = name + ": " + label->Object().Path() + " shows \"" + label->GetText() + '"';
        EXPECT_FALSE(label->IsOverflowing()) << where;
        EXPECT_EQ(label->GetText().find("Base."), std::string::npos) << where;
    }
    // Without the variable the checks above still run, and no picture is written.
    if (const char* folder = std::getenv("KESTRO_SHOTS"))
        Graphics::SaveScreenshot(std::filesystem::path(folder) / (name + ".png"));
}

// Walks from the object up to the root. An alpha of 0.5 inside a group of 0.8 gives 0.4.
float ViewDriver::DrawnAlpha(const SceneObject& object)
{
    float alpha = 1;
    for (const SceneObject* current = &object; current; current = current->Parent()) {
        const auto* group = current->GetComponent<CanvasGroup>();
        // A disabled group counts for nothing, and its wish to ignore its parents is passed over
        // as well.
        if (!group || !group->IsActiveAndEnabled())
            continue;
        alpha *= group->Alpha();
        // Tested after the multiplication, so the group's own alpha still counts: the 0.5 above
        // would stay 0.5.
        if (group->IgnoreParentGroups())
            break;
    }
    return alpha;
}

} // namespace Testing
