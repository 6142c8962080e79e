/*
 * Takes the design data from the server's answer or from the local cache, has it parsed and then
 * publishes the update message. The cache is a file plus two preferences, a checksum and a length,
 * which have to describe that same file. GetCachedChecksum supplies the value for the request, and
 * an answer without content makes UpdateGameDefinitions fall back on the cache. That path and
 * RestoreGameDefinitions share ParseCached, which deletes a cache that it finds unusable.
 */
#include "game/design/GameDefinitionService.h"

#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "game/design/GameDefinitionMessages.h"
#include "game/design/GameDefinitionParserService.h"
#include "game/integration/logger/LoggerGame.h"
#include "schema/gamedesign.pb.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

using namespace Engine;
using Core::CoreLogger;

namespace {

/// Throws WireFormatError unless the bytes are a whole data set.
GameDesignResponse DecodeCache(const std::string& bytes)
{
    const int size = static_cast<int>(bytes.size());
    // The actual size doubles as the default, so a cache without a stored length passes this
    // check.
    if (size != Preferences::GetInt(GameDefinitionService::SizeKey, size))
        throw WireFormatError("The file is not as long as it was written.");

    auto cached = Wire::Parse<GameDesignResponse>(bytes);
    // Zero bytes are a valid encoding of an empty message, so decoding alone would not reject an
    // empty file.
    if (cached.content().empty())
        throw WireFormatError("The file holds no definitions.");
    return cached;
}

} // namespace

GameDefinitionService::GameDefinitionService(GameDefinitionParserService& parser, Core::IMessageHubService& hub)
    : _parser(parser), _hub(hub)
{}

std::filesystem::path GameDefinitionService::CachePath()
{
    return Files::PersistentDataPath() / "gd_cache.data";
}

std::optional<std::string> GameDefinitionService::GetCachedData() const
{
    return Files::Read(CachePath());
}

std::string GameDefinitionService::GetCachedChecksum()
{
    const auto bytes = GetCachedData();
    if (!bytes || !Preferences::HasKey(ChecksumKey))
        return DefaultChecksum;

    // Once the server has confirmed the checksum it sends nothing, so this is the last moment to notice damage.
    try {
        const std::string checksum = Preferences::GetString(ChecksumKey);
        // A checksum that differs from the file's own gives "invalid" but leaves the file in
        // place; only data that DecodeCache rejects is deleted here.
        return DecodeCache(*bytes).checksum() == checksum ? checksum : DefaultChecksum;
    } catch (const WireFormatError& error) {
        CoreLogger::ErrorFormat(LoggerGame::Game_Definitions, {},
                                "The cached game definitions are damaged and will be downloaded again ({0}).",
                                error.what());
        DeleteCachedData();
        return DefaultChecksum;
    }
}

void GameDefinitionService::SaveRawData(std::string_view bytes, const std::string& checksum)
{
    try {
        Files::WriteAtomically(CachePath(), bytes);
    } catch (const FileException& error) {
        CoreLogger::ErrorFormat(LoggerGame::Game_Definitions, {}, "The game definitions could not be cached ({0}).",
                                error.what());
        // Returning here keeps the preferences in step with the old file.
        return;
    }
    // The preferences follow the file: if the process stops in between, the old checksum sits
    // beside the new file, and GetCachedChecksum notices where the two differ.
    Preferences::SetString(ChecksumKey, checksum);
    Preferences::SetInt(SizeKey, static_cast<int>(bytes.size()));
    Preferences::Save();
}

void GameDefinitionService::DeleteCachedData()
{
    Files::Delete(CachePath());
    Preferences::DeleteKey(ChecksumKey);
    Preferences::DeleteKey(SizeKey);
    Preferences::Save();
}

void GameDefinitionService::UpdateGameDefinitions(const GameDesignResponse& response)
{
    // An answer with content is a new data set; one without means that the cache is to be used.
    if (!response.content().empty()) {
        SaveRawData(response.SerializeAsString(), response.checksum());
        ParseAndAnnounce(response);
        return;
    }

    const auto bytes = GetCachedData();
    if (!bytes) {
        CoreLogger::Error(LoggerGame::Game_Definitions, "There was no cached data and ");
        throw WireFormatError("The server sent no game definitions, and none are cached.");
    }
    ParseCached(*bytes);
}

bool GameDefinitionService::RestoreGameDefinitions()
{
    const auto bytes = GetCachedData();
    if (!bytes) {
        CoreLogger::Error(LoggerGame::Game_Restore_State, "There was no cached data for game definitions.");
        return false;
    }

    try {
        ParseCached(*bytes);
        return true;
    } catch (const std::exception& error) {
        // This catches more than WireFormatError, so that any standard exception from parsing or
        // publishing ends in false and does not reach the caller.
        CoreLogger::ErrorFormat(LoggerGame::Game_Restore_State, {},
                                "Error when trying to parse stored game definitions ({0}).", error.what());
        return false;
    }
}

void GameDefinitionService::ParseCached(const std::string& bytes)
{
    try {
        ParseAndAnnounce(DecodeCache(bytes));
    } catch (const WireFormatError&) {
        // Otherwise the server would confirm this cache, and it would fail, at every start.
        DeleteCachedData();
        throw;
    }
}

void GameDefinitionService::ParseAndAnnounce(const GameDesignResponse& response)
{
    _parser.ParseContent(response);
    // Reached only when the whole set was parsed. After a throw nothing is announced, although the
    // entries parsed before it stay in the model.
    _hub.Publish(GameDefinitionMessages::GameDefinitionUpdated{});
}

} // namespace Zavrinto::Game
