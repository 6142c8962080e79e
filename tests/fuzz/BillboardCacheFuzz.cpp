#include "engine/scene/SceneObject.h"
#include "engine/storage/Files.h"
#include "game/world/billboards/BillboardAtlas.h"
#include "tests/engine/support/TestEngine.h"
#include "tests/fuzz/Fuzz.h"

namespace {

namespace Files = Engine::Files;

/// Whatever component the atlas hands its delayed write to.
struct Holder final : Engine::Component {};

} // namespace

/// The text up to the first NUL is the index; the rest is the first page's list of cells. The page's picture is
/// missing, as after a crash between two writes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Testing::TestEngine engine;
    static Holder& holder = Engine::SceneObject::Create("Billboards").AddComponent<Holder>();

    const std::string_view input = Fuzz::Text(data, size);
    const std::size_t split = std::min(input.find('\0'), input.size());
    const auto folder = Files::PersistentDataPath();
    Files::WriteAtomically(folder / "BillboardAtlas_3.json", input.substr(0, split));
    Files::WriteAtomically(folder / "BillboardAtlasPage_0.txt", input.substr(std::min(split + 1, input.size())));
    {
        Zavrinto::Game::BillboardAtlas atlas(holder, {});
        (void)atlas.TryGetEntry("Bakery", nullptr);
    }
    (void)engine.TakeErrors();
    return 0;
}
