// Odds, amounts and numbers read from the remote configuration are the same text in every
// process locale: the app's window sets the C library's locale from the environment, where a
// French one writes and reads decimals with a comma.
#include "app/Feature/Deruv/CartFeature/Presentation/CartFormatting.h"
#include "app/Feature/Deruv/DematFeature/Presentation/MyBetsPresenter.h"
#include "app/Feature/Deruv/FloatingButtonFeature/Presentation/FloatingButtonPresenter.h"
#include "app/Feature/OddsBettingOffer/Presentation/OutcomeUIModel.h"

#include "designsystem/core/CurrencyFormatter.h"
#include "designsystem/core/DecimalFormatter.h"
#include "platform/remoteconfig/RemoteConfigValue.h"

#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <string>

namespace quorva::test {
namespace {

// The process's C locale for the life of the object, the previous one back after.
class ProcessLocale {
public:
    explicit ProcessLocale(const char* name) : m_previous(std::setlocale(LC_ALL, nullptr)) {
        m_applied = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~ProcessLocale() { std::setlocale(LC_ALL, m_previous.c_str()); }
    bool applied() const { return m_applied; }

private:
    std::string m_previous;
    bool m_applied = false;
};

struct FigureCase {
    const char* name;
    std::function<std::optional<std::string>()> text;
    std::optional<std::string> expected;
};

std::optional<std::string> number(const char* text) {
    const double value = platform::RemoteConfigValue(std::string(text), platform::RemoteConfigSource::remote).numberValue();
    return OutcomeUIModel::formatOdds(value);
}

const std::vector<FigureCase>& cases() {
    static const std::vector<FigureCase> table{
        {"odds 1.85", [] { return OutcomeUIModel::formatOdds(1.85); }, "1,85"},
        {"odds 9.5", [] { return OutcomeUIModel::formatOdds(9.5); }, "9,50"},
        {"odds 12.5", [] { return OutcomeUIModel::formatOdds(12.5); }, "12,50"},
        {"whole odds 1500", [] { return OutcomeUIModel::formatOdds(1500); }, "1 500"},
        // Combined odds reach the thousands: one ordinary space between them, as money has.
        {"odds 1234.5", [] { return OutcomeUIModel::formatOdds(1234.5); }, "1 234,50"},
        {"cart odds 1234.5", [] { return CartFormatting::odds(1234.5); }, "1 234,50"},
        {"cart odds 25000.004", [] { return CartFormatting::odds(25000.004); }, "25 000,00"},
        {"my bets odds 1234.5", [] { return MyBetsPresenter::makeOddsText(false, 1234.5).plain(); }, "1 234,50"},
        {"outcome row", [] { return OutcomeUIModel::from({2.35, "Nul", 2, true, OutcomeWinner::draw, false, std::nullopt}).odds; },
         "2,35"},
        {"floating button odds", [] { return FloatingButtonPresenter::oddsText(3.456); }, "3,46"},
        {"floating button long odds", [] { return FloatingButtonPresenter::oddsText(12345.67); }, "12 346"},
        {"stake", [] { return ZNTDesignSystem::CurrencyFormatter::string(1234.5); }, "1 234,50\u00a0€"},
        {"decimal", [] { return ZNTDesignSystem::DecimalFormatter::string(0.125); }, "0,125"},
        {"remote number with a point", [] { return number("1.1"); }, "1,10"},
        {"remote number after blanks", [] { return number("  +2.5 days"); }, "2,50"},
    };
    return table;
}

TEST(FigureFormatting, SameTextsUnderTheCAndTheFrenchLocale) {
    // "" is the locale the process was started under, as the app's window applies it.
    for (const char* locale : {"C", "fr_FR.UTF-8", ""}) {
        SCOPED_TRACE(locale);
        const ProcessLocale applied(locale);
        ASSERT_TRUE(applied.applied()) << locale << " is not installed: run scripts/install-deps";
        for (const auto& figure : cases()) {
            SCOPED_TRACE(figure.name);
            EXPECT_EQ(figure.text(), figure.expected);
        }
    }
}

}  // namespace
}  // namespace quorva::test
