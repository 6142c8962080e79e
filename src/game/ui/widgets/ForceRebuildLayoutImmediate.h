#pragma once

#include "engine/scene/Component.h"

namespace Zavrinto::Game {

/// Lays its rectangle out once more at the end of the frame in which it was enabled.
class ForceRebuildLayoutImmediate final : public Engine::Component {
protected:
    void OnEnable() override { StartCoroutine(RebuildAtEndOfFrame()); }

private:
    Engine::Routine RebuildAtEndOfFrame();
};

} // namespace Zavrinto::Game
