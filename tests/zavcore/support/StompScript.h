#pragma once

#include "tests/engine/support/LoopbackPeer.h"
#include "zavcore/network/StompMessage.h"

namespace Testing {

/// Makes a LoopbackPeer a socket server: `peer.OnText(StompScript{})`. It accepts any passcode, answers a heart-beat
/// with one, confirms every frame, and greets a subscriber as the chat server does.
struct StompScript {
    std::string heartBeat = "10000,10000";
    std::string chatGreeting = R"({"userMetadata":{"public_name":"Ada"},"channels":{"guild":{"metadata":{}}}})";
    /// Frames with this command get an ERROR with the message "refused".
    std::string refusedCommand;

    std::vector<std::string> operator()(const std::string& text) const;
};

/// The wire text of a frame from the chat server.
std::string ChatFrame(const std::string& method, const std::string& channel, const std::string& body,
                      const std::string& uuid = "");

/// The frames with this command that the peer has received, oldest first.
std::vector<Zavrinto::Core::StompMessage> ReceivedFrames(const LoopbackPeer& peer, std::string_view command);

} // namespace Testing
