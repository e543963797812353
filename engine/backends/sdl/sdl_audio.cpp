#include "engine/backends/sdl/sdl_audio.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#ifdef __linux__
#include <fcntl.h>
#include <unistd.h>
#endif

#include "engine/backends/sdl/sdl_handles.h"
#include "engine/core/log.h"

namespace tiara::sdl {
namespace {

constexpr int initial_channels = 16;
constexpr int max_channels = 64;

int mixer_volume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

// Standard error goes nowhere while it lives. ALSA prints a dozen lines of its own when it finds
// no sound card, straight to standard error; SDL's error string still says what went wrong.
class QuietStandardError {
public:
#ifdef __linux__
    QuietStandardError() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0) close(nowhere);
    }
    ~QuietStandardError() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_ = -1;
#endif
};

// Opens the device, or says in one line why it plays silently.
bool open_device() {
    [[maybe_unused]] const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

struct SdlAudio::Sounds {
    Bytes music_bytes;  // Mix_Music streams from this buffer while it plays
    MusicPtr music;
    std::string pending_music;  // asked for before the device opened
    bool pending_loop = false;
    std::map<std::string, ChunkPtr> effects;  // null: the file could not be used
    std::vector<unsigned> channel_ids = std::vector<unsigned>(max_channels);  // the effect last started on each
};

SdlAudio::SdlAudio(const AssetSource& assets, bool no_device)
    : assets_(assets), sounds_(std::make_unique<Sounds>()), no_device_(no_device) {}

void SdlAudio::open() {
    if (tried_) return;
    tried_ = true;
    if (no_device_) return;
    if (!open_device()) {
        log_problem("audio", "device", std::string(SDL_GetError()) + "; playing silently");
        return;
    }
    Mix_AllocateChannels(initial_channels);
    open_ = true;
    // What was asked for before the device opened.
    set_muted(muted_);
    if (!sounds_->pending_music.empty()) play_music(sounds_->pending_music, sounds_->pending_loop);
    sounds_->pending_music.clear();
    if (paused_) set_paused(true);
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    sounds_.reset();  // chunks and music go before the device closes
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::set_paused(bool paused) {
    paused_ = paused;
    if (!open_) return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

void SdlAudio::play_music(const std::string& file, bool loop) {
    if (!tried_) {
        sounds_->pending_music = file;
        sounds_->pending_loop = loop;
        return;
    }
    if (!open_) return;
    Mix_HaltMusic();
    sounds_->music.reset();
    std::optional<Bytes> bytes = assets_.read(file);
    if (!bytes) {
        log_problem("sound", file, "file not found; no music");
        return;
    }
    sounds_->music_bytes = std::move(*bytes);
    SDL_RWops* rw = SDL_RWFromConstMem(sounds_->music_bytes.data(), static_cast<int>(sounds_->music_bytes.size()));
    sounds_->music.reset(rw ? Mix_LoadMUS_RW(rw, 1) : nullptr);
    if (!sounds_->music || Mix_PlayMusic(sounds_->music.get(), loop ? -1 : 1) != 0) {
        log_problem("sound", file, std::string("cannot play: ") + Mix_GetError());
        return;
    }
    if (paused_) Mix_PauseMusic();
}

void SdlAudio::set_music_volume(float volume) {
    music_volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (open_ && !muted_) Mix_VolumeMusic(mixer_volume(music_volume_));
}

void SdlAudio::set_muted(bool muted) {
    muted_ = muted;
    if (!open_) return;
    // The master volume scales every channel but leaves the music alone.
    Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
    Mix_VolumeMusic(muted ? 0 : mixer_volume(music_volume_));
}

unsigned SdlAudio::play_effect(const std::string& file, bool loop, float /*pitch*/, float pan, float gain) {
    open();
    if (!open_) return 0;
    auto it = sounds_->effects.find(file);
    if (it == sounds_->effects.end()) {
        ChunkPtr chunk;
        if (std::optional<Bytes> bytes = assets_.read(file)) {
            SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
            chunk.reset(rw ? Mix_LoadWAV_RW(rw, 1) : nullptr);  // decodes fully: the bytes may go
            if (!chunk) log_problem("sound", file, std::string("cannot decode: ") + Mix_GetError() + "; silent");
        } else {
            log_problem("sound", file, "file not found; silent");
        }
        it = sounds_->effects.emplace(file, std::move(chunk)).first;
    }
    if (!it->second) return 0;

    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
        const int now = Mix_AllocateChannels(-1);
        if (now < max_channels) {
            Mix_AllocateChannels(std::min(now * 2, max_channels));
            channel = Mix_GroupAvailable(-1);
        }
    }
    if (channel < 0) return 0;  // every channel busy: this effect is dropped
    // Pan -1 (left) .. 1 (right): the far side is attenuated, the near side stays full.
    const float p = std::clamp(pan, -1.0f, 1.0f);
    const auto left = static_cast<Uint8>(255 * (1 - std::max(p, 0.0f)));
    const auto right = static_cast<Uint8>(255 * (1 + std::min(p, 0.0f)));
    Mix_SetPanning(channel, left, right);
    Mix_Volume(channel, mixer_volume(gain * effects_volume_));
    if (Mix_PlayChannel(channel, it->second.get(), loop ? -1 : 0) < 0) return 0;
    if (paused_) Mix_Pause(channel);
    sounds_->channel_ids[static_cast<std::size_t>(channel)] = next_id_;
    return next_id_++;
}

void SdlAudio::stop_effect(unsigned id) {
    if (!open_ || id == 0) return;
    const auto& ids = sounds_->channel_ids;
    const auto found = std::find(ids.begin(), ids.end(), id);
    // A channel that has moved on to a later effect no longer holds this id.
    if (found != ids.end()) Mix_HaltChannel(static_cast<int>(found - ids.begin()));
}

void SdlAudio::stop_all_effects() {
    if (open_) Mix_HaltChannel(-1);
}

void SdlAudio::set_effects_volume(float volume) { effects_volume_ = std::clamp(volume, 0.0f, 1.0f); }

}  // namespace tiara::sdl
