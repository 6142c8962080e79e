#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Zavrinto::Core {

/// Marks an automated test that does not run on a device.
struct IgnoreOnDeviceAttribute {};

/// Links an automated test to its ticket.
struct JiraIssueAttribute {
    std::string IssueId;
};

/// A test that the automation tool can run.
class IIntegrationTest {
public:
    virtual ~IIntegrationTest() = default;

    virtual bool RunningFromZaviumServer() const = 0;
};

/// Marks the object where the automation tool attaches to the game.
class EngineAutomation final : public Engine::Component {};

/// Marks the object through which the automation tool sends input.
class ZaviumInputManager final : public Engine::Component {};

} // namespace Zavrinto::Core
