/*
 * Hands out the values that go with the level in use, chosen by the record type the caller asks
 * for, and keeps one signal per setting for those who must follow a change. The callbacks carry no
 * arguments, so the value handlers and the traffic presenter read their record again when called.
 * The catalogue and the hub are held by reference and must outlive the provider.
 */
#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/core/Signal.h"
#include "game/world/quality/GraphicSettingCatalogue.h"
#include "game/world/quality/IGraphicSettingsService.h"
#include "zavcore/message_hub/IMessageHubService.h"

#include <map>

namespace Zavrinto::Game {

/// The value sets of a catalogue entry. Models and FPS are numbered otherwise than in QualitySettingType.
enum class QualitySettingsValueType { AmbientOcclusion, Shadows, Vegetation, Models, FPS, TrafficSimulation };

/// Turns the levels in use into the catalogue's values, and tells when one changes.
class GraphicSettingsProvider final : public Engine::Owner, public Engine::IInitializable, public Engine::IDisposable {
public:
    GraphicSettingsProvider(const GraphicSettingCatalogue& settings, Core::IMessageHubService& messageHubService)
        : _settings(settings), _messageHubService(messageHubService)
    {}

    void Initialize() override;
    // Drops the hub subscriptions made under this object. The signals below are not touched:
    // whoever registered a callback also removes it.
    void Dispose() override { _messageHubService.UnsubscribeAll(this); }

    void RegisterCallback(QualitySettingType type, Engine::Callback<> callback)
    {
        _settingsChangedCallbacks[type].Add(std::move(callback));
    }
    void UnregisterCallback(QualitySettingType type, const Engine::Callback<>& callback)
    {
        // Callers pass the same pair of object and method that they registered, built anew.
        _settingsChangedCallbacks[type].Remove(callback);
    }

    /// The record of the level in use: `GetSettings<ModelQualitySettingValues>()`. Its type says which setting that is.
    template <class T>
    T GetSettings() const
    {
        using enum QualitySettingsValueType;
        // Settled at compile time. The last branch has no test of its own, so any other T ends
        // there and compiles only if the traffic record converts to it.
        if constexpr (std::is_same_v<T, AmbientOcclusionQualitySettingValues>)
            return EntryFor(AmbientOcclusion).AmbientOcclusionValues;
        else if constexpr (std::is_same_v<T, ShadowQualitySettingValues>)
            return EntryFor(Shadows).ShadowValues;
        else if constexpr (std::is_same_v<T, VegetationQualitySettingValues>)
            return EntryFor(Vegetation).VegetationValues;
        else if constexpr (std::is_same_v<T, ModelQualitySettingValues>)
            return EntryFor(Models).ModelValues;
        else if constexpr (std::is_same_v<T, FPSQualitySettingValues>)
            return EntryFor(FPS).FPSQualitySettingValues;
        else
            return EntryFor(TrafficSimulation).TrafficSimulationSettingValues;
    }

    static QualitySettingValue GetSettingsValue(QualitySettingType type);
    // A plain cast would mix up two settings: Models is 3 and FPS 4 among the value types, but FPS
    // is 3 and Models 4 in QualitySettingType.
    static QualitySettingType GetType(QualitySettingsValueType type);

private:
    GraphicSettingsSubValues EntryFor(QualitySettingsValueType type) const;

    const GraphicSettingCatalogue& _settings;
    Core::IMessageHubService& _messageHubService;
    std::map<QualitySettingType, Engine::Signal<>> _settingsChangedCallbacks;
};

} // namespace Zavrinto::Game
