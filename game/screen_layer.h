// The frame every screen shares: factory and scene(), measuring against the 768 x 1024 design and
// placing sprites, menus and particle systems by it, the single touch listener, sound effects and
// the tap sound, the trailer and more-games buttons, the input lock, and the back-key rule that
// opens the exit pop-up.
#pragma once

#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/log.h"
#include "engine/core/message_text.h"
#include "engine/core/result.h"
#include "engine/input/touch.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "game/design_point.h"

namespace tiara {
class Menu;
class MenuItem;
class ParticleSystem;
class Sprite;
class TouchListener;
}  // namespace tiara

// sx = window width / 768, sy = window height / 1024; 1.0 each under the launch configuration.
struct ScreenScale {
    float sx = 0;
    float sy = 0;
};

// A menu holding one image item, as the screens build their buttons.
struct ImageMenu {
    tiara::MenuItem* item = nullptr;
    tiara::Menu* menu = nullptr;
};

class ScreenLayer : public tiara::Layer {
public:
    // The static factory: a non-throwing allocation, then the build (init). Fails, saying which,
    // when there is no memory for the screen or its build fails.
    template <class T>
    static tiara::Result<std::unique_ptr<T>> create_screen() {
        std::unique_ptr<T> screen(new (std::nothrow) T());
        if (!screen) return tiara::Error("no memory for a new screen");
        if (!screen->init()) return tiara::Error("the screen " + tiara::quote_token(screen->class_name()) + " failed to build");
        return screen;
    }
    // An empty scene holding a new screen at z-order 0. A screen that cannot be made is reported
    // (log_error) and the scene stays empty.
    template <class T>
    static std::unique_ptr<tiara::Scene> scene_of() {
        auto scene = tiara::Scene::create();
        tiara::Result<std::unique_ptr<T>> screen = T::create();
        if (screen) scene->add_child(std::move(screen).value(), 0);
        else tiara::log_error(screen.error());
        return scene;
    }

    // Touch handlers bound to the screen's single touch listener.
    virtual bool on_touch_began(const tiara::Touch& touch);
    virtual void on_touch_moved(const tiara::Touch& touch);
    virtual void on_touch_ended(const tiara::Touch& touch);

    // Trailer / more-games callbacks of game_trailer_create; the loading screen's own more-games
    // sprite shares more_show.
    void game_vedio_show();
    void more_show();

    ScreenScale screen_scale() const { return {sx_, sy_}; }
    tiara::Size window_size() const { return win_size_; }

protected:
    explicit ScreenLayer(std::string class_name) : tiara::Layer(std::move(class_name)) {}

    // Reads the window size and computes ScreenScale.
    void measure_screen();
    // A design point (X, Y) as the screen point (X * sx, Y * sy), computed in double precision.
    tiara::Vec2 design(double x, double y) const;
    tiara::Vec2 design(game::DesignPoint p) const { return design(p.x, p.y); }
    // The middle of the window as measured: the design point (384, 512) under the launch view.
    tiara::Vec2 window_centre() const { return {win_size_.width / 2, win_size_.height / 2}; }
    // The uniform scale for pulses: f * (sx + sy) / 2.
    float base_scale(float f = 1.0f) const;
    // A sprite of `image` at the screen point `at`, scaled by (fx * sx, fy * sy), added at z.
    tiara::Sprite* add_sprite(const std::string& image, tiara::Vec2 at, int z = 0, float fx = 1.0f, float fy = 1.0f);
    // A particle system of `file` at the screen point `at`, scaled by (f * sx, f * sy), added at z.
    // A duration, where given, replaces the file's emission duration.
    tiara::ParticleSystem* add_particles(const char* file, tiara::Vec2 at, int z, float f = 1.0f,
                                         std::optional<float> duration = std::nullopt);
    // A one-item menu at the screen point `at`, added at z. The item shows `image` when normal and
    // when selected, is scaled by (f * sx, f * sy) and calls on_tap.
    ImageMenu add_image_menu(const char* image, std::function<void()> on_tap, tiara::Vec2 at, int z,
                             float f = 1.0f);
    // The touch's location converted to scene coordinates.
    static tiara::Vec2 touch_location(const tiara::Touch& touch);

    // Registers one single-touch listener on `bind_to` (normally the screen itself) that calls the
    // three touch handlers.
    tiara::TouchListener* register_touch_listener(tiara::Node& bind_to, bool swallow = false);

    // A sound effect with pitch 1, pan 0 and gain 1, as every effect of the game plays; returns
    // its id.
    static unsigned play_effect(const char* file, bool loop = false);
    static void stop_effect(unsigned id);
    static void stop_all_effects();
    // "Button_Click.mp3", played once.
    static void play_tap_sound();

    // The trailer button (menu at (-200, 873)) and the more-games button (menu at the design point
    // (more_x, more_y), kept in double precision like every design value), both menus at z-order 1.
    void game_trailer_create(double more_x, double more_y);

    // The input lock behind allbutton_desabled / allbutton_enabled: the layer's built-in touch flag
    // and the items, in order. The screen's own touch listener is not affected, so its sprite
    // buttons stay live during the lock.
    void set_buttons_enabled(bool enabled, const std::vector<tiara::MenuItem*>& items);

    // The back-key rule: unless an exit pop-up is open or the screen is being replaced, play the
    // tap sound (if asked) and add a new exit pop-up at z-order 2000.
    void open_exit_popup(bool with_tap_sound);

    tiara::Vec2 touch_point_;
    tiara::Size win_size_;
    // The two ScreenScale factors, held once here and read by every placement.
    float sx_ = 0;
    float sy_ = 0;

    tiara::MenuItem* trailer_item_ = nullptr;
    tiara::Menu* trailer_menu_ = nullptr;
    tiara::MenuItem* more_item_ = nullptr;
    tiara::Menu* more_menu_ = nullptr;
};
