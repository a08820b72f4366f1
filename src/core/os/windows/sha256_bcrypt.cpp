// clang-format off
#include <windows.h>
#include <bcrypt.h>
// clang-format on

#include <stdexcept>

#include "core/sha256.h"

namespace pemiko {

namespace {

// The provider is opened once, in a static initialiser. If opening throws, the static stays
// uninitialised, so the next call tries again.
BCRYPT_ALG_HANDLE sha256_provider() {
    static const BCRYPT_ALG_HANDLE provider = [] {
        BCRYPT_ALG_HANDLE handle = nullptr;
        if (!BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(&handle, BCRYPT_SHA256_ALGORITHM, nullptr, 0)))
            throw std::runtime_error("SHA-256 is not available from bcrypt.dll");
        return handle;  // kept for the life of the process
    }();
    return provider;
}

}  // namespace

Sha256Digest sha256(std::string_view bytes) {
    Sha256Digest digest{};
    BCRYPT_HASH_HANDLE hash = nullptr;
    // Without an object buffer bcrypt allocates the hash state itself.
    bool ok = BCRYPT_SUCCESS(BCryptCreateHash(sha256_provider(), &hash, nullptr, 0, nullptr, 0, 0));
    // BCryptHashData takes a ULONG length. The loop stops at the first failure, and ok carries
    // that failure through the finish step to the throw.
    for (std::string_view rest = bytes; ok && !rest.empty();) {
        const auto chunk = rest.substr(0, 1u << 30);  // ULONG-sized pieces
        ok = BCRYPT_SUCCESS(BCryptHashData(hash, reinterpret_cast<PUCHAR>(const_cast<char*>(chunk.data())),
                                           static_cast<ULONG>(chunk.size()), 0));
        rest.remove_prefix(chunk.size());
    }
    ok = ok && BCRYPT_SUCCESS(BCryptFinishHash(hash, digest.data(), static_cast<ULONG>(digest.size()), 0));
    // The hash object is destroyed whether or not hashing succeeded, and before any throw.
    if (hash) BCryptDestroyHash(hash);
    if (!ok) throw std::runtime_error("SHA-256 hashing failed in bcrypt.dll");
    return digest;
}

}  // namespace pemiko
