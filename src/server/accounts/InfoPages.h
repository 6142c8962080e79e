#pragma once

#include "server/net/Http.h"

namespace Zavrinto::Server {

struct Backend;

/// The pages that the game opens in the player's browser: the terms of use, the privacy notice and the survey form.
/// Each is plain text in English and then in German, and needs no login, as a browser has none.
namespace InfoPages {

inline constexpr char TermsPath[] = "/portal/en/agb";
inline constexpr char PrivacyPath[] = "/portal/en/privacy";
/// The survey's query is ignored: the page is the same for everyone.
inline constexpr char SurveyFormPath[] = "/survey/form";

HttpAnswer ShowTerms(Backend& backend, const HttpRequest& request);
HttpAnswer ShowPrivacyNotice(Backend& backend, const HttpRequest& request);
HttpAnswer ShowSurveyForm(Backend& backend, const HttpRequest& request);

} // namespace InfoPages
} // namespace Zavrinto::Server
