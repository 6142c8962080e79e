/*
 * Declares an HTTP client that turns Get, Post and Put into routines on a coroutine service. The
 * requests share one timeout setting, read when each is started, and the class holds no list of
 * those in flight.
 */
#pragma once

#include "engine/routines/Routine.h"
#include "zavcore/network/ICoreNetworkHttp.h"

namespace Engine {
// A declaration is enough here, since the type appears only in function declarations; the code
// that builds a request needs the full type.
struct HttpRequest;
}

namespace Zavrinto::Core {

class ICoroutineService;

/// Runs each request as a routine, so that whatever stops the routines, or destroys this service, aborts them all.
class NetworkHttp final : public ICoreNetworkHttp, public Engine::Owner {
public:
    explicit NetworkHttp(ICoroutineService& coroutineService) : _coroutineService(coroutineService) {}

    void Get(std::string url, HttpSuccessCallback successCallback, HttpErrorCallback errorCallback,
             HttpHeaders header) override;
    void Post(std::string payload, std::string url, HttpSuccessCallback successCallback,
              HttpErrorCallback errorCallback, HttpHeaders header) override;
    void Put(std::string payload, std::string url, HttpSuccessCallback successCallback, HttpErrorCallback errorCallback,
             HttpHeaders header) override;
    void SetTimeout(int seconds) override { _timeoutSeconds = seconds; }

private:
    void Start(Engine::HttpRequest request, HttpSuccessCallback successCallback, HttpErrorCallback errorCallback);
    Engine::Routine RequestCoroutine(Engine::HttpRequest request, HttpSuccessCallback successCallback,
                                     HttpErrorCallback errorCallback);

    // Held by reference and not owned, so the service must outlive this object.
    ICoroutineService& _coroutineService;
    // Kept as given; Start turns a negative value into 0.
    int _timeoutSeconds = 0;
};

} // namespace Zavrinto::Core
