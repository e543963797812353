// The application object: configures the view for the 768 x 1024 portrait design, runs the
// loading screen, sends the launch-time advertisement requests and starts the background music,
// which then plays across every screen for the life of the process.
#pragma once

#include "engine/runtime/application.h"

class GameApp : public tiara::Application {
public:
    GameApp() = default;
    ~GameApp() override = default;

    bool on_launch_finished() override;
    // Only stop / restart the frame loop; the music is deliberately left alone.
    void on_enter_background() override;
    void on_enter_foreground() override;
    // Red, green, blue, alpha 8 bits each, depth 24, stencil 8.
    void init_context_attributes() override;
};
