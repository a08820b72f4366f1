/*
 * Checks sha256 against fixed expected digests by comparing lowercase hex text, and pins the
 * leading bytes of one further digest. The inputs cover the empty string, a million repeated bytes
 * and a string with an embedded NUL byte.
 */
#include "core/sha256.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace pemiko {

namespace {

// Writes each byte as two lowercase hex digits. buf has room for two digits plus the terminator
// that snprintf writes, so the result has twice as many characters as the digest has bytes.
std::string hex(const Sha256Digest& d) {
    std::string out;
    char buf[3];
    for (auto b : d) {
        std::snprintf(buf, sizeof buf, "%02x", b);
        out += buf;
    }
    return out;
}

}  // namespace

TEST(Sha256, MatchesPublishedDigests) {
    const struct {
        std::string input;
        const char* digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        {std::string("a\0b", 3), "59b271ae1bbcb1d31d41929817f4b16fb439eb4f31520b5ad1d5ce98920a7138"},
    };
    // On failure the input size is printed, not the input itself, because one input is a million
    // bytes long and another holds a NUL.
    for (const auto& c : cases) EXPECT_EQ(hex(sha256(c.input)), c.digest) << c.input.size() << " bytes";
}

TEST(Sha256, IdentityTextOfOneFullHdDisplay) {
    // Only the first four bytes of this digest are checked.
    const auto d = sha256("001920108011111822610015");
    EXPECT_EQ(d[0], 0x78);
    EXPECT_EQ(d[1], 0x7e);
    EXPECT_EQ(d[2], 0x3e);
    EXPECT_EQ(d[3], 0x06);
}

}  // namespace pemiko
