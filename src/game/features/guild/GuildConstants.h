#pragma once

namespace Zavrinto::Game {

namespace GuildConstants {
inline constexpr char ConfigurationDefault[] = "guildConfigurations.default";
}

namespace GuildChatConstants {
/// Followed by the guild's id.
inline constexpr char GuildChannelPrefix[] = "guild-";
/// The messages that one history request asks for.
inline constexpr int DefaultHistory = 30;
/// For each channel.
inline constexpr int MaxAmountOfChatMessagesStoredInternally = 100;
} // namespace GuildChatConstants

} // namespace Zavrinto::Game
