/*
 * Makes an id for the install once and hands out the stored one. Until `sync` has run for the
 * first time, the id is empty and counts as not initialized.
 */
#include <mutex>

#include "host/java/StandInClass.h"
#include "host/java/Uuid.h"

namespace host::java {
namespace {

/// The id of the install, made at its first run.
class OpenUDIDManager : public StandInClass {
public:
    explicit OpenUDIDManager(JavaSide& java) : StandInClass(java, "org/orvalo/tessarine/OpenUDID_manager") {
        method("isInitialized", [this] { return !id().empty(); });
        method("getOpenUDID", [this] { return id(); });
        method("sync", [this] {
            // One lock covers the test and the write, so two threads cannot each make an id. `id`
            // would lock the same mutex again, so `recall` is called directly.
            const std::lock_guard lock(mutex_);
            if (recall("id").empty()) remember("id", randomUuid());
        });
    }

private:
    std::string id() const {
        const std::lock_guard lock(mutex_);
        return recall("id");
    }

    mutable std::mutex mutex_;
};

const StandInClass::Registration<OpenUDIDManager> registration;

}  // namespace
}  // namespace host::java
