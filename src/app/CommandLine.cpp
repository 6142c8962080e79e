/*
 * Turns the program's arguments into a filled CommandLine, or into an exit code once CLI11 has
 * printed its message. Describe ties each flag to a field, and the helpers check the values that
 * need more than a type conversion. They report bad input by throwing CLI::ValidationError, which
 * Parse catches with CLI11's own errors.
 */
#include "app/CommandLine.h"

#include "engine/net/Url.h"
#include "engine/runtime/Runtime.h"

#include <CLI/CLI.hpp>
#include <charconv>

namespace Zavrinto::App {

namespace {

constexpr int SmallestSide = 120;
constexpr int LargestSide = 4096;
constexpr int UsageExitCode = 2;

std::filesystem::path DefaultDataFolder()
{
    constexpr char FolderName[] = "brimvale-town";
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome)
        return std::filesystem::path(dataHome) / FolderName;
    // A variable that is set but empty counts as unset, or the folder would become a relative
    // path.
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share" / FolderName;
    throw CLI::ValidationError("--data-dir", "is needed, as neither XDG_DATA_HOME nor HOME is set");
}

std::optional<int> ParseSide(std::string_view text)
{
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    // The end check refuses trailing text: "540px" parses as 540 but stops at the "p". Empty text
    // fails with an error.
    if (error != std::errc() || end != text.data() + text.size() || side < SmallestSide || side > LargestSide)
        return std::nullopt;
    return side;
}

Engine::Vector2Int ParseSize(std::string_view text)
{
    const std::size_t cross = text.find('x');
    const auto width = ParseSide(text.substr(0, cross));
    // Without an "x", cross + 1 would wrap round to 0 and "540" would pass as 540x540. In
    // "540x960x2" the height is "960x2", which ParseSide refuses.
    const auto height = cross == std::string_view::npos ? std::nullopt : ParseSide(text.substr(cross + 1));
    if (!width || !height)
        throw CLI::ValidationError(
            "--size", fmt::format("must be like 540x960, with sides from {} to {}", SmallestSide, LargestSide));
    return {*width, *height};
}

std::string ParseServerUrl(std::string text)
{
    const auto url = Engine::Url::Parse(text);
    if (!url || !url->IsHttp())
        throw CLI::ValidationError("--server", "must be an http or https address, like http://127.0.0.1:8080");
    // Paths are appended to it, and the player's account is stored under it.
    while (text.ends_with('/'))
        text.pop_back();
    return text;
}

// The options keep references to flags, so flags has to outlive the parsing.
void Describe(CLI::App& app, CommandLine& flags)
{
    app.add_option("--data-dir", flags.DataFolder, "Where the town is kept; by default under $XDG_DATA_HOME")
        ->type_name("DIR");
    app.add_option_function<std::string>(
           "--server", [&](const std::string& text) { flags.ServerUrl = ParseServerUrl(text); },
           "Play on this server instead of the built-in one")
        ->type_name("URL");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { flags.Size = ParseSize(text); },
           "The window's size; by default 540x960")
        ->type_name("WxH");
    app.add_flag("--dev", flags.Dev, "Switch on the developer tools");
    app.add_flag("--headless", flags.Headless, "Run without a window");
    app.add_option("--quit-after", flags.QuitAfterSeconds, "Quit after this long")->type_name("SECONDS");
    app.add_option("--screenshot", flags.Screenshot, "Save a picture on quitting")->type_name("FILE.png");
    app.set_version_flag("--version", "Brimvale Town " + Engine::ApplicationVersion());
}

} // namespace

std::variant<CommandLine, int> CommandLine::Parse(int argc, const char* const* argv)
{
    CommandLine flags;
    CLI::App app("Brimvale Town, an idle city-building game.", "kestro");
    Describe(app, flags);
    try {
        app.parse(argc, argv);
        // Written as a negated comparison so that NaN is refused too, which a plain "< 0" would
        // let through.
        if (flags.QuitAfterSeconds && !(*flags.QuitAfterSeconds >= 0))
            throw CLI::ValidationError("--quit-after", "must be a number of seconds, 0 or more");
        // Looked up only after parsing, so --help and an explicit --data-dir work without HOME. It
        // stays inside the try, as it can throw a ValidationError.
        if (flags.DataFolder.empty())
            flags.DataFolder = DefaultDataFolder();
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for help and version too, and exit gives 0 for those. Its various error
        // codes all become 2.
        return app.exit(error) == 0 ? 0 : UsageExitCode;
    }
    return flags;
}

} // namespace Zavrinto::App
