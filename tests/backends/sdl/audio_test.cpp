// Sound effects on SDL2_mixer (dummy device): channels, gain, stopping one by its id or all;
// and stopping one in the recorder.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/recording_audio.h"
#include "engine/backends/sdl/sdl_audio.h"
#include "engine/textures/asset_source.h"

namespace tiara {
namespace {

// One second of silence as a 16-bit mono WAV file.
Bytes silent_wav() {
    const std::uint32_t rate = 44100, data_size = rate * 2;
    Bytes wav(44 + data_size, 0);
    auto put32 = [&](std::size_t at, std::uint32_t v) { std::memcpy(&wav[at], &v, 4); };
    auto put16 = [&](std::size_t at, std::uint16_t v) { std::memcpy(&wav[at], &v, 2); };
    std::memcpy(&wav[0], "RIFF", 4);
    put32(4, 36 + data_size);
    std::memcpy(&wav[8], "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);  // PCM
    put16(22, 1);  // mono
    put32(24, rate);
    put32(28, rate * 2);
    put16(32, 2);
    put16(34, 16);
    std::memcpy(&wav[36], "data", 4);
    put32(40, data_size);
    return wav;
}

// The mixer opened on the dummy device with a few silent sounds; a test skips without a device.
class OpenMixer : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"tune.wav", "hiss.wav", "chime.wav"}) assets_.put(name, silent_wav());
        audio_.open();
        if (!audio_.audible()) GTEST_SKIP() << "no audio device, not even the dummy one";
    }

    MemoryAssetSource assets_;
    sdl::SdlAudio audio_{assets_, false};
};

TEST(SdlAudio, TheDeviceOpensLateAndMusicAskedForBeforeStartsThen) {
    MemoryAssetSource assets;
    assets.put("tune.wav", silent_wav());
    assets.put("chime.wav", silent_wav());
    {
        sdl::SdlAudio audio(assets, false);
        audio.set_music_volume(0.5f);
        audio.play_music("tune.wav", true);
        EXPECT_FALSE(audio.audible());  // nothing opened yet
        audio.open();
        if (!audio.audible()) GTEST_SKIP() << "no audio device, not even the dummy one";
        EXPECT_TRUE(Mix_PlayingMusic());
        EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    }
    {
        // Sent to the background before the device opened: the music starts held.
        sdl::SdlAudio audio(assets, false);
        audio.play_music("tune.wav", true);
        audio.set_paused(true);
        audio.open();
        EXPECT_TRUE(Mix_PausedMusic());
    }
    // An effect does not wait: it opens the device itself.
    sdl::SdlAudio audio(assets, false);
    EXPECT_NE(audio.play_effect("chime.wav", false, 1, 0, 1), 0u);
    EXPECT_TRUE(audio.audible());
    // Muted, nothing ever opens.
    sdl::SdlAudio muted(assets, true);
    muted.play_music("tune.wav", true);
    muted.open();
    EXPECT_FALSE(muted.audible());
}

TEST_F(OpenMixer, StopEffectHaltsOnlyTheEffectWithThatId) {
    const unsigned hiss = audio_.play_effect("hiss.wav", true, 1, 0, 1);
    const unsigned chime = audio_.play_effect("chime.wav", true, 1, 0, 1);
    ASSERT_NE(hiss, 0u);
    ASSERT_NE(hiss, chime);
    EXPECT_EQ(Mix_Playing(-1), 2);
    audio_.stop_effect(hiss);
    EXPECT_EQ(Mix_Playing(-1), 1);
    for (unsigned stale : {hiss, 0u, chime + 100}) audio_.stop_effect(stale);  // ignored
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio_.stop_effect(chime);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

// Each effect on a channel of its own at its gain; once every channel is busy a further effect is
// dropped (id 0) without failing; stop-all halts the effects and leaves the music looping.
TEST_F(OpenMixer, EffectsShareOutTheChannelsAndStopAllSparesTheMusic) {
    audio_.play_music("tune.wav", true);
    audio_.set_music_volume(0.5f);
    audio_.set_effects_volume(0.5f);
    const unsigned first = audio_.play_effect("hiss.wav", true, 1, -1, 0.5f);
    ASSERT_NE(first, 0u);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4);  // gain 0.5 at effects volume 0.5
    int dropped = 0;
    for (int i = 1; i < 80; ++i) dropped += audio_.play_effect("hiss.wav", true, 1, 0, 1) == 0;
    EXPECT_EQ(Mix_Playing(-1), Mix_AllocateChannels(-1));
    EXPECT_EQ(dropped, 80 - Mix_AllocateChannels(-1));
    EXPECT_GT(dropped, 0);

    audio_.stop_all_effects();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    EXPECT_NE(audio_.play_effect("hiss.wav", false, 1, 0, 1), 0u);  // channels free again
}

// Held (in the background, under an advertisement), what the game starts meanwhile starts held
// too and goes on with the rest.
TEST_F(OpenMixer, WhatStartsWhileHeldStartsHeld) {
    // SDL_mixer marks a pause with SDL_GetTicks(): one in the first millisecond marks nothing.
    SDL_Delay(2);
    audio_.set_paused(true);
    audio_.play_music("tune.wav", true);
    const unsigned chime = audio_.play_effect("chime.wav", true, 1, 0, 1);
    ASSERT_NE(chime, 0u);
    EXPECT_TRUE(Mix_PausedMusic());
    EXPECT_EQ(Mix_Paused(-1), 1);
    audio_.set_paused(false);
    EXPECT_FALSE(Mix_PausedMusic());
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_EQ(Mix_Playing(-1), 1);
}

// Muting turns the mixer's music volume and master volume (every channel) to 0; the game's own
// volume calls go on being kept, and are what comes back when the sound is turned on again.
TEST_F(OpenMixer, MuteSilencesEverythingAndGivesBackTheGamesVolumes) {
    audio_.play_music("tune.wav", true);
    audio_.set_music_volume(0.5f);
    ASSERT_NE(audio_.play_effect("hiss.wav", true, 1, 0, 0.5f), 0u);
    audio_.set_muted(true);
    EXPECT_TRUE(audio_.muted());
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    EXPECT_EQ(Mix_MasterVolume(-1), 0);
    audio_.set_music_volume(0.25f);  // the game sets a volume while the sound is off
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    audio_.play_effect("hiss.wav", false, 1, 0, 1);
    EXPECT_EQ(Mix_MasterVolume(-1), 0);

    audio_.set_muted(false);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);  // the effect's own gain was never touched
    EXPECT_EQ(Mix_PlayingMusic(), 1);
}

// A sound whose file is on its way is not taken for missing: an effect waits with its id (the
// runner holds the game meanwhile) and starts, in order, once its file and those asked for before
// it are in; stopping it before then drops it. Music starts once its file is in.
TEST_F(OpenMixer, SoundsOnTheirWayStartWhenTheyArrive) {
    for (const char* name : {"tune.wav", "hiss.wav", "chime.wav"}) assets_.set_arriving(name, true);
    ::testing::internal::CaptureStderr();
    audio_.play_music("tune.wav", true);
    const unsigned hiss = audio_.play_effect("hiss.wav", true, 1, 0, 1);
    const unsigned chime = audio_.play_effect("chime.wav", true, 1, 0, 1);
    const unsigned dropped = audio_.play_effect("chime.wav", true, 1, 0, 1);
    audio_.stop_effect(dropped);
    EXPECT_NE(hiss, 0u);
    EXPECT_NE(chime, hiss);
    EXPECT_TRUE(audio_.waiting());
    audio_.update();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(Mix_PlayingMusic(), 0);

    assets_.set_arriving("chime.wav", false);  // in, but behind the hiss
    audio_.update();
    EXPECT_EQ(Mix_Playing(-1), 0);
    assets_.set_arriving("hiss.wav", false);
    audio_.update();
    EXPECT_EQ(Mix_Playing(-1), 2);
    EXPECT_FALSE(audio_.waiting());
    audio_.stop_effect(chime);  // the ids are the ones handed out
    EXPECT_EQ(Mix_Playing(-1), 1);

    assets_.set_arriving("tune.wav", false);
    audio_.update();
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

    assets_.set_arriving("hiss.wav", true);
    audio_.play_effect("hiss.wav", false, 1, 0, 1);
    audio_.stop_all_effects();
    EXPECT_FALSE(audio_.waiting());
}

TEST(RecordingAudio, AStoppedEffectIsNamedByTheFileItPlayed) {
    RecordingAudio audio([] { return 2.0; });
    const unsigned hiss = audio.play_effect("shower.mp3", true, 1, 0, 1);
    audio.play_effect("wow.mp3", false, 1, 0, 1);
    audio.clear();  // the name outlives the record of the play
    audio.stop_effect(hiss);
    audio.stop_effect(0);
    ASSERT_EQ(audio.calls().size(), 2u);
    EXPECT_EQ(audio.calls()[0].kind, AudioCall::Kind::stop_effect);
    EXPECT_EQ(audio.calls()[0].file, "shower.mp3");
    EXPECT_EQ(audio.calls()[0].id, hiss);
    EXPECT_EQ(audio.calls()[1].file, "");
}

TEST(RecordingAudio, TheRecordKeepsTheLatestCallsAndTheObserverHearsThemAll) {
    RecordingAudio audio([] { return 0.0; });
    std::size_t heard = 0;
    audio.set_observer([&](const AudioCall&) { ++heard; });
    const unsigned first = audio.play_effect("first.mp3", true, 1, 0, 1);
    const std::size_t more = RecordingAudio::kept_calls + 1000;
    unsigned last = 0;
    for (std::size_t i = 0; i < more; ++i) last = audio.play_effect("tap.mp3", false, 1, 0, 1);
    audio.stop_effect(last);
    audio.stop_effect(first);

    EXPECT_EQ(heard, more + 3);
    ASSERT_EQ(audio.calls().size(), RecordingAudio::kept_calls);
    EXPECT_EQ(audio.calls().front().id, last - RecordingAudio::kept_calls + 3);
    EXPECT_EQ(audio.calls()[RecordingAudio::kept_calls - 2].file, "tap.mp3");  // a recent effect is named
    EXPECT_EQ(audio.calls().back().file, "");  // one played kept_calls effects ago no longer is
}

// A broken MP3 file: what the decoder prints of its own comes in our one line about the file.
TEST(SdlAudio, WhatTheDecoderSaysOfABrokenFileIsOneLineOfOurs) {
    const FolderAssetSource folder(TIARA_ASSET_DIR);
    const Result<Bytes> sound = folder.read_whole("welcome.mp3", std::size_t{1} << 20);
    ASSERT_TRUE(sound.ok()) << sound.error().message();
    Bytes holed = *sound;  // a stretch of zeros in the middle, which the decoder skips
    std::fill(holed.begin() + static_cast<std::ptrdiff_t>(holed.size() / 2),
              holed.begin() + static_cast<std::ptrdiff_t>(holed.size() / 2 + 400), 0);
    const Bytes cut(sound->begin(), sound->begin() + 300);  // one frame, and not all of it
    MemoryAssetSource assets;
    assets.put("holed.mp3", holed);
    assets.put("cut.mp3", cut);
    sdl::SdlAudio audio(assets, false);
    audio.open();
    if (!audio.audible()) GTEST_SKIP() << "no audio device, not even the dummy one";

    ::testing::internal::CaptureStderr();
    const unsigned played = audio.play_effect("holed.mp3", false, 1, 0, 1);
    audio.play_effect("cut.mp3", false, 1, 0, 1);
    audio.play_effect("holed.mp3", false, 1, 0, 1);  // decoded once: said once
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(played, 0u) << "a file the decoder could resync in plays";
    std::istringstream lines(err);
    std::vector<std::string> said;
    for (std::string line; std::getline(lines, line);) said.push_back(line);
    ASSERT_EQ(said.size(), 2u) << err;
    EXPECT_EQ(said[0].rfind("tiara: sound 'holed.mp3': the decoder warns: ", 0), 0u) << said[0];
    EXPECT_EQ(said[1].rfind("tiara: sound 'cut.mp3': cannot decode: ", 0), 0u) << said[1];
    EXPECT_NE(said[1].find(" (the decoder says: "), std::string::npos) << said[1];
    EXPECT_EQ(said[1].substr(said[1].size() - 8), "; silent");
}

}  // namespace
}  // namespace tiara
