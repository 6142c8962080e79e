/*
 * Defines what an analytics event is made of: an id with type, name and scope, and an ordered
 * payload of named values. Values convert implicitly from texts, flags and numbers, which lets
 * callers write a payload as a braced list.
 */
#pragma once

#include "engine/core/OrderedMap.h"

#include <concepts>
#include <string>
#include <string_view>
#include <variant>

namespace Zavrinto::Game {

/// Whose event it is. Numbered as on the wire.
enum class TrackingScope { User, System };

/// Names one kind of analytics event. A feature defines its own as constants.
struct TrackingEventId {
    // Views, not copies, so the characters must outlive the id, as string literals do.
    std::string_view EventType;
    std::string_view EventName;
    TrackingScope EventScope = TrackingScope::User;

    // Only declared here, since the struct is still incomplete at this point and a constexpr
    // member of its own type can't be defined inside it.
    static const TrackingEventId ShopClose;
    static const TrackingEventId ShopOpen;
    static const TrackingEventId ShopBuyAttempt;
    static const TrackingEventId ShopBuyConfirmAttempt;
    static const TrackingEventId ReadyToPlay;
    static const TrackingEventId Settings;
    static const TrackingEventId GameStatePerformance;
    static const TrackingEventId AppStartupTime;
};

// Being inline, these definitions may stand in a header that several source files include.
inline constexpr TrackingEventId TrackingEventId::ShopClose{"payment", "shop-close"};
inline constexpr TrackingEventId TrackingEventId::ShopOpen{"payment", "shop-open"};
inline constexpr TrackingEventId TrackingEventId::ShopBuyAttempt{"payment", "shop-buy-attempt"};
inline constexpr TrackingEventId TrackingEventId::ShopBuyConfirmAttempt{"payment", "shop-confirm-attempt"};
inline constexpr TrackingEventId TrackingEventId::ReadyToPlay{"activity", "ready-to-play"};
inline constexpr TrackingEventId TrackingEventId::Settings{"settings", "settings"};
inline constexpr TrackingEventId TrackingEventId::GameStatePerformance{"technical", "game-state-performance",
                                                                       TrackingScope::System};
inline constexpr TrackingEventId TrackingEventId::AppStartupTime{"technical", "application-startup-time",
                                                                 TrackingScope::System};

/// A text, a flag or a number. Every number travels as a double.
struct TrackingValue {
    // Holds the variant's first alternative, an empty text.
    TrackingValue() = default;
    TrackingValue(std::string text) : Value(std::move(text)) {}
    // Without this overload a literal would become a flag, because the built-in conversion from
    // pointer to bool beats the one to std::string.
    TrackingValue(const char* text) : Value(std::string(text)) {}
    // A bool is arithmetic too, but a plain constructor wins over an equally good template, so a
    // flag stays a flag.
    TrackingValue(bool flag) : Value(flag) {}
    // Integers beyond 2 to the power of 53 may lose precision as doubles.
    template <class Number>
        requires std::is_arithmetic_v<Number>
    TrackingValue(Number number) : Value(static_cast<double>(number))
    {}

    bool operator==(const TrackingValue&) const = default;

    std::variant<std::string, double, bool> Value;
};

/// An event's data: `{{"status", "lost"}, {"runtime", 12}}`.
using TrackingPayload = Engine::OrderedMap<std::string, TrackingValue>;

} // namespace Zavrinto::Game
