/*
 * Replaces the network, the screens and the login with objects that record what the game asks of
 * them. The gateway stores each request with its callbacks, and nothing is answered until a test
 * calls one. The UI service writes openings and layer closings to a list of texts and keeps the
 * data of each opening. The portal reports a fixed session and notes which credentials were
 * deleted. Calls that the tests have no use for do nothing or return an empty value.
 */
#pragma once

#include "game/network/INetworkGateway.h"
#include "schema/synchronization.pb.h"
#include "zavcore/portal/IPortalService.h"
#include "zavcore/ui/IUiDefinition.h"
#include "zavcore/ui/IUiService.h"
#include "zavcore/ui/UiLayerDefinition.h"

namespace Testing {

namespace Core = Zavrinto::Core;
namespace Game = Zavrinto::Game;

/// Keeps what it is given and sends nothing. A test answers by calling a request's callbacks.
class RecordingGateway final : public Game::INetworkGateway {
public:
    struct Sent {
        CallPtr Call;
        // Set for idle requests and empty for those that come through Enqueue, which tells the two
        // kinds apart.
        std::optional<SyncData> Sync;
        ReplyCallback OnReply;
        Game::RequestOverrides Overrides;

        template <class T>
        const T& Body() const
        {
            // Casting to a reference throws std::bad_cast when the body has another type, so a
            // wrong guess fails the test at once. The call must have a body.
            return dynamic_cast<const T&>(*Call->Body);
        }
    };

    // Fits an idle request into the same record as the others: the success callback is wrapped so
    // that it ignores the reply's arguments, and the refusal becomes OnGameError. A test can
    // therefore answer both kinds alike.
    void IdleRequest(std::shared_ptr<const Game::NetworkCall> call, const SyncData& syncData,
                     Engine::Callback<> onSuccess, Game::GameErrorCallback onRefusal) override
    {
        Requests.push_back({call,
                            syncData,
                            [onSuccess](const auto&, const auto&) { onSuccess(); },
                            {.OnGameError = std::move(onRefusal)}});
        // Stays in the list even after a test answers; only SetUnprocessedIdleActions replaces it.
        _unprocessed.push_back(call);
    }
    void AddDefaultHeader(std::string, std::string) override {}
    float ArtificialNetworkLag() const override { return 0; }
    void SetArtificialNetworkLag(float) override {}
    const std::vector<CallPtr>& UnprocessedIdleActions() const override { return _unprocessed; }
    int WithdrawnIdleActions() const override { return 0; }
    void SetUnprocessedIdleActions(std::vector<CallPtr> calls) override { _unprocessed = std::move(calls); }
    void CancelBatchRequest() override {}

    // In the order sent. A new request can move the entries in memory, so do not hold a reference
    // to one across code that may send another.
    std::vector<Sent> Requests;

private:
    // Private because callers reach it through the base class.
    void Enqueue(CallPtr call, ReplyCallback onReply, Game::RequestOverrides overrides) override
    {
        // Runs the prediction at once, before the request is recorded and long before an answer,
        // so its effects are visible as soon as the call returns. It remains in the stored
        // overrides, and a test should not run it again.
        if (overrides.Prediction)
            overrides.Prediction();
        Requests.push_back({std::move(call), std::nullopt, std::move(onReply), std::move(overrides)});
    }

    std::vector<CallPtr> _unprocessed;
};

/// Notes which views are asked for, and shows none.
class RecordingUiService final : public Core::IUiService {
public:
    using View = Core::IUiDefinition;
    using Layer = Core::UiLayerDefinition;

    /// The data of each opening of `view`, in order.
    std::vector<Core::UiDataPtr> Openings(const View& view) const
    {
        // Views are matched by address, so a test must pass the same definition object that the
        // game opened, not an equal copy.
        std::vector<Core::UiDataPtr> found;
        for (const auto& [opened, data] : _opened) {
            if (opened == &view)
                found.push_back(data);
        }
        return found;
    }

    void OpenUi(const View& view, const Layer& layer, Core::UiDataPtr data) override
    {
        // Kept twice: as text for checking the order against layer closings, and with its data for
        // Openings.
        Calls.push_back(Opening(view, layer));
        _opened.emplace_back(&view, std::move(data));
    }
    // Reports the closing to listeners at once but leaves no entry in Calls.
    void CloseUi(const View& view, const Layer& layer) override { UiClosed.Emit(view, layer); }
    // Records the same as OpenUi. The coroutine holds references to the view and the layer, so
    // both must live until it has run.
    Engine::Routine OpenUiAsync(const View& view, const Layer& layer, Core::UiDataPtr data) override
    {
        OpenUi(view, layer, std::move(data));
        co_return;
    }
    // The co_return makes this a coroutine that finishes without waiting, so a caller that yields
    // on it goes on.
    Engine::Routine PreloadUi(const View&, const Layer&) override { co_return; }
    Engine::Routine OpenUiListAsync(Core::UiDefinitions, const Layer&) override { co_return; }
    void OpenUiListCloseAllOthers(const Core::UiDefinitions&, const Layer&,
                                  const std::vector<Core::UiDataPtr>&) override
    {}
    void CloseAllUiOnLayer(const Layer& layer) override { Calls.push_back(Closing(layer)); }
    void CloseAllUiOnLayerExcept(const Layer&, const Core::UiDefinitions&) override {}
    void CloseAllUiExceptLayers(const Core::UiLayerDefinitions&) override {}
    void CloseAllUi() override {}
    void UnloadUi(const View&, const Layer&) override {}
    void UnloadAllUiOnLayer(const Layer&) override {}
    void UnloadAllUi() override {}
    void SetLayerVisible(const Layer&, bool) override {}
    Engine::Camera* GetUICamera() const override { return nullptr; }

    // Static, so a test can build the expected line with the same wording that OpenUi records.
    static std::string Opening(const View& view, const Layer& layer)
    {
        return view.ToString() + " opens on " + layer.Name;
    }
    static std::string Closing(const Layer& layer) { return layer.Name + " closes"; }
    /// The openings and the closings of whole layers, in order.
    std::vector<std::string> Calls;

private:
    // The pointers serve for comparison and are never dereferenced.
    std::vector<std::pair<const View*, Core::UiDataPtr>> _opened;
};

/// A player who is logged in already.
class LoggedInPortal final : public Core::IPortalService {
public:
    static constexpr int AccountId = 7;

    // Session is created by its member initializer before this body runs, although it is declared
    // further down.
    LoggedInPortal() { Session->AccountId = AccountId; }

    // Hands out the shared session itself, so a test that changes Session changes what the game
    // reads.
    Core::SessionInfoPtr CurrentSessionInfo() const override { return Session; }
    void SetMasterServer(std::string, std::string) override {}
    void Register(Core::Locale, const std::string&, int) override {}
    void Login(const Core::AuthToken&, Core::Locale, const std::string&, int) override {}
    void Logout() override {}
    void ConnectAccount(const Core::AuthToken&) override {}
    void DisconnectAccount(Core::AuthNetwork) override {}
    void UpdateAccount(const std::string&, const std::string&, const std::string&) override {}
    // Being logged in does not mean that credentials are stored: this and LoadCredentials report
    // none.
    bool HasCredentials(const std::string&) const override { return false; }
    std::optional<Core::Credentials> LoadCredentials(const std::string&) const override { return std::nullopt; }
    // Deletes nothing and keeps the prefixes in order for the test to check.
    void DeleteCredentials(const std::string& prefix) override { DeletedCredentials.push_back(prefix); }
    void AddHeader(const std::string&, std::string) override {}
    void RemoveHeader(const std::string&) override {}
    void SetHeaders(Engine::HttpHeaders) override {}

    std::shared_ptr<Core::SessionInfo> Session = std::make_shared<Core::SessionInfo>();
    std::vector<std::string> DeletedCredentials;
};

} // namespace Testing
