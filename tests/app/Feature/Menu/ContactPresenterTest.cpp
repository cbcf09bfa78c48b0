// The contact screen's entries from the remote values, and the links it opens only while shown.
#include "app/Feature/Menu/Domain/ContactUseCase.h"
#include "app/Feature/Menu/Domain/LegalAndRulesUseCase.h"
#include "app/Feature/Menu/Presentation/ContactPresenter.h"
#include "app/Feature/Menu/Presentation/LegalAndRulesPresenter.h"
#include "app/Utils/Resources/R.h"

#include "tests/Support/InMemoryConfiguration.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

// Keeps every model it is given, so a test can count the displays and compare one with the next.
class RecordingContactView final : public ContactViewProtocol {
public:
    void display(const ContactUIModel& model) override { shown.push_back(model); }
    std::vector<ContactUIModel> shown;
};

class RecordingEmail final : public EmailServiceProtocol {
public:
    void sendEmail(const std::string& body, const std::string& subject) override { sent.emplace_back(body, subject); }
    std::vector<std::pair<std::string, std::string>> sent;
};

// Wires a presenter to recorders for the view, the emails and the opened links. The link callback
// captures this fixture and writes to its list, so the fixture has to stay where it was built. The
// view is declared last but is ready for setView, since the constructor body runs after all
// members are initialised.
struct Contact {
    Contact() { presenter.setView(view); }
    test::InMemoryConfiguration configuration;
    std::shared_ptr<RecordingEmail> email = std::make_shared<RecordingEmail>();
    std::vector<std::string> opened;
    ContactPresenter presenter{std::make_shared<ContactUseCase>(configuration.configuration), email,
                               [this](const platform::Url& url) { opened.push_back(url.absoluteString()); }};
    std::shared_ptr<RecordingContactView> view = std::make_shared<RecordingContactView>();
};

// Two loads must give two equal models: a second appearance displays again instead of being
// skipped, and adds nothing to the first result.
TEST(ContactPresenterTest, TheRemotePhoneLabelFillsTheTextAndIsItsBoldPart_EachAppearanceRebuilds) {
    Contact contact;
    contact.configuration.setValue("contact_phoneLabel", "09 69 00 00 00");
    contact.presenter.load();
    contact.presenter.load();
    ASSERT_EQ(contact.view->shown.size(), 2u);
    EXPECT_EQ(contact.view->shown[0], contact.view->shown[1]);
    const ContactUIModel& model = contact.view->shown[0];
    EXPECT_EQ(model.phoneEntry.body, R::string::menuView::contactPhoneBody("09 69 00 00 00"));
    // Looks for the number itself in the body. The comparison above would still pass if the
    // resource function dropped its argument.
    EXPECT_NE(model.phoneEntry.body.find("09 69 00 00 00"), std::string::npos);
    EXPECT_EQ(model.phoneEntry.boldSecondaryBody, "09 69 00 00 00");
    EXPECT_EQ(model.phoneEntry.picto, &R::image::navigationContactPhone());
    // The FAQ entry is underlined over its whole text, while the mail entry has neither an
    // underlined nor a bold part.
    EXPECT_EQ(model.faqEntry.underlinedBody, model.faqEntry.body);
    EXPECT_FALSE(model.mailEntry.underlinedBody || model.mailEntry.boldSecondaryBody);
}

TEST(ContactPresenterTest, LinksOpenOnlyWhileShown_AnInvalidRemoteFaqFallsBackOnTheDefault) {
    Contact contact;
    contact.configuration.setValue("contact_phoneUrl", "tel://0969000000");
    // A value that is not a URL is set on purpose: openFaq still has to open something, namely the
    // address the configuration falls back to.
    contact.configuration.setValue("contact_faqUrl", "not a url");
    contact.presenter.call();
    contact.presenter.openFaq();
    contact.presenter.writeEmail();
    ASSERT_EQ(contact.opened.size(), 2u);
    EXPECT_EQ(contact.opened[0], "tel://0969000000");
    // The expected address is asked of the configuration, so the test holds if the default
    // changes. The next check makes sure that the answer is not just the raw remote text.
    EXPECT_EQ(contact.opened[1], contact.configuration.configuration->contactFaqUrl().absoluteString());
    EXPECT_NE(contact.opened[1], "not a url");
    ASSERT_EQ(contact.email->sent.size(), 1u);
    EXPECT_EQ(contact.email->sent[0].second, R::string::menuView::contactMailTitle());

    // Clearing the view stands for the screen going away. The same three actions are then
    // repeated, and the counts must stay at two links and one email.
    contact.presenter.setView({});
    contact.presenter.call();
    contact.presenter.openFaq();
    contact.presenter.writeEmail();
    EXPECT_EQ(contact.opened.size(), 2u);
    EXPECT_EQ(contact.email->sent.size(), 1u);
}

// The director can be read before any page is attached, whereas the rules links open nothing until
// attach and stop again after detach.
TEST(LegalAndRulesPresenterTest, TheDirectorComesFromTheConfiguration_RulesOpenOnlyWhileShown) {
    test::InMemoryConfiguration configuration;
    configuration.setValue("legal_director", "Jeanne Martin");
    configuration.setValue("legal_oddsBettingRules", "https://rules.example/paris.pdf");
    std::vector<std::string> opened;
    LegalAndRulesPresenter presenter(std::make_shared<LegalAndRulesUseCase>(configuration.configuration),
                                     [&](const platform::Url& url) { opened.push_back(url.absoluteString()); });
    EXPECT_EQ(presenter.legalDirector(), "Jeanne Martin");
    presenter.didTouchRulesBetting();
    EXPECT_TRUE(opened.empty());
    // A shared int is enough to play the page here. It is held in a local so that it stays alive
    // during the taps that follow.
    const auto page = std::make_shared<int>(0);
    presenter.attach(page);
    presenter.didTouchRulesBetting();
    presenter.didTouchRulesTombraFoot();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], "https://rules.example/paris.pdf");
    // No value was set for this second link, so the expected address is the configuration's own.
    EXPECT_EQ(opened[1], configuration.configuration->legalTombraSportsRulesUrl().absoluteString());
    presenter.detach();
    presenter.didTouchRulesBetting();
    EXPECT_EQ(opened.size(), 2u);
}

}  // namespace
}  // namespace quorva
