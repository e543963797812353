// The section chooser (hub): three swinging section buttons and a back button to the title
// screen. Every visit resets the makeup looks handed on to the dress-up section.
#pragma once

#include <memory>

#include "game/screen_layer.h"

namespace tiara {
class ParticleSystem;
class Sprite;
}  // namespace tiara

class level_screen : public ScreenLayer {
public:
    static tiara::Result<std::unique_ptr<level_screen>> create() { return create_screen<level_screen>(); }
    static std::unique_ptr<tiara::Scene> scene() { return scene_of<level_screen>(); }

    bool init() override;
    bool on_touch_began(const tiara::Touch& touch) override;
    void on_key_released(tiara::KeyCode code) override;

private:
    friend class ScreenLayer;
    level_screen() : ScreenLayer("level_screen") {}

    // A button sprite at a design point that swings forever: first, second, then back to 0 degrees.
    tiara::Sprite* add_swinging_button(const char* image, double x, double y, float first, float second);
    // A section button's tap: an interstitial, the tap sound, then the section's scene.
    void open_section(std::unique_ptr<tiara::Scene> (*section_scene)());

    tiara::Sprite* background_ = nullptr;
    tiara::Sprite* curtain_ = nullptr;
    tiara::ParticleSystem* particles_ = nullptr;
    tiara::Sprite* title_ = nullptr;
    tiara::Sprite* spa_ = nullptr;
    tiara::Sprite* makeup_ = nullptr;
    tiara::Sprite* dressup_ = nullptr;
    tiara::Sprite* back_ = nullptr;
};
