/*
 * Reads the grid once per load, works out the first boosted level and the boost to advertise, and
 * pushes rows, description, steps and footer to the attached view. The minimum odds and the
 * winnings cap come from the configuration at each call. The view is a raw pointer, so it has to
 * be attached before loadGrid and detached before it is destroyed.
 */
#include "app/Feature/CombiBoost/Presentation/CombiBoostGridPresenter.h"

#include "app/Feature/CombiBoost/Presentation/CombiBoostGridPresentationMapping.h"
#include "app/Utils/Resources/R.h"

#include "designsystem/core/CurrencyFormatter.h"
#include "designsystem/core/DecimalFormatter.h"
#include "designsystem/core/NumberFormatter.h"
#include "widgetshared/AppConstants.h"

namespace quorva {

CombiBoostGridPresenter::CombiBoostGridPresenter(std::shared_ptr<CombiBoostGridUseCaseProtocol> combiBoostUseCase,
                                                 std::shared_ptr<ConfigurationUseCaseProtocol> configurationUseCase)
    : m_combiBoostUseCase(std::move(combiBoostUseCase)), m_configurationUseCase(std::move(configurationUseCase)) {}

void CombiBoostGridPresenter::loadGrid() {
    const auto grid = m_combiBoostUseCase->getCombiBoostGrid();
    const std::vector<CombiBoostLevelDomainModel> levels = grid ? grid->levels : std::vector<CombiBoostLevelDomainModel>{};
    std::int64_t firstBoostedLevel = 0;
    double highestPercentage = 0;
    for (const auto& level : levels) {
        if (!level.percentage) continue;
        // Zero means none found yet; it is also what the view gets when no level has a boost.
        if (firstBoostedLevel == 0) firstBoostedLevel = level.level;
        // Overwritten at each boosted level, so the last one stays: boosts of 5, 10 and 15 give
        // 15. This is the highest as long as boosts grow with the level.
        highestPercentage = *level.percentage;
    }
    if (!m_view) return;
    m_view->setGrid(CombiBoostGridPresentationMapping::map(levels));
    if (const auto percentage = ZNTDesignSystem::DecimalFormatter::string(highestPercentage)) {
        m_view->setDescription(R::string::combiBoost::combiBoostGridDescription(firstBoostedLevel, *percentage));
    }
    m_view->displaySteps(firstBoostedLevel, minimumOddsText());
    m_view->setFooter(footerText());
}

std::string CombiBoostGridPresenter::minimumOddsText() const {
    return ZNTDesignSystem::NumberFormatter::decimalTwoDigitsGrouped().string(m_configurationUseCase->boostMinimumPrice()).value_or("");
}

std::string CombiBoostGridPresenter::footerText() const {
    const std::string minimumOdds = minimumOddsText();
    const double cap = m_configurationUseCase->boostAdditionalWinningLimit();
    std::optional<std::string> capText;
    // A cap of 0.01 or less counts as no cap, and the placeholder takes its place.
    if (cap > 0.01) capText = ZNTDesignSystem::CurrencyFormatter::stringDroppingWholeCents(cap);
    return R::string::combiBoost::combiBoostGridBoostFooter(
        minimumOdds, capText.value_or(std::string(ZNTWidgetCommon::AppConstants::emptyValuePlaceholder)));
}

}  // namespace quorva
