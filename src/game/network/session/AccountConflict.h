#pragma once

#include "game/ui/alerts/ConfirmationMessages.h"
#include "zavcore/portal/PortalPayloads.h"

#include <optional>

namespace Zavrinto::Game {

/// The two accounts that a social login could lead to, as the account server describes them.
struct AccountConflict {
    std::string Local;
    std::string Remote;

    /// Nothing unless the error describes both.
    static std::optional<AccountConflict> From(const Core::PortalErrorResponsePayload& error);

    std::string Question() const { return "Found another account on the server: (Remote) " + Remote + "?"; }
};

/// What the login and the options both tell the player when a social account cannot be connected.
namespace ConnectErrorTexts {

std::string Describe(const Core::PortalErrorResponsePayload& error);
/// Lacks the cancel button, and both actions.
ConfirmationMessages::ShowConfirmationMessage AlreadyConnected(const Core::PortalErrorResponsePayload& error);

} // namespace ConnectErrorTexts

} // namespace Zavrinto::Game
