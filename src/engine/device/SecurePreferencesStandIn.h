#pragma once

#include "engine/device/NativeObject.h"
#include "engine/device/SecureStore.h"

#include <string_view>

namespace Engine {

/// Stands in for the phone's secure preferences.
class SecurePreferencesStandIn final : public NativeObject {
public:
    static constexpr std::string_view ClassName = "com.zavrinto.core.frontend.securedata.SecurePreferences";

    SecurePreferencesStandIn();

private:
    SecureStore _store{"secure"};
};

} // namespace Engine
