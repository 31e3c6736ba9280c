#pragma once

#include <string>
#include <string_view>

/// Base64 and digests. Hexadecimal digests are in lower case; that of an empty or unreadable file is empty.
namespace orvautils::encryption {

char getBase64Char(unsigned index);
std::string base64Encode(std::string_view bytes);
/// Stops at the first character that is not in the alphabet, be it padding or a line break.
std::string base64Decode(std::string_view text);
std::string base64EncodeFromFile(std::string_view path);
void base64DecodeToFile(std::string_view text, std::string_view path);

/// The plain digest of the text followed by the key, not an HMAC.
std::string sha1(std::string_view text, std::string_view key = {});
std::string sha1OfFile(std::string_view path, std::string_view key = {});
std::string sha1Base64(std::string_view text);

std::string md5(std::string_view text);
std::string md5OfFile(std::string_view path);

// These scramble a text against a casual glance. They keep no secret.
std::string encrypt(std::string_view text, std::string_view key);
std::string decrypt(std::string_view scrambled, std::string_view key);
std::string convertMessage(std::string_view text, std::string_view key, bool forward);

}  // namespace orvautils::encryption
