/*
 * Turns the account server's error payload into what a player can be shown: the two accounts in
 * conflict, and the texts for a failed connection.
 */
#include "game/network/session/AccountConflict.h"

#include "engine/core/EnumNames.h"

namespace Zavrinto::Game {

std::optional<AccountConflict> AccountConflict::From(const Core::PortalErrorResponsePayload& error)
{
    // Both lists must have an entry, since front() on an empty one is undefined. Only the first
    // entry of each is used: the existing account becomes Local, the new one Remote.
    if (error.existingAccountWorldDetails.empty() || error.newAccountWorldDetails.empty())
        return std::nullopt;
    return AccountConflict{error.existingAccountWorldDetails.front().text, error.newAccountWorldDetails.front().text};
}

std::string ConnectErrorTexts::Describe(const Core::PortalErrorResponsePayload& error)
{
    // Without an error text, the name of the error code takes its place.
    return (error.errorText.empty() ? Engine::EnumName(error.errorCode) : error.errorText) + " Error: " + error.error;
}

ConfirmationMessages::ShowConfirmationMessage
ConnectErrorTexts::AlreadyConnected(const Core::PortalErrorResponsePayload& error)
{
    return {
        .HeadlineText = "Account already connected",
        .MessageText = "Your Game account is not linked to the social account you are currently logged in with. " +
                       Describe(error),
        .ConfirmButtonText = "Create a new account and connect with your current social account.",
    };
}

} // namespace Zavrinto::Game
