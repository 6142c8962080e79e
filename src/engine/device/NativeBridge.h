#pragma once

#include "engine/device/NativeObject.h"

#include <string_view>

namespace Engine {

class SceneObject;

/// A component that native code can call by method name.
class INativeMessageReceiver {
public:
    virtual ~INativeMessageReceiver() = default;
    /// False for a method that it does not have.
    virtual bool OnNativeMessage(std::string_view method, const std::string& argument) = 0;
};

/// The way to the phone's native classes, and their way back. A Global. Here every class is a stand-in.
class NativeBridge final : public Owner {
public:
    using Factory = std::function<std::shared_ptr<NativeObject>()>;

    NativeBridge();

    static NativeBridge& Instance();

    /// The object of the class, made on first use. Throws NativeException when there is no such class.
    std::shared_ptr<NativeObject> Get(std::string_view className);

    /// The stand-in T, for whoever scripts or inspects it.
    template <class T>
    T& StandIn()
    {
        return dynamic_cast<T&>(*Get(T::ClassName));
    }

    /// Replaces the class. An empty factory makes it go missing.
    void Register(std::string_view className, Factory factory);

    template <class T>
    void Register()
    {
        Register(T::ClassName, [] { return std::make_shared<T>(); });
    }

    /// Calls a method of the object at `objectPath`, which may end in "/", at the start of the next frame.
    /// The message is dropped when the object is gone by then.
    void SendMessage(std::string objectPath, std::string method, std::string argument = {});
    /// Likewise, but at once: for mocks on the engine's side of the bridge.
    static void SendMessageNow(SceneObject& listener, std::string_view method, const std::string& argument = {});

private:
    struct NativeClass {
        Factory Make;
        std::shared_ptr<NativeObject> Object;
    };

    struct Message {
        std::string ObjectPath;
        std::string Method;
        std::string Argument;
    };

    void DeliverMessages();

    std::unordered_map<std::string, NativeClass> _classes;
    std::vector<Message> _messages;
};

} // namespace Engine
