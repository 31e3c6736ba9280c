/*
 * Wraps the file system in functions that report failure by their result and do not throw its
 * errors. A file is replaced by writing a draft beside it and renaming that over the old one, so a
 * reader finds either the old contents or the new. Replacing does not wait for the disk;
 * syncToDisk does that as a separate step. Drafts that an interrupted replacement left behind are
 * recognised by their names and removed.
 */
#include "engine/core/Files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <span>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// What mkostemp puts in place of the six Xs.
constexpr std::size_t kDraftSuffixLength = 6;

std::string draftPattern(const std::string& path) {
    return path + ".XXXXXX";
}

// For "save.json" a draft is 9 + 1 + 6 = 16 characters long, such as "save.json.a1B2c3".
bool isDraftOf(const std::string& name, const std::string& fileName) {
    if (name.size() != fileName.size() + 1 + kDraftSuffixLength || !name.starts_with(fileName + '.')) return false;
    return std::all_of(name.end() - kDraftSuffixLength, name.end(), [](char c) { return std::isalnum(c) != 0; });
}

/// Opens a new draft beside the path. mkostemp makes it its owner's alone; a draft for the umask's readers is made as
/// any new file is, from 0666, under a name of the same form.
int createDraft(std::string& draft, Readers readers) {
    if (readers == Readers::Owner) return ::mkostemp(draft.data(), O_CLOEXEC);
    static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::minstd_rand random(std::random_device{}());
    constexpr int kTries = 100;
    for (int tries = 0; tries < kTries; ++tries) {
        for (char& letter : std::span(draft).last(kDraftSuffixLength)) {
            letter = kLetters[std::uniform_int_distribution<std::size_t>(0, kLetters.size() - 1)(random)];
        }
        // O_EXCL refuses a name that already exists, so a draft in use elsewhere is not opened
        // here.
        const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only a taken name is worth another try; other errors, such as a missing folder, would
        // come back each time.
        if (file >= 0 || errno != EEXIST) return file;
    }
    return -1;
}

// One write may take only part of the bytes: if 4 of 10 are written, the loop goes on with the
// other 6. An interrupted call is repeated.
bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

bool isFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool isDirectory(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

// Works on the text alone: "." and ".." are folded away without following links, and the path need
// not exist.
std::string absolutePath(std::string_view path) {
    std::error_code ignored;
    return fs::absolute(path, ignored).lexically_normal();
}

bool createDirectory(const std::string& path) {
    std::error_code ignored;
    fs::create_directories(path, ignored);
    // Asks for the outcome and not for what was created, so a directory that was already there
    // counts as success.
    return isDirectory(path);
}

std::optional<std::string> readFile(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    std::FILE* file = error ? nullptr : std::fopen(path.c_str(), "rbe");
    if (!file) return std::nullopt;

    std::string contents(size, '\0');
    // Cut to what was really read, in case the file has shrunk since its size was taken. Bytes
    // added since then are left out.
    contents.resize(std::fread(contents.data(), 1, size, file));
    const bool failed = std::ferror(file);
    std::fclose(file);
    return failed ? std::nullopt : std::optional(std::move(contents));
}

bool replaceFile(const std::string& path, std::string_view contents, Readers readers) {
    std::string draft = draftPattern(path);
    const int file = createDraft(draft, readers);
    if (file < 0) return false;

    const bool written = writeAll(file, contents);
    // Closing comes first in the condition, so it happens even after a failed write. The rename
    // follows only if both succeeded, and until then the old file is untouched.
    if (::close(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    ::unlink(draft.c_str());
    return false;
}

bool syncToDisk(const std::string& path) {
    const fs::path file(path);
    const std::string folder = file.has_parent_path() ? file.parent_path().string() : ".";
    // The file is synced for its contents and then its folder for the entry that a rename changed.
    for (const auto& [name, flags] : {std::pair(path.c_str(), 0), std::pair(folder.c_str(), O_DIRECTORY)}) {
        const int opened = ::open(name, flags | O_RDONLY | O_CLOEXEC);
        if (opened < 0) return false;
        const bool synced = ::fsync(opened) == 0;
        // Saved because close may overwrite the errno that the caller is to see.
        const int failure = errno;
        ::close(opened);
        if (!synced) {
            errno = failure;
            return false;
        }
    }
    return true;
}

// Must not run while replaceFile is writing the same path: it would delete that draft, and the
// rename would fail.
void removeDrafts(const std::string& path) {
    const fs::path file(path);
    const std::string fileName = file.filename();
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::error_code error;
    // An error, such as a missing folder, ends the walk quietly.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (isDraftOf(entry->path().filename(), fileName) && entry->is_regular_file(ignored)) {
            fs::remove(entry->path(), ignored);
        }
    }
}

}  // namespace engine
