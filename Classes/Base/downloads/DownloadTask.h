#pragma once

#include <string>

namespace orvautils::encryption {
enum class HashingAlgorithm { Md5, KeyedSha1 };
}

/// One file to fetch.
struct DownloadFileData {
    /// As content refers to it, relative to its folder.
    std::string fileName;
    /// What its bytes must hash to, in lower-case hexadecimal.
    std::string hash;
    std::string url;
};

/// A file in the downloader's queue.
struct DownloadTask : DownloadFileData {
    enum class Urgency {
        /// Something that a screen would like to show.
        Screen = 1,
        /// The player is waiting: loading, content tables and stories.
        Blocking = 2,
    };

    /// The more urgent first, then the lower order, then by name.
    struct Less {
        bool operator()(const DownloadTask& a, const DownloadTask& b) const;
    };

    /// Ends in a slash.
    std::string directory;
    orvautils::encryption::HashingAlgorithm algorithm = orvautils::encryption::HashingAlgorithm::Md5;
    /// Whether the verified hash goes into the table of downloaded files.
    bool recordHash = false;
    Urgency urgency = Urgency::Screen;
    int order = 0;
};
