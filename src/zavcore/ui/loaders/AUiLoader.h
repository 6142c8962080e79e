#pragma once

#include "zavcore/ui/IUiData.h"
#include "zavcore/ui/IUiLoader.h"

namespace Engine {
class SceneObject;
class Template;
} // namespace Engine

namespace Zavrinto::Core {

/// What all loaders share: a presenter is unloaded by destroying it, and copied by building its template again.
class AUiLoader : public Engine::Owner, public IUiLoader {
public:
    void UnloadUi(UiPresenter& presenter) override;
    UiPresenter& Instantiate(UiPresenter& original) override;

protected:
    /// An inactive instance without a parent.
    virtual Engine::SceneObject& Build(const Engine::Template& source);
    /// A live instance's presenter. Null, and the instance destroyed, when its root has none.
    UiPresenter* CreatePresenter(const Engine::Template& source);
    static void LogMissingPresenter();

    template <class Definition>
    static const Definition& As(const IUiDefinition& view)
    {
        if (const auto* definition = dynamic_cast<const Definition*>(&view))
            return *definition;
        throw InvalidCastException("The UI loader does not take views of the kind of " + view.ToString());
    }
};

} // namespace Zavrinto::Core
