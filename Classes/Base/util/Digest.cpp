/*
 * Computes a digest with a single OpenSSL call; the public functions differ only in the algorithm
 * they pass.
 */
#include "Base/util/Digest.h"

#include <openssl/evp.h>

namespace {

std::string digest(const EVP_MD* algorithm, std::string_view bytes) {
    unsigned char result[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    EVP_Digest(bytes.data(), bytes.size(), result, &size, algorithm, nullptr);
    // Keeps just the bytes that were written: 16 for MD5, 20 for SHA-1.
    return {result, result + size};
}

}  // namespace

std::string md5Digest(std::string_view bytes) {
    return digest(EVP_md5(), bytes);
}

std::string sha1Digest(std::string_view bytes) {
    return digest(EVP_sha1(), bytes);
}
