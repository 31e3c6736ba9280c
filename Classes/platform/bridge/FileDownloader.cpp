#include "platform/bridge/FileDownloader.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/jni/JavaClass.h"

namespace {

constexpr engine::JavaClass kFileDownloader{"org/orvalo/tessarine/FileDownloader"};

}  // namespace

bool FileDownloader::downloadFile(std::string_view folder, std::string_view fileName, std::string_view url) {
    if (!isSafeFileName(fileName)) {
        engine::logWarning("Refusing to download a file named \"{}\"", fileName);
        return false;
    }
    return kFileDownloader.ask<bool>("downloadFile", std::string(folder).append(fileName), url);
}

bool FileDownloader::isSafeFileName(std::string_view fileName) {
    // The system reads a path only up to a null character, which could hide a final "..".
    if (fileName.empty() || fileName.starts_with('/') || fileName.find('\0') != std::string_view::npos) return false;
    return ("/" + std::string(fileName) + "/").find("/../") == std::string::npos;
}
