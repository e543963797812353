/*
 * Keeps track of the live application and runs the launch sequence. The constructor registers the
 * object, so the start-up hook has only to construct one for launch_application to find it through
 * instance().
 */
#include "engine/runtime/application.h"

#include "engine/runtime/director.h"

namespace tiara {
namespace {

Application* live_application = nullptr;

}  // namespace

Application::Application() { live_application = this; }

Application::~Application() {
    // A newer application may have registered itself meanwhile; its entry must survive the
    // destruction of the older one.
    if (live_application == this) live_application = nullptr;
}

Application* Application::instance() { return live_application; }

Result<void> launch_application(StartHook start, void* jni_env) {
    constexpr const char* failed = "the game failed to launch: ";
    if (!start) return Error(std::string(failed) + "there is no start-up hook");
    start(jni_env);
    Application* app = Application::instance();
    if (!app) return Error(std::string(failed) + "the start-up hook made no application");
    app->init_context_attributes();
    if (!app->on_launch_finished()) return Error(std::string(failed) + "the application reported that it could not start");
    return {};
}

}  // namespace tiara
