// SDL events into the engine's touch, through a real window on SDL's dummy video driver:
// a touch screen's finger and the mouse events SDL makes from it count once, the mouse is the
// finger in letterboxed window pixels, and keys are left to the runner.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/sdl/sdl_input.h"
#include "engine/backends/sdl/sdl_window.h"
#include "engine/input/touch_listener.h"
#include "engine/runtime/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/textures/asset_source.h"

namespace tiara::sdl {
namespace {

// Logs every touch it is offered (it claims them all) and every key release.
class LoggingLayer : public Layer {
public:
    explicit LoggingLayer(std::vector<std::string>& log) : log_(log) {}
    void on_key_released(KeyCode code) override { log_.push_back("key " + std::to_string(static_cast<int>(code))); }

private:
    std::vector<std::string>& log_;
};

std::string at(const std::string& what, const Touch& touch) {
    const Vec2 p = touch.location();
    return what + " " + std::to_string(std::lround(p.x)) + "," + std::to_string(std::lround(p.y));
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event button(Uint32 type, Uint32 which, Uint8 which_button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = which_button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event motion(Uint32 which, int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode sym, Uint16 mod) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
}

class SdlInputTest : public ::testing::Test {
protected:
    // A 512 x 256 window: the design is scaled by 1/4 to 192 x 256 with 160-pixel bars left and
    // right, so design (x, y) is at window pixel (160 + x / 4, (1024 - y) / 4).
    void SetUp() override {
        Result<std::unique_ptr<SdlWindow>> window = SdlWindow::open("input test", {512, 256});
        ASSERT_TRUE(window) << window.error().message();
        window_ = std::move(window).value();
        ASSERT_EQ(window_->drawable_size().width, 512);
        ASSERT_EQ(window_->drawable_size().height, 256);
        Director& d = Director::make_current(assets_);
        d.set_view(View::create("test"));
        d.view()->set_design_resolution({768, 1024}, ResolutionPolicy::show_all);
        d.view()->set_frame_size(window_->drawable_size());
        auto scene = Scene::create();
        auto layer = std::make_unique<LoggingLayer>(log_);
        layer->init();
        layer->set_keyboard_enabled(true);
        auto listener = std::make_unique<TouchListener>();
        listener->on_began = [this](const Touch& t) {
            log_.push_back(at("began", t));
            return true;
        };
        listener->on_moved = [this](const Touch& t) { log_.push_back(at("moved", t)); };
        listener->on_ended = [this](const Touch& t) { log_.push_back(at("ended", t)); };
        listener->on_cancelled = [this](const Touch& t) { log_.push_back(at("cancelled", t)); };
        d.events().add_touch_listener(std::move(listener), *scene->add_child(std::move(layer)));
        d.run_with_scene(std::move(scene));
        d.step_frame();
        input_ = std::make_unique<SdlInput>(*window_, d.events());
    }
    void TearDown() override {
        input_.reset();
        Director::destroy_current();
        window_.reset();
    }
    void feed(const std::vector<SDL_Event>& events) {
        for (const SDL_Event& e : events) input_->handle(e);
    }

    MemoryAssetSource assets_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<SdlInput> input_;
    std::vector<std::string> log_;
};

TEST_F(SdlInputTest, AFingerCountsOnceThoughSdlAlsoSendsItAsMouseEvents) {
    // What SDL sends for one finger: each finger event followed by its made-up mouse event.
    // A second finger and a real mouse press while the finger is down are ignored.
    feed({finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), button(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT, 256, 128),
          finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f),
          button(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_LEFT, 500, 10),
          finger(SDL_FINGERMOTION, 7, 200.0f / 512, 0.25f), motion(SDL_TOUCH_MOUSEID, 200, 64),
          finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f), motion(0, 400, 200),
          button(SDL_MOUSEBUTTONUP, 0, SDL_BUTTON_LEFT, 400, 200),
          finger(SDL_FINGERUP, 8, 0.8f, 0.8f),
          finger(SDL_FINGERUP, 7, 200.0f / 512, 0.25f), button(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT, 200, 64)});
    EXPECT_EQ(log_, (std::vector<std::string>{"began 384,512", "moved 160,768", "ended 160,768"}));
    EXPECT_FALSE(input_->touch_down());
}

TEST_F(SdlInputTest, TheLeftButtonIsTheFingerInLetterboxedPixelsUntilFocusGoes) {
    SDL_Event focus_lost{};
    focus_lost.type = SDL_WINDOWEVENT;
    focus_lost.window.windowID = window_->id();
    focus_lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    feed({button(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_RIGHT, 256, 128), button(SDL_MOUSEBUTTONUP, 0, SDL_BUTTON_RIGHT, 256, 128),
          // In the left bar, outside the design: it reaches nothing.
          button(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_LEFT, 80, 128), button(SDL_MOUSEBUTTONUP, 0, SDL_BUTTON_LEFT, 80, 128),
          button(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_LEFT, 200, 128), motion(0, 256, 64), focus_lost,
          button(SDL_MOUSEBUTTONUP, 0, SDL_BUTTON_LEFT, 256, 64)});
    EXPECT_EQ(log_, (std::vector<std::string>{"began 160,512", "moved 384,768", "cancelled 384,768"}));
}

// Keys are the runner's to decide (apps/window/runner_keys.h): the engine's input passes none on.
TEST_F(SdlInputTest, KeysAreLeftToTheRunner) {
    for (SDL_Keycode sym : {SDLK_ESCAPE, SDLK_x, SDLK_RETURN, SDLK_m}) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) EXPECT_EQ(input_->handle(key(type, sym, KMOD_NONE)), SdlInput::Outcome::none);
    }
    EXPECT_EQ(input_->handle(key(SDL_KEYDOWN, SDLK_q, KMOD_LCTRL)), SdlInput::Outcome::none);
    EXPECT_TRUE(log_.empty());
}

// Minimising or hiding (a browser tab) is the background, restoring or showing the foreground,
// for this window only; the lifecycle alone names them whichever window sent them.
TEST_F(SdlInputTest, HiddenAndMinimisedWindowsAreTheBackground) {
    using Outcome = SdlInput::Outcome;
    const auto window_event = [](std::uint32_t window, SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = window;
        e.window.event = static_cast<Uint8>(id);
        return e;
    };
    const auto app_event = [](SDL_EventType type) {
        SDL_Event e{};
        e.type = type;
        return e;
    };
    struct Case {
        const char* name;
        SDL_Event event;
        Outcome outcome;
    };
    const std::uint32_t own = window_->id(), other = own + 1;
    const Case cases[] = {
        {"minimised", window_event(own, SDL_WINDOWEVENT_MINIMIZED), Outcome::background},
        {"hidden", window_event(own, SDL_WINDOWEVENT_HIDDEN), Outcome::background},
        {"restored", window_event(own, SDL_WINDOWEVENT_RESTORED), Outcome::foreground},
        {"shown", window_event(own, SDL_WINDOWEVENT_SHOWN), Outcome::foreground},
        {"moved", window_event(own, SDL_WINDOWEVENT_MOVED), Outcome::none},
        {"the app leaving", app_event(SDL_APP_WILLENTERBACKGROUND), Outcome::background},
        {"the app back", app_event(SDL_APP_DIDENTERFOREGROUND), Outcome::foreground},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(input_->handle(c.event), c.outcome);
        EXPECT_EQ(SdlInput::lifecycle(c.event), c.outcome);
    }
    EXPECT_EQ(input_->handle(window_event(other, SDL_WINDOWEVENT_HIDDEN)), Outcome::none);
    EXPECT_EQ(SdlInput::lifecycle(window_event(other, SDL_WINDOWEVENT_HIDDEN)), Outcome::background);
}

}  // namespace
}  // namespace tiara::sdl
