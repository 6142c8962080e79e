/*
 * Small per-frame motions for scene objects. Two compute the position from the game time, one
 * alternates between waiting and turning, and one adds a small turn each frame.
 */
#include "game/world/effects/Motions.h"

#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace Zavrinto::Game {

using namespace Engine;

void FxMoveObject::Update()
{
    Vector3 position = Object().Position();
    // Taken from the clock rather than added up, so it cannot drift: at speed 2 and loop 5, second
    // 7 gives 14, which wraps to 4.
    position.z = Repeat(static_cast<float>(Time::GameTime()) * speed, loop);
    Object().SetPosition(position);
}

void FxSinRotation::Update()
{
    const float angle = static_cast<float>(Time::GameTime()) * speed;
    Object().SetPosition({offset + std::cos(angle) * range, Object().Position().y, offset + std::sin(angle) * range});
}

void RandomCraneRotation::OnEnable()
{
    // A counter of 0 in the wait state makes the first Update begin a turn at once.
    _counter = 0;
    _inWaitState = true;
}

void RandomCraneRotation::Update()
{
    _counter -= Time::DeltaTime();
    if (_counter <= 0) {
        if (_inWaitState)
            BeginRotation();
        else
            _duration = _counter = Random::Shared().Range(minSecondsBetweenRotation, maxSecondsBetweenRotation);
        _inWaitState = !_inWaitState;
    } else if (!_inWaitState) {
        Vector3 angles = EulerAngles(Object().Rotation());
        // With 0.5 of 2 seconds left, progress is 0.75. If the curve gives 0.75 there, a 40 degree
        // turn stands at 30 past its start.
        angles.y = _currentAngleY + rotationCurve.Evaluate(1 - _counter / _duration) * _angleY;
        Object().SetRotation(Euler(angles));
    }
}

void RandomCraneRotation::BeginRotation()
{
    Random& random = Random::Shared();
    _duration = _counter = random.Range(minSecondsInRotation, maxSecondsInRotation);
    _angleY = random.Range(minRotation, maxRotation);
    _currentAngleY = EulerAngles(Object().Rotation()).y;
    // Half of the turns go the other way.
    if (random.Value() >= 0.5f)
        _angleY = -_angleY;
}

void SimpleRotate::Update()
{
    const Quaternion turn = Euler(rotationAxis * Time::DeltaTime() * rotationSpeed);
    // Normalising keeps rounding errors from building up over many frames.
    Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * turn));
}

} // namespace Zavrinto::Game
