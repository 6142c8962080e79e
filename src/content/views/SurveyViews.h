#pragma once

namespace Zavrinto::Content {

/// The two survey invitations.
void RegisterSurveyViews();

} // namespace Zavrinto::Content
