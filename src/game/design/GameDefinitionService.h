#pragma once

#include "game/design/IGameDefinitionService.h"

#include <filesystem>

namespace Zavrinto::Core {
class IMessageHubService;
}

namespace Zavrinto::Game {

class GameDefinitionParserService;

/// The cache is the server's last whole answer in a file, with its checksum in the preferences.
/// The main context owns the service; the cache outlives the process.
class GameDefinitionService final : public IGameDefinitionService {
public:
    static constexpr char ChecksumKey[] = "GD_DATA";
    /// The file's length, because a file cut between two entries still decodes.
    static constexpr char SizeKey[] = "GD_DATA_SIZE";
    static constexpr char DefaultChecksum[] = "invalid";

    GameDefinitionService(GameDefinitionParserService& parser, Core::IMessageHubService& hub);

    static std::filesystem::path CachePath();

    std::optional<std::string> GetCachedData() const override;
    std::string GetCachedChecksum() override;
    void SaveRawData(std::string_view bytes, const std::string& checksum) override;
    void DeleteCachedData() override;
    void UpdateGameDefinitions(const GameDesignResponse& response) override;
    bool RestoreGameDefinitions() override;

private:
    void ParseCached(const std::string& bytes);
    void ParseAndAnnounce(const GameDesignResponse& response);

    GameDefinitionParserService& _parser;
    Core::IMessageHubService& _hub;
};

} // namespace Zavrinto::Game
