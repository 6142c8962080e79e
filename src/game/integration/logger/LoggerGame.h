/*
 * Declares the log tags of the game and of its module integrations, and static functions that pass
 * a tag and a message on to CoreLogger. The tag's type is checked at compile time, so tags from
 * other lists are turned away.
 */
#pragma once

#include "zavcore/logger/CoreLogger.h"

namespace Zavrinto::Game {

ZAVCORE_LOGGER_TAGS(LoggerGame, "Zavrinto.ModuleIntegration.Logger.LoggerGame", Game_Boot, Game_Network,
                    Game_Definitions, Game_NetworkSocketServer, Game_NetworkChat, Game_Error, Game_LoginFlow, Game_Ui,
                    Game_GameStates, Game_Audio, Game_Restore_State, Game_Asset, Game_Tracking, Game_Quests,
                    Game_Generic, Game_Ads, Game_Tutorial, Game_Profiling);

ZAVCORE_LOGGER_TAGS(LoggerModules, "Zavrinto.ModuleIntegration.Logger.LoggerModules", ModuleIntegration_CrashReports,
                    ModuleIntegration_Notifications, ModuleIntegration_Attribution, ModuleIntegration_Analytics);

// A further tag list has to be added here before LoggerTagExtension accepts its tags.
template <class Tag>
concept GameLogTag = std::same_as<Tag, LoggerGame> || std::same_as<Tag, LoggerModules>;

/// The game's shorthand for logging without a context. The levels below Error write only in a DEBUG build.
struct LoggerTagExtension {
    // These are functions, not macros, so the caller's message is still built in a build where the
    // body writes nothing.
    static void Verbose(GameLogTag auto tag, const Core::LogMessage& message) { CORE_DEBUG_LOG(Verbose(tag, message)); }
    static void Log(GameLogTag auto tag, const Core::LogMessage& message) { CORE_DEBUG_LOG(Log(tag, message)); }
    static void Info(GameLogTag auto tag, const Core::LogMessage& message) { CORE_DEBUG_LOG(Info(tag, message)); }
    static void Warning(GameLogTag auto tag, const Core::LogMessage& message) { CORE_DEBUG_LOG(Warning(tag, message)); }
    // Calls CoreLogger directly, without CORE_DEBUG_LOG, so errors are written in every build.
    static void Error(GameLogTag auto tag, const Core::LogMessage& message) { Core::CoreLogger::Error(tag, message); }
};

} // namespace Zavrinto::Game
