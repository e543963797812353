/*
 * Turns each audio request into an AudioCall without playing anything. The public methods fill in
 * the arguments and hand the call to record, which stamps it, stores it in a bounded queue and
 * tells the observer. Effects also get an id, and their file is remembered under it so that a
 * later stop can name it.
 */
#include "engine/audio/recording_audio.h"

namespace tiara {

RecordingAudio::RecordingAudio(std::function<double()> clock) : clock_(std::move(clock)) {}

void RecordingAudio::record(AudioCall call) {
    // Replaces the 0 that callers pass as the time; with an empty clock it stays 0.
    call.time = clock_ ? clock_() : 0.0;
    calls_.push_back(std::move(call));
    if (calls_.size() > kept_calls) calls_.pop_front();
    if (observer_) observer_(calls_.back());
}

void RecordingAudio::play_music(const std::string& file, bool loop) {
    AudioCall c{AudioCall::Kind::music, 0, file};
    c.loop = loop;
    record(std::move(c));
}

void RecordingAudio::set_music_volume(float volume) {
    AudioCall c{AudioCall::Kind::music_volume, 0, {}};
    c.volume = volume;
    record(std::move(c));
}

unsigned RecordingAudio::play_effect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    AudioCall c{AudioCall::Kind::effect, 0, file};
    c.loop = loop;
    c.pitch = pitch;
    c.pan = pan;
    c.gain = gain;
    c.id = next_id_++;
    effect_files_[c.id] = file;
    // Ids only grow: the first is the oldest.
    if (effect_files_.size() > kept_calls) effect_files_.erase(effect_files_.begin());
    record(std::move(c));
    return calls_.back().id;
}

void RecordingAudio::stop_effect(unsigned id) {
    AudioCall c{AudioCall::Kind::stop_effect, 0, {}};
    c.id = id;
    // An unknown id is still recorded, with an empty file: after 1025 effects, for example, id 1
    // has been dropped.
    const auto played = effect_files_.find(id);
    if (played != effect_files_.end()) c.file = played->second;
    record(std::move(c));
}

void RecordingAudio::stop_all_effects() { record({AudioCall::Kind::stop_all, 0, {}}); }

void RecordingAudio::set_effects_volume(float volume) {
    AudioCall c{AudioCall::Kind::effects_volume, 0, {}};
    c.volume = volume;
    record(std::move(c));
}

}  // namespace tiara
