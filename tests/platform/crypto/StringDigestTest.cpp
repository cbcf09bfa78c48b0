/*
 * Checks md5 and hmac against known results and against inputs that simple string handling gets
 * wrong. Both return lowercase hexadecimal text, and hmac wraps it in an optional. The vector
 * tests fix the exact values, and the others cover output length, empty keys and zero bytes inside
 * the text.
 */
#include "platform/crypto/StringDigest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

using namespace std::string_literals;

TEST(StringDigest, Md5_MatchesRfc1321Vectors) {
    struct Case {
        std::string text;
        const char* digest;
    };
    // The lengths matter as well as the contents. MD5 works on 64-byte blocks and needs at least 9
    // bytes for padding, so the 62-character text already spills into a second block (62 + 9 =
    // 71), and the 80-digit text fills more than one block by itself.
    const std::vector<Case> cases{
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        // Characters beyond ASCII count with all their UTF-8 bytes.
        {"é", "66ddcd97cfdeabb2f6fb8a999b4bc76f"},
        {"Paris €", "0c9f699cf2d7b14bf21eb7967a48ea6c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(md5(c.text), c.digest);
    }
}

TEST(StringDigest, Md5_CountsBytesAfterAnEmbeddedZero) {
    // The s suffix builds a std::string with its full length of three bytes. A plain literal
    // converted to a string would stop at the zero and turn this into a comparison of "a" with
    // itself.
    EXPECT_NE(md5("a\0b"s), md5("a"));
    // One zero byte is still a message of length one and must not hash like the empty text.
    EXPECT_NE(md5("\0"s), md5(""));
}

TEST(StringDigest, Hmac_MatchesPublishedVectors) {
    // RFC 2104 (MD5), RFC 2202 (SHA-1) and RFC 4231 (SHA-2) test cases 1, 2 and 3 or 6.
    struct Case {
        DigestAlgorithm algorithm;
        std::string key;
        std::string message;
        const char* mac;
    };
    // This short key and the question below serve as the second case of each algorithm.
    const std::string jefe = "Jefe";
    const std::string question = "what do ya want for nothing?";
    // Used with a key of 131 bytes, which is longer than the 64-byte block of SHA-224 and SHA-256
    // and the 128-byte block of SHA-384 and SHA-512. HMAC must then hash the key first, a path the
    // short keys do not reach.
    const std::string bigKeyText = "Test Using Larger Than Block-Size Key - Hash Key First";
    const std::vector<Case> cases{
        {DigestAlgorithm::md5, std::string(16, '\x0b'), "Hi There", "9294727a3638bb1c13f48ef8158bfc9d"},
        {DigestAlgorithm::md5, jefe, question, "750c783e6ab0b503eaa86e310a5db738"},
        {DigestAlgorithm::md5, std::string(16, '\xaa'), std::string(50, '\xdd'), "56be34521d144c88dbb8c733f0e8b3f6"},
        {DigestAlgorithm::sha1, std::string(20, '\x0b'), "Hi There", "b617318655057264e28bc0b6fb378c8ef146be00"},
        {DigestAlgorithm::sha1, jefe, question, "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
        {DigestAlgorithm::sha1, std::string(20, '\xaa'), std::string(50, '\xdd'),
         "125d7342b9ac11cd91a39af48aa17b4f63f175d3"},
        {DigestAlgorithm::sha224, std::string(20, '\x0b'), "Hi There",
         "896fb1128abbdf196832107cd49df33f47b4b1169912ba4f53684b22"},
        {DigestAlgorithm::sha224, jefe, question, "a30e01098bc6dbbf45690f3a7e9e6d0f8bbea2a39e6148008fd05e44"},
        {DigestAlgorithm::sha224, std::string(131, '\xaa'), bigKeyText,
         "95e9a0db962095adaebe9b2d6f0dbce2d499f112f2d2b7273fa6870e"},
        {DigestAlgorithm::sha256, std::string(20, '\x0b'), "Hi There",
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {DigestAlgorithm::sha256, jefe, question, "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {DigestAlgorithm::sha256, std::string(131, '\xaa'), bigKeyText,
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {DigestAlgorithm::sha384, std::string(20, '\x0b'), "Hi There",
         "afd03944d84895626b0825f4ab46907f15f9dadbe4101ec682aa034c7cebc59cfaea9ea9076ede7f4af152e8b2fa9cb6"},
        {DigestAlgorithm::sha384, jefe, question,
         "af45d2e376484031617f78d2b58a6b1b9c7ef464f5a01b47e42ec3736322445e8e2240ca5e69e2c78b3239ecfab21649"},
        {DigestAlgorithm::sha384, std::string(131, '\xaa'), bigKeyText,
         "4ece084485813e9088d2c63a041bc5b44f9ef1012a2b588f3cd11f05033ac4c60c2ef6ab4030fe8296248df163f44952"},
        {DigestAlgorithm::sha512, std::string(20, '\x0b'), "Hi There",
         "87aa7cdea5ef619d4ff0b4241a1d6cb02379f4e2ce4ec2787ad0b30545e17cde"
         "daa833b7d6b8a702038b274eaea3f4e4be9d914eeb61f1702e696c203a126854"},
        {DigestAlgorithm::sha512, jefe, question,
         "164b7a7bfcf819e2e395fbe73b56e0a387bd64222e831fd610270cd7ea250554"
         "9758bf75c05a994a6d034f65f8f0e6fdcaeab1a34d4a6b4b636e070a38bce737"},
        {DigestAlgorithm::sha512, std::string(131, '\xaa'), bigKeyText,
         "80b24263c7c1a3ebb71493c1dd7be8b49b46d1f41b4aeec1121b013783f8f352"
         "6b56d037e05f2598bd0fd2215d6a1e5295e64f73f63f0aec8b915a985d786598"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Rows have no names, so the index identifies them. There are three per algorithm in the
        // order of the table: index 7 is 7 / 3 = 2, the third algorithm (SHA-224), with remainder
        // 1, its second case.
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        // hmac returns an optional, so a missing result also fails this comparison.
        EXPECT_EQ(hmac(c.message, c.algorithm, c.key), c.mac);
    }
}

TEST(StringDigest, Hmac_GivesTwoDigitsPerDigestByte) {
    // Lengths count hexadecimal digits: SHA-256 gives 32 bytes and therefore 64 digits. As they
    // all differ, the traced length is enough to tell which algorithm failed.
    const std::vector<std::pair<DigestAlgorithm, std::size_t>> lengths{
        {DigestAlgorithm::md5, 32},    {DigestAlgorithm::sha1, 40},   {DigestAlgorithm::sha224, 56},
        {DigestAlgorithm::sha256, 64}, {DigestAlgorithm::sha384, 96}, {DigestAlgorithm::sha512, 128},
    };
    for (const auto& [algorithm, length] : lengths) {
        SCOPED_TRACE(length);
        const auto mac = hmac("Mon, 13 Nov 2023 10:00:00 +0000", algorithm, "");
        // The optional must hold a value before the lines below dereference it.
        ASSERT_TRUE(mac.has_value());
        EXPECT_EQ(mac->size(), length);
        // Ties digestLength to the real output, so the two cannot drift apart unnoticed.
        EXPECT_EQ(mac->size(), 2 * digestLength(algorithm));
        // Rejects uppercase digits as well as separators, which matters to callers that compare
        // the text directly.
        EXPECT_EQ(mac->find_first_not_of("0123456789abcdef"), std::string::npos);
    }
}

TEST(StringDigest, Hmac_UsesEmptyKeyAndEveryByteOfMessageAndKey) {
    // An empty key is valid input and gives a real code, not an absent result.
    EXPECT_EQ(hmac("", DigestAlgorithm::sha256, ""),
              "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
    // Message and key both hold a zero byte. If both were cut there, this would become the code of
    // "a" with key "k", which is checked next and has a different value.
    EXPECT_EQ(hmac("a\0b"s, DigestAlgorithm::sha256, "k\0ey"s),
              "473c3caca4dd4266f1a76d83b29f4664b69877a6ef098fa765f0103a1e2f69ae");
    EXPECT_EQ(hmac("a", DigestAlgorithm::sha256, "k"),
              "78da91511e675587f5b9df78bedebaf5560da2abb88162ee875dcdf744951d9e");
}

}  // namespace
}  // namespace platform
