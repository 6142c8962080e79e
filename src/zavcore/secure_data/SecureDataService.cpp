/*
 * Routes the free functions to one shared backend, whose type is fixed at build time and which the
 * first call creates.
 */
#include "zavcore/secure_data/SecureDataService.h"

#include "engine/runtime/Runtime.h"
#include "zavcore/secure_data/NativeWrappers.h"

namespace Zavrinto::Core::SecureDataService {
namespace {

#ifdef ZAVCORE_MOCK_SECURE_DATA
using ChosenWrapper = MockWrapper;
#else
using ChosenWrapper = AndroidWrapper;
#endif

struct Backend {
    std::unique_ptr<INativeWrapper> Wrapper;
};

INativeWrapper& Wrapper()
{
    // Held by reference, so that the pointer CreateWrapper fills in is seen below.
    const Backend& backend = Engine::Global<Backend>();
    if (!backend.Wrapper)
        CreateWrapper();
    return *backend.Wrapper;
}

} // namespace

void Save(const std::string& key, const std::string& value)
{
    Wrapper().Save(key, value);
}

std::optional<std::string> Load(const std::string& key)
{
    std::string value = Wrapper().Load(key);
    return value.empty() ? std::nullopt : std::optional(std::move(value));
}

bool TryLoad(const std::string& key, std::string& value)
{
    // Overwritten in any case: on false the caller's old text is gone.
    value = Wrapper().Load(key);
    return !value.empty();
}

void Delete(const std::string& key)
{
    Wrapper().Delete(key);
}

bool Contains(const std::string& key)
{
    return Wrapper().Contains(key);
}

void CreateWrapper()
{
    // The new backend is complete before it is assigned, so a constructor that throws leaves the
    // pointer as it was.
    Engine::Global<Backend>().Wrapper = std::make_unique<ChosenWrapper>();
}

} // namespace Zavrinto::Core::SecureDataService
