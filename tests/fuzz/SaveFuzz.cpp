#include "engine/storage/Files.h"
#include "game/features/save/ISaveGameStateService.h"
#include "tests/fuzz/Fuzz.h"
#include "tests/game/support/NetworkTest.h"

namespace {

/// A client that has logged in, as it is when it finds a save to restore.
class Client final : public Testing::NetworkTest {
public:
    Client() { Connect(); }
    void TestBody() override {}

    void Restore(std::string_view bytes)
    {
        Engine::Files::WriteAtomically(Engine::Files::PersistentDataPath() / "gamestate.data", bytes);
        (void)Get<Zavrinto::Game::ISaveGameStateService>().RestoreState();
        (void)Get<Zavrinto::Game::ISaveGameStateService>().RestoreUnsentActions();
        Settle();
        RealGateway().SetUnprocessedIdleActions({});
        // A damaged save is logged as an error: that is the answer, not a finding.
        (void)TakeErrors();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Client client;
    client.Restore(Fuzz::Text(data, size));
    return 0;
}
