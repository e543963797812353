// The exit confirmation pop-up a section adds on top of itself (z-order 2000). YES leads to the
// section chooser, NO closes it, MORE asks the host for its more-games page. While open it swallows
// every touch and shows a box ad instead of the banner.
#pragma once

#include <memory>

#include "game/screen_layer.h"

namespace tiara {
class Sprite;
}

class Exit_PopUp_Ad_View : public ScreenLayer {
public:
    static tiara::Result<std::unique_ptr<Exit_PopUp_Ad_View>> create() { return create_screen<Exit_PopUp_Ad_View>(); }

    bool init() override;
    void bg_METHOD();
    bool on_touch_began(const tiara::Touch& touch) override;
    void on_touch_moved(const tiara::Touch& touch) override;
    void on_touch_ended(const tiara::Touch& touch) override;

    tiara::Menu* bg_menu = nullptr;
    tiara::MenuItem* bg_item = nullptr;
    tiara::Sprite* yes_button = nullptr;
    tiara::Sprite* no_button = nullptr;
    tiara::Sprite* more_button = nullptr;
    tiara::Sprite* box = nullptr;
    tiara::TouchListener* listener = nullptr;

private:
    friend class ScreenLayer;
    Exit_PopUp_Ad_View() : ScreenLayer("Exit_PopUp_Ad_View") {}

    // What YES and NO share: the pop-up counts as closed, the chime plays and the banner returns in
    // place of the box ad.
    void close();
    // YES and NO stop the swallowing only once their own touch has ended, so the touch that
    // closes the pop-up never reaches the section beneath.
    void end_closing_touch();
    bool closing_touch_ = false;
};
