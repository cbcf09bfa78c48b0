// The support mail: what reaches the system's mail handler.
#include "app/Utils/Email/EmailService.h"

#include "tests/Support/InMemoryConfiguration.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quorva {
namespace {

// A service wired to a recording opener: each address it hands over is kept in `opened` instead of
// starting a mail program.
struct Mail {
    Mail() {
        configuration.setValue("menu_email", "aide@quorva.test");
    }
    // The opener captures `this`, so the Mail must outlive the service it returns and stay where
    // it is.
    EmailService service() {
        return EmailService({configuration.configuration, [] { return std::string("5.3.1-7+1204"); }, "12", "x86_64",
                             [this](const platform::Url& url) {
                                 opened.push_back(url.absoluteString());
                                 // Tells the service that the address was opened.
                                 return true;
                             }});
    }

    test::InMemoryConfiguration configuration;
    std::vector<std::string> opened;
};

// The parts of a mailto address, decoded.
struct Parts {
    std::string address;
    std::string subject;
    std::string body;
    bool operator==(const Parts&) const = default;
};

// Splits the address back into its parts, or gives nullopt when it lacks the expected shape. The
// searches run on the encoded text, before any decoding, so a typed "&" or "#" passes only if it
// was percent-encoded.
std::optional<Parts> decoded(const std::string& mailto) {
    const auto query = mailto.find('?');
    const auto amp = mailto.find("&body=");
    if (mailto.rfind("mailto:", 0) != 0 || query == std::string::npos || amp == std::string::npos) return std::nullopt;
    // Exactly one subject and one body: nothing the player typed splits them further.
    if (mailto.find('&', amp + 1) != std::string::npos || mailto.find('#') != std::string::npos) return std::nullopt;
    const auto address = platform::Url::percentDecode(mailto.substr(7, query - 7));
    // The offsets skip the literals: 7 for "mailto:", 9 for "?subject=" and 6 for "&body=". In
    // "mailto:a?subject=b&body=c" the "?" is at 8 and the "&" at 18, so the subject starts at 17
    // and is 18 - 8 - 9 = 1 character long.
    const auto subject = platform::Url::percentDecode(mailto.substr(query + 9, amp - query - 9));
    const auto body = platform::Url::percentDecode(mailto.substr(amp + 6));
    if (!address || !subject || !body || mailto.substr(query, 9) != "?subject=") return std::nullopt;
    return Parts{*address, *subject, *body};
}

TEST(EmailServiceTest, TheMailCarriesWhatThePlayerTypedUnchangedAndTheDeviceLines) {
    // Built from the values given in Mail::service(), so the two must change together. The leading
    // space sets the lines apart from the typed text, and with an empty text the body starts with
    // it.
    const std::string lines = " Modèle : x86_64 / OS Version : 12 / App Version: 5.3.1-7+1204";
    struct Case {
        const char* name;
        std::string body;
        std::string subject;
    };
    for (const Case& c : {Case{"plain", "Bonjour", "Votre avis"},
                          Case{"empty text", "", "Votre avis"},
                          Case{"plus signs", "2+2 = 4", "Note +1"},
                          Case{"query characters", "a&body=b#c?d", "x&y=z"},
                          Case{"accents and lines", "Très bien\nmerci", "Évaluation"}}) {
        SCOPED_TRACE(c.name);
        Mail mail;
        auto service = mail.service();
        service.sendEmail(c.body, c.subject);
        // Stops the test here when nothing was opened, since front() needs an element.
        ASSERT_EQ(mail.opened.size(), 1u);
        const std::string& sent = mail.opened.front();
        // Nothing a mail client reads as a separator or a space is left unencoded.
        EXPECT_EQ(sent.find(' '), std::string::npos) << sent;
        EXPECT_EQ(sent.find('+'), std::string::npos) << sent;
        EXPECT_EQ(decoded(sent), (Parts{"aide@quorva.test", c.subject, c.body + lines})) << sent;
    }
}

}  // namespace
}  // namespace quorva
