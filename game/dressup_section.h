// The dress-up section: seven categories, paging, rewarded unlock, finish.
#pragma once

#include <memory>

#include "game/screen_layer.h"

class dressup_section : public ScreenLayer {
public:
    static std::unique_ptr<dressup_section> create() { return create_screen<dressup_section>(); }
    static std::unique_ptr<tiara::Scene> scene() { return scene_of<dressup_section>(); }

    bool init() override;
    void on_key_released(tiara::KeyCode code) override;

private:
    friend class ScreenLayer;
    dressup_section() : ScreenLayer("dressup_section") {}
};
