/*
 * Turns stored login data into tokens, and gives none where a needed text is empty, so that no
 * login is tried with half a credential.
 */
#include "zavcore/portal/Credentials.h"

namespace Zavrinto::Core {

std::optional<AuthToken> Credentials::GetZavrintoPortalToken() const
{
    if (Username.empty() || Password.empty())
        return std::nullopt;
    return AuthToken::CreateZavrintoPortalToken(Username, Password);
}

std::optional<AuthToken> Credentials::GetMasterLoginToken() const
{
    if (MasterLoginToken.empty())
        return std::nullopt;
    return AuthToken::CreateMasterLoginToken(MasterLoginToken);
}

} // namespace Zavrinto::Core
