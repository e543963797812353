// The host channel of a phone build: each request calls a static "()V" Java method through JNI.
// Depends only on jni.h (the NDK's on Android, a JDK's on the desktop test).
//
// Classes are looked up through the application's class loader, cached at start-up: on Android,
// FindClass from a thread the game started sees only the system classes, never the app's own.
// FindClass is the fallback when no loader is cached or the loader does not know the class.
//
// Every failure (no class, no such static "()V" method, a class whose initializer throws, a Java
// method that throws) is silent for the game and leaves no Java exception pending, so the next
// JNI call on the thread is safe.
#pragma once

#include <jni.h>

#include <string>

#include "host/host_channel.h"

namespace host {

class JniHost : public HostChannel {
public:
    // vm: the process's Java VM; it must outlive this host. class_loader: the loader that knows
    // the host's classes, or null for FindClass only. Construct on a thread attached to vm (the
    // one JNI_OnLoad runs on); the host keeps its own global reference to the loader.
    JniHost(JavaVM* vm, jobject class_loader);
    ~JniHost() override;
    JniHost(const JniHost&) = delete;
    JniHost& operator=(const JniHost&) = delete;

    // Callable from any thread. A thread that is not yet attached to the VM is attached, and
    // detached again when it ends.
    void call_static_void(const std::string& class_path, const std::string& method) override;

private:
    // The calling thread's environment, attaching it if needed; null if the VM refuses.
    JNIEnv* env() const;
    // A local reference to the class ("a/b/C"), or null; no exception is left pending.
    jclass find_class(JNIEnv* env, const std::string& class_path) const;

    JavaVM* vm_;
    jobject class_loader_ = nullptr;  // global reference
    jmethodID load_class_ = nullptr;  // ClassLoader.loadClass(String)
};

// The class loader of the class at class_path ("a/b/C", found with FindClass on this thread), or
// else this thread's context class loader. A local reference, or null. No exception is left
// pending. On Android call it from JNI_OnLoad, whose thread sees the app's classes.
jobject app_class_loader(JNIEnv* env, const std::string& class_path);

}  // namespace host
