// Sound through SDL2_mixer: one looping music track, effects on their own channels with loop,
// pan and gain. Without an audio device (or when told not to open one) it plays nothing and never
// fails: one line says it plays silently, and what the audio libraries print while they look for
// a device is kept off the terminal. A file that cannot be read or decoded is reported once and
// silences only that sound. Pitch is ignored.
//
// A file still on its way (AssetSource::arriving) is never taken for missing: music asked for
// then starts once it is in; an effect waits, keeping its id, and its runner holds the game
// (waiting()) until update() has started it.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_engine.h"
#include "engine/textures/asset_source.h"

struct Mix_Chunk;

namespace tiara::sdl {

class SdlAudio : public AudioEngine {
public:
    // Sound on the default audio device unless `no_device`. `assets` must outlive this object.
    // The device opens with open(), or with the first effect played: opening it takes a while,
    // which the first frame need not wait for. Music asked for before then starts once it opens.
    SdlAudio(const AssetSource& assets, bool no_device);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the device (once; never with `no_device`).
    void open();
    // True when a device is open.
    bool audible() const { return open_; }
    // Every sound off, music and effects, or back on at the volumes the game set. The game's
    // calls go on as before: whatever it starts or sets while muted is heard once unmuted.
    void set_muted(bool muted);
    bool muted() const { return muted_; }
    // Holds the music and every effect where they are (the game went to the background, or an
    // advertisement covers it), or lets them go on. What starts while held starts held.
    void set_paused(bool paused);
    // Starts the music and effects that were waiting for their files, where those are in now.
    // A runner calls it once a frame.
    void update();
    // True while an effect waits for its file: the game should not move on without its sound.
    bool waiting() const;

    void play_music(const std::string& file, bool loop) override;
    void set_music_volume(float volume) override;
    unsigned play_effect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stop_effect(unsigned id) override;
    void stop_all_effects() override;
    void set_effects_volume(float volume) override;

private:
    struct Sounds;
    struct WaitingEffect;
    // The decoded effect, loaded the first time (null when it cannot be used).
    Mix_Chunk* effect(const std::string& file);
    // Starts `chunk` on a free channel under `id`. False when every channel is busy.
    bool start_effect(Mix_Chunk* chunk, bool loop, float pan, float gain, unsigned id);
    const AssetSource& assets_;
    std::unique_ptr<Sounds> sounds_;
    bool no_device_;
    bool tried_ = false;  // open() has run
    bool open_ = false;
    bool muted_ = false;
    bool paused_ = false;
    float music_volume_ = 1;
    float effects_volume_ = 1;
    unsigned next_id_ = 1;
};

}  // namespace tiara::sdl
