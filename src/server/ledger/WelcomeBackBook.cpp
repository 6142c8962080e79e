#include "server/ledger/WelcomeBackBook.h"

#include <algorithm>

namespace Zavrinto::Server {

void WelcomeBackBook::Add(WelcomeBack welcomeBack)
{
    _entries.push_back(std::move(welcomeBack));
    if (_entries.size() > Capacity)
        _entries.erase(_entries.begin(), _entries.end() - Capacity);
}

WelcomeBack* WelcomeBackBook::Find(std::optional<Engine::DateTime> ended)
{
    if (!ended)
        return _entries.empty() ? nullptr : &_entries.back();
    WelcomeBack* holding = nullptr;
    WelcomeBack* endedBefore = nullptr;
    for (WelcomeBack& entry : _entries) {
        if (entry.Since < *ended && *ended <= entry.Until && (!holding || entry.Until <= holding->Until))
            holding = &entry;
        const bool justBefore = entry.Until < *ended && *ended <= entry.Until + ClockLead;
        if (justBefore && (!endedBefore || entry.Until >= endedBefore->Until))
            endedBefore = &entry;
    }
    return holding ? holding : endedBefore;
}

bool WelcomeBackBook::IsDue(std::string_view quarterId) const
{
    return std::ranges::any_of(
        _entries, [&](const WelcomeBack& entry) { return entry.PayOut.active_quarter_definition_id() == quarterId; });
}

void WelcomeBackBook::Paid(std::string_view quarterId)
{
    std::erase_if(_entries,
                  [&](const WelcomeBack& entry) { return entry.PayOut.active_quarter_definition_id() == quarterId; });
}

} // namespace Zavrinto::Server
