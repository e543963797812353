/*
 * Writes the settings as lines and reads them back by comparing whole lines, so a repeated name
 * takes its last valid value.
 */
#include "apps/player/player_settings.h"

#include <sstream>

namespace tiara::app {

std::string PlayerSettings::to_text() const { return std::string("muted=") + (muted ? "1" : "0") + "\n"; }

PlayerSettings PlayerSettings::from_text(const std::string& text) {
    PlayerSettings settings;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // getline leaves the carriage return of a CRLF line, which would defeat the exact
        // comparisons below.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == "muted=1") settings.muted = true;
        else if (line == "muted=0") settings.muted = false;
    }
    return settings;
}

}  // namespace tiara::app
