#pragma once

#include "engine/device/SecureStore.h"

#include <memory>

namespace Engine {
class NativeObject;
}

namespace Zavrinto::Core {

/// The backend of SecureDataService, which owns it.
class INativeWrapper {
public:
    virtual ~INativeWrapper() = default;

    virtual void Save(const std::string& key, const std::string& value) = 0;
    /// Empty for an absent key.
    virtual std::string Load(const std::string& key) = 0;
    virtual void Delete(const std::string& key) = 0;
    virtual bool Contains(const std::string& key) = 0;
};

/// Forwards to the phone's secure preferences.
class AndroidWrapper final : public INativeWrapper {
public:
    /// Throws NativeException when the class is missing.
    AndroidWrapper();

    void Save(const std::string& key, const std::string& value) override;
    std::string Load(const std::string& key) override;
    void Delete(const std::string& key) override;
    bool Contains(const std::string& key) override;

private:
    std::shared_ptr<Engine::NativeObject> _preferences;
};

/// For builds without the native class: a sealed file of its own.
class MockWrapper final : public INativeWrapper {
public:
    void Save(const std::string& key, const std::string& value) override { _store.Save(key, value); }
    std::string Load(const std::string& key) override { return _store.Load(key).value_or(""); }
    void Delete(const std::string& key) override { _store.Delete(key); }
    bool Contains(const std::string& key) override { return _store.Contains(key); }

private:
    Engine::SecureStore _store{"secure-local"};
};

} // namespace Zavrinto::Core
