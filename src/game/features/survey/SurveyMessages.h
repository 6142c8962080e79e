#pragma once

#include "zavcore/message_hub/IMessage.h"

namespace Zavrinto::Game {

struct SurveyMessages {
    /// The player has closed the invitation.
    struct SurveyActivated : Core::IMessage {};
    /// The player has opened the form.
    struct SurveyTaken : Core::IMessage {};
};

} // namespace Zavrinto::Game
