#include "host/jni_host.h"

#include <algorithm>
#include <memory>

namespace host {
namespace {

// Clears a pending Java exception; true if there was one. Called after every JNI step that can
// throw: any further JNI call with an exception pending is undefined (CheckJNI aborts on it).
bool cleared_exception(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

void detach_thread(JavaVM* vm) { vm->DetachCurrentThread(); }

// Set on a thread that this file attached, so that the thread is detached when it ends (a thread
// that ends attached aborts on Android and keeps a desktop VM from shutting down).
thread_local std::unique_ptr<JavaVM, void (*)(JavaVM*)> attached_vm{nullptr, detach_thread};

jint attach_current_thread(JavaVM* vm, JNIEnv** env) {
#ifdef __ANDROID__
    return vm->AttachCurrentThread(env, nullptr);  // the NDK declares JNIEnv**
#else
    return vm->AttachCurrentThread(reinterpret_cast<void**>(env), nullptr);
#endif
}

// target.name() for a no-argument instance method returning an object; a local reference or null.
jobject call_object_getter(JNIEnv* env, jobject target, const char* name, const char* signature) {
    if (!target) return nullptr;
    jclass target_class = env->GetObjectClass(target);
    jmethodID id = env->GetMethodID(target_class, name, signature);
    jobject result = nullptr;
    if (!cleared_exception(env) && id) {
        result = env->CallObjectMethod(target, id);
        if (cleared_exception(env)) result = nullptr;
    }
    env->DeleteLocalRef(target_class);
    return result;
}

jobject context_class_loader(JNIEnv* env) {
    jclass thread_class = env->FindClass("java/lang/Thread");
    if (cleared_exception(env) || !thread_class) return nullptr;
    jobject loader = nullptr;
    jmethodID current = env->GetStaticMethodID(thread_class, "currentThread", "()Ljava/lang/Thread;");
    if (!cleared_exception(env) && current) {
        jobject thread = env->CallStaticObjectMethod(thread_class, current);
        if (cleared_exception(env)) thread = nullptr;
        loader = call_object_getter(env, thread, "getContextClassLoader", "()Ljava/lang/ClassLoader;");
        if (thread) env->DeleteLocalRef(thread);
    }
    env->DeleteLocalRef(thread_class);
    return loader;
}

}  // namespace

JniHost::JniHost(JavaVM* vm, jobject class_loader) : vm_(vm) {
    if (!class_loader) return;
    JNIEnv* env = this->env();
    if (!env) return;
    jclass loader_class = env->FindClass("java/lang/ClassLoader");
    if (cleared_exception(env) || !loader_class) return;
    load_class_ = env->GetMethodID(loader_class, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    if (cleared_exception(env)) load_class_ = nullptr;
    env->DeleteLocalRef(loader_class);
    if (load_class_) class_loader_ = env->NewGlobalRef(class_loader);
}

JniHost::~JniHost() {
    if (!class_loader_) return;
    // GetEnv, not env(): at process exit the VM may already be gone, and then nothing is freed.
    void* env = nullptr;
    if (vm_->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK) static_cast<JNIEnv*>(env)->DeleteGlobalRef(class_loader_);
}

JNIEnv* JniHost::env() const {
    void* env = nullptr;
    const jint status = vm_->GetEnv(&env, JNI_VERSION_1_6);
    if (status == JNI_OK) return static_cast<JNIEnv*>(env);
    if (status != JNI_EDETACHED) return nullptr;
    JNIEnv* attached = nullptr;
    if (attach_current_thread(vm_, &attached) != JNI_OK) return nullptr;
    if (!attached_vm) attached_vm.reset(vm_);
    return attached;
}

jclass JniHost::find_class(JNIEnv* env, const std::string& class_path) const {
    if (class_loader_) {
        std::string binary_name = class_path;
        std::replace(binary_name.begin(), binary_name.end(), '/', '.');
        jstring name = env->NewStringUTF(binary_name.c_str());
        if (cleared_exception(env)) name = nullptr;
        if (name) {
            jobject found = env->CallObjectMethod(class_loader_, load_class_, name);
            if (cleared_exception(env)) found = nullptr;
            env->DeleteLocalRef(name);
            if (found) return static_cast<jclass>(found);
        }
    }
    jclass found = env->FindClass(class_path.c_str());
    if (cleared_exception(env)) return nullptr;
    return found;
}

void JniHost::call_static_void(const std::string& class_path, const std::string& method) {
    JNIEnv* env = this->env();
    if (!env) return;
    jclass host_class = find_class(env, class_path);
    if (!host_class) return;
    // Resolving the method runs the class's static initializer, which may throw too.
    jmethodID id = env->GetStaticMethodID(host_class, method.c_str(), "()V");
    if (cleared_exception(env)) id = nullptr;
    if (id) {
        env->CallStaticVoidMethod(host_class, id);
        cleared_exception(env);
    }
    env->DeleteLocalRef(host_class);
}

jobject app_class_loader(JNIEnv* env, const std::string& class_path) {
    jclass anchor = env->FindClass(class_path.c_str());
    if (cleared_exception(env)) anchor = nullptr;
    if (anchor) {
        jobject loader = call_object_getter(env, anchor, "getClassLoader", "()Ljava/lang/ClassLoader;");
        env->DeleteLocalRef(anchor);
        if (loader) return loader;
    }
    return context_class_loader(env);
}

}  // namespace host
