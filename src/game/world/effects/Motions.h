#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace Zavrinto::Game {

/// Slides along the world's z from 0 to `loop`, over and over.
class FxMoveObject final : public Engine::Component {
public:
    float speed = 1;
    float loop = 1;

private:
    void Update() override;
};

/// Circles around the world point (`offset`, `offset`) at its own height.
class FxSinRotation final : public Engine::Component {
public:
    float speed = 1;
    float range = 1;
    float offset = 1;

private:
    void Update() override;
};

/// Turns now and then by a random angle, as a crane at work does.
class RandomCraneRotation final : public Engine::Component {
public:
    float minSecondsBetweenRotation = 4;
    float maxSecondsBetweenRotation = 10;
    float minSecondsInRotation = 1;
    float maxSecondsInRotation = 3;
    float minRotation = 20;
    float maxRotation = 180;
    Engine::AnimationCurve rotationCurve{{0, 0}, {1, 1}};

private:
    void OnEnable() override;
    void Update() override;
    void BeginRotation();

    bool _inWaitState = true;
    float _currentAngleY = 0;
    float _angleY = 0;
    float _counter = 0;
    float _duration = 0;
};

/// Spins in its own space, by degrees a second.
class SimpleRotate final : public Engine::Component {
public:
    float rotationSpeed = 5;
    Engine::Vector3 rotationAxis{0, 0, -1};

private:
    void Update() override;
};

} // namespace Zavrinto::Game
