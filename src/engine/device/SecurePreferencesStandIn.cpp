#include "engine/device/SecurePreferencesStandIn.h"

namespace Engine {

SecurePreferencesStandIn::SecurePreferencesStandIn()
{
    Define("Save", [this](const NativeArgs& args) { _store.Save(args.Get<std::string>(0), args.Get<std::string>(1)); });
    Define("Load", [this](const NativeArgs& args) { return _store.Load(args.Get<std::string>(0)).value_or(""); });
    Define("Delete", [this](const NativeArgs& args) { _store.Delete(args.Get<std::string>(0)); });
    Define("Contains", [this](const NativeArgs& args) { return _store.Contains(args.Get<std::string>(0)); });
}

} // namespace Engine
