#include "engine/core/Log.h"

#include "engine/runtime/Runtime.h"

#include <cstdio>

namespace Engine {
namespace {

std::string WithoutColorTags(std::string_view text)
{
    std::string plain;
    while (!text.empty()) {
        const bool isTag = text.starts_with("<color=") || text.starts_with("</color>");
        const auto tagEnd = isTag ? text.find('>') : std::string_view::npos;
        if (tagEnd == std::string_view::npos)
            plain += text.front();
        text.remove_prefix(tagEnd == std::string_view::npos ? 1 : tagEnd + 1);
    }
    return plain;
}

class DefaultLogHandler final : public ILogHandler {
public:
    void LogFormat(LogType type, const Owner*, std::string_view format, std::span<const FormatArg> args) override
    {
        Write(type, WithoutColorTags(FormatList(format, args)));
    }

    void LogException(const std::exception& exception, const Owner*) override
    {
        Write(LogType::Exception, ShortTypeName(typeid(exception)) + ": " + exception.what());
    }

private:
    static void Write(LogType type, const std::string& line)
    {
        Runtime* runtime = Runtime::TryCurrent();
        if (!runtime || runtime->Options().LogToStandardError)
            std::fprintf(stderr, "%s\n", line.c_str());
        if (runtime)
            runtime->Logged.Emit(type, line);
    }
};

struct LogState {
    std::shared_ptr<ILogHandler> Replacement;
};

void WriteLine(LogType type, std::string_view message, const Owner* context)
{
    const FormatArg args[] = {message};
    Log::Handler()->LogFormat(type, context, "{0}", args);
}

} // namespace

std::shared_ptr<ILogHandler> Log::Handler()
{
    const auto* state = TryGlobal<LogState>();
    return state && state->Replacement ? state->Replacement : std::make_shared<DefaultLogHandler>();
}

void Log::SetHandler(std::shared_ptr<ILogHandler> handler)
{
    if (handler || TryGlobal<LogState>())
        Global<LogState>().Replacement = std::move(handler);
}

void Log::Info(std::string_view message, const Owner* context)
{
    WriteLine(LogType::Log, message, context);
}

void Log::Warning(std::string_view message, const Owner* context)
{
    WriteLine(LogType::Warning, message, context);
}

void Log::Error(std::string_view message, const Owner* context)
{
    WriteLine(LogType::Error, message, context);
}

void Log::Exception(const std::exception& exception, const Owner* context)
{
    Handler()->LogException(exception, context);
}

} // namespace Engine
