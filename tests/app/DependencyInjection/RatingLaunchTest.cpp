// The app-rating proposal in the launched app against quorva-backend, whose remote values ask
// for no delay and no session: from an empty data folder the player reaches home (no proposal:
// no bet won yet), bets on both sides of a market, sees the won slip in my bets once the results
// are out and closes the bet-slip area, and the question shows. Each answer by real clicks: yes
// (the review request's dialog), no with a sent and a cancelled feedback, later; each proposal
// needs the won slip seen again.
#include "tests/app/DependencyInjection/SettledBetsWalk.h"

#include "app/Utils/Resources/R.h"
#include "platform/ui/StoreReview.h"
#include "tests/app/DependencyInjection/ClientCertificate.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/TemporaryDirectory.h"

#include <QtCore/QUrlQuery>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace quorva::test {
namespace {

// Takes the mail links the app hands to the desktop instead of a mail program.
class MailCatcher : public QObject {
    Q_OBJECT
public:
    MailCatcher() { QDesktopServices::setUrlHandler("mailto", this, "catchMail"); }
    ~MailCatcher() override { QDesktopServices::unsetUrlHandler("mailto"); }
    std::vector<QUrl> mails;

public slots:
    void catchMail(const QUrl& url) { mails.push_back(url); }
};

// The question's answer button of that title, while the question shows.
QAbstractButton* answer(AppRun& app, const std::string& title) {
    for (const char* identifier : {"alert.action.0", "alert.action.1", "alert.action.2"}) {
        auto* button = qobject_cast<QAbstractButton*>(app.shown(identifier));
        if (button && button->text().toStdString() == title) return button;
    }
    return nullptr;
}

bool questionShown(AppRun& app) { return answer(app, R::string::appRating::firstPopupButtonsLater()) != nullptr; }

TEST(RatingLaunch, AWonBetSeenThenTheBetSlipAreaClosed_AsksForARating_AndEachAnswerLeadsOn) {
    TemporaryDirectory data;
    testsupport::TestCertificates certificates;
    installClientCertificate(data.path(), certificates);
    testsupport::BackendProcess backend({"--db-profile", "small", "--remote-config-entry", "splash_refreshSessionMinutes=0",
                                         "--remote-config-entry", "rating_minutesAfterFirstUse=0", "--remote-config-entry",
                                         "rating_sessionsMinOnVersion=0", "--remote-config-entry",
                                         "rating_minutesBeforeNewProposal=0"});
    AppRun app(data.path(), backend.url(), [](auto& sources) { sources.readSystemVersion = [] { return std::string("17.1"); }; });
    MailCatcher mailCatcher;
    SportsTabWalk sports{app};
    ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs());
    EXPECT_FALSE(questionShown(app)) << "no bet won yet";

    SettledBetsWalk bets{app};
    ASSERT_NO_FATAL_FAILURE(bets.betOnBothSidesOfTheSoonestMarket());
    EXPECT_FALSE(questionShown(app)) << "nothing settled yet";
    ASSERT_NO_FATAL_FAILURE(bets.settleAndComeBack(backend.url()));

    const auto askAgain = [&] {
        ASSERT_NO_FATAL_FAILURE(bets.openMyBets());
        ASSERT_TRUE(app.runUntil([&] { return bets.shownResults().count("won") == 1; })) << "the won slip on my bets";
        ASSERT_NO_FATAL_FAILURE(bets.closeTheBetSlipArea());
        ASSERT_TRUE(app.runUntil([&] { return questionShown(app); })) << "the rating question";
    };
    const auto choose = [&](const std::string& title) {
        auto* button = answer(app, title);
        ASSERT_NE(button, nullptr) << title;
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        ASSERT_TRUE(app.runUntil([&] { return !questionShown(app); }));
    };

    // Yes: the review request, whose dialog closes by its button.
    ASSERT_NO_FATAL_FAILURE(askAgain());
    const auto reviewsBefore = platform::ui::StoreReview::requestCount();
    ASSERT_NO_FATAL_FAILURE(choose(R::string::appRating::firstPopupButtonsYes()));
    EXPECT_EQ(platform::ui::StoreReview::requestCount(), reviewsBefore + 1);
    ASSERT_TRUE(app.click(platform::ui::StoreReview::kCloseIdentifier));
    EXPECT_TRUE(app.runUntil([&] { return !app.shown(platform::ui::StoreReview::kCloseIdentifier); }));
    // Closing the area once more without a won bet seen asks nothing.
    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.fabbutton"));
    ASSERT_TRUE(app.runUntil([&] { return app.shown("ror.ozerezuzora.ravaz.demat") != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(bets.closeTheBetSlipArea());
    EXPECT_FALSE(questionShown(app));

    // No: the feedback pop-in, sent as typed to the support address by the desktop's mail link.
    ASSERT_NO_FATAL_FAILURE(askAgain());
    ASSERT_NO_FATAL_FAILURE(choose(R::string::appRating::firstPopupButtonsNo()));
    QWidget* text = nullptr;
    ASSERT_TRUE(app.runUntil([&] { return (text = app.shown("vod.evidavozide.apprating.feedback.text")) != nullptr; }));
    auto* input = qobject_cast<QTextEdit*>(text);
    ASSERT_NE(input, nullptr);
    QTest::mouseClick(input->viewport(), Qt::LeftButton);
    QTest::keyClicks(input, "Trop de pubs & de relances");
    ASSERT_TRUE(app.click("vod.evidavozide.apprating.feedback.send"));
    ASSERT_TRUE(app.runUntil([&] { return !mailCatcher.mails.empty(); })) << "the support e-mail";
    EXPECT_TRUE(app.runUntil([&] { return !app.shown("vod.evidavozide.apprating.feedback.text"); }));
    const QUrlQuery mail(mailCatcher.mails.front());
    EXPECT_EQ(mail.queryItemValue("subject", QUrl::FullyDecoded).toStdString(), R::string::appRating::emailSubject());
    EXPECT_TRUE(mail.queryItemValue("body", QUrl::FullyDecoded).startsWith("Trop de pubs & de relances"))
        << mail.queryItemValue("body", QUrl::FullyDecoded).toStdString();

    // No, then cancel: the pop-in closes and nothing is sent.
    ASSERT_NO_FATAL_FAILURE(askAgain());
    ASSERT_NO_FATAL_FAILURE(choose(R::string::appRating::firstPopupButtonsNo()));
    ASSERT_TRUE(app.click("vod.evidavozide.apprating.feedback.cancel"));
    EXPECT_TRUE(app.runUntil([&] { return !app.shown("vod.evidavozide.apprating.feedback.text"); }));
    EXPECT_EQ(mailCatcher.mails.size(), 1u);

    // Later: the question closes, nothing follows.
    ASSERT_NO_FATAL_FAILURE(askAgain());
    ASSERT_NO_FATAL_FAILURE(choose(R::string::appRating::firstPopupButtonsLater()));
    EXPECT_FALSE(app.shown("vod.evidavozide.apprating.feedback.text"));
    EXPECT_FALSE(app.shown(platform::ui::StoreReview::kCloseIdentifier));
    EXPECT_TRUE(app.showsTabBar());
}

}  // namespace
}  // namespace quorva::test

#include "RatingLaunchTest.moc"
