/*
 * Stores the users, messages and channels of the chat's model. The chat changes them through the
 * setters, while others hold them through the const interfaces of ChatTypes.h and so see each
 * change without asking again. The setters store what they are given, with no checks and no notice
 * to listeners, so whoever calls them must also raise the event.
 */
#pragma once

#include "zavcore/chat/ChatTypes.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace Zavrinto::Core {

/// The chat's own, changeable side of a user. Shared with whoever has asked for it.
class ChatUserVO final : public IChatUser {
public:
    ChatUserVO(std::int64_t id, std::string name, Json::Node metadata);

    std::int64_t Id() const override { return _id; }
    const std::string& Name() const override { return _name; }
    UserStatus Status() const override { return _status; }
    // Returns a reference into the object: a later SetMetadata changes what it shows, so copy the
    // node to keep an old state.
    const Json::Node& Metadata() const override { return _metadata; }

    void SetId(std::int64_t id) { _id = id; }
    void SetName(std::string name) { _name = std::move(name); }
    void SetMetadata(Json::Node metadata) { _metadata = std::move(metadata); }
    // There is no way back to Unknown; once this has been called, the user is either Online or
    // Offline.
    void SetIsConnected(bool isConnected) { _status = isConnected ? UserStatus::Online : UserStatus::Offline; }

private:
    std::int64_t _id;
    std::string _name;
    UserStatus _status = UserStatus::Unknown;
    Json::Node _metadata;
};

/// The same for a message.
class ChatMessageVO final : public IChatMessage {
public:
    ChatMessageVO(std::string uuid, std::int64_t userId, std::string text, std::int64_t lastEdited,
                  std::int64_t createdAt, Json::Node metadata, std::optional<Json::Node> customGameData);

    const std::string& Uuid() const override { return _uuid; }
    std::int64_t UserId() const override { return _userId; }
    const std::string& Text() const override { return _text; }
    std::int64_t LastEdited() const override { return _lastEdited; }
    std::int64_t CreatedAt() const override { return _createdAt; }
    const Json::Node& Metadata() const override { return _metadata; }
    // The pointer leads into this message and is valid only while the message lives, so keep the
    // shared pointer along with it.
    const Json::Node* CustomGameData() const override { return _customGameData ? &*_customGameData : nullptr; }

    // Leaves the time of the last edit alone; an edit needs SetLastEdited as well.
    void SetText(std::string text) { _text = std::move(text); }
    void SetLastEdited(std::int64_t lastEdited) { _lastEdited = lastEdited; }
    void SetMetadata(Json::Node metadata) { _metadata = std::move(metadata); }

private:
    std::string _uuid;
    std::int64_t _userId;
    std::string _text;
    std::int64_t _lastEdited;
    std::int64_t _createdAt;
    Json::Node _metadata;
    std::optional<Json::Node> _customGameData;
};

/// The same for a channel.
class ChatChannelVO final : public IChatChannel {
public:
    // Without metadata the channel starts with an empty object, not a null node.
    explicit ChatChannelVO(std::string name, Json::Node metadata = Json::Node::object());

    const std::string& Name() const override { return _name; }
    const Json::Node& Metadata() const override { return _metadata; }
    std::int64_t LastSeen() const override { return _lastSeen; }

    void SetMetadata(Json::Node metadata) { _metadata = std::move(metadata); }
    // Does not compare with the old value, so the time can move backwards: 2000 followed by 1000
    // leaves 1000.
    void SetLastSeen(std::int64_t lastSeen) { _lastSeen = lastSeen; }
    void SetLastSeenToNow();

private:
    std::string _name;
    Json::Node _metadata;
    std::int64_t _lastSeen = 0;
};

} // namespace Zavrinto::Core
