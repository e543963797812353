// The makeup section: six categories, applicator strokes, rewarded badges, hand-off to dress-up.
#pragma once

#include <memory>

#include "game/screen_layer.h"

class makeup_section : public ScreenLayer {
public:
    static std::unique_ptr<makeup_section> create() { return create_screen<makeup_section>(); }
    static std::unique_ptr<tiara::Scene> scene() { return scene_of<makeup_section>(); }

    bool init() override;
    void on_key_released(tiara::KeyCode code) override;

private:
    friend class ScreenLayer;
    makeup_section() : ScreenLayer("makeup_section") {}
};
