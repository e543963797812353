#include "engine/runtime/application.h"

#include "engine/runtime/director.h"

namespace tiara {
namespace {

Application* live_application = nullptr;

}  // namespace

Application::Application() { live_application = this; }

Application::~Application() {
    if (live_application == this) live_application = nullptr;
}

Application* Application::instance() { return live_application; }

bool launch_application(StartHook start, void* jni_env) {
    if (!start) return false;
    start(jni_env);
    Application* app = Application::instance();
    if (!app) return false;
    app->init_context_attributes();
    return app->on_launch_finished();
}

}  // namespace tiara
