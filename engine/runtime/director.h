// The process-wide engine: the view, the running scene, the frame loop and the facilities every
// node uses (scheduler, actions, input, textures, audio).
//
// Frame: a pending scene replacement is carried out first (the old scene is released with all its
// nodes, timers, actions and listeners), then actions advance and timers fire by the fixed frame
// interval. Input is delivered between frames. Time moves only when a runner steps a frame.
// It is the Stage (scene/stage.h) through which the node tree reaches these facilities.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_engine.h"
#include "engine/input/event_dispatcher.h"
#include "engine/particles/particle_definition_cache.h"
#include "engine/runtime/view.h"
#include "engine/scene/stage.h"
#include "engine/scheduler/action_manager.h"
#include "engine/scheduler/scheduler.h"
#include "engine/textures/texture_cache.h"

namespace tiara {

class RenderTarget;
class Scene;

class Director final : public Stage {
public:
    // The one engine of the process. Runners create it with make_current before the game starts.
    static Director& instance();
    static Director* current();
    // Replaces the process-wide engine with a fresh one reading assets from `assets` (which must
    // outlive it). Destroys the previous engine and everything it held.
    static Director& make_current(const AssetSource& assets);
    static void destroy_current();

    ~Director();

    // --- View ---------------------------------------------------------------------------
    View* view() const { return view_.get(); }
    void set_view(std::unique_ptr<View> view);
    // The window size the game reads: the design size under show-all.
    Size window_size() const override;
    // View pixels (origin top left) to scene coordinates (origin bottom left), and back. Without a
    // view, the default frame's height flips y.
    Vec2 view_to_scene(Vec2 view_point) const override;
    Vec2 scene_to_view(Vec2 scene_point) const;
    // Without a view every point is on the design area.
    bool on_design_area(Vec2 view_point) const override;

    void set_display_stats(bool on) { display_stats_ = on; }
    bool display_stats() const { return display_stats_; }
    // The frame interval in seconds until the game sets one (it sets the same 1/60 s).
    static constexpr double default_interval = 1.0 / 60;
    void set_animation_interval(double seconds) { interval_ = seconds; }
    double animation_interval() const { return interval_; }
    // The step a runner's loop paces itself by: the game's interval, or the default while the
    // game has set none above zero.
    double frame_interval() const { return interval_ > 0 ? interval_ : default_interval; }

    // --- Scenes -------------------------------------------------------------------------
    // Both take effect at the start of the next frame.
    void run_with_scene(std::unique_ptr<Scene> scene);
    void replace_scene(std::unique_ptr<Scene> scene);
    Scene* running_scene() const override { return running_.get(); }
    bool has_pending_scene() const { return pending_ != nullptr; }

    // --- Frame loop ---------------------------------------------------------------------
    // One fixed step of animation_interval(). Does nothing while the animation is stopped.
    void step_frame();
    void stop_animation() { animating_ = false; }
    void start_animation() { animating_ = true; }
    bool animating() const { return animating_; }
    // Game time in seconds and frames since the engine was made.
    double time() const { return time_; }
    std::uint64_t frame_count() const { return frames_; }
    // Draws the running scene.
    void draw(RenderTarget& target) const;

    // The end operation: the runner closes the application after the current frame.
    void end() { ended_ = true; }
    bool ended() const { return ended_; }

    // --- Facilities ---------------------------------------------------------------------
    Scheduler& scheduler() override { return scheduler_; }
    ActionManager& actions() override { return actions_; }
    EventDispatcher& events() override { return events_; }
    TextureCache& textures() override { return textures_; }
    const AssetSource& assets() const { return *assets_; }
    AudioEngine& audio() { return *audio_; }
    // The backend that plays (or records) sound. Null restores silence.
    void set_audio(std::unique_ptr<AudioEngine> audio);
    ParticleDefinitionCache& particle_definitions() override { return particle_definitions_; }

private:
    explicit Director(const AssetSource& assets);
    void swap_in_pending();

    const AssetSource* assets_;
    std::unique_ptr<View> view_;
    std::unique_ptr<Scene> running_;
    std::unique_ptr<Scene> pending_;
    Scheduler scheduler_;
    ActionManager actions_;
    EventDispatcher events_;
    TextureCache textures_;
    std::unique_ptr<AudioEngine> audio_;
    ParticleDefinitionCache particle_definitions_;
    double interval_ = default_interval;
    double time_ = 0;
    std::uint64_t frames_ = 0;
    bool display_stats_ = false;
    bool animating_ = true;
    bool ended_ = false;
};

}  // namespace tiara
