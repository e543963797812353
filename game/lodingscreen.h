// The first screen: a title that flips open, then a picture that fills like a progress bar up to
// 90 %, after which the play and more-games buttons slide in from the right. Play leads to the
// title screen. It has no key handling and makes no host call while it is built.
#pragma once

#include <memory>

#include "game/screen_layer.h"

namespace tiara {
class ProgressBar;
class Sprite;
}  // namespace tiara

class lodingscreen : public ScreenLayer {
public:
    static tiara::Result<std::unique_ptr<lodingscreen>> create() { return create_screen<lodingscreen>(); }
    static std::unique_ptr<tiara::Scene> scene() { return scene_of<lodingscreen>(); }

    bool init() override;
    // Starts the 0.1 s progress_done timer; called at the end of the title's flip.
    void progressbar_fill_start();
    // One tick: +1 % below 90 %, otherwise stop ticking and slide the two buttons in.
    void progress_done(float dt);

    // Move and up events are claimed but ignored (the frame's default handlers).
    bool on_touch_began(const tiara::Touch& touch) override;

private:
    friend class ScreenLayer;
    lodingscreen() : ScreenLayer("lodingscreen") {}

    tiara::Sprite* background_ = nullptr;
    tiara::Sprite* title_ = nullptr;
    tiara::ProgressBar* progress_bar_ = nullptr;
    tiara::Sprite* more_games_ = nullptr;
    tiara::Sprite* play_ = nullptr;
};
