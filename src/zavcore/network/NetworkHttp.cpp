/*
 * Performs HTTP requests as coroutines and reports the outcome through one of two callbacks. The
 * public methods build a request and pass it to Start, which adds the timeout and starts the
 * routine. RequestCoroutine sends it, waits for the transfer and sorts the result into no answer,
 * success, HTTP error or other status.
 */
#include "zavcore/network/NetworkHttp.h"

#include "engine/net/Network.h"
#include "engine/text/Utf8.h"
#include "zavcore/routines/ICoroutineService.h"

#include <fmt/format.h>

namespace Zavrinto::Core {

using namespace Engine;

namespace {

constexpr int FirstSuccessStatus = 200;
constexpr int LastSuccessStatus = 299;
constexpr int FirstErrorStatus = 400;

std::optional<std::string> ReadAsText(const std::string& bytes)
{
    if (bytes.empty())
        return std::nullopt;
    std::string text;
    text.reserve(bytes.size());
    // Next moves the position past what it has read, so the loop has no step of its own. The text
    // can outgrow the reservation: a lone byte FF becomes U+FFFD, which takes three bytes in
    // UTF-8.
    for (std::size_t position = 0; position < bytes.size();)
        Utf8::Append(text, Utf8::Next(bytes, position));
    return text;
}

} // namespace

void NetworkHttp::Get(std::string url, HttpSuccessCallback successCallback, HttpErrorCallback errorCallback,
                      HttpHeaders header)
{
    Start({"GET", std::move(url), std::move(header)}, std::move(successCallback), std::move(errorCallback));
}

void NetworkHttp::Post(std::string payload, std::string url, HttpSuccessCallback successCallback,
                       HttpErrorCallback errorCallback, HttpHeaders header)
{
    Start({"POST", std::move(url), std::move(header), std::move(payload)}, std::move(successCallback),
          std::move(errorCallback));
}

void NetworkHttp::Put(std::string payload, std::string url, HttpSuccessCallback successCallback,
                      HttpErrorCallback errorCallback, HttpHeaders header)
{
    Start({"PUT", std::move(url), std::move(header), std::move(payload)}, std::move(successCallback),
          std::move(errorCallback));
}

void NetworkHttp::Start(HttpRequest request, HttpSuccessCallback successCallback, HttpErrorCallback errorCallback)
{
    // A negative setting counts as 0, which means no timeout: -5 gives 0 seconds, 30 gives 30.
    request.Timeout = std::chrono::seconds(std::max(_timeoutSeconds, 0));
    _coroutineService.StartCoroutine(
        RequestCoroutine(std::move(request), std::move(successCallback), std::move(errorCallback)));
}

// Takes its arguments by value, since they must live in the coroutine's own storage across the
// wait; references could dangle once Start has returned.
Routine NetworkHttp::RequestCoroutine(HttpRequest request, HttpSuccessCallback successCallback,
                                      HttpErrorCallback errorCallback)
{
    const auto transfer = Network::Instance().Send(std::move(request));
    // The routine goes on from here once the transfer has ended, with or without an answer.
    co_yield transfer;
    if (!transfer->Succeeded()) {
        errorCallback(transfer->Error(), HttpResponse());
        co_return;
    }

    const int status = transfer->StatusCode;
    // The headers are moved out but the body is only read, because the success callback still
    // needs the raw bytes.
    const HttpResponse response{status, ReadAsText(transfer->Body), std::move(transfer->Headers)};
    // 204 is a success, and 404 is an error whose text names the status. 304 is neither, and
    // reaches the error callback with an empty description.
    if (status >= FirstSuccessStatus && status <= LastSuccessStatus)
        successCallback(transfer->Body, response);
    else if (status >= FirstErrorStatus)
        errorCallback(fmt::format("The server answered with HTTP status {}.", status), response);
    else
        errorCallback("", response);
}

} // namespace Zavrinto::Core
