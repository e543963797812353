/*
 * Runs each scenario test on a fresh headless engine wired to a recording host, and turns the
 * logged audio calls into strings a test can compare. SetUp builds driver, host and channel before
 * starting the engine; TearDown takes them apart and restores the game state again. The query
 * methods read what has been logged since the last clear_logs().
 */
#include "tests/support/game_test.h"

#include <cstdio>

#include "engine/audio/recording_audio.h"
#include "game/game_state.h"
#include "game/native_start.h"
#include "host/host_channel.h"

#ifndef TIARA_ASSET_DIR
#error "TIARA_ASSET_DIR must name the committed assets folder"
#endif

void GameTest::SetUp() {
    game_state::restore_start_values();
    driver_ = std::make_unique<tiara::HeadlessDriver>(tiara::HeadlessDriver::Options{tiara_native_start, TIARA_ASSET_DIR, {768, 1024}});
    // The lambda looks the Director up on each call, so host time follows the engine's clock, not
    // the wall clock.
    host_ = std::make_unique<host::DesktopHost>([] { return tiara::Director::instance().time(); });
    channel_ = std::make_unique<host::ScopedHostChannel>(*host_);
    const tiara::Result<void> started = driver_->start();
    // A failed start is fatal here: GoogleTest skips the test body but still runs TearDown.
    ASSERT_TRUE(started) << started.error().message();
}

void GameTest::TearDown() {
    // The channel was built on a reference to the host, so it must go before the host does.
    driver_.reset();
    channel_.reset();
    host_.reset();
    game_state::restore_start_values();
}

void GameTest::clear_logs() {
    driver_->audio().clear();
    host_->clear();
}

std::vector<std::string> GameTest::sounds() const {
    std::vector<std::string> out;
    char volume[64];
    for (const tiara::AudioCall& c : driver_->audio().calls()) {
        switch (c.kind) {
            case tiara::AudioCall::Kind::music: out.push_back("music " + c.file + (c.loop ? " loop" : "")); break;
            case tiara::AudioCall::Kind::effect: out.push_back("effect " + c.file + (c.loop ? " loop" : "")); break;
            case tiara::AudioCall::Kind::stop_effect: out.push_back("stop " + c.file); break;
            case tiara::AudioCall::Kind::stop_all: out.push_back("stopall"); break;
            case tiara::AudioCall::Kind::music_volume:
                // Two decimals hide small differences: 0.504 and 0.5 both read "music_volume
                // 0.50".
                std::snprintf(volume, sizeof volume, "music_volume %.2f", c.volume);
                out.push_back(volume);
                break;
            case tiara::AudioCall::Kind::effects_volume:
                std::snprintf(volume, sizeof volume, "effects_volume %.2f", c.volume);
                out.push_back(volume);
                break;
        }
    }
    return out;
}

std::vector<std::string> GameTest::effects() const {
    std::vector<std::string> out;
    // Looping and one-shot effects look the same here, and repeats are kept.
    for (const tiara::AudioCall& c : driver_->audio().calls())
        if (c.kind == tiara::AudioCall::Kind::effect) out.push_back(c.file);
    return out;
}

std::vector<tiara::Node*> GameTest::nodes_with(const std::string& image) const {
    tiara::Scene* scene = driver_->scene();
    return scene ? tiara::find_by_image(*scene, image) : std::vector<tiara::Node*>{};
}
