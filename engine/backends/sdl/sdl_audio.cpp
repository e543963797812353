#include "engine/backends/sdl/sdl_audio.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#ifdef __linux__
#include <unistd.h>
#endif

#include "engine/backends/sdl/sdl_handles.h"
#include "engine/core/log.h"

namespace tiara::sdl {
namespace {

constexpr int initial_channels = 16;
constexpr int max_channels = 64;

int mixer_volume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

// What the libraries write to standard error while it lives is kept from the terminal, for our
// own one line to say: ALSA prints a dozen lines when it finds no sound card, the MP3 decoder a
// few for a broken file (SDL's error string still says what went wrong).
class CapturedStandardError {
public:
#ifdef __linux__
    CapturedStandardError() {
        std::fflush(stderr);
        file_ = std::tmpfile();
        saved_ = file_ ? dup(STDERR_FILENO) : -1;
        if (saved_ >= 0) dup2(fileno(file_), STDERR_FILENO);
    }
    ~CapturedStandardError() { finish(); }
    CapturedStandardError(const CapturedStandardError&) = delete;
    CapturedStandardError& operator=(const CapturedStandardError&) = delete;

    // Puts standard error back; returns what was written meanwhile, its lines joined by "; ".
    std::string finish() {
        std::string text;
        if (saved_ < 0) return text;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
        std::rewind(file_);
        char line[512];
        while (std::fgets(line, sizeof line, file_) && text.size() < most_kept) {
            std::string kept(line);
            while (!kept.empty() && (kept.back() == '\n' || kept.back() == '\r')) kept.pop_back();
            if (kept.empty()) continue;
            if (!text.empty()) text += "; ";
            text += kept;
        }
        std::fclose(file_);
        file_ = nullptr;
        return text.size() > most_kept ? text.substr(0, most_kept) + "..." : text;
    }

private:
    // A message keeps this much of what a library said.
    static constexpr std::size_t most_kept = 240;
    std::FILE* file_ = nullptr;
    int saved_ = -1;
#else
    std::string finish() { return {}; }
#endif
};

// What the decoder said while loading, as our message's tail: " (the decoder says: ...)".
std::string decoder_said(const std::string& said) { return said.empty() ? std::string() : " (the decoder says: " + said + ")"; }

// Opens the device, or says in one line why it plays silently.
bool open_device() {
    [[maybe_unused]] const CapturedStandardError dropped;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

struct SdlAudio::WaitingEffect {
    std::string file;
    bool loop = false;
    float pan = 0, gain = 1;
    unsigned id = 0;
};

struct SdlAudio::Sounds {
    Bytes music_bytes;  // Mix_Music streams from this buffer while it plays
    MusicPtr music;
    std::string pending_music;  // asked for before the device opened, or before its file was in
    bool pending_loop = false;
    std::map<std::string, ChunkPtr> effects;  // null: the file could not be used
    std::vector<unsigned> channel_ids = std::vector<unsigned>(max_channels);  // the effect last started on each
    std::vector<WaitingEffect> waiting;  // in the order they were asked for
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
    const std::string music = std::exchange(sounds_->pending_music, {});
    if (!music.empty()) play_music(music, sounds_->pending_loop);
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
    if (!tried_ || (open_ && assets_.arriving(file))) {
        sounds_->pending_music = file;
        sounds_->pending_loop = loop;
        return;
    }
    if (!open_) return;
    Mix_HaltMusic();
    sounds_->music.reset();
    Result<Bytes> bytes = assets_.read(file);
    if (!bytes) {
        log_problem("sound", file, bytes.error().message() + "; no music");
        return;
    }
    sounds_->music_bytes = std::move(*bytes);
    SDL_RWops* rw = SDL_RWFromConstMem(sounds_->music_bytes.data(), static_cast<int>(sounds_->music_bytes.size()));
    CapturedStandardError decoder;
    sounds_->music.reset(rw ? Mix_LoadMUS_RW(rw, 1) : nullptr);
    const bool playing = sounds_->music && Mix_PlayMusic(sounds_->music.get(), loop ? -1 : 1) == 0;
    const std::string said = decoder.finish();
    if (!playing) {
        log_problem("sound", file, std::string("cannot play: ") + Mix_GetError() + decoder_said(said));
        return;
    }
    if (!said.empty()) log_problem("sound", file, "the decoder warns: " + said);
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
    if (assets_.arriving(file)) {
        sounds_->waiting.push_back({file, loop, pan, gain, next_id_});
        return next_id_++;
    }
    Mix_Chunk* chunk = effect(file);
    if (!chunk || !start_effect(chunk, loop, pan, gain, next_id_)) return 0;
    return next_id_++;
}

Mix_Chunk* SdlAudio::effect(const std::string& file) {
    auto it = sounds_->effects.find(file);
    if (it == sounds_->effects.end()) {
        ChunkPtr chunk;
        if (const Result<Bytes> bytes = assets_.read(file)) {
            SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
            CapturedStandardError decoder;
            chunk.reset(rw ? Mix_LoadWAV_RW(rw, 1) : nullptr);  // decodes fully: the bytes may go
            const std::string said = decoder.finish();
            if (!chunk)
                log_problem("sound", file, std::string("cannot decode: ") + Mix_GetError() + decoder_said(said) + "; silent");
            else if (!said.empty())
                log_problem("sound", file, "the decoder warns: " + said);
        } else {
            log_problem("sound", file, bytes.error().message() + "; silent");
        }
        it = sounds_->effects.emplace(file, std::move(chunk)).first;
    }
    return it->second.get();
}

bool SdlAudio::start_effect(Mix_Chunk* chunk, bool loop, float pan, float gain, unsigned id) {
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
        const int now = Mix_AllocateChannels(-1);
        if (now < max_channels) {
            Mix_AllocateChannels(std::min(now * 2, max_channels));
            channel = Mix_GroupAvailable(-1);
        }
    }
    if (channel < 0) return false;  // every channel busy: this effect is dropped
    // Pan -1 (left) .. 1 (right): the far side is attenuated, the near side stays full.
    const float p = std::clamp(pan, -1.0f, 1.0f);
    const auto left = static_cast<Uint8>(255 * (1 - std::max(p, 0.0f)));
    const auto right = static_cast<Uint8>(255 * (1 + std::min(p, 0.0f)));
    Mix_SetPanning(channel, left, right);
    Mix_Volume(channel, mixer_volume(gain * effects_volume_));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return false;
    if (paused_) Mix_Pause(channel);
    sounds_->channel_ids[static_cast<std::size_t>(channel)] = id;
    return true;
}

void SdlAudio::update() {
    if (!open_) return;
    if (!sounds_->pending_music.empty() && !assets_.arriving(sounds_->pending_music)) {
        play_music(std::exchange(sounds_->pending_music, {}), sounds_->pending_loop);
    }
    // In order: an effect that is in waits behind one asked for before it.
    auto& waiting = sounds_->waiting;
    std::size_t started = 0;
    for (; started < waiting.size() && !assets_.arriving(waiting[started].file); ++started) {
        const WaitingEffect& w = waiting[started];
        if (Mix_Chunk* chunk = effect(w.file)) start_effect(chunk, w.loop, w.pan, w.gain, w.id);
    }
    waiting.erase(waiting.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(started));
}

bool SdlAudio::waiting() const { return !sounds_->waiting.empty(); }

void SdlAudio::stop_effect(unsigned id) {
    if (!open_ || id == 0) return;
    auto& waiting = sounds_->waiting;
    waiting.erase(std::remove_if(waiting.begin(), waiting.end(), [id](const WaitingEffect& w) { return w.id == id; }),
                  waiting.end());
    const auto& ids = sounds_->channel_ids;
    const auto found = std::find(ids.begin(), ids.end(), id);
    // A channel that has moved on to a later effect no longer holds this id.
    if (found != ids.end()) Mix_HaltChannel(static_cast<int>(found - ids.begin()));
}

void SdlAudio::stop_all_effects() {
    sounds_->waiting.clear();
    if (open_) Mix_HaltChannel(-1);
}

void SdlAudio::set_effects_volume(float volume) { effects_volume_ = std::clamp(volume, 0.0f, 1.0f); }

}  // namespace tiara::sdl
