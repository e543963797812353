// The application object a game derives from. The runner (phone glue, desktop window or headless
// driver) calls the native start-up hook, which creates it; the runner then asks it for the
// drawing-context attributes and calls on_launch_finished once, before the first frame.
#pragma once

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

// The native start-up hook. The game defines it; every runner calls it once, before launching,
// the way a phone's host glue does (jni_env is the JNI environment there, null elsewhere).
extern "C" void tiara_native_start(void* jni_env);

namespace tiara {

// Starts the game the way a phone does: the native start-up hook, the context attributes, then
// on_launch_finished. The Director must exist. Returns false if no application was created or
// its launch failed.
bool launch_application(void* jni_env = nullptr);

}  // namespace tiara
