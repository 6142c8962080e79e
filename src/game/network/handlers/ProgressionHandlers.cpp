/*
 * Applies player, tutorial and questline messages to their services. A player change updates the
 * profile first and the tutorials after it, and a questline push updates the questlines before the
 * progress of their tasks. Tutorial names come as text and are matched to enum values without
 * regard to case.
 */
#include "engine/core/EnumNames.h"
#include "engine/core/Strings.h"
#include "game/features/player/IPlayerProfileService.h"
#include "game/features/quests/IQuestlineService.h"
#include "game/features/tutorial/ITutorialService.h"
#include "game/network/converters/ConversionChecks.h"
#include "game/network/converters/QuestlineDtoConverter.h"
#include "game/network/handlers/ProtoHandlers.h"
#include "schema/player.pb.h"
#include "schema/playersettings.pb.h"
#include "schema/questline.pb.h"

namespace Zavrinto::Game {
namespace {

using ConversionChecks::RequireTime;
using Engine::Inject;

// Compares the name with each enum value's name in turn and returns the first match. Without a
// match it returns nothing, so the caller decides what an unknown name means.
template <class Enum>
std::optional<Enum> ParseIgnoringCase(std::string_view name)
{
    for (const Enum value : Engine::EnumValues<Enum>()) {
        if (Engine::Strings::EqualsIgnoreCase(Engine::EnumName(value), name))
            return value;
    }
    return std::nullopt;
}

class PlayerChangedPushProtoHandler final : public BaseProtoHandler<PlayerChangedResponse> {
    void Apply(const PlayerChangedResponse& message) override
    {
        // Refused whole before any of it is applied.
        const auto lastLogin =
            RequireTime(message.has_last_login(), message.last_login(), "PlayerChangedResponse.last_login");
        const auto registration = RequireTime(message.has_registration_date(), message.registration_date(),
                                              "PlayerChangedResponse.registration_date");

        _profile->UpdatePlayerLevelAndXp(message.level(), message.xp());
        _profile->UpdatePlayerActivity(lastLogin, registration);

        // Holds entries for finished tutorials only. A name that matches no key is skipped, so it
        // does not reject the rest of the message, and a repeated name just sets the same entry
        // again.
        TutorialFinishedMap finished;
        for (const std::string& name : message.finished_tutorials()) {
            if (const auto key = ParseIgnoringCase<TutorialKeys>(name))
                finished[*key] = true;
        }
        // Text that matches no restore point, which includes a name the client does not know,
        // becomes None.
        const auto restorePoint = ParseIgnoringCase<TutorialRestorePoint>(message.tutorial_restore_point());
        _tutorials->UpdateTutorialStates(std::move(finished), restorePoint.value_or(TutorialRestorePoint::None));
    }

    Inject<IPlayerProfileService> _profile;
    Inject<ITutorialService> _tutorials;
};

/// The client keeps its settings on the device.
class PlayerSettingsPushProtoHandler final : public BaseProtoHandler<PlayerSettingsPush> {
    void Apply(const PlayerSettingsPush&) override {}
};

class QuestlinePushProtohandler final : public BaseProtoHandler<QuestlinesPush> {
    void Apply(const QuestlinesPush& message) override
    {
        // The first pass applies all questlines in one call. The second sends the task progress of
        // each questline in a call of its own, so an exception there leaves the questlines updated
        // and the progress only partly so.
        _questlines->HandleUpdateChangedQuestlines(_converter->Convert(message.questlines()));
        for (const QuestlineDTO& questline : message.questlines())
            _questlines->UpdateQuestTaskProgressions(_converter->Convert(questline.progress()));
    }

    Inject<QuestlineDtoConverter> _converter;
    Inject<IQuestlineService> _questlines;
};

} // namespace

void BindProgressionHandlers(Engine::Container& container)
{
    BindHandlers<PlayerChangedPushProtoHandler, PlayerSettingsPushProtoHandler, QuestlinePushProtohandler>(container);
}

} // namespace Zavrinto::Game
