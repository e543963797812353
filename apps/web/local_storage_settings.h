// The player's settings in the browser's local storage, under one key, as the same text the
// desktop's settings file holds. A page that may not use its storage (a private window, a site
// whose storage is blocked) reads the defaults, and each save says in one line why it was refused.
#pragma once

#include <string>

#include "apps/player/player_settings.h"

namespace tiara::app {

class LocalStorageSettings : public SettingsStore {
public:
    explicit LocalStorageSettings(std::string key) : key_(std::move(key)) {}

    PlayerSettings load() const override;
    Result<void> save(const PlayerSettings& settings) override;

private:
    std::string key_;
};

}  // namespace tiara::app
