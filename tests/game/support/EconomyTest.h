#pragma once

#include "game/design/IGameDefinitionDataProvider.h"
#include "game/features/actions/ActionLocator.h"
#include "game/features/city/CityVO.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/shell/DPL.h"
#include "tests/game/support/FakeServices.h"
#include "tests/zavcore/support/CoreTest.h"

class GameDesignResponse;

namespace Testing {

/// The game's models, services and actions, with no network and no screens. Bind more into Context(), then call
/// StartEconomy.
class EconomyTest : public CoreTest {
public:
    enum class Screens { Recorded, BoundByTheTest };

    explicit EconomyTest(Screens screens = Screens::Recorded);

    /// Parses the design, by default SampleDesign, and enters a level 1 player's first quarter, with 10 idle currency.
    void StartEconomy();
    void StartEconomy(const GameDesignResponse& design);

    template <class T>
    T& Get()
    {
        return Context().Resolve<T>();
    }

    template <class T>
    const T* Definition(std::string_view id)
    {
        return Get<Game::IGameDefinitionDataProvider>().Get<T>(id);
    }

    Game::ActionLocator& Actions() { return Get<Game::ActionLocator>(); }
    RecordingGateway& Gateway() { return Get<RecordingGateway>(); }
    RecordingUiService& Ui() { return Get<RecordingUiService>(); }
    Engine::DateTime Now() { return Game::DPL::DateTimeProvider().UtcNow(); }

    /// A slot of Quarter, counted from 1.
    const Game::BuildingSlotDefinition* Slot(int number) const;
    /// Changes an integer resource as a reward does, traits included.
    void Grant(std::string_view resourceId, std::int64_t amount);
    std::int64_t Amount(std::string_view resourceId);
    void SetIdleCurrency(double amount) { Quarter->IdleResource.Amount = Zavrinto::Modules::IdleNumber(amount); }
    std::int64_t IdleCurrency() const { return Quarter->IdleResource.Amount.GetLong(); }

    Game::CityPtr City;
    Game::QuarterPtr Quarter;
};

} // namespace Testing
