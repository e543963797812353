/*
 * Ties one owned JniHost to the library's load and unload, with the channel pointer only borrowing
 * it.
 */
#include "host/jni_onload.h"

#include <memory>

#include "host/host_channel.h"
#include "host/jni_host.h"

namespace host {
namespace {

std::unique_ptr<JniHost>& started_host() {
    static std::unique_ptr<JniHost> jni_host;
    return jni_host;
}

}  // namespace

jint start_jni_host(JavaVM* vm) {
    void* raw_env = nullptr;
    if (vm->GetEnv(&raw_env, JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    JNIEnv* env = static_cast<JNIEnv*>(raw_env);
    jobject loader = app_class_loader(env, main_activity_class());
    auto fresh = std::make_unique<JniHost>(vm, loader);
    // The JniHost has made its own global reference by now, so the local one can go.
    if (loader) env->DeleteLocalRef(loader);
    // Installed before the move below frees any earlier host, so the channel never points at a
    // destroyed one.
    install_host_channel(fresh.get());
    started_host() = std::move(fresh);
    return JNI_VERSION_1_6;
}

void stop_jni_host() {
    // A channel that someone else installed since then stays in place.
    if (installed_host_channel() == started_host().get()) install_host_channel(nullptr);
    started_host().reset();
}

}  // namespace host

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) { return host::start_jni_host(vm); }

extern "C" JNIEXPORT void JNI_OnUnload(JavaVM* /*vm*/, void* /*reserved*/) { host::stop_jni_host(); }
