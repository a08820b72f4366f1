/*
 * Hashes the bytes with OpenSSL's one-shot SHA256 straight into the fixed-size digest array.
 */
#include <openssl/sha.h>

#include "core/sha256.h"

namespace pemiko {

Sha256Digest sha256(std::string_view bytes) {
    static_assert(SHA256_DIGEST_LENGTH == std::tuple_size_v<Sha256Digest>);
    Sha256Digest digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return digest;
}

}  // namespace pemiko
