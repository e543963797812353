// The start-up glue of a phone build: when the host application loads the game's native library,
// JNI_OnLoad (in jni_onload.cpp) caches the VM and the application's class loader in a JniHost
// and installs it as the bridge's channel; JNI_OnUnload takes it down. A library that needs its
// own JNI_OnLoad calls start_jni_host from there instead.
#pragma once

#include <jni.h>

namespace host {

// On the thread that loads the library. The class loader is the one of the main activity class
// (host::main_activity_class()) if this thread finds it, else the thread's context class loader.
// Replaces a host installed earlier. Returns the JNI version the library needs, or JNI_ERR.
jint start_jni_host(JavaVM* vm);
// Uninstalls and frees the host that start_jni_host installed; call before the VM goes away.
void stop_jni_host();

}  // namespace host
