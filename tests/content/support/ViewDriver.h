#pragma once

#include "engine/scene/SceneObject.h"
#include "tests/engine/support/TestInput.h"
#include "zavcore/localization/Locale.h"

namespace Testing {

/// Reads and works whatever interface is on the screen, as a player would. Objects are named by their name, or by a
/// path that may begin at any depth; only active ones count, and of several the last, which is drawn in front.
class ViewDriver {
public:
    explicit ViewDriver(TestEngine& engine) : _engine(engine) {}

    /// Throws when it is not shown.
    Engine::SceneObject& Find(std::string_view path) const;
    Engine::SceneObject* TryFind(std::string_view path) const;
    bool IsShown(std::string_view path) const { return TryFind(path) != nullptr; }
    /// As it is drawn: the alphas of the canvas groups around it, multiplied.
    static float DrawnAlpha(const Engine::SceneObject& object);
    /// Of the first label on or below the object, without tags.
    std::string TextOf(std::string_view path) const;
    /// Every label that is shown, in hierarchy order.
    std::vector<std::string> Texts() const;

    /// Through the input system, so a covered or disabled button does not react. Then it settles.
    void Tap(std::string_view path);
    void PressBack();
    TestInput Hand() { return TestInput(_engine); }
    /// Long enough for a view to load and to open or close.
    void Settle();

    void UseLanguage(Zavrinto::Core::Locale language);
    /// Before the first view opens. The default is 540 x 960.
    void UseScreen(int width, int height);

    /// Fails the test for a label that is cut short or shows a raw key. If KESTRO_SHOTS names a folder, it also saves
    /// the picture there as <name>.png.
    void Snapshot(const std::string& name);

private:
    TestEngine& _engine;
};

} // namespace Testing
