#include "platform/net/DesktopHandOffRule.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(DesktopHandOffRule, Admits_HttpsPages_AndMailOrPhoneOnlyWhereExpected) {
    using Accepts = DesktopHandOffRule::Accepts;
    const Accepts pages{};
    const Accepts mail{true, false, false};
    const Accepts phone{false, true, false};
    const Accepts local{false, false, true};
    const Accepts own{false, false, false, "quorvasport"};
    const struct {
        const char* url;
        Accepts accepts;
        bool admitted;
    } cases[] = {
        {"https://www.quorva-sport.fr/jeu-responsable", pages, true},
        {"HTTPS://Www.Quorva-Sport.FR/", pages, true},
        {"https://[::1]:8443/page", pages, true},
        {"https://www.joueurs-info-service.fr/?utm=app#haut", pages, true},
        // What an advert, a menu entry or the configuration must not reach the desktop with.
        {"file:///etc/hostname", pages, false},
        {"file://localhost/etc/hostname", pages, false},
        {"smb://partage.example/public", pages, false},
        {"quorva-inconnu://ouvrir", pages, false},
        {"javascript:alert(1)", pages, false},
        {"data:text/html,<b>x</b>", pages, false},
        {"ftp://quorva.example/", pages, false},
        {"http://www.quorva-sport.fr/", pages, false},
        {"https:///sans-hote", pages, false},
        {"https:sans-barres.example/", pages, false},
        {"https://www.quorva-sport.fr@evil.example/", pages, false},
        {"https://user:pass@evil.example/", pages, false},
        {"https://quorva.example%00.evil.example/", pages, false},
        {"https://quorva example/", pages, false},
        {"", pages, false},
        // Plain http only to this machine, and only against the local stand-in.
        {"http://127.0.0.1:8080/jeu-responsable", pages, false},
        {"http://127.0.0.1:8080/jeu-responsable", local, true},
        {"http://localhost:8080/", local, true},
        {"http://quorva.example/", local, false},
        {"file:///etc/hostname", local, false},
        // Mail, where the caller writes mail.
        {"mailto:contact@quorva-sport.fr?subject=Avis&body=Bonjour%0A", mail, true},
        {"mailto:contact@quorva-sport.fr", pages, false},
        {"mailto:contact@quorva-sport.fr", phone, false},
        {"mailto://evil.example/x", mail, false},
        {"mailto:a@b.fr%0ABcc:autre@evil.example", mail, false},
        {"mailto:?subject=rien", mail, false},
        // Phone, where the caller dials: the configuration writes "tel://NUMBER".
        {"tel://0969321010", phone, true},
        {"tel:+33969321010", phone, true},
        {"tel:09-69-32-10-10", phone, true},
        {"tel://0969321010", pages, false},
        {"tel://0969321010", mail, false},
        {"tel://0969321010/x", phone, false},
        {"tel:0969321010?call=now", phone, false},
        {"tel:*31%23", phone, false},
        {"tel:", phone, false},
        {"tel://evil.example", phone, false},
        // The app's own links go back to the app, where it has said which scheme is its own.
        {"quorvasport://openbets", own, true},
        {"QuorvaSport://openbets", own, true},
        {"quorvasport://openbets", pages, false},
        {"quorva-inconnu://ouvrir", own, false},
        {"file:///etc/hostname", own, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.url) + (c.accepts.mail ? " (mail)" : "") + (c.accepts.phone ? " (phone)" : "") +
                     (c.accepts.plainLoopback ? " (local)" : "") + (c.accepts.ownScheme.empty() ? "" : " (own)"));
        EXPECT_EQ(DesktopHandOffRule::admits(Url(c.url), c.accepts), c.admitted);
        EXPECT_EQ(DesktopHandOffRule::admittedScheme(Url(c.url), c.accepts).empty(), !c.admitted);
    }
}

}  // namespace
}  // namespace platform
