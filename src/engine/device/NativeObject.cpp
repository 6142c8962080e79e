#include "engine/device/NativeObject.h"

namespace Engine {

NativeValue NativeObject::Invoke(const std::string& method, const NativeArgs& args)
{
    const auto found = _methods.find(method);
    if (found == _methods.end())
        throw NativeException("No native method named " + method + ".");
    return found->second(args);
}

} // namespace Engine
