// What the node tree asks of the engine that runs it: the process-wide timers, actions, touch
// listeners, images and particle definitions, the size a new scene fills, and, for touches, the
// running scene and how the window's pixels map onto it. The runtime's Director is the stage of the
// process; scene/, actions/, scheduler/, input/ and particles/ reach it only through this interface,
// so that nothing below the runtime includes it (docs/architecture.md).
#pragma once

#include "engine/core/geometry.h"

namespace tiara {

class ActionManager;
class EventDispatcher;
class ParticleDefinitionCache;
class Scene;
class Scheduler;
class TextureCache;

class Stage {
public:
    // The stage nodes use now: null before the runtime has made its engine and once it is being
    // destroyed (a node released then has nothing to unregister from). instance() requires one.
    static Stage* current();
    static Stage& instance() { return *current(); }

    virtual Scheduler& scheduler() = 0;
    virtual ActionManager& actions() = 0;
    virtual EventDispatcher& events() = 0;
    virtual TextureCache& textures() = 0;
    virtual ParticleDefinitionCache& particle_definitions() = 0;
    // The size a new scene or layer takes: the design size under show-all.
    virtual Size window_size() const = 0;
    // The scene touches and key releases go to; null until the first frame has started one.
    virtual Scene* running_scene() const = 0;
    // Whether a view point (window pixels, origin top left) lies on the design area, outside the
    // show-all borders; and where it lies in scene units (origin bottom left).
    virtual bool on_design_area(Vec2 view_point) const = 0;
    virtual Vec2 view_to_scene(Vec2 view_point) const = 0;

protected:
    Stage() = default;
    ~Stage() = default;
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    // The runtime makes its engine the stage, and takes it away before destroying it.
    static void set_current(Stage* stage);
};

}  // namespace tiara
