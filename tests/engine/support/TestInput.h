#pragma once

#include "engine/input/InputEvent.h"

#include <string>

namespace Engine {
class SceneObject;
}

namespace Testing {

class TestEngine;

/// A player's hands: posts the events that a window would, and steps the engine until they have taken effect.
/// A covered or disabled control therefore does not react. Positions are screen pixels from the lower left.
class TestInput {
public:
    explicit TestInput(TestEngine& engine) : _engine(engine) {}

    /// The middle of a UI object on the screen.
    static Engine::Vector2 CenterOf(Engine::SceneObject& object);

    // One event and one frame each. The default pointer is the mouse; any other id is a finger.
    void Press(Engine::Vector2 position, std::int64_t pointer = Engine::MousePointerId);
    void Move(Engine::Vector2 position, std::int64_t pointer = Engine::MousePointerId);
    void Release(Engine::Vector2 position, std::int64_t pointer = Engine::MousePointerId);

    void Tap(Engine::Vector2 position);
    void Tap(Engine::SceneObject& object) { Tap(CenterOf(object)); }
    void Hold(Engine::Vector2 position, double seconds);
    /// Comes to rest before it lets go, so that nothing glides on.
    void Drag(Engine::Vector2 from, Engine::Vector2 to);
    /// Lets go at full speed.
    void Flick(Engine::Vector2 from, Engine::Vector2 to);
    /// Two fingers side by side, whose distance changes.
    void Pinch(Engine::Vector2 centre, float fromDistance, float toDistance);
    void Wheel(Engine::Vector2 position, float steps);

    void Type(std::string text);
    void PressKey(Engine::Key key);
    void PressBack() { PressKey(Engine::BackKey); }

private:
    void Send(Engine::InputEvent event);
    void Slide(Engine::Vector2 from, Engine::Vector2 to);

    TestEngine& _engine;
};

} // namespace Testing
