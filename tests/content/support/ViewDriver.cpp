#include "tests/content/support/ViewDriver.h"

#include "engine/core/Exceptions.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "tests/engine/support/TestEngine.h"
#include "zavcore/localization/LocalizationService.h"
#include <cstdlib>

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
bool EndsWithPath(const SceneObject& object, std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    const std::string name(path.substr(slash + 1));
    if (object.Name() != name && object.Name() != name + "(Clone)")
        return false;
    if (slash == std::string_view::npos)
        return true;
    for (const SceneObject* ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (EndsWithPath(*ancestor, path.substr(0, slash)))
            return true;
    }
    return false;
}

} // namespace

SceneObject& ViewDriver::Find(std::string_view path) const
{
    return Require(TryFind(path), fmt::format("The object \"{}\"", path).c_str());
}

SceneObject* ViewDriver::TryFind(std::string_view path) const
{
    SceneObject* found = nullptr;
    for (const RectTransform* rect : SceneManager::Instance().FindObjectsOfType<RectTransform>()) {
        if (EndsWithPath(rect->Object(), path))
            found = &rect->Object();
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

void ViewDriver::Snapshot(const std::string& name)
{
    LayoutRebuilder::ForceUpdateLayouts();
    for (const Text* label : ShownLabels()) {
        const std::string where = name + ": " + label->Object().Path() + " shows \"" + label->GetText() + '"';
        EXPECT_FALSE(label->IsOverflowing()) << where;
        EXPECT_EQ(label->GetText().find("Base."), std::string::npos) << where;
    }
    if (const char* folder = std::getenv("KESTRO_SHOTS"))
        Graphics::SaveScreenshot(std::filesystem::path(folder) / (name + ".png"));
}

float ViewDriver::DrawnAlpha(const SceneObject& object)
{
    float alpha = 1;
    for (const SceneObject* current = &object; current; current = current->Parent()) {
        const auto* group = current->GetComponent<CanvasGroup>();
        if (!group || !group->IsActiveAndEnabled())
            continue;
        alpha *= group->Alpha();
        if (group->IgnoreParentGroups())
            break;
    }
    return alpha;
}

} // namespace Testing
