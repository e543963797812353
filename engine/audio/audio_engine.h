// The audio facility: one background music track and any number of sound effects.
// Backends: SDL2_mixer on the desktop, a recorder for headless runs and tests. A backend that
// cannot open a device plays nothing and never fails the caller.
#pragma once

#include <string>

namespace tiara {

class AudioEngine {
public:
    virtual ~AudioEngine() = default;

    virtual void play_music(const std::string& file, bool loop) = 0;
    virtual void set_music_volume(float volume) = 0;  // 0..1
    // Returns an id for the playing effect (0 when nothing plays).
    virtual unsigned play_effect(const std::string& file, bool loop = false, float pitch = 1.0f,
                                 float pan = 0.0f, float gain = 1.0f) = 0;
    // Stops the effect play_effect gave `id`; an id that has finished, or 0, is ignored.
    virtual void stop_effect(unsigned id) = 0;
    virtual void stop_all_effects() = 0;
    virtual void set_effects_volume(float volume) = 0;  // 0..1
};

// Plays nothing.
class SilentAudio : public AudioEngine {
public:
    void play_music(const std::string&, bool) override {}
    void set_music_volume(float) override {}
    unsigned play_effect(const std::string&, bool, float, float, float) override { return 0; }
    void stop_effect(unsigned) override {}
    void stop_all_effects() override {}
    void set_effects_volume(float) override {}
};

}  // namespace tiara
