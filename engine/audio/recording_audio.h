// An audio backend that records each call with its arguments and the game time, for tests and
// scripted runs. The observer hears every call; the record keeps the latest kept_calls of them, so
// that a headless run of any length stops growing once it has made that many.
#pragma once

#include <functional>
#include <cstddef>
#include <deque>
#include <map>
#include <string>

#include "engine/audio/audio_engine.h"

namespace tiara {

struct AudioCall {
    enum class Kind { music, music_volume, effect, stop_effect, stop_all, effects_volume };
    Kind kind;
    double time;        // game time in seconds
    std::string file;   // music, effect, and the effect stopped
    bool loop = false;
    float pitch = 1, pan = 0, gain = 1;
    float volume = 0;   // the volume calls
    unsigned id = 0;    // effect: the id given; stop_effect: the id asked for
};

class RecordingAudio : public AudioEngine {
public:
    // Calls kept in calls(), and played effects whose files a stop still names.
    static constexpr std::size_t kept_calls = 1024;

    // clock gives the game time for each record.
    explicit RecordingAudio(std::function<double()> clock);

    void play_music(const std::string& file, bool loop) override;
    void set_music_volume(float volume) override;
    unsigned play_effect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stop_effect(unsigned id) override;
    void stop_all_effects() override;
    void set_effects_volume(float volume) override;

    // The latest calls, oldest first.
    const std::deque<AudioCall>& calls() const { return calls_; }
    void clear() { calls_.clear(); }
    // Called after each record (the scripted runner prints them as they happen).
    void set_observer(std::function<void(const AudioCall&)> observer) { observer_ = std::move(observer); }

private:
    void record(AudioCall call);
    std::function<double()> clock_;
    std::deque<AudioCall> calls_;
    std::function<void(const AudioCall&)> observer_;
    // The latest effects by id, kept across clear(), to name stopped effects.
    std::map<unsigned, std::string> effect_files_;
    unsigned next_id_ = 1;
};

}  // namespace tiara
