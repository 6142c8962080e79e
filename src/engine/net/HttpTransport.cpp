/*
 * Runs HTTP requests on one libcurl multi handle. Send wraps a request in an Exchange and starts
 * it; Advance drives libcurl and either lets an answered exchange follow its redirect or moves it
 * to _finished, from where Poll fills in the caller's HttpTransfer. A request that cannot start
 * goes straight to _finished, so its failure comes from Poll as well. The exchange holds the
 * transfer weakly: once the caller has dropped it, the next Advance destroys a running exchange
 * and so aborts the request.
 */
#include "engine/net/HttpTransport.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/net/Url.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <optional>

namespace Engine {
namespace {

constexpr long MaxRedirects = 8;
/// Far above any real answer; it stops an endless one from eating all memory.
constexpr std::size_t MaxBodyBytes = 256 << 20;

using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

void Append(HeaderList& list, const std::string& line)
{
    // libcurl returns the head of the list, usually the same pointer, so the old one is released
    // first instead of being freed by reset.
    list.reset(curl_slist_append(list.release(), line.c_str()));
}

bool IsLoopback(const std::string& host)
{
    return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

/// A session's token or a login, which only the origin that the caller addressed may see.
bool IsCredential(std::string_view name)
{
    const std::string lower = Strings::ToLower(name);
    // Any x- header counts, so a harmless one is held back as well.
    return lower.starts_with("x-") || lower == "authorization" || lower == "proxy-authorization" || lower == "cookie";
}

HttpHeaders WithoutCredentials(const HttpHeaders& headers)
{
    HttpHeaders kept;
    for (const auto& [name, value] : headers) {
        if (!IsCredential(name))
            kept.insert_or_assign(name, value);
    }
    return kept;
}

bool IsRedirect(long status)
{
    // Other 3xx answers, such as 304, are outcomes and reach the caller with their status.
    return status == 300 || status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

/// As browsers do: a POST that was moved, and anything but a GET that is to be looked at elsewhere, becomes a GET.
bool BecomesGet(long status, const std::string& method)
{
    // With 307 or 308 the method and the body stay, and a PUT answered with 301 stays a PUT.
    return (status == 303 && method != "GET") || ((status == 301 || status == 302) && method == "POST");
}

} // namespace

/// One request with its libcurl handle, and the buffers that the handle points into.
class HttpTransport::Exchange {
public:
    Exchange(CURLM* multi, HttpRequest request, const std::shared_ptr<HttpTransfer>& transfer)
        : _multi(multi), _request(std::move(request)), _transfer(transfer)
    {
        // Fixed once for the whole exchange, so redirects share the time limit instead of starting
        // it anew.
        if (_request.Timeout.count() > 0)
            _deadline = std::chrono::steady_clock::now() + _request.Timeout;
    }
    // The easy handle has to leave the multi handle before _easy cleans it up. For a request under
    // way this is the abort.
    ~Exchange() { curl_multi_remove_handle(_multi, _easy.get()); }

    /// False when the request cannot be sent; Complete then tells why.
    bool Start(const ConnectionSettings& settings)
    {
        const auto url = Url::Parse(_request.Url);
        if (!url || !url->IsHttp())
            return Refuse("The address is not an http or https URL.");
        if (!AreHeadersWellFormed(_request.Headers))
            return Refuse("A request header holds a forbidden character.");

        // Set by the first start only. A restart after a redirect keeps it, so each hop is judged
        // against the caller's own address.
        if (!_origin)
            _origin = url;
        SetUpConnection(*url, settings);
        SetUpRequest();
        const CURLMcode added = curl_multi_add_handle(_multi, _easy.get());
        return added == CURLM_OK || Refuse(curl_multi_strerror(added));
    }

    /// Sends the request on when the answer is a redirect. False when that answer is the outcome, or when going on
    /// failed; Complete then tells which.
    bool FollowRedirect(const ConnectionSettings& settings)
    {
        long status = 0;
        char* location = nullptr;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // libcurl has already resolved a relative Location against the current address.
        curl_easy_getinfo(_easy.get(), CURLINFO_REDIRECT_URL, &location);
        if (!_error.empty() || !location || !IsRedirect(status))
            return false;
        // Eight redirects are followed; the ninth fails the request.
        if (++_redirects > MaxRedirects)
            return Refuse(curl_easy_strerror(CURLE_TOO_MANY_REDIRECTS));
        // A time that has run out must end the request here, because a limit of zero would mean no
        // limit to libcurl.
        const auto left = RemainingTime();
        if (left && left->count() <= 0)
            return Refuse(curl_easy_strerror(CURLE_OPERATION_TIMEDOUT));

        const auto here = Url::Parse(_request.Url);
        const auto target = Url::Parse(location);
        if (here && here->IsSecure() && target && !target->IsSecure())
            return Refuse("A redirect from https to plain http was not followed.");
        // This comes before the check of the body, so a login by POST that is answered with 303
        // may lead to another origin, as a GET without its body.
        if (BecomesGet(status, _request.Method)) {
            _request.Method = "GET";
            _request.Body.clear();
        }
        // An address that cannot be parsed counts as foreign here, and Start refuses it later.
        const bool leavesTheOrigin = !target || !target->HasSameOrigin(*_origin);
        // A body may be a login, which only the origin that the caller addressed may see.
        if (leavesTheOrigin && !_request.Body.empty())
            return Refuse("A redirect would carry the request's body to another origin, so it was not followed.");
        // The text belongs to the easy handle, so it is copied before the handle is reset.
        _request.Url = location;
        // Credentials go to no other origin, nor back to the first once a stranger has named the way.
        if (leavesTheOrigin)
            _request.Headers = WithoutCredentials(_request.Headers);
        // With a limit of 5000 ms, of which 1200 ms are used, the next hop gets 3800 ms.
        _request.Timeout = left.value_or(std::chrono::milliseconds(0));

        // The reset makes the handle forget the two lists, so they are freed only after it. The
        // redirect's own body is dropped, or it would stand in front of the final answer's.
        curl_multi_remove_handle(_multi, _easy.get());
        curl_easy_reset(_easy.get());
        _headers.reset();
        _detours.reset();
        _body.clear();
        _errorDetail[0] = '\0';
        return Start(settings);
    }

    bool Runs(const CURL* easy) const { return _easy.get() == easy; }
    bool IsAbandoned() const { return _transfer.expired(); }

    void Finish(CURLcode result)
    {
        // The detail names the actual cause but is not filled in for every error, hence the
        // general text as a fallback.
        if (result != CURLE_OK)
            _error = _errorDetail[0] ? _errorDetail : curl_easy_strerror(result);
    }

    void Complete()
    {
        // Advance removes abandoned exchanges from _running only, so one that waited in _finished
        // may have lost its transfer by now.
        const auto transfer = _transfer.lock();
        if (!transfer)
            return;
        if (!_error.empty()) {
            transfer->Fail(_error);
            return;
        }
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // The fields are filled in before Succeed, so whoever reacts to the end finds the whole
        // answer.
        transfer->StatusCode = static_cast<int>(status);
        transfer->Headers = ReadHeaders();
        transfer->Body = std::move(_body);
        transfer->Succeed();
    }

    // Set when a wait has given up on this request. Later waits pass over it, but it goes on
    // running and can still finish.
    bool isOverdue = false;

private:
    template <class Value>
    void Set(CURLoption option, Value value)
    {
        // The function is variadic and converts nothing, so numeric options need a real long:
        // hence 0L and the casts at the callers.
        curl_easy_setopt(_easy.get(), option, value);
    }

    // Returns false so that Start and FollowRedirect can note the reason and give up in one
    // statement.
    bool Refuse(std::string reason)
    {
        _error = std::move(reason);
        return false;
    }

    void SetUpConnection(const Url& url, const ConnectionSettings& settings)
    {
        Set(CURLOPT_URL, _request.Url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are followed by FollowRedirect: libcurl would hand a session's token to whichever host one names.
        Set(CURLOPT_FOLLOWLOCATION, 0L);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(_request.Timeout.count()));
        // Keeps libcurl from using signals for its timeouts, which do not go together with
        // threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise aborting a request waits for its name look-up.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_ERRORBUFFER, _errorDetail);

        // The empty port between the two colons matches any. Only the connection is diverted: the
        // Host header and the certificate check keep the URL's name.
        for (const auto& [host, port] : settings.LoopbackPorts)
            Append(_detours, fmt::format("{}::127.0.0.1:{}", host, port));
        Set(CURLOPT_CONNECT_TO, _detours.get());
        if (settings.LoopbackPorts.contains(url.Host) || IsLoopback(url.Host))
            Set(CURLOPT_PROXY, "");

        if (std::string trusted = settings.TrustedCertificates; !trusted.empty()) {
            // libcurl makes its own copy, as the local string ends with this block.
            curl_blob blob{trusted.data(), trusted.size(), CURL_BLOB_COPY};
            Set(CURLOPT_CAINFO_BLOB, &blob);
            // Otherwise the system's certificate directory could still be trusted next to the
            // given certificates.
            Set(CURLOPT_CAPATH, nullptr);
        }
    }

    void SetUpRequest()
    {
        // Setting the fields makes the request a POST; for other methods the word is then
        // replaced. libcurl does not copy the body, so _request must stay untouched during the
        // transfer. The size is given because a body may contain NUL bytes.
        if (_request.Method != "GET") {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body.size()));
            Set(CURLOPT_POSTFIELDS, _request.Body.data());
        }
        if (_request.Method != "GET" && _request.Method != "POST")
            Set(CURLOPT_CUSTOMREQUEST, _request.Method.c_str());

        // To libcurl "Name;" is an empty header, and "Name:" takes out one that it would add by itself.
        for (const auto& [name, value] : _request.Headers)
            Append(_headers, value.empty() ? name + ";" : name + ": " + value);
        // libcurl would add Accept to every request, Content-Type to a POST and Expect to a large
        // one. They are taken out unless the caller has set them.
        for (const std::string name : {"Accept", "Content-Type", "Expect"}) {
            if (!FindHeader(_request.Headers, name))
                Append(_headers, name + ":");
        }
        // The list is not copied either, so the exchange keeps it until the transfer is over.
        Set(CURLOPT_HTTPHEADER, _headers.get());
        Set(CURLOPT_WRITEFUNCTION, &Exchange::AppendToBody);
        Set(CURLOPT_WRITEDATA, &_body);
    }

    static std::size_t AppendToBody(char* data, std::size_t, std::size_t size, void* target)
    {
        auto& body = *static_cast<std::string*>(target);
        // A body of exactly 268435456 bytes still passes. One byte more makes libcurl end the
        // transfer with a write error, which Finish records.
        if (body.size() + size > MaxBodyBytes)
            return CURL_WRITEFUNC_ERROR;
        body.append(data, size);
        return size;
    }

    HttpHeaders ReadHeaders() const
    {
        constexpr int LastRequest = -1;
        HttpHeaders headers;
        curl_header* header = nullptr;
        // The last header found is also the place to go on from; null asks for the first. A name
        // that comes twice, with the values "a" and "b", ends up as "a, b".
        while ((header = curl_easy_nextheader(_easy.get(), CURLH_HEADER, LastRequest, header))) {
            std::string& value = headers[header->name];
            value += (value.empty() ? "" : ", ") + Strings::Trim(header->value);
        }
        return headers;
    }

    /// None without a time limit.
    std::optional<std::chrono::milliseconds> RemainingTime() const
    {
        if (!_deadline)
            return std::nullopt;
        // Rounded up, so 0.4 ms left counts as 1 ms and not as time run out. Zero or less means
        // that the deadline has passed.
        return std::chrono::ceil<std::chrono::milliseconds>(*_deadline - std::chrono::steady_clock::now());
    }

    CURLM* _multi;
    /// Where the request goes now, after any redirects.
    HttpRequest _request;
    /// Of the address that the caller gave.
    std::optional<Url> _origin;
    std::optional<std::chrono::steady_clock::time_point> _deadline;
    long _redirects = 0;
    std::weak_ptr<HttpTransfer> _transfer;
    HeaderList _headers{nullptr, curl_slist_free_all};
    HeaderList _detours{nullptr, curl_slist_free_all};
    std::string _body;
    std::string _error;
    char _errorDetail[CURL_ERROR_SIZE] = {};
    // Declared last, so that it is destroyed first, while the lists and buffers that it points
    // into still exist.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
};

HttpTransport::HttpTransport(const ConnectionSettings& settings)
    : _settings(settings), _multi(nullptr, [](void* multi) { curl_multi_cleanup(multi); })
{
    // A function's static is initialized once, so further transports do not set libcurl up again.
    [[maybe_unused]] static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi.reset(curl_multi_init());
}

// Members go in reverse order, so the exchanges leave the multi handle before it is cleaned up.
HttpTransport::~HttpTransport() = default;

std::shared_ptr<HttpTransfer> HttpTransport::Send(HttpRequest request)
{
    auto transfer = std::make_shared<HttpTransfer>();
    // It lives on the heap because libcurl holds pointers into it, which must stay valid while it
    // moves from list to list.
    auto exchange = std::make_unique<Exchange>(_multi.get(), std::move(request), transfer);
    auto& list = exchange->Start(_settings) ? _running : _finished;
    list.push_back(std::move(exchange));
    // The request leaves now instead of a frame later.
    Advance();
    return transfer;
}

void HttpTransport::Poll()
{
    Advance();
    // The list is emptied before the first completion. A request that is refused or finishes
    // during one of them waits for the next Poll.
    for (const auto& exchange : std::exchange(_finished, {}))
        RunGuarded([&] { exchange->Complete(); });
}

bool HttpTransport::HasRequests() const
{
    return IsAwaitingAnswers() || !_finished.empty();
}

bool HttpTransport::WaitUntilAnswered(std::chrono::steady_clock::time_point deadline)
{
    // Only moves requests on: finished ones stay in _finished until Poll delivers them.
    for (Advance(); IsAwaitingAnswers(); Advance()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            for (const auto& exchange : _running)
                exchange->isOverdue = true;
            return false;
        }
        // Returns early when a connection has something to do, so the remaining time is worked out
        // anew in each round.
        curl_multi_poll(_multi.get(), nullptr, 0, static_cast<int>(left.count()), nullptr);
    }
    return true;
}

void HttpTransport::Advance()
{
    std::erase_if(_running, [](const auto& exchange) { return exchange->IsAbandoned(); });
    if (_running.empty())
        return;

    int remaining = 0;
    curl_multi_perform(_multi.get(), &remaining);
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &remaining)) {
        const auto done =
            std::ranges::find_if(_running, [&](const auto& exchange) { return exchange->Runs(message->easy_handle); });
        if (message->msg != CURLMSG_DONE || done == _running.end())
            continue;
        (*done)->Finish(message->data.result);
        // The result is read before this call, because taking the handle off the multi handle
        // invalidates the message. A restarted request stays in _running and goes on with the next
        // Advance.
        if ((*done)->FollowRedirect(_settings))
            continue;
        _finished.push_back(std::move(*done));
        _running.erase(done);
    }
}

bool HttpTransport::IsAwaitingAnswers() const
{
    return std::ranges::any_of(_running, [](const auto& exchange) { return !exchange->isOverdue; });
}

} // namespace Engine
