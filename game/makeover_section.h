// The spa makeover section: eleven face tools on a five-page panel.
#pragma once

#include <memory>

#include "game/screen_layer.h"

class makeover_section : public ScreenLayer {
public:
    static std::unique_ptr<makeover_section> create() { return create_screen<makeover_section>(); }
    static std::unique_ptr<tiara::Scene> scene() { return scene_of<makeover_section>(); }

    bool init() override;
    void on_key_released(tiara::KeyCode code) override;

private:
    friend class ScreenLayer;
    makeover_section() : ScreenLayer("makeover_section") {}
};
