/*
 * Downloads a URL to a file with libcurl and tells the caller whether it worked. `download` makes
 * the folder and a partial file, `transfer` fills it, and a rename puts it in place. Each call has
 * its own curl handle and its own partial file, so calls share only curl's global state, which
 * lives as long as the class object.
 */
#include <cstdio>
#include <filesystem>
#include <memory>

#include <curl/curl.h>

#include "Base/server/ServerSettings.h"
#include "engine/core/Log.h"
#include "host/java/StandInClass.h"
#include "host/java/Uuid.h"

namespace host::java {
namespace {

namespace fs = std::filesystem;

constexpr long kConnectTimeoutSeconds = 15;
constexpr long kStallTimeoutSeconds = 30;
constexpr long kMaxRedirects = 5;
constexpr const char* kProtocols = "http,https";

bool transfer(const std::string& url, std::FILE& file) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = request.get();
    if (!curl) return false;

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &file);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
    // Redirects need their own limit, as the option above covers only the first address.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    // A status of 400 or more fails the transfer. Otherwise the server's error page would be saved
    // as the file.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // Keeps curl from using signals for its timeouts, which does not work with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    // Less than one byte a second for 30 seconds ends the transfer. There is no limit on the total
    // time, so a slow download that keeps moving can finish.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kStallTimeoutSeconds);
    // As if the certificates that the game server is checked against were installed on the phone too.
    if (const std::string caFile = ServerSettings::getCaFile(); !caFile.empty()) {
        curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
    }

    const CURLcode result = curl_easy_perform(curl);
    if (result != CURLE_OK) engine::logWarning("Cannot download {}: {}", url, curl_easy_strerror(result));
    return result == CURLE_OK;
}

/// The file appears at `target` whole or not at all.
bool download(const fs::path& target, const std::string& url) {
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    // In the target's own folder, so that the rename stays on one file system. The random name
    // keeps two downloads of the same target apart.
    const fs::path partial = target.parent_path() / (randomUuid() + ".part");
    std::FILE* file = std::fopen(partial.c_str(), "wb");
    if (!file) return false;

    const bool transferred = transfer(url, *file);
    // The file is closed first, whatever came of the transfer. A failed close means that buffered
    // bytes were not written, so it counts as a failed download.
    if (std::fclose(file) == 0 && transferred) {
        fs::rename(partial, target, error);
        if (!error) return true;
    }
    fs::remove(partial, error);
    return false;
}

/// Downloads over HTTP, blocking its caller. Any number of threads may call at once.
class FileDownloader : public StandInClass {
public:
    explicit FileDownloader(JavaSide& java) : StandInClass(java, "org/orvalo/tessarine/FileDownloader") {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        method("downloadFile", [](Text path, Text url) { return download(path, url); });
    }

    ~FileDownloader() override { curl_global_cleanup(); }
};

const StandInClass::Registration<FileDownloader> registration;

}  // namespace
}  // namespace host::java
