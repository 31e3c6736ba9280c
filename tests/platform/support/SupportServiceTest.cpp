/*
 * Runs a SupportService against in-memory fakes and checks what it stores, sends and logs. The
 * fakes hold references into the fixture, so a test can change the stored address, the provider's
 * answer or the clock while the service runs, and can still look at them once it has gone.
 * Requests collect in platform.openings and result callbacks in platform.pending, where a test
 * fires them by hand; log lines collect in lines. The last two tests use no fixture: they ask for
 * the platform provider without a Java VM, and call the static SupportController, whose service
 * outlives the test.
 */
#include <map>

#include <gmock/gmock.h>

#include "platform/support/SupportContext.h"
#include "platform/support/SupportController.h"
#include "platform/support/SupportService.h"
#include "platform/support/jni/Environment.h"

namespace {

using namespace corvane::support;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Only player_id and device_model have field ids, so any other key that reaches the ticket gives a
// warning.
constexpr std::string_view kConfig = R"({"provider": "zendesk",
    "zendesk": {"url": "https://help.example", "app_id": "a1", "client_id": "c1"},
    "ticket": {"subject": "Help on {platform}"}, "fields": {"player_id": 5, "device_model": 6}})";

// Works on a map that it doesn't own, so the stored values outlast the service and a test can
// write to them behind its back. A missing key reads as an empty string.
struct Store : IKeyValueStore {
    explicit Store(std::map<std::string, std::string>& kept) : values(kept) {}
    std::string getString(const std::string& key) const override {
        const auto found = values.find(key);
        return found == values.end() ? std::string() : found->second;
    }
    void setString(const std::string& key, const std::string& value) override { values[key] = value; }

    std::map<std::string, std::string>& values;
};

/// What the provider was asked, and the result callbacks that it holds.
struct Platform {
    struct Opening {
        ProviderSession session;
        TicketRequest ticket;
        bool helpCenter;
    };
    std::vector<Opening> openings;
    std::vector<ISupportProvider::OpenResult> pending;
    // When false, open refuses at once and the result callback is dropped without being called.
    bool accepts = true;
};

struct Provider : ISupportProvider {
    explicit Provider(Platform& platform) : platform(platform) {}
    std::string platformName() override { return "android"; }
    // The other facts keep their defaults, yet they still reach the ticket as keys, which is why
    // they show up in the warnings.
    RawDeviceInfo collectDeviceInfo() override { return {.deviceModel = "Pixel"}; }
    bool open(ProviderSession session, TicketRequest ticket, bool helpCenter, OpenResult result) override {
        // Recorded before the answer is given, so a refused request counts as an opening too.
        platform.openings.push_back({std::move(session), std::move(ticket), helpCenter});
        if (platform.accepts) platform.pending.push_back(std::move(result));
        return platform.accepts;
    }

    Platform& platform;
};

class Support : public testing::Test {
protected:
    LogSink sink() {
        return [this](LogLevel level, const std::string& message) {
            lines.push_back((level == LogLevel::Error ? "error " : "warning ") + message);
        };
    }
    // The result of init is ignored on purpose of use: a test can also get a service whose
    // configuration was rejected. Services made one after the other share the stored values, the
    // platform and the log.
    std::unique_ptr<SupportService> makeService(std::string_view configuration = kConfig) {
        auto made = std::make_unique<SupportService>(
            std::make_unique<Store>(stored), std::make_unique<Provider>(platform), sink(), [this] { return now; });
        made->init(std::string(configuration));
        return made;
    }

    std::map<std::string, std::string> stored;
    Platform platform;
    std::vector<std::string> lines;
    // The time in seconds that the service's clock returns. The clock reads it afresh at each
    // call, so adding to it moves time on.
    double now = 100;
};

TEST_F(Support, TheAddressIsStoredTrimmedAndABadOneIsLoggedMasked) {
    auto service = makeService();
    EXPECT_FALSE(service->hasEmail());
    EXPECT_TRUE(service->setEmail("  Zoe.Lane@Example.com\n"));
    EXPECT_THAT(stored, ElementsAre(Pair("orvalo_support_email", "Zoe.Lane@Example.com")));
    EXPECT_TRUE(service->hasEmail());

    EXPECT_FALSE(service->setEmail("no address here"));
    // The empty part between the two dots makes this address invalid. The log keeps only what
    // follows the @, while the text before it, which has no @ at all, is masked whole.
    EXPECT_FALSE(service->setEmail(" secret.name@bad..domain "));
    EXPECT_THAT(lines, ElementsAre("warning rejected email ***", "warning rejected email ***@bad..domain"));
    EXPECT_EQ(stored["orvalo_support_email"], "Zoe.Lane@Example.com");

    // A rejected configuration leaves the address usable.
    service = makeService("{}");
    EXPECT_FALSE(service->initialised());
    EXPECT_TRUE(service->hasEmail());
}

TEST_F(Support, OpeningSendsTheSessionAndTicketAndReportsEachUnmappedKeyOnce) {
    auto service = makeService();
    int shown = 0;
    service->onNativeUiShown = [&] { ++shown; };
    service->setEmail("a@b.co");
    SupportContext context;
    context.set("player_id", "u1").set("language", "es");

    ASSERT_TRUE(service->open(context, /*helpCenter=*/false, {}));
    ASSERT_THAT(platform.openings, testing::SizeIs(1));
    const ProviderSession& session = platform.openings[0].session;
    // userName is still empty here, so the session carries the stand-by name "Unknown player".
    EXPECT_EQ(sessionToJson(session), R"({"url":"https://help.example","appId":"a1","clientId":"c1",)"
                                      R"("name":"Unknown player","email":"a@b.co"})");
    // The fields follow the order of their keys, not of their ids: device_model (6) comes before
    // player_id (5).
    EXPECT_EQ(ticketToJson(platform.openings[0].ticket),
              R"({"subject":"Help on android","tags":[],"fields":[{"id":6,"value":"Pixel"},{"id":5,"value":"u1"}]})");
    // The callback has run although no result has been reported yet: the provider's acceptance is
    // enough.
    EXPECT_EQ(shown, 1);

    // Without this step the next open would count as a second tap and never reach the provider.
    now += 1;
    service->userName = "Zoe";
    ASSERT_TRUE(service->open(context, /*helpCenter=*/true, {}));
    EXPECT_EQ(platform.openings[1].session.name, "Zoe");
    EXPECT_TRUE(platform.openings[1].helpCenter);
    // The device keys and "platform" have no field ids here; each is named once, and no value is logged.
    EXPECT_THAT(lines, ElementsAre(R"(warning no field ID for key "battery_level"; value not sent)",
                                   R"(warning no field ID for key "battery_status"; value not sent)",
                                   R"(warning no field ID for key "carrier_name"; value not sent)",
                                   R"(warning no field ID for key "language"; value not sent)",
                                   R"(warning no field ID for key "network_type"; value not sent)",
                                   R"(warning no field ID for key "os_version"; value not sent)",
                                   R"(warning no field ID for key "platform"; value not sent)",
                                   R"(warning no field ID for key "remaining_space"; value not sent)",
                                   R"(warning no field ID for key "total_space"; value not sent)"));
}

TEST_F(Support, ASecondTapWithinASecondIsHandledWithoutOpeningAgain) {
    auto service = makeService();
    service->setEmail("a@b.co");
    ASSERT_TRUE(service->open({}, false, {}));
    // The first opening has logged its unmapped keys; they are cleared so that only the line about
    // the second tap is left to compare.
    lines.clear();
    now += 0.5;
    // At 100.5, half a second after the first call, the tap returns true as handled, but the
    // provider isn't asked.
    EXPECT_TRUE(service->open({}, false, {}));
    EXPECT_THAT(lines, ElementsAre("warning open ignored: second call within one second"));
    // Now 101, exactly one second after the opening at 100. The limit itself already lets the call
    // through, and the ignored tap at 100.5 has not restarted the wait.
    now += 0.5;
    EXPECT_TRUE(service->open({}, false, {}));
    EXPECT_EQ(platform.openings.size(), 2u);
}

TEST_F(Support, AScreenThatFailsLaterResetsTheGateAndFallsBackInOrder) {
    auto service = makeService();
    service->setEmail("a@b.co");
    std::vector<std::string> calls;
    service->onNativeUiFailed = [&] { calls.push_back("ui failed"); };
    ASSERT_TRUE(service->open({}, false, [&] { calls.push_back("fallback"); }));
    lines.clear();

    platform.pending.at(0)(true);
    EXPECT_THAT(calls, IsEmpty());
    // The same callback still works after reporting true. A failure first calls onNativeUiFailed
    // and then the fallback given to open.
    platform.pending.at(0)(false);
    EXPECT_THAT(calls, ElementsAre("ui failed", "fallback"));
    EXPECT_THAT(lines, ElementsAre("error provider failed to open the support screen asynchronously"));

    // At once, with no second in between.
    EXPECT_TRUE(service->open({}, false, {}));
    // The count matters more than the true above, since an ignored tap returns true as well. The
    // clock has not moved, so only a reset gate lets a second opening through.
    EXPECT_EQ(platform.openings.size(), 2u);

    // A result that comes after the service has gone does nothing.
    const ISupportProvider::OpenResult late = platform.pending.at(1);
    // The callback copied above outlives the service, so it must notice that the service is gone
    // before it touches it.
    service.reset();
    calls.clear();
    late(false);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(Support, OpeningIsRefusedWithoutAConfigurationAnAddressOrAProvider) {
    // The provider is named but its own object is absent, so init fails. The address is set all
    // the same, which leaves the configuration as the one reason for the refusal.
    auto unconfigured = makeService("{\"provider\": \"zendesk\"}");
    unconfigured->setEmail("a@b.co");
    EXPECT_FALSE(unconfigured->open({}, false, {}));

    auto service = makeService();
    // Written straight into the map, since setEmail would have refused it. open checks the stored
    // address again instead of relying on an earlier check.
    stored["orvalo_support_email"] = "broken";
    EXPECT_FALSE(service->open({}, false, {}));
    stored["orvalo_support_email"] = "a@b.co";
    platform.accepts = false;
    int shown = 0;
    service->onNativeUiShown = [&] { ++shown; };
    // An immediate refusal is told by the return value alone. Both callbacks raise the same
    // counter, so zero shows that neither ran.
    EXPECT_FALSE(service->open({}, false, [&] { ++shown; }));
    EXPECT_EQ(shown, 0);

    SupportService withoutProvider(std::make_unique<Store>(stored), nullptr, sink(), {});
    EXPECT_FALSE(withoutProvider.init(std::string(kConfig)));

    // Eight key warnings, seven device keys and "platform", stand before the provider's error,
    // because the ticket is built before the provider is asked. The refusals before that log no
    // keys.
    EXPECT_THAT(lines, ElementsAre("error config rejected: missing \"zendesk\" object",
                                   "error open called before a successful init",
                                   "error open called without a valid email; call hasEmail() first",
                                   testing::StartsWith("warning no field ID"), testing::_, testing::_, testing::_,
                                   testing::_, testing::_, testing::_, testing::_,
                                   "error provider failed to open the support screen", "error no platform provider"));
}

TEST(SupportControllerFront, WithoutAJavaVMThePlatformHasNothingToGive) {
    EXPECT_EQ(corvane::core::jni::get_jvm(), nullptr);
    EXPECT_EQ(corvane::core::jni::get_env(), nullptr);
    // A provider object comes back even without a Java VM; its battery level of -1 means that the
    // level is not known.
    const auto provider = createPlatformProvider();
    EXPECT_EQ(provider->collectDeviceInfo().batteryPercent, -1);
    bool reported = false;
    EXPECT_FALSE(provider->open({}, {}, false, [&](bool) { reported = true; }));
    EXPECT_FALSE(reported);
}

// The first half needs a controller that has no service yet, so it must run before anything in
// this process gives it one.
TEST(SupportControllerFront, WithoutAServiceEverythingIsOffButTheAddressRules) {
    std::vector<std::string> lines;
    const auto sink = [&](LogLevel, const std::string& message) { lines.push_back(message); };
    EXPECT_FALSE(SupportController::init(std::string(kConfig), nullptr, sink));
    EXPECT_FALSE(SupportController::isAvailable());
    EXPECT_FALSE(SupportController::setEmail("a@b.co"));
    EXPECT_FALSE(SupportController::hasEmail());
    EXPECT_FALSE(SupportController::openTicket({}, {}));
    // These two need no service. The check accepts the outer spaces that normalizeEmail would
    // remove.
    EXPECT_TRUE(SupportController::isValidEmail(" A@b.co "));
    EXPECT_EQ(SupportController::normalizeEmail(" A@b.co "), "A@b.co");

    static std::map<std::string, std::string> stored;  // The service lives on after the test.
    // The empty configuration is refused but the store is kept, so the address calls work from
    // here on while isAvailable stays false.
    EXPECT_FALSE(SupportController::init("", std::make_unique<Store>(stored), sink));
    EXPECT_FALSE(SupportController::isAvailable());
    EXPECT_TRUE(SupportController::setEmail("a@b.co"));
    EXPECT_TRUE(SupportController::hasEmail());
    EXPECT_FALSE(SupportController::openHelpCenter({}, {}));
    EXPECT_THAT(lines, ElementsAre("init called without a key-value store", "config text is empty",
                                   "open called before a successful init"));
}

}  // namespace
