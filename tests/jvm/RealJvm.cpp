/*
 * Starts one JVM for the test process and ends it after the last test. The suite's setup creates
 * it with the test classes on its path and has Java's App.start take over with the path of the
 * library. JniHelper knowing the JVM is the sign that this worked, and each test checks it first.
 */
#include "tests/jvm/RealJvm.h"

#include "engine/jni/JniHelper.h"
#include "tests/support/Paths.h"

/// The JVM handles its own faults, and frees nothing at its end.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:detect_leaks=0";
}

/// Nor is it instrumented, so its own locks look like races.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libjvm.so";
}

namespace {

using engine::JniHelper;

class JvmEnvironment : public testing::Environment {
public:
    // There is no JVM to end when the tests that ran did not start one.
    void TearDown() override {
        if (JavaVM* vm = JniHelper::getJavaVM()) vm->DestroyJavaVM();
    }
};

// Registered while statics are initialised, before the tests run. GoogleTest owns the object and
// deletes it.
[[maybe_unused]] testing::Environment* const environment = testing::AddGlobalTestEnvironment(new JvmEnvironment);

}  // namespace

void RealJvm::SetUpTestSuite() {
    // Each suite built on this class comes through here, and the later ones share the JVM of the
    // first.
    if (JniHelper::getJavaVM()) return;
    const std::string classes = buildPath("tests/jvm/classes/");
    // The options below point into these strings, so they must stay alive until the JVM is
    // created.
    std::string classPath = "-Djava.class.path=" + classes;
    std::string checks = "-Xcheck:jni";
    JavaVMOption options[] = {{classPath.data()}, {checks.data()}};
    JavaVMInitArgs settings{JniHelper::kVersion, std::size(options), options};
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &settings);

    jclass app = env->FindClass("org/orvalo/tessarine/App");
    env->CallStaticVoidMethod(
        app, env->GetStaticMethodID(app, "start", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
        JniHelper::newString(env, classes), JniHelper::newString(env, buildPath("tests/jvm/app-classes/")),
        JniHelper::newString(env, buildPath("liblumiq.so")));
    // Printing the exception also clears it. A failed start then shows in SetUp.
    if (env->ExceptionCheck()) env->ExceptionDescribe();
}

void RealJvm::SetUp() {
    ASSERT_TRUE(JniHelper::getJavaVM()) << "The library has not loaded";
}
