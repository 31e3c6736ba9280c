#pragma once

#include <string>
#include <string_view>

// Digests as raw bytes. For their text forms, see Encryption.h.

std::string md5Digest(std::string_view bytes);
std::string sha1Digest(std::string_view bytes);
