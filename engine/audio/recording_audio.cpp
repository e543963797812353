#include "engine/audio/recording_audio.h"

namespace tiara {

RecordingAudio::RecordingAudio(std::function<double()> clock, AudioEngine* forward_to)
    : clock_(std::move(clock)), forward_(forward_to) {}

void RecordingAudio::record(AudioCall call) {
    call.time = clock_ ? clock_() : 0.0;
    calls_.push_back(std::move(call));
    if (observer_) observer_(calls_.back());
}

void RecordingAudio::play_music(const std::string& file, bool loop) {
    AudioCall c{AudioCall::Kind::music, 0, file};
    c.loop = loop;
    record(std::move(c));
    if (forward_) forward_->play_music(file, loop);
}

void RecordingAudio::set_music_volume(float volume) {
    AudioCall c{AudioCall::Kind::music_volume, 0, {}};
    c.volume = volume;
    record(std::move(c));
    if (forward_) forward_->set_music_volume(volume);
}

unsigned RecordingAudio::play_effect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    AudioCall c{AudioCall::Kind::effect, 0, file};
    c.loop = loop;
    c.pitch = pitch;
    c.pan = pan;
    c.gain = gain;
    record(std::move(c));
    if (forward_) forward_->play_effect(file, loop, pitch, pan, gain);
    return next_id_++;
}

void RecordingAudio::stop_all_effects() {
    record({AudioCall::Kind::stop_all, 0, {}});
    if (forward_) forward_->stop_all_effects();
}

void RecordingAudio::set_effects_volume(float volume) {
    AudioCall c{AudioCall::Kind::effects_volume, 0, {}};
    c.volume = volume;
    record(std::move(c));
    if (forward_) forward_->set_effects_volume(volume);
}

}  // namespace tiara
