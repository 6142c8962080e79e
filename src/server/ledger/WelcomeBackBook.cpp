#include "server/ledger/WelcomeBackBook.h"

#include "game/network/converters/IdleNumberDtoConverter.h"
#include "server/ledger/Leeway.h"

#include <algorithm>

namespace Zavrinto::Server {

using Modules::IdleNumber;
using Standing = WelcomeBack::Standing;

namespace {

bool IsIn(const WelcomeBack& entry, std::string_view quarterId)
{
    return entry.PayOut.active_quarter_definition_id() == quarterId;
}

/// What the game's currency lacks of it while it is due.
IdleNumber OwedFor(const WelcomeBack& entry)
{
    const IdleNumber own = entry.State == Standing::Due
                               ? Game::IdleNumberDtoConverter::Convert(entry.PayOut.idle_resource_after().amount())
                               : IdleNumber::Zero;
    return own + entry.Carried;
}

} // namespace

void WelcomeBackBook::Add(WelcomeBack welcomeBack)
{
    _entries.push_back(std::move(welcomeBack));
    MakeRoom();
}

void WelcomeBackBook::MakeRoom()
{
    while (_entries.size() > Capacity) {
        // What the game has paid goes first, then what an earlier startup handed over, the oldest first.
        const auto settled = [](Standing standing) {
            return [=](const WelcomeBack& e) { return e.State == standing; };
        };
        auto gone = std::ranges::find_if(_entries, settled(Standing::Paid));
        if (gone == _entries.end())
            gone = std::ranges::find_if(_entries, settled(Standing::HandedOver));
        if (gone != _entries.end()) {
            _entries.erase(gone);
            continue;
        }
        if (!Fold())
            _entries.erase(_entries.begin());
    }
}

bool WelcomeBackBook::Fold()
{
    // All are due. The game pays those of a quarter together when it opens it, and its dialog offers at most the newest
    // that the game's own clock finds long enough. So the oldest that no dialog offers folds first; then the oldest
    // with a later one after it that the dialog surely offers; then the shortest of the returns long enough only within
    // the leeway that have a later one to offer, as the game's clock is the likeliest to find it too short and offer
    // the start's; and only then the oldest with any later one to offer. It folds into the next one of its quarter that
    // the dialog may offer as well, which owes it from then on.
    using Entry = std::vector<WelcomeBack>::iterator;
    const auto next = [this](Entry entry, bool surelyOffered) {
        return std::find_if(entry + 1, _entries.end(), [&](const WelcomeBack& e) {
            return IsIn(e, entry->PayOut.active_quarter_definition_id()) &&
                   (!entry->Offerable || (e.Offerable && !(surelyOffered && e.WithinLeeway)));
        });
    };
    const auto first = [&](auto&& folds) {
        for (Entry entry = _entries.begin(); entry != _entries.end(); ++entry) {
            if (folds(entry))
                return entry;
        }
        return _entries.end();
    };
    Entry gone = first([&](Entry e) { return !e->Offerable && next(e, false) != _entries.end(); });
    if (gone == _entries.end())
        gone = first([&](Entry e) { return e->Offerable && next(e, true) != _entries.end(); });
    if (gone == _entries.end()) {
        for (Entry entry = _entries.begin(); entry != _entries.end(); ++entry) {
            if (entry->Offerable && entry->WithinLeeway && next(entry, false) != _entries.end() &&
                (gone == _entries.end() || entry->Until - entry->Since < gone->Until - gone->Since))
                gone = entry;
        }
    }
    if (gone == _entries.end())
        gone = first([&](Entry e) { return e->Offerable && next(e, false) != _entries.end(); });
    if (gone == _entries.end())
        return false;
    next(gone, false)->Carried += OwedFor(*gone);
    _entries.erase(gone);
    return true;
}

WelcomeBack* WelcomeBackBook::Find(std::optional<Engine::DateTime> ended, std::string_view quarterId)
{
    WelcomeBack* holding = nullptr;
    WelcomeBack* endedBefore = nullptr;
    for (WelcomeBack& entry : _entries) {
        if (!entry.Offerable || entry.State == Standing::Paid || (!quarterId.empty() && !IsIn(entry, quarterId)))
            continue;
        if (!ended) {
            holding = &entry;
            continue;
        }
        if (entry.Since < *ended && *ended <= entry.Until && (!holding || entry.Until <= holding->Until))
            holding = &entry;
        const bool justBefore = entry.Until < *ended && *ended <= entry.Until + Leeway;
        if (justBefore && (!endedBefore || entry.Until >= endedBefore->Until))
            endedBefore = &entry;
    }
    return holding ? holding : endedBefore;
}

bool WelcomeBackBook::Knows(Engine::DateTime ended) const
{
    return std::ranges::any_of(_entries, [&](const WelcomeBack& entry) { return ended <= entry.Until + Leeway; });
}

IdleNumber WelcomeBackBook::Owed(std::string_view quarterId) const
{
    IdleNumber owed = IdleNumber::Zero;
    for (const WelcomeBack& entry : _entries) {
        if (IsIn(entry, quarterId))
            owed += OwedFor(entry);
    }
    return owed;
}

void WelcomeBackBook::Settle(std::string_view quarterId, std::optional<Engine::DateTime> until,
                             std::optional<Engine::DateTime> offered)
{
    if (!until)
        return;
    const WelcomeBack* kept = offered ? Find(offered, quarterId) : nullptr;
    for (WelcomeBack& entry : _entries) {
        // A time away began before the latest one that the game paid ended, or is that one.
        if (!IsIn(entry, quarterId) || entry.State != Standing::Due || !(entry.Since < *until))
            continue;
        entry.Carried = IdleNumber::Zero;
        if (&entry != kept)
            entry.State = Standing::Paid;
    }
}

void WelcomeBackBook::HandOver()
{
    for (WelcomeBack& entry : _entries) {
        if (entry.State == Standing::Due)
            entry.State = Standing::HandedOver;
        entry.Carried = IdleNumber::Zero;
    }
}

bool WelcomeBackBook::IsDue(std::string_view quarterId) const
{
    return std::ranges::any_of(
        _entries, [&](const WelcomeBack& entry) { return IsIn(entry, quarterId) && entry.State != Standing::Paid; });
}

void WelcomeBackBook::Paid(std::string_view quarterId)
{
    for (WelcomeBack& entry : _entries) {
        if (IsIn(entry, quarterId)) {
            entry.State = Standing::Paid;
            entry.Carried = IdleNumber::Zero;
        }
    }
}

} // namespace Zavrinto::Server
