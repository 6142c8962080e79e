/*
 * Serves three fixed texts to a browser. Each handler passes its constant to Page, which wraps it
 * in a successful answer, so nothing is looked up, stored or refused here. The handlers share no
 * changing state and can be called in any order. The texts make statements about how the server
 * behaves, which nothing here checks, so they have to be kept in step with it by hand.
 */
#include "server/accounts/InfoPages.h"

namespace Zavrinto::Server {

namespace {

// Adjacent literals are joined with nothing between them, so a line of the page ends only at a \n,
// and a sentence that goes on needs its space before the closing quote: without the one after
// "behind them:" the page would read "them:buying". The English and the German half say the same,
// so a change to one needs the other.
constexpr char Terms[] =
    "Brimvale Town: terms of use\n"
    "(Deutsch weiter unten)\n\n"
    "Brimvale Town is an idle city-building game. This copy plays on a server that runs on your own computer.\n\n"
    "- Playing costs nothing. The gem packs in the shop show prices in dollars, but no store stands behind them: "
    "buying one takes no money and gives no gems. Coins are bought with gems, and chests are free once their time "
    "has come.\n"
    "- Your account and your town belong to this server's data folder, and only this computer can reach them: the "
    "server answers on 127.0.0.1 alone.\n"
    "- You may copy that folder to keep a backup, or delete it to start a new town.\n"
    "- The game comes as it is, with no warranty.\n"
    "\n\n"
    "Brimvale Town: Nutzungsbedingungen\n\n"
    "Brimvale Town ist ein Aufbauspiel, in dem deine Stadt von selbst weiterwächst. Diese Kopie spielt auf einem "
    "Server, der auf deinem eigenen Computer läuft.\n\n"
    "- Das Spielen kostet nichts. Die Edelsteinpakete im Shop zeigen Preise in Dollar, aber hinter ihnen steht kein "
    "Laden: Ein Kauf nimmt kein Geld und bringt keine Edelsteine. Münzen kaufst du mit Edelsteinen, und Truhen sind "
    "kostenlos, sobald ihre Zeit gekommen ist.\n"
    "- Dein Konto und deine Stadt liegen im Datenordner dieses Servers, und nur dieser Computer erreicht sie: Der "
    "Server antwortet nur unter 127.0.0.1.\n"
    "- Du kannst den Ordner kopieren, um eine Sicherung zu behalten, oder ihn löschen, um eine neue Stadt zu "
    "beginnen.\n"
    "- Das Spiel wird so überlassen, wie es ist, ohne Gewährleistung.\n";

// Says what is kept, where, and who sees it, so code that stores something more or sends something
// elsewhere makes it untrue until both halves are changed.
constexpr char PrivacyNotice[] =
    "Brimvale Town: privacy notice\n"
    "(Deutsch weiter unten)\n\n"
    "What is kept: your account (its name, its password as a hash, an e-mail address if you gave one, and the social "
    "logins you connected), your town, and what you wrote in your guild's chat.\n\n"
    "Where: on your own computer only, in this server's data folder and in the game's own.\n\n"
    "Who sees it: nobody else. Nothing is sent to any other server. The game reports what you do, such as a changed "
    "setting, to this server, which throws those reports away.\n\n"
    "How to erase it: delete the data folders.\n"
    "\n\n"
    "Brimvale Town: Datenschutzhinweis\n\n"
    "Was gespeichert wird: dein Konto (sein Name, sein Passwort als Hash, eine E-Mail-Adresse, wenn du eine angegeben "
    "hast, und die verbundenen sozialen Logins), deine Stadt und was du im Chat deiner Gilde geschrieben hast.\n\n"
    "Wo: nur auf deinem eigenen Computer, im Datenordner dieses Servers und in dem des Spiels.\n\n"
    "Wer es sieht: niemand sonst. Nichts wird an einen anderen Server geschickt. Das Spiel meldet, was du tust, etwa "
    "eine geänderte Einstellung, an diesen Server, und der verwirft diese Meldungen.\n\n"
    "So löschst du es: Lösche die Datenordner.\n";

constexpr char SurveyForm[] =
    "Brimvale Town: player survey\n"
    "(Deutsch weiter unten)\n\n"
    "Thank you for dropping by! Your reward is already in your town.\n\n"
    "This copy of the game plays on a server on your own computer, and nobody collects answers there. So there is "
    "nothing to fill in: go back to the game and keep building.\n"
    "\n\n"
    "Brimvale Town: Umfrage\n\n"
    "Danke, dass du vorbeischaust! Deine Belohnung ist schon in deiner Stadt.\n\n"
    "Diese Kopie des Spiels läuft auf einem Server auf deinem eigenen Computer, und dort sammelt niemand Antworten. Es "
    "gibt also nichts auszufüllen: Geh zurück ins Spiel und bau weiter.\n";

// Leaves out the content type, which GameApi's Envelope sets for its own answers, so the default
// of HttpAnswer applies to these pages.
HttpAnswer Page(const char* text)
{
    return {HttpStatus::Ok, text};
}

} // namespace

HttpAnswer InfoPages::ShowTerms(Backend&, const HttpRequest&)
{
    return Page(Terms);
}

HttpAnswer InfoPages::ShowPrivacyNotice(Backend&, const HttpRequest&)
{
    return Page(PrivacyNotice);
}

// Does not touch the backend, so opening the page, once or often, gives no reward: the one that
// the text names has to be booked elsewhere.
HttpAnswer InfoPages::ShowSurveyForm(Backend&, const HttpRequest&)
{
    return Page(SurveyForm);
}

} // namespace Zavrinto::Server
