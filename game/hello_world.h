// The title screen: the character slides up, the title pops in and the play button springs into
// place; 1.3 s later a welcome sound plays and the idle loops start. Play leads to the section
// chooser 0.5 s after the touch; any key ends the application.
#pragma once

#include <memory>

#include "game/screen_layer.h"

namespace tiara {
class ParticleSystem;
class Sprite;
}  // namespace tiara

class HelloWorld : public ScreenLayer {
public:
    static tiara::Result<std::unique_ptr<HelloWorld>> create() { return create_screen<HelloWorld>(); }
    static std::unique_ptr<tiara::Scene> scene() { return scene_of<HelloWorld>(); }

    bool init() override;
    // One-shot, 1.3 s after the build: the welcome sound and the endless idle animations.
    void animation_apply(float dt);
    // One-shot, 0.5 s after a touch on play: on to the section chooser.
    void levelsceen_move(float dt);

    bool on_touch_began(const tiara::Touch& touch) override;
    void on_key_released(tiara::KeyCode code) override;

private:
    friend class ScreenLayer;
    HelloWorld() : ScreenLayer("HelloWorld") {}

    // Scale to 1.05 and back over 0.2 s, alongside whatever else the node runs.
    void press_pulse(tiara::Node& node);

    tiara::Sprite* background_ = nullptr;
    tiara::Sprite* curtain_ = nullptr;
    tiara::ParticleSystem* particles_ = nullptr;
    tiara::Sprite* character_ = nullptr;
    tiara::Sprite* title_ = nullptr;
    tiara::Sprite* play_ = nullptr;
};
