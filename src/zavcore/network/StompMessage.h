#pragma once

#include "engine/core/OrderedMap.h"

#include <optional>
#include <string>
#include <string_view>

namespace Zavrinto::Core {

using StompHeaderMap = Engine::OrderedMap<std::string, std::string>;

/// A STOMP frame. All of its text is UTF-8.
class IStompMessage {
public:
    virtual ~IStompMessage() = default;

    virtual const std::string& Command() const = 0;
    virtual const std::string& Body() const = 0;
    virtual bool HasHeader(std::string_view name) const = 0;
    virtual void SetHeader(const std::string& key, std::string value) = 0;
    virtual std::optional<std::string> TryGetHeader(std::string_view key) const = 0;
    /// The wire text, with its closing NUL.
    virtual std::string ToString() const = 0;

    std::optional<std::string> operator[](std::string_view key) const { return TryGetHeader(key); }
};

/// A frame as a value. The socket server speaks STOMP without escaping and pays no heed to "content-length", and so
/// does this.
class StompMessage : public IStompMessage {
public:
    StompMessage() = default;
    explicit StompMessage(std::string command, StompHeaderMap headers = {});
    StompMessage(std::string command, std::string body, StompHeaderMap headers);

    /// Takes whatever can be read: no text is malformed. Of two headers with one key the first stays.
    static StompMessage FromMessage(std::string_view text);
    /// A frame with the headers of `other`, and neither command nor body.
    static StompMessage WithHeadersOf(const StompMessage& other) { return StompMessage({}, other._headers); }

    const std::string& Command() const override { return _command; }
    void SetCommand(std::string command) { _command = std::move(command); }
    const std::string& Body() const override { return _body; }
    void SetBody(std::string body) { _body = std::move(body); }
    const StompHeaderMap& Headers() const { return _headers; }

    bool HasHeader(std::string_view name) const override { return _headers.contains(name); }
    void SetHeader(const std::string& key, std::string value) override;
    std::optional<std::string> TryGetHeader(std::string_view key) const override;
    std::string ToString() const override;

private:
    std::string _command;
    std::string _body;
    StompHeaderMap _headers;
};

} // namespace Zavrinto::Core
