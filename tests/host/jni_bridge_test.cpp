// The bridge's JNI host against a real JVM. The Java stand-ins record every call in
// org.tiara.test.HostLog, which the tests read back through JNI.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <jni.h>

#include <memory>
#include <string>
#include <thread>

#include "host/ad_bridge.h"
#include "host/host_channel.h"
#include "host/jni_host.h"
#include "host/video_bridge.h"

namespace {

// Slash-separated, the form JNI's FindClass takes. Java's own loadClass wants dots instead, which
// is why the library test further down spells its class name differently.
constexpr const char* sdk_class = "com/brightpost/brightpostsdk";
constexpr const char* isolated_activity = "org/tiara/isolated/GameActivity";

// Process-wide, like the two below: JvmEnvironment fills all three before the first test runs.
// This one stays null if the VM could not be created.
JavaVM* jvm = nullptr;
JNIEnv* jenv = nullptr;           // the main thread's, which created the VM
jobject isolated_loader = nullptr;  // global reference: a class loader for the isolated jar

// Reports and clears an exception thrown by the test's own JNI calls.
void fail_on_java_exception(const char* what) {
    // Most JNI functions must not be called while an exception is pending, so each helper checks
    // here before it goes on to its next lookup.
    if (!jenv->ExceptionCheck()) return;
    jenv->ExceptionDescribe();
    jenv->ExceptionClear();
    ADD_FAILURE() << "Java exception in " << what;
}

// Hands the caller a local reference in log_class, which the caller deletes. If either lookup
// fails the result is null and the test is already marked as failed.
jmethodID host_log_method(jclass* log_class, const char* name, const char* signature) {
    *log_class = jenv->FindClass("org/tiara/test/HostLog");
    fail_on_java_exception("FindClass HostLog");
    jmethodID id = *log_class ? jenv->GetStaticMethodID(*log_class, name, signature) : nullptr;
    fail_on_java_exception(name);
    return id;
}

std::string host_log() {
    jclass log_class = nullptr;
    jmethodID id = host_log_method(&log_class, "joined", "()Ljava/lang/String;");
    // Differs from the empty string of an empty log, so a failed lookup cannot pass for "nothing
    // was called".
    if (!id) return "<no log>";
    auto joined = static_cast<jstring>(jenv->CallStaticObjectMethod(log_class, id));
    fail_on_java_exception("HostLog.joined");
    const char* chars = jenv->GetStringUTFChars(joined, nullptr);
    // The copy has to be made before the release, after which chars is no longer valid.
    std::string text(chars);
    jenv->ReleaseStringUTFChars(joined, chars);
    jenv->DeleteLocalRef(joined);
    jenv->DeleteLocalRef(log_class);
    return text;
}

void clear_host_log() {
    jclass log_class = nullptr;
    if (jmethodID id = host_log_method(&log_class, "clear", "()V")) jenv->CallStaticVoidMethod(log_class, id);
    fail_on_java_exception("HostLog.clear");
    jenv->DeleteLocalRef(log_class);
}

bool last_caller_alive() {
    jclass log_class = nullptr;
    jmethodID id = host_log_method(&log_class, "lastCallerAlive", "()Z");
    // A failed lookup also gives false, but host_log_method has then recorded a failure, so a test
    // expecting false still cannot pass.
    const bool alive = id && jenv->CallStaticBooleanMethod(log_class, id);
    fail_on_java_exception("HostLog.lastCallerAlive");
    jenv->DeleteLocalRef(log_class);
    return alive;
}

// new URLClassLoader(new URL[] {new URL("file:" + path)}), as a local reference.
jobject jar_class_loader(const std::string& path) {
    jclass url_class = jenv->FindClass("java/net/URL");
    jmethodID url_init = jenv->GetMethodID(url_class, "<init>", "(Ljava/lang/String;)V");
    jstring spec = jenv->NewStringUTF(("file:" + path).c_str());
    jobject url = jenv->NewObject(url_class, url_init, spec);
    jobjectArray urls = jenv->NewObjectArray(1, url_class, url);
    jclass loader_class = jenv->FindClass("java/net/URLClassLoader");
    jmethodID loader_init = jenv->GetMethodID(loader_class, "<init>", "([Ljava/net/URL;)V");
    // With no parent given, the system class loader becomes the parent, so classes from the
    // isolated jar can still use those on the class path, such as HostLog. The reverse does not
    // hold: the class path cannot see into this jar.
    jobject loader = jenv->NewObject(loader_class, loader_init, urls);
    fail_on_java_exception("jar_class_loader");
    // The main thread never returns to a Java caller that would free its local references, so they
    // are deleted by hand.
    for (jobject ref : {static_cast<jobject>(url_class), static_cast<jobject>(spec), url,
                        static_cast<jobject>(urls), static_cast<jobject>(loader_class)})
        jenv->DeleteLocalRef(ref);
    return loader;
}

// The one JVM of this process (a process can create only one, ever), with the host jar on its
// class path and a class loader for the isolated jar.
class JvmEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        std::string class_path = std::string("-Djava.class.path=") + TIARA_TEST_HOST_JAR;
        // Makes the VM check the JNI calls themselves, for example for one made with an exception
        // pending.
        std::string check_jni = "-Xcheck:jni";
        // The options hold bare pointers into the two strings, so both must outlive the
        // JNI_CreateJavaVM call.
        JavaVMOption options[] = {{class_path.data(), nullptr}, {check_jni.data(), nullptr}};
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_6;
        args.nOptions = 2;
        args.options = options;
        // An option the VM does not know makes creation fail instead of being skipped unnoticed.
        args.ignoreUnrecognized = JNI_FALSE;
        void* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&jvm, &env, &args), JNI_OK);
        jenv = static_cast<JNIEnv*>(env);
        jobject loader = jar_class_loader(TIARA_TEST_ISOLATED_JAR);
        // A local reference is valid only on the thread that made it; the global one lasts across
        // tests and can be used from game threads.
        isolated_loader = jenv->NewGlobalRef(loader);
        jenv->DeleteLocalRef(loader);
    }
    void TearDown() override {
        if (!jvm) return;
        jenv->DeleteGlobalRef(isolated_loader);
        jvm->DestroyJavaVM();
    }
};

class JniBridge : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running without a VM.
        ASSERT_NE(jvm, nullptr);
        // The activity class is a process-wide setting that some tests replace, so it is saved
        // here and put back in TearDown.
        activity_ = host::main_activity_class();
        clear_host_log();
    }
    void TearDown() override {
        // Tests install a JniHost that is a local of the test body and is gone by now, so the
        // channel must not keep pointing to it.
        host::install_host_channel(nullptr);
        host::set_main_activity_class(activity_);
        EXPECT_FALSE(jenv->ExceptionCheck());
    }

private:
    std::string activity_;
};

TEST_F(JniBridge, EveryOperationCallsItsHostMethodInOrder) {
    struct Operation {
        void (*call)();
        const char* host_method;
    };
    // Both names are spelled out because they do not follow one from the other: Show_MoreGames
    // maps to Show_More_Games, Hide_Banner to hide_Banner. Row order is also the expected log
    // order.
    const Operation operations[] = {
        {AdBridge::Show_Banner_Top, "Show_Banner_Top"},
        {AdBridge::Show_Banner_Bottom, "Show_Banner_Bottom"},
        {AdBridge::Hide_Banner, "hide_Banner"},
        {AdBridge::Show_Banner, "Show_Banner"},
        {AdBridge::Show_MoreGames, "Show_More_Games"},
        {AdBridge::Show_InterstitialAD, "Show_Interstitial_AD"},
        {AdBridge::Show_BoxAD_Landscape_Right, "Show_Box_Landscape_Right"},
        {AdBridge::Show_BoxAD_Landscape_Left, "Show_Box_Landscape_Left"},
        {AdBridge::Hide_BoxAD, "Hide_Box"},
        {AdBridge::Show_BoxAD_portrait_Top, "Show_Box_portrait_Top"},
        {AdBridge::Show_BoxAD_portrait_Center, "Show_Box_portrait_Center"},
        {AdBridge::Show_BoxAD_portrait_Bottom, "Show_Box_portrait_Bottom"},
        {AdBridge::Show_interstitial_Cross_Promotion, "Show_Cross_Full_AD"},
        {AdBridge::Coppa_Active, "Coppa_Active"},
        {VideoBridge::Show_Video, "Show_Video"},
    };
    host::JniHost jni_host(jvm, nullptr);
    host::install_host_channel(&jni_host);
    std::string expected;
    for (const Operation& operation : operations) {
        operation.call();
        // Builds the log's own format, with a space between entries: after two rows it is
        // "Show_Banner_Top Show_Banner_Bottom". One comparison at the end then catches a missing,
        // repeated, misnamed or misplaced call.
        expected += (expected.empty() ? "" : " ") + std::string(operation.host_method);
    }
    EXPECT_EQ(host_log(), expected);
}

TEST_F(JniBridge, FaultsAreSilentLeaveNoExceptionAndTheNextCallWorks) {
    struct Fault {
        const char* what;
        const char* class_path;
        const char* method;
        const char* ran;  // what the Java side recorded before failing
    };
    // The last two rows must keep their order. Java runs a static initializer once; after it has
    // thrown, later uses of the class fail with a different error, NoClassDefFoundError, and the
    // second row covers that.
    const Fault faults[] = {
        {"no such method", "org/tiara/test/FaultyHost", "No_Such_Method", ""},
        {"no such class", "org/tiara/test/NoSuchClass", "Show_Video", ""},
        {"takes an argument", "org/tiara/test/FaultyHost", "Takes_Argument", ""},
        {"returns a value", "org/tiara/test/FaultyHost", "Returns_Int", ""},
        {"instance method", "org/tiara/test/FaultyHost", "Instance_Only", ""},
        {"method throws", "org/tiara/test/FaultyHost", "Throws", "Throws "},
        {"static initializer throws", "org/tiara/test/BrokenInit", "Run", ""},
        {"class failed to initialise before", "org/tiara/test/BrokenInit", "Run", ""},
    };
    jobject app_loader = host::app_class_loader(jenv, sdk_class);
    ASSERT_NE(app_loader, nullptr);
    host::JniHost plain(jvm, nullptr);
    host::JniHost with_loader(jvm, app_loader);
    // with_loader is used after this local reference is gone, so the test also depends on JniHost
    // holding a reference of its own.
    jenv->DeleteLocalRef(app_loader);
    for (host::JniHost* jni_host : {&plain, &with_loader}) {
        SCOPED_TRACE(jni_host == &plain ? "FindClass" : "class loader");
        for (const Fault& fault : faults) {
            SCOPED_TRACE(fault.what);
            clear_host_log();
            EXPECT_NO_THROW(jni_host->call_static_void(fault.class_path, fault.method));
            EXPECT_FALSE(jenv->ExceptionCheck());
            // Clears a leaked exception after reporting it, so that one bad row does not spoil the
            // call below and the rows after it.
            jenv->ExceptionClear();
            jni_host->call_static_void(sdk_class, "Coppa_Active");
            // The good call must be logged whatever the fault was. For the throwing method,
            // "Throws " plus the name gives "Throws Coppa_Active"; for the other rows only
            // "Coppa_Active" remains.
            EXPECT_EQ(host_log(), std::string(fault.ran) + "Coppa_Active");
        }
    }
}

// On Android a thread the game started sees only system classes through FindClass; the isolated
// jar plays the app's classes here.
TEST_F(JniBridge, GameThreadReachesAppClassesThroughTheCachedLoaderAndIsDetachedAfter) {
    // Without a loader, Show_Video is lost because GameActivity is not on the class path, while
    // Hide_BoxAD still gets through to the SDK class. With the loader both arrive.
    host::JniHost plain(jvm, nullptr);
    host::JniHost with_loader(jvm, isolated_loader);
    host::set_main_activity_class(isolated_activity);
    const struct {
        host::JniHost* jni_host;
        const char* expected;
    } cases[] = {
        {&plain, "Hide_Box"},
        {&with_loader, "GameActivity.Show_Video Hide_Box"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        clear_host_log();
        host::install_host_channel(c.jni_host);
        // A new thread for each case, so each starts out unknown to the VM and the host has to
        // attach it.
        std::thread game_thread([] {
            VideoBridge::Show_Video();
            AdBridge::Hide_BoxAD();
        });
        // Joining first means both calls are in the log and the thread has ended before anything
        // is checked.
        game_thread.join();
        EXPECT_EQ(host_log(), c.expected);
        // Java still counts a thread as alive if it ended without detaching, so false here shows
        // that the host detached it.
        EXPECT_FALSE(last_caller_alive());
    }
}

// The app's way in: Java loads the native library from one of its own classes, and JNI_OnLoad
// caches that class's loader. Runs once per process: a library loads only once.
TEST_F(JniBridge, LoadingTheLibraryInstallsAHostThatFindsTheAppClasses) {
    host::set_main_activity_class(isolated_activity);
    jstring name = jenv->NewStringUTF("org.tiara.isolated.LibraryLoader");
    jclass loader_class = jenv->GetObjectClass(isolated_loader);
    jmethodID load_class = jenv->GetMethodID(loader_class, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    // Goes through the isolated loader because FindClass on this thread would search only the
    // class path. The class that loads the library decides which loader JNI_OnLoad can find.
    auto library_loader = static_cast<jclass>(jenv->CallObjectMethod(isolated_loader, load_class, name));
    fail_on_java_exception("loadClass LibraryLoader");
    ASSERT_NE(library_loader, nullptr);
    jmethodID load = jenv->GetStaticMethodID(library_loader, "load", "(Ljava/lang/String;)V");
    jstring path = jenv->NewStringUTF(TIARA_TEST_GLUE_LIBRARY);
    jenv->CallStaticVoidMethod(library_loader, load, path);
    fail_on_java_exception("System.load");
    for (jobject ref : {static_cast<jobject>(name), static_cast<jobject>(loader_class),
                        static_cast<jobject>(library_loader), static_cast<jobject>(path)})
        jenv->DeleteLocalRef(ref);
    // No test code has installed a channel here, so a non-null one comes from the library's
    // JNI_OnLoad.
    ASSERT_NE(host::installed_host_channel(), nullptr);

    std::thread game_thread([] {
        AdBridge::Show_Banner_Top();
        VideoBridge::Show_Video();
    });
    game_thread.join();
    EXPECT_EQ(host_log(), "Show_Banner_Top GameActivity.Show_Video");

    // RTLD_NOLOAD gives a handle only if the library is already loaded, so the symbol below
    // belongs to the copy Java loaded. The dlclose drops just this extra handle.
    std::unique_ptr<void, int (*)(void*)> library(dlopen(TIARA_TEST_GLUE_LIBRARY, RTLD_NOW | RTLD_NOLOAD), dlclose);
    ASSERT_NE(library, nullptr);
    auto on_unload = reinterpret_cast<void (*)(JavaVM*, void*)>(dlsym(library.get(), "JNI_OnUnload"));
    ASSERT_NE(on_unload, nullptr);
    // Called by hand because the VM would do so only once the class loader is collected, and
    // isolated_loader keeps it alive until the end of the run.
    on_unload(jvm, nullptr);
    EXPECT_EQ(host::installed_host_channel(), nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(std::make_unique<JvmEnvironment>().release());  // gtest owns it
    // Creates the VM on this thread before the first test and destroys it after the last, which is
    // what makes jenv valid in the test bodies.
    return RUN_ALL_TESTS();
}
