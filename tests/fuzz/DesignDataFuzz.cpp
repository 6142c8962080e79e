#include "game/design/GameDefinitionModel.h"
#include "game/design/GameDefinitionParserService.h"
#include "game/network/wire/WireMessage.h"
#include "schema/gamedesign.pb.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Zavrinto::Game;
    // As from the cache file: a fresh model each time, as after a start.
    GameDefinitionModel model{DesignLog([](const std::string&) {})};
    GameDefinitionParserService parser{model};
    Fuzz::Refusable([&] { parser.ParseContent(Wire::Parse<GameDesignResponse>(Fuzz::Text(data, size))); });
    return 0;
}
