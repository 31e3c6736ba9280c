/*
 * Gives the calling thread its own mount namespace, then binds, remounts and mounts folders in it.
 * A failure in the constructor is kept as text, to be checked before the other methods, which
 * throw. Each mount that succeeds is recorded, and the destructor detaches them from the last to
 * the first.
 */
#include "tests/support/MountNamespace.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <sched.h>
#include <sys/mount.h>

MountNamespace::MountNamespace() {
    if (::unshare(CLONE_NEWNS) != 0) {
        unavailable_ = errno == EPERM ? "Mounting a folder takes the root user"
                                      : std::string("A view of the mounts of its own: ") + std::strerror(errno);
    } else if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        // The mounts made here would be seen by everybody else.
        unavailable_ = errno == EINVAL
                           ? "/ is not a mount point, as in a chroot, so its mounts cannot be kept apart; bind "
                             "the chroot's folder on itself before entering it (mount --rbind DIR DIR)"
                           : std::string("The mounts cannot be kept apart: ") + std::strerror(errno);
    }
}

MountNamespace::~MountNamespace() {
    // A mount may lie on or inside an earlier one, so the later goes first; MNT_DETACH takes it
    // away even while it is busy.
    for (auto mount = mounts_.rbegin(); mount != mounts_.rend(); ++mount) ::umount2(mount->c_str(), MNT_DETACH);
}

void MountNamespace::bind(const std::string& from, const std::string& to, unsigned long flags) {
    mount(from.c_str(), to, nullptr, MS_BIND | flags);
}

void MountNamespace::makeReadOnly(const std::string& folder) {
    // With MS_BIND, the remount changes this mount point alone, not the filesystem behind it, and
    // adds nothing to unmount.
    if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        throw std::runtime_error("Cannot make " + folder + " read-only");
    }
}

void MountNamespace::mountMemory(const std::string& folder, std::size_t bytes) {
    mount("tmpfs", folder, "tmpfs", 0, ("size=" + std::to_string(bytes)).c_str());
}

void MountNamespace::mount(const char* source, const std::string& target, const char* type, unsigned long flags,
                           const char* options) {
    if (::mount(source, target.c_str(), type, flags, options) != 0) {
        throw std::runtime_error("Cannot mount on " + target);
    }
    mounts_.push_back(target);
}
