#pragma once

#include <memory>

namespace Engine {
class SceneObject;
}

namespace Zavrinto::Core {

namespace Logger {

/// Tells the native logger where to send its lines.
class INativeWrapper {
public:
    virtual ~INativeWrapper() = default;
    virtual void SetListener(Engine::SceneObject& listenerSceneObject) = 0;
};

class AndroidNativeWrapper final : public INativeWrapper {
public:
    static constexpr const char* MainClassName = "com.zavrinto.core.corelogger.CoreLogger";

    /// A failure is logged, and the game runs on without native logging.
    void SetListener(Engine::SceneObject& listenerSceneObject) override;
};

/// For builds without native plug-ins.
class MockNativeWrapper final : public INativeWrapper {
public:
    void SetListener(Engine::SceneObject&) override {}
};

} // namespace Logger

class ICoreLoggerService {
public:
    virtual ~ICoreLoggerService() = default;
};

/// Puts the bridge on the listener object and connects the native logger to it. The logger module owns it.
class CoreLoggerService final : public ICoreLoggerService {
public:
    explicit CoreLoggerService(Engine::SceneObject& listenerSceneObject);

private:
    std::unique_ptr<Logger::INativeWrapper> _nativeWrapper;
};

} // namespace Zavrinto::Core
