/*
 * Runs the support library's provider and its JNI helpers against the virtual machine of the
 * scripted phone. Opening the help screen sends JSON to Java, and the answer comes back through a
 * callback on a later step, never inside the call. Much here is about ownership: callbacks are
 * freed whether or not they run, references don't pile up, and worker threads are detached. The
 * virtual machine must be handed to jni::init before the provider calls Java, and again after a
 * relaunch.
 */
#include <thread>

#include "host/java/VirtualMachine.h"
#include "host/java/classes/ZendeskBridge.h"
#include "platform/support/ISupportProvider.h"
#include "platform/support/jni/Environment.h"
#include "platform/support/jni/Exceptions.h"
#include "platform/support/jni/Log.h"
#include "platform/support/jni/Methods.h"
#include "tests/platform/PlatformTest.h"

namespace {

namespace jni = corvane::core::jni;
using namespace corvane::support;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The support library's provider and JNI layer against the phone's Java side.
class SupportProvider : public PlatformTest {
protected:
    // Runs after the members below are set up, so creating the provider must work without the
    // virtual machine; only its later calls use it.
    SupportProvider() { jni::init(&java.vm()); }

    // The name and subject hold characters outside ASCII. The emoji needs two UTF-16 units in Java
    // and is coded differently in JNI's modified UTF-8 than in plain UTF-8, so a wrong conversion
    // would show.
    bool open(ISupportProvider::OpenResult result) {
        return provider->open({.url = "u", .appId = "a", .clientId = "c", .name = "Zoë", .email = "a@b.co"},
                              {.subject = "Hi 💘", .tags = {}, .fields = {}}, /*helpCenter=*/false, std::move(result));
    }

    std::unique_ptr<ISupportProvider> provider = createPlatformProvider();
    host::java::ZendeskBridge& bridge = java.get<host::java::ZendeskBridge>();
};

TEST_F(SupportProvider, TheDeviceFactsComeFromJavaOrAreLeftAtTheirDefaults) {
    EXPECT_EQ(provider->platformName(), "android");
    EXPECT_EQ(provider->collectDeviceInfo().batteryPercent, 82);
    EXPECT_EQ(provider->collectDeviceInfo().deviceModel, "Desktop");

    // None of these gives a usable battery level: the last one is a number but not a whole one.
    // Each must leave -1, and the missing model is shown as "unknown".
    for (const std::string text : {"", "{}", "not json", R"({"batteryPercent": 57.5})"}) {
        bridge.deviceInfo = text;
        const RawDeviceInfo info = provider->collectDeviceInfo();
        EXPECT_EQ(info.batteryPercent, -1) << text;
        EXPECT_EQ(formatDeviceInfo(info).at("device_model"), "unknown") << text;
    }
    java.makeThrow("ZendeskBridge.collectDeviceInfo");
    EXPECT_EQ(provider->collectDeviceInfo().totalBytes, -1);
}

TEST_F(SupportProvider, JavaTakesTheRequestAndReportsOnceThroughTheHandle) {
    std::vector<bool> results;
    ASSERT_TRUE(open([&](bool shown) { results.push_back(shown); }));
    const auto calls = java.calls("ZendeskBridge.open");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(std::get<std::string>(calls[0][0]),
              R"({"url":"u","appId":"a","clientId":"c","name":"Zoë","email":"a@b.co"})");
    EXPECT_EQ(std::get<std::string>(calls[0][1]), R"({"subject":"Hi 💘","tags":[],"fields":[]})");
    EXPECT_EQ(std::get<bool>(calls[0][2]), false);
    EXPECT_THAT(results, IsEmpty());  // Not inside the call.
    player.step();
    EXPECT_THAT(results, ElementsAre(true));

    // Java still accepts the request, so open() returns true; that the screen failed comes later,
    // as false through the callback.
    bridge.failsToShow = true;
    ASSERT_TRUE(open([&](bool shown) { results.push_back(shown); }));
    player.step();
    EXPECT_THAT(results, ElementsAre(true, false));
}

TEST_F(SupportProvider, ARefusedOrFailedOpenNeverRunsTheCallbackAndFreesIt) {
    // The shared pointer shows how long callbacks live: each copy of `count` holds one more
    // reference, so a callback that wasn't freed would raise the count.
    const auto result = std::make_shared<int>(0);
    const auto count = [result](bool) { ++*result; };
    // Three ways to fail: Java says no, Java throws, and the method doesn't exist. In each, open()
    // returns false and must free the callback itself, as no report will follow.
    java.answer("ZendeskBridge.open", false);
    EXPECT_FALSE(open(count));
    java.makeThrow("ZendeskBridge.open");
    EXPECT_FALSE(open(count));
    java.remove("ZendeskBridge.open");
    EXPECT_FALSE(open(count));
    player.step();
    EXPECT_EQ(*result, 0);
    EXPECT_EQ(result.use_count(), 2);  // The copies that the holders had are gone.
}

TEST_F(SupportProvider, AScreenStillOpenWhenTheProcessEndsLeavesNothingBehind) {
    const auto result = std::make_shared<int>(0);
    ASSERT_TRUE(open([result](bool) { ++*result; }));
    relaunch();  // Before Java could report.
    EXPECT_EQ(*result, 0);
    // Only the test's own pointer is left, so the waiting callback was freed without being run.
    EXPECT_EQ(result.use_count(), 1);

    jni::init(&java.vm());
    // The provider is a temporary that is gone after this line, yet the result still arrives: a
    // pending callback doesn't depend on the provider.
    EXPECT_TRUE(createPlatformProvider()->open({}, {}, false, [result](bool) { ++*result; }));
    player.step();
    EXPECT_EQ(*result, 1);
}

TEST_F(SupportProvider, CallsLeaveNoReferenceBehind) {
    const auto round = [&] {
        provider->collectDeviceInfo();
        // Opens with an empty callback, so the report on the next step has nothing to run and must
        // cope with that.
        open({});
        player.step();
        JNIEnv* env = jni::get_env();
        EXPECT_EQ(jni::to_string(env, jni::to_jstring(env, std::u16string_view(u"Zoë 💘")).get()), "Zoë 💘");
        EXPECT_EQ(jni::to_u16string(env, jni::to_jstring(env, "Zoë 💘").get()), u"Zoë 💘");
    };
    round();  // Looks the classes up once.
    // Measured after a first round, because the classes it looked up stay referenced. A leak of
    // one reference per round would show as 100 more.
    const int kept = java.vm().liveReferences();
    for (int i = 0; i < 100; ++i) round();
    EXPECT_EQ(java.vm().liveReferences(), kept);
}

TEST_F(SupportProvider, AWorkerThreadIsAttachedFindsTheAppsClassesAndIsDetachedAtItsEnd) {
    // Joined at once, so the checks after it see the thread ended. A failed ASSERT in here leaves
    // only the lambda.
    std::jthread([this] {
        JNIEnv* env = jni::get_env();
        ASSERT_NE(env, nullptr);
        EXPECT_EQ(jni::get_env(), env);
        // The main thread and this one. The second get_env() above must return the same
        // environment and not attach again.
        EXPECT_EQ(java.vm().attachedThreads(), 2u);
        // On Android, a thread attached from native code finds only system classes through plain
        // FindClass, so the app's own need the app's class loader.
        EXPECT_TRUE(jni::find_class(env, "io/corvane/support/ZendeskBridge", true));
        EXPECT_FALSE(jni::find_class(env, "io/corvane/support/Missing", true));
        EXPECT_FALSE(jni::find_class(env, "", true));
        // A failed lookup must not leave its exception pending, since most JNI calls aren't
        // allowed while one is.
        EXPECT_FALSE(env->ExceptionCheck());
    }).join();
    EXPECT_EQ(java.vm().attachedThreads(), 1u);  // The main thread, which Java attached, stays.
    // The empty name fails without a log entry; only the missing class is reported.
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("io/corvane/support/Missing")));
}

TEST_F(SupportProvider, JavaExceptionsAreLoggedClearedOrThrown) {
    JNIEnv* env = jni::get_env();
    java.makeThrow("ZendeskBridge.collectDeviceInfo");
    const auto collect =
        jni::jobject_t<"io/corvane/support/ZendeskBridge">::get_static_method<"collectDeviceInfo", jstring>(env);
    ASSERT_TRUE(collect);
    // The call gives null and leaves Java's exception pending, for the next line to log and clear.
    EXPECT_FALSE(collect(env));
    jni::log_exception_occurred(env, /*clear=*/true);
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_THAT(log.takeErrors(), ElementsAre("corvane.core.jni: java.lang.RuntimeException: as the script says"));

    EXPECT_FALSE(collect(env));
    // Turns the pending Java exception into a C++ one, which carries its text and the throwable.
    // Java's side is cleared on the way, as the check after the block shows.
    try {
        jni::throw_exception_occurred(env);
        ADD_FAILURE() << "Nothing was thrown";
    } catch (const jni::java_error& error) {
        EXPECT_STREQ(error.what(), "java.lang.RuntimeException: as the script says");
        EXPECT_NE(error.get_throwable(), nullptr);
    }
    EXPECT_FALSE(env->ExceptionCheck());
    jni::throw_exception_occurred(env);  // Nothing pending: returns.

    // A method that is not there is logged once and never called.
    const auto missing =
        jni::jobject_t<"io/corvane/support/ZendeskBridge">::get_static_method<"collectDeviceInfo", jint>(env);
    // The name exists but not with an int result, and JNI looks methods up by both. The failed
    // lookup leaves an empty method, and calling that returns 0.
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing(env), 0);
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("NoSuchMethodError")));

    // A level that the log does not know is written as a warning.
    corvane::core::log::log_message(static_cast<corvane::core::log::log_level>(7), "tag", "%s %d", "odd", 7);
    EXPECT_THAT(log.takeWarnings(), testing::Contains("tag: odd 7"));
    // These are the numbers that Android's log uses for debug and error.
    EXPECT_EQ(corvane::core::log::android_priority(corvane::core::log::log_level::debug), 3);
    EXPECT_EQ(corvane::core::log::android_priority(corvane::core::log::log_level::error), 6);
}

}  // namespace
