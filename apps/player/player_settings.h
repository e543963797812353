// What the player chooses around the game and keeps between runs, and where it is kept: a file
// in the user's config folder on the desktop (SettingsFile), the browser's local storage on the
// web page. Both keep the same text.
#pragma once

#include <cstddef>
#include <string>

#include "engine/core/result.h"

namespace tiara::app {

struct PlayerSettings {
    // The settings are a line or two: a longer text was not written by us and is not read.
    static constexpr std::size_t max_text_bytes = 1024;

    bool muted = false;  // every sound off: music and effects

    // "name=value" lines: "muted=1".
    std::string to_text() const;
    // Reads to_text()'s lines. Unknown names, malformed lines and values other than 0 and 1 are
    // passed over, keeping the default: an older or damaged text never fails a start.
    static PlayerSettings from_text(const std::string& text);
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The kept settings; the defaults when none are kept or they cannot be read.
    virtual PlayerSettings load() const = 0;
    // Keeps `settings`; the Error says why they cannot be kept.
    virtual Result<void> save(const PlayerSettings& settings) = 0;
};

}  // namespace tiara::app
