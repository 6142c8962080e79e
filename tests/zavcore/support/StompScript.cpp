#include "tests/zavcore/support/StompScript.h"

namespace Testing {

using Zavrinto::Core::StompMessage;

std::vector<std::string> StompScript::operator()(const std::string& text) const
{
    if (text == "\n")
        return {text};
    const StompMessage frame = StompMessage::FromMessage(text);
    const std::string receipt = frame["receipt"].value_or("");
    if (frame.Command() == refusedCommand)
        return {StompMessage("ERROR", "why", {{"receipt-id", receipt}, {"message", "refused"}}).ToString()};
    if (frame.Command() == "CONNECT")
        return {StompMessage("CONNECTED", {{"version", "1.2"}, {"heart-beat", heartBeat}}).ToString()};

    std::vector<std::string> answers;
    if (!receipt.empty())
        answers.push_back(StompMessage("RECEIPT", {{"receipt-id", receipt}}).ToString());
    if (frame.Command() == "SUBSCRIBE")
        answers.push_back(ChatFrame("connected", "", chatGreeting));
    return answers;
}

std::string ChatFrame(const std::string& method, const std::string& channel, const std::string& body,
                      const std::string& uuid)
{
    StompMessage frame("MESSAGE", body, {{"X-SocketServer-Plugin", "chat"}});
    if (!method.empty())
        frame.SetHeader("X-SocketServer-Method", method);
    if (!channel.empty())
        frame.SetHeader("X-SocketServer-Topic", channel);
    if (!uuid.empty())
        frame.SetHeader("X-UUID", uuid);
    return frame.ToString();
}

std::vector<StompMessage> ReceivedFrames(const LoopbackPeer& peer, std::string_view command)
{
    std::vector<StompMessage> frames;
    for (const std::string& text : peer.Texts()) {
        if (StompMessage frame = StompMessage::FromMessage(text); frame.Command() == command)
            frames.push_back(std::move(frame));
    }
    return frames;
}

} // namespace Testing
