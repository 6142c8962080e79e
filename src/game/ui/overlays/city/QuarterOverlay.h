#pragma once

#include "engine/core/Callback.h"
#include "game/design/DesignFwd.h"
#include "game/ui/overlays/city/WorldAnchoredOverlay.h"

namespace Engine {
class Animator;
}

namespace Zavrinto::Game {

class DefaultButton;

/// The bubble over one quarter of the city map. Its animator turns the flags into a look.
class QuarterOverlay final : public WorldAnchoredOverlay {
public:
    static constexpr char ClassName[] = "QuarterOverlay";
    static constexpr char LockedAnimParam[] = "IsLocked";
    static constexpr char CanCollectIncomeAnimParam[] = "CanCollectIncome";
    static constexpr char CanPrestigeAnimParam[] = "CanPrestige";
    static constexpr char IsCurrentQuarterAnimParam[] = "IsCurrentQuarter";
    static constexpr char IsBuiltAnimParam[] = "IsBuilt";

    struct Flags {
        /// It could not be built now.
        bool IsLocked = false;
        bool CanPrestige = false;
        bool CanCollectIncome = false;
        bool IsBuilt = false;
        /// It is being built or prestiged.
        bool IsCurrentQuarter = false;
    };

    struct Actions {
        Engine::Callback<> Build;
        Engine::Callback<> Prestige;
        Engine::Callback<> Collect;
    };

    Engine::Handle<DefaultButton> buildButton;
    Engine::Handle<DefaultButton> prestigeButton;
    Engine::Handle<DefaultButton> collectButton;
    Engine::Handle<Engine::Animator> animator;

    void Show(OverlayAnchor anchor, const Flags& flags, const QuarterDefinition& definition, const Actions& actions);
};

} // namespace Zavrinto::Game
