/*
 * Makes assets on first use, keeps them by address, and ends asynchronous loads in a later frame.
 * Add stores a factory per address; Find checks the type and runs the factory once it is needed.
 * The asynchronous calls only queue a Request: CompleteRequests takes the due ones in the Loading
 * phase, and Complete finds each asset, delivers it and reports failures.
 */
#include "engine/assets/Assets.h"

#include "engine/core/Exceptions.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

namespace Engine {

Assets::Assets()
{
    Runtime::Current().On(FramePhase::Loading).Add(this, &Assets::CompleteRequests);
}

Assets& Assets::Instance()
{
    return Global<Assets>();
}

bool Assets::Exists(std::string_view address, TypeId type) const
{
    const auto entry = _entries.find(address);
    return entry != _entries.end() && entry->second.Type == type;
}

void Assets::RegisterTemplate(std::string address, Template source)
{
    Register<Template>(std::move(address), [source] { return source; });
}

std::shared_ptr<InstanceLoad> Assets::InstantiateAsync(std::string address, SceneObject* parent)
{
    auto load = std::make_shared<InstanceLoad>();
    Enqueue(std::move(address), TypeIdOf<Template>(), load,
            [load, parent = Handle(parent), hasParent = parent != nullptr](const std::shared_ptr<void>& asset) {
                // An empty handle can mean that no parent was given or that it has died since, and
                // hasParent tells these apart. Failing here instead of throwing keeps LoadFailed
                // silent.
                if (hasParent && !parent)
                    return load->Fail("The parent has been destroyed.");
                load->Result = &static_cast<const Template*>(asset.get())->Instantiate(parent.Get());
            });
    return load;
}

void Assets::Add(std::string address, TypeId type, std::function<std::shared_ptr<void>()> make)
{
    // Replacing an entry also drops its finished asset, so the next Find runs the new factory;
    // whoever holds the old asset keeps it.
    _entries.insert_or_assign(std::move(address), Entry{type, std::move(make), nullptr});
}

std::shared_ptr<void> Assets::Find(std::string_view address, TypeId type)
{
    const auto found = _entries.find(address);
    if (found == _entries.end() || found->second.Type != type)
        return nullptr;
    Entry& entry = found->second;
    // If Make throws, nothing is stored and the next request tries again. Make may register other
    // addresses, since std::map does not move its nodes.
    if (!entry.Asset)
        entry.Asset = entry.Make();
    return entry.Asset;
}

void Assets::Enqueue(std::string address, TypeId type, std::shared_ptr<AsyncOperation> operation,
                     std::function<void(std::shared_ptr<void>)> deliver)
{
    _requests.push_back({std::move(address), type, std::move(operation), std::move(deliver), Time::FrameCount()});
}

void Assets::CompleteRequests()
{
    // Requests are queued in frame order, so the first one of this frame splits the list: with
    // frames 7, 7 and 8 in frame 8, two are due and one waits.
    const auto firstFresh = std::ranges::find(_requests, Time::FrameCount(), &Request::Frame);
    // The due ones leave the queue before any is completed, because a listener may enqueue further
    // loads.
    const std::vector<Request> due(std::move_iterator(_requests.begin()), std::move_iterator(firstFresh));
    _requests.erase(_requests.begin(), firstFresh);
    // Whatever one load's listeners throw, the other due loads still complete; the first exception goes on after.
    std::exception_ptr thrown;
    for (const Request& request : due) {
        try {
            Complete(request);
        } catch (...) {
            if (!thrown)
                thrown = std::current_exception();
        }
    }
    if (thrown)
        std::rethrow_exception(thrown);
}

void Assets::Complete(const Request& request)
{
    const auto fail = [&](const std::exception& exception) {
        const std::string error = "The asset \"" + request.Address + "\" could not be loaded: " + exception.what();
        try {
            if (LoadFailed.HasListeners())
                RunGuarded([&] { LoadFailed.Emit(request.Address, exception); });
            else
                Log::Error(error);
        } catch (...) {
            // A listener of the log threw: the load fails all the same.
            request.Operation->Fail(error);
            throw;
        }
        request.Operation->Fail(error);
    };
    try {
        auto asset = Find(request.Address, request.Type);
        // An asset of another type ends here just as an unknown address does, because Find answers
        // both with null.
        if (!asset)
            throw MissingReferenceException("no " + std::string(request.Type->Name) + " has this address.");
        request.Deliver(std::move(asset));
    } catch (const std::exception& exception) {
        fail(exception);
    } catch (...) {
        // The listeners hear of an exception, whatever was thrown, and the other requests go on.
        fail(std::runtime_error(UnknownExceptionText));
    }
    request.Operation->Succeed();
}

} // namespace Engine
