// The support configuration file, "support_config.jsonc", read as the game reads it at its start, and a ticket and the
// help centre opened with it.

#include <memory>

#include "engine/core/FileUtils.h"
#include "engine/core/Files.h"
#include "host/java/VirtualMachine.h"
#include "platform/support/EngineKeyValueStore.h"
#include "platform/support/SupportContext.h"
#include "platform/support/SupportController.h"
#include "platform/support/jni/Environment.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/GameContent.h"

namespace {

namespace support = corvane::support;
constexpr const char* kConfigFile = "support_config.jsonc";

class SupportConfigTarget : public FuzzTarget {
public:
    // game_ is a member and so is built before this body runs, which gives the support code's Java
    // calls a virtual machine before the first input.
    SupportConfigTarget() { corvane::core::jni::init(&game_.java.vm()); }

    bool run(std::string_view input) override {
        using support::SupportController;
        engine::replaceFile(game_.data / kConfigFile, input);
        // The input was written under the same name as the one before. Whatever FileUtils
        // remembers of that name is dropped, so that the read below meets this input.
        engine::FileUtils::get().purgeCachedEntries();
        // A file that cannot be read counts as an empty configuration. The answer only becomes the
        // result of the run: the user, the ticket and the help centre follow even when the
        // configuration is refused.
        const bool accepted = SupportController::init(engine::FileUtils::get().getContents(kConfigFile).value_or(""),
                                                      std::make_unique<support::EngineKeyValueStore>(),
                                                      [](support::LogLevel, const std::string&) {});
        SupportController::setUser("alex");
        SupportController::setEmail("alex@lumiq.game");
        support::SupportContext context;
        context.set("app_name", "Lumiq").set("chapters_read", 3.0).set("language", "es").addTag("settings");
        SupportController::openTicket(context, {});
        SupportController::openHelpCenter(context, {});
        game_.frame();
        return accepted;
    }

    /// The shipped file.
    std::vector<std::string> seeds() override {
        // The name is looked up as in run(), so the seeds are to be taken before run() puts an
        // input under it.
        return {engine::FileUtils::get().getContents(kConfigFile).value_or("")};
    }

private:
    GameContent game_;
};

}  // namespace

LUMIQ_FUZZ_TARGET("support-config", SupportConfigTarget);
