#pragma once

#include "zavcore/state_chart/IStateChartEditor.h"

namespace Zavrinto::Game {

/// Base of a state that completes as soon as it is entered. The chart owns the object, and uses it for every entry.
class AStateChartState : public Engine::Owner {
public:
    void Entry() { OnEntry(); }
    void Exit() { OnExit(); }

protected:
    virtual void OnEntry() {}
    virtual void OnExit() {}
};

/// Base of a state that starts work in OnDoActivity, and completes when it calls Complete.
class AActivityStateChartState : public Engine::Owner {
public:
    void Entry() { OnEntry(); }
    void Exit() { OnExit(); }
    void DoActivity(Core::DoActivityPtr activity);
    /// Does nothing the second time, or once the state was left. Throws before the first OnDoActivity.
    /// The next states may run, and the chart may end, inside this call.
    void Complete();

protected:
    virtual void OnEntry() {}
    virtual void OnExit() {}
    virtual void OnDoActivity() {}

    const Core::DoActivityPtr& StateChartDoActivity() const { return _activity; }

private:
    Core::DoActivityPtr _activity;
};

/// Base of a state with a chart of its own inside.
class ANestedStateChartState : public Engine::Owner {
public:
    virtual void SetupStateChart(Core::IStateChartEditor& /*editor*/) {}
    void Entry() { OnEntry(); }
    void Exit() { OnExit(); }

protected:
    virtual void OnEntry() {}
    virtual void OnExit() {}
};

} // namespace Zavrinto::Game
