#pragma once

#include <string>

/// The blurred twin of a postcard's picture, shown until the postcard is won: its first ".webp" becomes
/// "_blured.webp". A name without ".webp" stays as it is.
inline std::string blurredPostcardFileName(std::string file) {
    const std::string::size_type at = file.find(".webp");
    if (at != std::string::npos) file.replace(at, 5, "_blured.webp");
    return file;
}
