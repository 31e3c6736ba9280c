/*
 * Fills a pattern in place: each x becomes one of 16 hex digits, y one of 8, 9, a or b.
 */
#include "host/java/Uuid.h"

#include <random>

namespace host {

std::string randomUuid() {
    std::random_device entropy;
    std::string uuid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : uuid) {
        if (digit == 'x') digit = "0123456789abcdef"[entropy() % 16];
        if (digit == 'y') digit = "89ab"[entropy() % 4];
    }
    return uuid;
}

}  // namespace host
