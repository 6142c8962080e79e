#pragma once

#include "game/features/guild/GuildVO.h"
#include "zavcore/message_hub/IMessage.h"

namespace Zavrinto::Game {

struct GuildMessages {
    /// For every push, even of the same guild.
    struct GuildUpdatedMessage : Core::IMessage {
        /// Null for the first push.
        GuildPtr PreviousGuildVO;
        GuildPtr GuildVO;
    };

    struct GuildRoleUpdatedMessage : Core::IMessage {
        GuildRolePtr PreviousGuildRole;
        GuildRolePtr NewGuildRole;
    };

    struct GuildSearchMessage : Core::IMessage {
        std::vector<GuildPtr> Guilds;
    };

    /// The server has accepted new settings. They reach the model with the next push.
    struct GuildSettingsUpdatedMessage : Core::IMessage {
        std::optional<std::string> Locale;
    };

    struct GuildMembersUpdatedMessage : Core::IMessage {
        GuildPtr GuildVO;
    };

    struct GuildApplicationsUpdatedMessage : Core::IMessage {
        GuildPtr GuildVO;
    };

    /// The message wall, which is stored nowhere.
    struct GuildMessagesUpdatedMessage : Core::IMessage {
        std::vector<GuildMessageVO> Messages;
    };

    struct ChatMessageReceivedMessage : Core::IMessage {};
    struct ChatHistoryReceivedMessage : Core::IMessage {};
    struct ChatUserUpdatedMessage : Core::IMessage {};

    struct ChatUserJoinedMessage : Core::IMessage {
        std::int64_t UserId = 0;
    };

    struct ChatUserLeftMessage : Core::IMessage {
        std::int64_t UserId = 0;
    };
};

} // namespace Zavrinto::Game
