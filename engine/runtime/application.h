// The application object a game derives from. The runner (phone glue, desktop window, browser page
// or headless driver) calls the game's native start-up hook, which creates it; the runner then asks
// it for the drawing-context attributes and calls on_launch_finished once, before the first frame.
#pragma once

#include "engine/core/result.h"

namespace tiara {

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The live application, or null.
    static Application* instance();

    // Once, after the engine exists. Returns false if the game could not start.
    virtual bool on_launch_finished() = 0;
    // The host went to the background / is coming back.
    virtual void on_enter_background() = 0;
    virtual void on_enter_foreground() = 0;
    // Before the view is made: set View::set_context_attributes here.
    virtual void init_context_attributes() {}
};

}  // namespace tiara

namespace tiara {

// The game's native start-up hook: creates the application object. jni_env is the JNI
// environment on a phone, null elsewhere. The engine never names the game's hook: each runner
// passes it in.
using StartHook = void (*)(void* jni_env);

// Starts the game the way a phone does: the start-up hook, the context attributes, then
// on_launch_finished. The Director must exist. Fails if there is no hook, the hook created no
// application, or the application's launch failed: "the game failed to launch: " and which.
Result<void> launch_application(StartHook start, void* jni_env = nullptr);

}  // namespace tiara
