/*
 * Builds a session from the server's play answer, copying the plain fields and turning the social
 * login names into AuthNetwork values.
 */
#include "zavcore/portal/SessionInfo.h"

#include "engine/core/EnumNames.h"

namespace Zavrinto::Core {

SessionInfo::SessionInfo(const PortalPlayResponsePayload& answer)
    : GameId(answer.gameId),
      MarketId(answer.marketId),
      WorldId(answer.worldId),
      AccountId(answer.accountId),
      Name(answer.name),
      Nickname(answer.nickname),
      Guest(answer.guest),
      FirstLogin(answer.firstLogin),
      CdnUrl(answer.cdnUrl),
      Url(answer.url),
      SessionId(answer.sessionId),
      MasterLoginToken(answer.masterLoginToken),
      PrivacySettings(answer.privacySettings)
{
    if (!answer.socialLogins)
        return;
    // Created before the loop, so an empty list, or one with only unknown names, gives an empty
    // vector and not an absent one.
    SocialLogins.emplace();
    for (const std::string& name : *answer.socialLogins) {
        // A name that matches no network is skipped and does not fail the session.
        if (const auto network = Engine::ParseEnum<AuthNetwork>(name))
            SocialLogins->push_back(*network);
    }
}

} // namespace Zavrinto::Core
