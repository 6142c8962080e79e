#pragma once

#include <string>

namespace Zavrinto::Core {

/// What makes a chart take a transition. An event matches only itself and its copies, whatever it is named.
class IStateChartEvent {
public:
    virtual ~IStateChartEvent() = default;

    /// Unique among the events of all charts.
    virtual int Id() const = 0;
    virtual std::string ToString() const = 0;

    bool Equals(const IStateChartEvent& other) const { return Id() == other.Id(); }
};

/// Made by StateChartFactory::CreateEvent, and usually kept as an `inline static const`.
class StateChartEvent final : public IStateChartEvent {
public:
    StateChartEvent(const std::string& name, const std::string& definingClass);
    explicit StateChartEvent(const IStateChartEvent& same) : _id(same.Id()), _text(same.ToString()) {}

    int Id() const override { return _id; }
    std::string ToString() const override { return _text; }

private:
    int _id;
    std::string _text;
};

} // namespace Zavrinto::Core
