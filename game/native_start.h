// The game's native start-up hook. A phone's host glue calls it by this name; every other runner
// passes it to tiara::launch_application (or HeadlessDriver::Options::start).
#pragma once

extern "C" void tiara_native_start(void* jni_env);
