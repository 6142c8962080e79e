#pragma once

#include "engine/core/Signal.h"
#include "engine/core/TypeName.h"
#include "engine/routines/AsyncOperation.h"
#include "engine/scene/SceneObject.h"

#include <filesystem>
#include <map>
#include <optional>

namespace Engine {

/// The address of an asset, as catalogues hold it.
struct AssetReference {
    std::string Address;

    bool IsSet() const { return !Address.empty(); }
    bool operator==(const AssetReference&) const = default;
};

template <class T>
struct AssetLoad final : AsyncOperation {
    /// Null unless the load succeeded.
    std::shared_ptr<T> Result;
};

struct InstanceLoad final : AsyncOperation {
    Handle<SceneObject> Result;
};

/// Everything that is loaded by address: templates, scenes, atlases, sounds and settings. A Global.
/// Content registers a function per address, which runs on first use; the result is kept for the whole run.
class Assets final : public Owner {
public:
    Assets();

    static Assets& Instance();

    /// `make()` returns a T or a shared_ptr to one. Replaces what had this address.
    template <class T, class Factory>
    void Register(std::string address, Factory make)
    {
        Add(std::move(address), TypeIdOf<T>(), [make]() -> std::shared_ptr<void> {
            if constexpr (std::is_convertible_v<decltype(make()), std::shared_ptr<T>>)
                return std::shared_ptr<T>(make());
            else
                return std::make_shared<T>(make());
        });
    }

    void RegisterTemplate(std::string address, Template source);
    bool Exists(std::string_view address) const { return _entries.contains(address); }
    bool Exists(std::string_view address, TypeId type) const;

    /// At once; null when no T has this address.
    template <class T>
    std::shared_ptr<T> Load(std::string_view address)
    {
        return std::static_pointer_cast<T>(Find(address, TypeIdOf<T>()));
    }

    /// Always ends in a later frame.
    template <class T>
    std::shared_ptr<AssetLoad<T>> LoadAsync(std::string address)
    {
        auto load = std::make_shared<AssetLoad<T>>();
        Enqueue(std::move(address), TypeIdOf<T>(), load,
                [load](std::shared_ptr<void> asset) { load->Result = std::static_pointer_cast<T>(asset); });
        return load;
    }

    /// Calls back in a later frame, with null on failure.
    template <class T>
    void LoadAsync(std::string address, std::type_identity_t<Callback<std::shared_ptr<T>>> done)
    {
        const auto load = LoadAsync<T>(std::move(address));
        load->OnCompleted({this, [raw = load.get(), done] { done(raw->Result); }});
    }

    /// Loads a Template and instantiates it. Fails quietly when `parent` has been destroyed by then.
    std::shared_ptr<InstanceLoad> InstantiateAsync(std::string address, SceneObject* parent);

    /// An asynchronous load failed. Without a listener that is logged as an error.
    Signal<const std::string& /*address*/, const std::exception&> LoadFailed;

private:
    struct Entry {
        TypeId Type = nullptr;
        std::function<std::shared_ptr<void>()> Make;
        std::shared_ptr<void> Asset;
    };
    struct Request {
        std::string Address;
        TypeId Type = nullptr;
        std::shared_ptr<AsyncOperation> Operation;
        std::function<void(std::shared_ptr<void>)> Deliver;
        int Frame = 0;
    };

    void Add(std::string address, TypeId type, std::function<std::shared_ptr<void>()> make);
    std::shared_ptr<void> Find(std::string_view address, TypeId type);
    void Enqueue(std::string address, TypeId type, std::shared_ptr<AsyncOperation> operation,
                 std::function<void(std::shared_ptr<void>)> deliver);
    void CompleteRequests();
    void Complete(const Request& request);

    std::map<std::string, Entry, std::less<>> _entries;
    std::vector<Request> _requests;
};

} // namespace Engine
