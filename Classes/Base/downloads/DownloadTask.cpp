/*
 * Orders queued tasks; urgency is compared with its sides swapped, so Blocking precedes Screen.
 */
#include "Base/downloads/DownloadTask.h"

#include <tuple>

bool DownloadTask::Less::operator()(const DownloadTask& a, const DownloadTask& b) const {
    return std::tie(b.urgency, a.order, a.fileName) < std::tie(a.urgency, b.order, b.fileName);
}
