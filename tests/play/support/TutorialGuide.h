#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>

namespace Testing {

class PlayTest;

/// Works a running tutorial as a player who does only what the guide asks: a tap to read on, or a tap on what the
/// hand points at, each once. Takes a screenshot before each tap when `shots` names a prefix. Returns once `done`
/// holds, and throws when the guide asks for nothing for long.
void FollowTheGuide(PlayTest& game, const std::function<bool()>& done, const std::string& shots = {},
                    const std::function<void()>& meddle = {});

/// A restless player: taps anywhere and presses back, from a fixed seed.
class Fidget {
public:
    explicit Fidget(PlayTest& game, std::uint32_t seed) : _game(game), _random(seed) {}

    void operator()();

private:
    PlayTest& _game;
    std::mt19937 _random;
};

} // namespace Testing
