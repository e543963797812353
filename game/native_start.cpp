// The native start-up hook: it creates the game, keeping the one GameApp in a process-wide owner.
#include "game/native_start.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/runtime/application.h"
#include "game/game_app.h"

namespace {

std::unique_ptr<GameApp> game_app;

}  // namespace

extern "C" void tiara_native_start(void* /*jni_env*/) {
    tiara::log_debug("main", "tiara_native_start");
    // The previous application goes before the new one is made, so that only one exists at a time
    // and the base's live-application record ends up pointing at the new one.
    game_app.reset();
    game_app = std::make_unique<GameApp>();
}
