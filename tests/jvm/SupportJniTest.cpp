/*
 * Tests the typed JNI layer and the support provider built on it. The suite's setup starts the
 * JVM, gets the app's own class and registers runTask as its native method runInApp. From then on
 * inApp sends a C++ function through Java and back, so that the code of a test runs inside a call
 * from Java. Tests there look up typed methods, convert texts and use the provider, while one test
 * does so from a thread that Java does not know. What the layer reports is read from the captured
 * log at the end.
 */
#include <functional>
#include <future>
#include <thread>

#include "engine/jni/JniHelper.h"
#include "platform/support/ISupportProvider.h"
#include "platform/support/jni/Environment.h"
#include "platform/support/jni/Exceptions.h"
#include "platform/support/jni/Methods.h"
#include "platform/support/jni/ProxyFunctions.h"
#include "tests/jvm/RealJvm.h"

namespace {

namespace jni = corvane::core::jni;
using namespace corvane::support;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using App = jni::jobject_t<"org/orvalo/tessarine/App">;
using Bridge = jni::jobject_t<"io/corvane/support/ZendeskBridge">;
using CppBridge = jni::jobject_t<"io/corvane/core/CppBridge">;

constexpr std::string_view kEmoji = "Zoë 💘";

// The number is the address of the function that inApp was given. It stays valid because inApp
// returns only after this has run. No C++ exception may leave the task, as there are Java frames
// above it.
void JNICALL runTask(JNIEnv* /*env*/, jclass /*app*/, jlong task) {
    (*reinterpret_cast<const std::function<void()>*>(task))();
}

// Counts the bytes that do not continue a character, which in UTF-8 have the form 10xxxxxx. "Zoë
// 💘" has nine bytes, of which four continue one, so the result is 5.
size_t codePoints(std::string_view utf8) {
    return std::ranges::count_if(utf8, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

/// Calls a method, and checks at once that it threw nothing, as JNI asks of every call.
template <class Method, class... Arguments>
auto call(JNIEnv* env, const Method& method, const Arguments&... arguments) {
    auto result = method(env, arguments...);
    EXPECT_FALSE(env->ExceptionCheck());
    return result;
}

/// The support library's JNI layer against a real JVM. Its calls run as the app's main thread makes them: from Java, so
/// that FindClass sees the app's classes.
class SupportJni : public RealJvm {
protected:
    // Hides the method of the base class, so it has to call that itself before there is a JVM to
    // work with. The order matters throughout: the class is needed to register the native method,
    // and both are needed for inApp, which jni::init already runs through.
    static void SetUpTestSuite() {
        RealJvm::SetUpTestSuite();
        JNIEnv* env = engine::JniHelper::getEnv();
        // This is the App of the JVM's own class path. It is asked for the class of the same name
        // from the app's loader, which takes the name with dots where FindClass takes slashes.
        const jclass system = env->FindClass("org/orvalo/tessarine/App");
        const jvalue name{.l = engine::JniHelper::newString(env, "org.orvalo.tessarine.App")};
        const jobject found = env->CallStaticObjectMethodA(
            system, env->GetStaticMethodID(system, "appClass", "(Ljava/lang/String;)Ljava/lang/Class;"), &name);
        ASSERT_FALSE(env->ExceptionCheck());
        // The class is kept beyond this method, in a static field, and a local reference is not
        // meant to last that long.
        app = static_cast<jclass>(env->NewGlobalRef(found));
        const JNINativeMethod native{const_cast<char*>("runInApp"), const_cast<char*>("(J)V"),
                                     reinterpret_cast<void*>(&runTask)};
        // Without this, Java would have no code for runInApp, and the calls in inApp would throw.
        env->RegisterNatives(app, &native, 1);
        inApp([] { jni::init(engine::JniHelper::getJavaVM()); });
    }

    // Runs the task to its end before returning, so a task may capture the caller's variables by
    // reference. A failed ASSERT inside the task leaves only the task, and the caller goes on
    // after inApp. Needs the class from the suite's setup.
    static void inApp(const std::function<void()>& task) {
        JNIEnv* env = engine::JniHelper::getEnv();
        const jvalue argument{.j = reinterpret_cast<jlong>(&task)};
        env->CallStaticVoidMethodA(app, env->GetStaticMethodID(app, "runInApp", "(J)V"), &argument);
        ASSERT_FALSE(env->ExceptionCheck());
    }

    static inline jclass app = nullptr;
};

TEST_F(SupportJni, TextWithEmojiCrossesBothWays) {
    inApp([] {
        JNIEnv* env = jni::get_env();
        // The name, the result and the arguments are part of the type, and the Java signature
        // follows from them.
        const auto firstCodePoint = App::get_static_method<"firstCodePoint", jint, std::string_view>(env);
        EXPECT_EQ(call(env, firstCodePoint, "💘 and more"), 0x1F498);
        // The emoji takes four bytes of UTF-8, so this view starts at the second one.
        EXPECT_EQ(call(env, firstCodePoint, std::string_view("💘💘").substr(4)), 0x1F498);

        const jni::local_ref<jstring> text = jni::to_jstring(env, std::string(kEmoji));
        // Z, o, ë and the space take one unit each, and the emoji takes two.
        EXPECT_EQ(env->GetStringLength(text.get()), 6);  // The emoji is a surrogate pair.
        EXPECT_EQ(jni::to_string(env, text.get()), kEmoji);
        EXPECT_EQ(jni::to_u16string(env, text.get()), u"Zoë 💘");
        EXPECT_EQ(jni::to_string(env, jni::to_jstring(env, std::u16string(u"💘")).get()), "💘");
        const auto halfAnEmoji = App::get_static_method<"halfAnEmoji", jstring>(env);
        EXPECT_EQ(jni::to_string(env, call(env, halfAnEmoji).get()), "a\uFFFD");
        EXPECT_EQ(jni::to_string(env, jni::to_jstring(env, "").get()), "");
        // The cast picks the overload for a string. A null reference reads as an empty text.
        EXPECT_EQ(jni::to_string(env, static_cast<jstring>(nullptr)), "");

        // Through the provider: out in the session, and back in the device facts.
        const auto provider = createPlatformProvider();
        EXPECT_EQ(provider->collectDeviceInfo().deviceModel, "Pixel 💘");
        const ProviderSession session{.name = std::string(kEmoji), .email = "a@b.co"};
        std::promise<bool> shown;
        // The callback refers to the local promise, so the test has to wait for the result before
        // this scope ends.
        ASSERT_TRUE(provider->open(session, {.subject = "Hi"}, /*helpCenter=*/true,
                                   [&](bool result) { shown.set_value(result); }));
        const auto sent = Bridge::get_static_method<"session", jstring>(env);
        const auto javaCount = Bridge::get_static_method<"codePointsOfSession", jint>(env);
        const auto helpCenter = Bridge::get_static_method<"helpCenter", jboolean>(env);
        EXPECT_EQ(jni::to_string(env, call(env, sent).get()), sessionToJson(session));
        // Java counts for itself. A text garbled on the way out and mended on the way back would
        // pass the comparison above, but not this one.
        EXPECT_EQ(call(env, javaCount), static_cast<jint>(codePoints(sessionToJson(session))));
        EXPECT_EQ(call(env, helpCenter), JNI_TRUE);
        EXPECT_TRUE(shown.get_future().get());  // From the screen's own thread.
    });
}

TEST_F(SupportJni, AForeignThreadIsAttachedFindsTheAppsClassesAndIsDetachedAtItsEnd) {
    // Asks Java for its number of threads on whichever thread it is called from, and so also
    // attaches that thread if need be.
    const auto threads = [] {
        JNIEnv* env = jni::get_env();
        return call(env, App::get_static_method<"threadCount", jint>(env));
    };
    int before = 0;
    inApp([&] { before = threads(); });
    std::jthread([&] {
        JNIEnv* env = jni::get_env();
        ASSERT_NE(env, nullptr);
        // A second request gives the same environment and does not attach the thread again.
        EXPECT_EQ(jni::get_env(), env);
        EXPECT_EQ(threads(), before + 1);
        // FindClass sees only the system's classes here; the bridge finds the app's.
        EXPECT_FALSE(env->FindClass("io/corvane/support/ZendeskBridge"));
        // The failed lookup left an exception pending, and it has to go before the next JNI call.
        env->ExceptionClear();
        EXPECT_TRUE(jni::find_class(env, "io/corvane/support/ZendeskBridge", true));
        EXPECT_EQ(createPlatformProvider()->collectDeviceInfo().batteryPercent, 57);
    }).join();
    // Only after the join, because the thread is detached as it ends.
    inApp([&] { EXPECT_EQ(threads(), before); });
}

TEST_F(SupportJni, ExceptionsAreClearedAndLoggedOrThrown) {
    inApp([] {
        JNIEnv* env = jni::get_env();
        // These two lookups differ in their last argument alone and leave a single line about the
        // class in the log, so one of them fails silently.
        EXPECT_FALSE(jni::find_class(env, "io/corvane/support/Missing", true));
        EXPECT_FALSE(jni::find_class(env, "io/corvane/support/Missing", false));
        EXPECT_FALSE(jni::find_class(env, "", true));
        EXPECT_FALSE(env->ExceptionCheck());

        const auto fail = App::get_static_method<"fail", jstring>(env);
        // Called directly and not through the helper, which would count the pending exception as a
        // failure.
        EXPECT_FALSE(fail(env));
        jni::log_exception_occurred(env, /*clear=*/true);
        EXPECT_FALSE(env->ExceptionCheck());

        // The first exception was cleared, so a new one is needed for the other way of handling
        // it.
        EXPECT_FALSE(fail(env));
        try {
            jni::throw_exception_occurred(env);
            ADD_FAILURE() << "Nothing was thrown";
        } catch (const jni::java_error& error) {
            EXPECT_STREQ(error.what(), "java.lang.IllegalStateException: out of order");
            // The error still holds the Java object. Looking up a class is allowed here because
            // the pending exception was cleared when the C++ one was thrown.
            EXPECT_TRUE(env->IsInstanceOf(error.get_throwable(), env->FindClass("java/lang/IllegalStateException")));
        }
        EXPECT_FALSE(env->ExceptionCheck());

        // The method exists with a string as its result but not with an int. The failed lookup is
        // logged once as fail()I, and calling the empty handle gives 0 and logs nothing more.
        const auto missing = App::get_static_method<"fail", jint>(env);
        EXPECT_FALSE(missing);
        EXPECT_EQ(missing(env), 0);
    });
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("java.lang.ClassNotFoundException: io.corvane.support.Missing"),
                                              "corvane.core.jni: java.lang.IllegalStateException: out of order",
                                              AllOf(HasSubstr("java.lang.NoSuchMethodError"), HasSubstr("fail()I"))));
}

/// Within one call from Java, -Xcheck:jni warns of local references beyond its capacity.
TEST_F(SupportJni, ReferencesAreFreedAndProxiesLiveUntilJavaDeletesThem) {
    inApp([] {
        JNIEnv* env = jni::get_env();
        const auto provider = createPlatformProvider();
        const auto firstCodePoint = App::get_static_method<"firstCodePoint", jint, std::string>(env);
        // All rounds run within one call from Java, which would free its local references only on
        // return. They stay few because the wrappers release each one at the end of its scope.
        for (int round = 0; round < 500; ++round) {
            ASSERT_EQ(provider->collectDeviceInfo().totalBytes, 3145728);
            ASSERT_EQ(call(env, firstCodePoint, std::string(kEmoji)), 'Z');
            ASSERT_EQ(jni::to_string(env, static_cast<jobject>(jni::to_jstring(env, "a").get())), "a");
        }

        const auto callTwice = CppBridge::get_static_method<"callTwiceAndDelete", jobject, jlong, jobjectArray>(env);
        ASSERT_TRUE(callTwice);
        const auto held = std::make_shared<int>(0);
        // Java gets the function as a plain number and decides when it is deleted. The captured
        // copy of the pointer makes this visible: its count goes back to 1 only when the function
        // is gone.
        const jlong handle = jni::to_proxy_handle([held](JNIEnv* env, jobjectArray arguments) -> jobject {
            ++*held;
            return env->GetObjectArrayElement(arguments, 0);
        });
        const jni::local_ref<jclass> objects = jni::find_class(env, "java/lang/Object", true);
        // The string fills the one slot of the array, which then keeps it alive after the
        // temporary reference has ended.
        const jni::local_ref<jobjectArray> arguments(
            env->NewObjectArray(1, objects.get(), jni::to_jstring(env, std::string(kEmoji)).get()));
        const auto result = call(env, callTwice, handle, arguments.get());
        EXPECT_EQ(jni::to_string(env, result.get()), kEmoji);
        EXPECT_EQ(*held, 2);
        EXPECT_EQ(held.use_count(), 1);  // Deleted by Java.
        // A handle of zero stands for no function: the result is null and nothing is thrown.
        EXPECT_FALSE(call(env, callTwice, jlong{0}, arguments.get()));
    });
}

}  // namespace
