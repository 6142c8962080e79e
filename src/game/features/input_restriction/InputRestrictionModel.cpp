/*
 * Keeps the whitelist in two parts: handles to known objects, and paths of objects still to be
 * found. UpdateCache turns paths into handles.
 */
#include "game/features/input_restriction/InputRestrictionModel.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace Zavrinto::Game {

using namespace Engine;

bool InputRestrictionModel::IsElementInteractable(SceneObject* element) const
{
    // Does not look at the blocked flag, so callers must ask IsInputBlocked as well.
    return !element || IsWhitelisted(*element) || element->Root().Name() == DebugUI;
}

void InputRestrictionModel::AddWhitelistElement(SceneObject* element, const std::string& path)
{
    if (element)
        Admit(*element);
    else
        _pendingWhitelistPaths.insert(path);
}

void InputRestrictionModel::RemoveWhitelistElement(SceneObject* element, const std::string& path)
{
    // A null element matches handles that no longer lead to an object, so those are dropped too.
    std::erase_if(_whitelistedElements, [element](const auto& listed) { return listed.Get() == element; });
    _pendingWhitelistPaths.erase(path);
}

void InputRestrictionModel::ClearElementWhitelist()
{
    _whitelistedElements.clear();
    _pendingWhitelistPaths.clear();
}

void InputRestrictionModel::UpdateCache()
{
    for (const std::string& path : _pendingWhitelistPaths) {
        // A path that finds nothing is simply tried again at the next call.
        if (SceneObject* found = SceneManager::Instance().Find(path))
            Admit(*found);
    }
}

bool InputRestrictionModel::IsWhitelisted(const SceneObject& element) const
{
    return std::ranges::any_of(_whitelistedElements, [&](const auto& listed) { return listed.Get() == &element; });
}

void InputRestrictionModel::Admit(SceneObject& element)
{
    // Paths are looked up repeatedly, so without this check the same object would be listed again
    // each time.
    if (!IsWhitelisted(element))
        _whitelistedElements.emplace_back(&element);
}

} // namespace Zavrinto::Game
