#include "engine/device/NativeBridge.h"

#include "engine/device/StandIns.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"

#include <fmt/format.h>

namespace Engine {

NativeBridge::NativeBridge()
{
    RegisterStandIns(*this);
    Runtime::Current().On(FramePhase::Messages).Add(this, &NativeBridge::DeliverMessages);
}

NativeBridge& NativeBridge::Instance()
{
    return Global<NativeBridge>();
}

std::shared_ptr<NativeObject> NativeBridge::Get(std::string_view className)
{
    NativeClass& nativeClass = _classes[std::string(className)];
    if (!nativeClass.Make)
        throw NativeException(fmt::format("No native class named {}.", className));
    if (!nativeClass.Object)
        nativeClass.Object = nativeClass.Make();
    return nativeClass.Object;
}

void NativeBridge::Register(std::string_view className, Factory factory)
{
    _classes[std::string(className)] = {.Make = std::move(factory)};
}

void NativeBridge::SendMessage(std::string objectPath, std::string method, std::string argument)
{
    if (objectPath.ends_with('/'))
        objectPath.pop_back();
    _messages.push_back({std::move(objectPath), std::move(method), std::move(argument)});
}

void NativeBridge::SendMessageNow(SceneObject& listener, std::string_view method, const std::string& argument)
{
    bool received = false;
    for (INativeMessageReceiver* receiver : listener.GetComponents<INativeMessageReceiver>())
        received |= receiver->OnNativeMessage(method, argument);
    if (!received)
        Log::Warning(fmt::format("{} has no receiver for the native message {}.", listener.Name(), method), &listener);
}

void NativeBridge::DeliverMessages()
{
    for (const Message& message : std::exchange(_messages, {})) {
        if (SceneObject* listener = SceneManager::Instance().Find(message.ObjectPath))
            RunGuarded([&] { SendMessageNow(*listener, message.Method, message.Argument); });
    }
}

} // namespace Engine
