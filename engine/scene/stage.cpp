/*
 * Holds the process-wide stage pointer, which is null until set_current installs one.
 */
#include "engine/scene/stage.h"

namespace tiara {
namespace {

Stage* current_stage = nullptr;

}  // namespace

Stage* Stage::current() { return current_stage; }

void Stage::set_current(Stage* stage) { current_stage = stage; }

}  // namespace tiara
