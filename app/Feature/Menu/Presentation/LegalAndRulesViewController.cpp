/*
 * Fills the legal page from the string resources in one fixed order and forwards its two link taps
 * to the presenter. setupContent adds subtitles, paragraphs and bullets one after another, so the
 * order of the calls is the order on the page. The appearance hooks attach and detach the page,
 * and that decides whether a tap goes on to open a document.
 */
#include "app/Feature/Menu/Presentation/LegalAndRulesViewController.h"

#include "app/Utils/Resources/R.h"

#include "platform/ui/AccessibilityIdentifier.h"

namespace quorva {

LegalAndRulesViewController::LegalAndRulesViewController(std::shared_ptr<LegalAndRulesPresenterProtocol> presenter)
    : m_presenter(std::move(presenter)) {
    setTitle(R::string::legalAndRules::title());
}

void LegalAndRulesViewController::setupContent() {
    if (!m_presenter) return;
    namespace texts = R::string::legalAndRules;
    // Adds a heading and then its paragraphs in list order. The strings are temporaries that live
    // until the call ends, which is enough because the lambda runs at once and keeps none of them.
    const auto section = [this](const std::string& heading, std::initializer_list<std::string> paragraphs) {
        addSubtitle(heading);
        for (const auto& paragraph : paragraphs) addParagraph(paragraph);
    };
    // The name is read while the page is being built, so a later change would not reach paragraphs
    // already added. LegalAndRulesPresenter answers it without an attached view.
    section(texts::editorTitle(), {texts::editorBody(m_presenter->legalDirector())});
    section(texts::hostTitle(), {texts::hostInfos(m_presenter->legalDirector()), texts::hostText1(), texts::hostText2(),
                                 texts::hostText3(), texts::hostText4(), texts::hostText5(), texts::hostText6(),
                                 texts::hostText7(), texts::hostText8(), texts::hostText9()});
    section(texts::personalDatasTitle(), {texts::personalDatasBody()});
    section(texts::intellectualPropertyTitle(), {texts::intellectualPropertyText1(), texts::intellectualPropertyText2(),
                                                 texts::intellectualPropertyText3(), texts::intellectualPropertyText4()});
    section(texts::siteAccessTitle(), {texts::siteAccessText1(), texts::siteAccessText2(), texts::siteAccessText3(),
                                       texts::siteAccessText4()});
    section(texts::internetTitle(), {texts::internetText1(), texts::internetText2(), texts::internetText3(),
                                     texts::internetText4(), texts::internetText5(), texts::internetText6()});
    section(texts::responsabilityTitle(), {texts::responsabilityText1(), texts::responsabilityText2(),
                                           texts::responsabilityText3(), texts::responsabilityText4(),
                                           texts::responsabilityText5()});
    section(texts::lawTitle(), {texts::lawBody()});
    // Mediation mixes paragraphs and bullets, which the helper cannot express, so it adds the
    // heading and text 1 and the rest follows by hand: bullets 2 and 3, paragraphs 4 to 6, bullets
    // 7 to 11, paragraph 12, bullets 13 and 14.
    section(texts::mediationTitle(), {texts::mediationText1()});
    addBulletPoint(texts::mediationText2());
    addBulletPoint(texts::mediationText3());
    for (const auto& paragraph : {texts::mediationText4(), texts::mediationText5(), texts::mediationText6()}) {
        addParagraph(paragraph);
    }
    for (const auto& bullet : {texts::mediationText7(), texts::mediationText8(), texts::mediationText9(),
                               texts::mediationText10(), texts::mediationText11()}) {
        addBulletPoint(bullet);
    }
    addParagraph(texts::mediationText12());
    addBulletPoint(texts::mediationText13());
    addBulletPoint(texts::mediationText14());
    addSubtitle(texts::rulesTitle());
    m_buttonRulesBetting = addLinkButton(texts::rulesText1());
    platform::ui::setAccessibilityIdentifier(m_buttonRulesBetting, "vod.evidavozide.legal.rulesbetting");
    m_buttonRulesTombraFoot = addLinkButton(texts::rulesText2());
    platform::ui::setAccessibilityIdentifier(m_buttonRulesTombraFoot, "vod.evidavozide.legal.rulestombrafoot");
    // Passing this as the context object makes Qt drop the connection when the page is destroyed,
    // so the captured pointer is not used after that.
    connect(m_buttonRulesBetting, &QPushButton::clicked, this, [this] {
        if (m_presenter) m_presenter->didTouchRulesBetting();
    });
    connect(m_buttonRulesTombraFoot, &QPushButton::clicked, this, [this] {
        if (m_presenter) m_presenter->didTouchRulesTombraFoot();
    });
}

void LegalAndRulesViewController::viewWillAppear(bool animated) {
    BaseHelpViewController::viewWillAppear(animated);
    // weak_from_this gives an empty pointer unless a shared_ptr owns the page, and
    // LegalAndRulesPresenter takes an empty pointer for no page, which leaves both links without
    // effect.
    if (m_presenter) m_presenter->attach(weak_from_this());
}

void LegalAndRulesViewController::viewWillDisappear(bool animated) {
    BaseHelpViewController::viewWillDisappear(animated);
    if (m_presenter) m_presenter->detach();
}

}  // namespace quorva
