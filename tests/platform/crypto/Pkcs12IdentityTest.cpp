/*
 * Imports PKCS #12 archives made by a test helper and checks what a good one yields and which
 * typed error a bad one gives. The certificates are created once for the suite and shared by both
 * tests, which only read them.
 */
#include "platform/crypto/Pkcs12Identity.h"

#include "tests/Support/TestCertificates.h"

#include <gtest/gtest.h>

#include <memory>

namespace platform {
namespace {

using testsupport::TestCertificates;

class Pkcs12IdentityTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the certificates are not generated again
    // for each test. The pointer is null outside the span between this call and TearDownTestSuite.
    static void SetUpTestSuite() { s_certificates = std::make_unique<TestCertificates>(); }
    static void TearDownTestSuite() { s_certificates.reset(); }

    static inline std::unique_ptr<TestCertificates> s_certificates;
};

TEST_F(Pkcs12IdentityTest, Import_OpensArchiveWithItsPassphrase) {
    const auto result = Pkcs12Identity::import(s_certificates->clientPkcs12, TestCertificates::kPassphrase);
    ASSERT_TRUE(result.isSuccess());
    const Pkcs12Identity& identity = result.value();
    EXPECT_EQ(identity.commonName(), TestCertificates::kClientCommonName);
    EXPECT_EQ(identity.subject(), std::string("CN=") + TestCertificates::kClientCommonName + ",O=Quorva Tests");
    EXPECT_EQ(identity.notBefore(), std::chrono::system_clock::from_time_t(s_certificates->clientNotBefore));
    EXPECT_EQ(identity.notAfter(), std::chrono::system_clock::from_time_t(s_certificates->clientNotAfter));
    // The identity keeps the archive bytes and pass phrase exactly as they were passed in.
    EXPECT_EQ(identity.pkcs12(), s_certificates->clientPkcs12);
    EXPECT_EQ(identity.passphrase(), TestCertificates::kPassphrase);
}

TEST_F(Pkcs12IdentityTest, Import_FailsWithTypedError) {
    const std::string& archive = s_certificates->clientPkcs12;
    struct Case {
        const char* name;
        std::string bytes;
        std::string passphrase;
        Pkcs12Error error;
    };
    // The wrong pass phrase has a valid archive behind it, so its error must differ from that of
    // damaged bytes. An empty pass phrase counts as wrong, not as malformed input. The last
    // archive opens with its pass phrase but holds no private key, which gives noIdentity.
    const std::vector<Case> cases{
        {"wrong pass phrase", archive, "correct horse battery stapler", Pkcs12Error::wrongPassphrase},
        {"empty pass phrase", archive, "", Pkcs12Error::wrongPassphrase},
        {"no bytes", "", TestCertificates::kPassphrase, Pkcs12Error::malformed},
        {"not an archive", "-----BEGIN CERTIFICATE-----", TestCertificates::kPassphrase, Pkcs12Error::malformed},
        {"truncated archive", archive.substr(0, archive.size() / 2), TestCertificates::kPassphrase,
         Pkcs12Error::malformed},
        {"certificate without its key", s_certificates->certificateOnlyPkcs12, TestCertificates::kPassphrase,
         Pkcs12Error::noIdentity},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = Pkcs12Identity::import(c.bytes, c.passphrase);
        // error() is read only after the import is known to have failed.
        ASSERT_TRUE(result.isFailure());
        EXPECT_EQ(result.error(), c.error);
    }
}

}  // namespace
}  // namespace platform
