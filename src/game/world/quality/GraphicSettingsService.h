/*
 * Declares the service through which graphic levels are read, chosen and checked against the
 * device, with the hub and the device held by reference.
 */
#pragma once

#include "engine/container/Lifecycle.h"
#include "game/world/quality/QualitySettingsCache.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

/// Stores and announces the levels. At every start it sets six of them to the overall one.
class GraphicSettingsService final : public IGraphicSettingsService, public Engine::IInitializable {
public:
    GraphicSettingsService(Core::IMessageHubService& messageHubService, IDeviceCapabilities& deviceCapabilities)
        : _messageHubService(messageHubService), _deviceCapabilities(deviceCapabilities)
    {}

    void Initialize() override;

    QualitySettingValue GetGraphicSetting(QualitySettingType type) const override;
    void SetGraphicSetting(QualitySettingType type, QualitySettingValue quality) override;
    // SetGraphicSetting doesn't ask this: a level above the maximum is stored and announced as
    // given, and is cut down when read.
    bool IsGraphicSettingSupported(QualitySettingType type, QualitySettingValue quality) const override;

private:
    Core::IMessageHubService& _messageHubService;
    IDeviceCapabilities& _deviceCapabilities;
    // Shared, not owned, so its levels don't end with this service.
    QualitySettingsCache& _qualitySettings = QualitySettingsCache::Instance();
};

} // namespace Zavrinto::Game
