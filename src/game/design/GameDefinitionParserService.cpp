/*
 * Walks the entries of a data set, finds the parser for each message type in a table and runs it,
 * so that the parsers fill the model. They receive this service and can call it for nested
 * messages, which makes Parse recursive; one depth counter spans all the nested calls.
 * GetForDtoType uses the same table to resolve a reference without parsing its target.
 */
#include "game/design/GameDefinitionParserService.h"

#include "game/design/DesignDataError.h"
#include "game/design/parsers/ParserTable.h"
#include "schema/gamedesign.pb.h"

#include <fmt/format.h>

namespace Zavrinto::Game {

namespace {

/// Each Any is decoded on its own, so the decoder's limit on nesting does not protect the stack.
constexpr int MaxDepth = 64;

/// Stops the whole parse even where a flawed entry would only be dropped.
class NestingError final : public DesignDataError {
public:
    using DesignDataError::DesignDataError;
};

class DepthGuard {
public:
    explicit DepthGuard(int& depth) : _depth(depth)
    {
        // The check precedes the increment because a constructor that throws gets no destructor
        // call. With 64 parses open the next one throws, and the count stays right.
        if (_depth == MaxDepth)
            throw NestingError("The design data is nested too deeply.");
        ++_depth;
    }
    ~DepthGuard() { --_depth; }
    DepthGuard(const DepthGuard&) = delete;

private:
    int& _depth;
};

} // namespace

void GameDefinitionParserService::ParseContent(const GameDesignResponse& response)
{
    for (int i = 0; i < response.content_size(); ++i) {
        const google::protobuf::Any& entry = response.content(i);
        try {
            Parse(entry);
        } catch (const WireFormatError& error) {
            // Thrown anew with the entry's index and type, so that the message tells where in the
            // data set the flaw lies.
            throw DesignDataError(fmt::format("Design entry {} ({}): {}", i, entry.type_url(), error.what()));
        }
    }
}

const IGameDefinition* GameDefinitionParserService::Parse(const Wire::Message& message)
{
    const ParserEntry* parser = FindParser(*message.GetDescriptor());
    if (!parser)
        return nullptr;
    const DepthGuard guard(_depth);
    return parser->Parse(*this, message);
}

const IGameDefinition* GameDefinitionParserService::TryParse(const Wire::Message& message)
{
    try {
        return Parse(message);
    } catch (const NestingError&) {
        // This handler must come before the one for WireFormatError, which would also match and
        // turn excessive nesting into a dropped entry.
        throw;
    } catch (const WireFormatError&) {
        return nullptr;
    }
}

const GameDefinition* GameDefinitionParserService::GetForDtoType(const Wire::MessageType& type,
                                                                 std::string_view definitionId)
{
    const ParserEntry* parser = FindParser(type);
    if (!parser)
        return nullptr;
    if (!parser->GetOrCreate)
        throw DesignDataError(
            fmt::format("The reference to '{}' names a {}, which has no id.", definitionId, type.name()));
    return parser->GetOrCreate(_model, definitionId);
}

std::unique_ptr<GameDefinitionModel> ParseGameDesign(const GameDesignResponse& response, DesignLog::Handler onError)
{
    auto model = std::make_unique<GameDefinitionModel>(DesignLog(std::move(onError)));
    // The parser service is only a temporary, while the model lives on; if parsing throws, the
    // unique_ptr frees the model.
    GameDefinitionParserService(*model).ParseContent(response);
    return model;
}

} // namespace Zavrinto::Game
