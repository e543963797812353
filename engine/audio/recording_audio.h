// An audio backend that keeps every call with its arguments and the game time, for tests and
// scripted runs. It can forward to another backend so that a window can both record and play.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_engine.h"

namespace tiara {

struct AudioCall {
    enum class Kind { music, music_volume, effect, stop_all, effects_volume };
    Kind kind;
    double time;        // game time in seconds
    std::string file;   // music and effect
    bool loop = false;
    float pitch = 1, pan = 0, gain = 1;
    float volume = 0;   // the volume calls
};

class RecordingAudio : public AudioEngine {
public:
    // clock gives the game time for each record. forward_to may be null.
    explicit RecordingAudio(std::function<double()> clock, AudioEngine* forward_to = nullptr);

    void play_music(const std::string& file, bool loop) override;
    void set_music_volume(float volume) override;
    unsigned play_effect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stop_all_effects() override;
    void set_effects_volume(float volume) override;

    const std::vector<AudioCall>& calls() const { return calls_; }
    void clear() { calls_.clear(); }
    // Called after each record (the scripted runner prints them as they happen).
    void set_observer(std::function<void(const AudioCall&)> observer) { observer_ = std::move(observer); }

private:
    void record(AudioCall call);
    std::function<double()> clock_;
    AudioEngine* forward_;
    std::vector<AudioCall> calls_;
    std::function<void(const AudioCall&)> observer_;
    unsigned next_id_ = 1;
};

}  // namespace tiara
