/*
 * Passes each store call to the native preferences object that the constructor looks up once.
 * Where that object is null, writes and deletes do nothing, Load gives an empty text and Contains
 * gives false.
 */
#include "zavcore/secure_data/NativeWrappers.h"

#include "engine/device/NativeBridge.h"

namespace Zavrinto::Core {

AndroidWrapper::AndroidWrapper()
    : _preferences(Engine::NativeBridge::Instance().Get("com.zavrinto.core.frontend.securedata.SecurePreferences"))
{}

void AndroidWrapper::Save(const std::string& key, const std::string& value)
{
    if (_preferences)
        _preferences->Call("Save", key, value);
}

std::string AndroidWrapper::Load(const std::string& key)
{
    return _preferences ? _preferences->Call<std::string>("Load", key) : "";
}

void AndroidWrapper::Delete(const std::string& key)
{
    if (_preferences)
        _preferences->Call("Delete", key);
}

bool AndroidWrapper::Contains(const std::string& key)
{
    return _preferences && _preferences->Call<bool>("Contains", key);
}

} // namespace Zavrinto::Core
