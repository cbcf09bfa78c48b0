/*
 * Turns domain updates into display text for the attached view and turns a tap into tracking
 * followed by navigation. Updates flow only between startObserving and stopObserving, which set
 * and clear both the view and the subscription.
 */
#include "app/Feature/Deruv/FloatingButtonFeature/Presentation/FloatingButtonPresenter.h"

#include "designsystem/core/NumberFormatter.h"

#include <cmath>

namespace quorva {

namespace {

std::string decimalText(double value, int fractionDigits) {
    using ZNTDesignSystem::NumberFormatter;
    const auto& formatter = fractionDigits == 0 ? NumberFormatter::integerGrouped() : NumberFormatter::decimalTwoDigitsGrouped();
    return formatter.string(value).value_or("");
}

}  // namespace

FloatingButtonPresenter::FloatingButtonPresenter(std::shared_ptr<FloatingButtonUseCaseProtocol> floatingButtonUseCase,
                                                 std::shared_ptr<FloatingButtonTrackingUseCaseProtocol> trackingUseCase)
    : m_floatingButtonUseCase(std::move(floatingButtonUseCase)), m_trackingUseCase(std::move(trackingUseCase)) {}

std::optional<std::string> FloatingButtonPresenter::oddsText(const std::optional<double>& odds) {
    // Infinite odds are refused too; zero passes and is formatted.
    if (!odds || std::isnan(*odds) || *odds < 0 || std::isinf(*odds)) return std::nullopt;
    std::string text = decimalText(*odds, 2);
    // 1.85 stays at two decimals. 12345.6 needs five digits, a grouping separator, a decimal mark
    // and two decimals, 9 in all, so it is formatted again without decimals.
    if (text.size() > 8) text = decimalText(*odds, 0);
    if (text.empty()) return std::nullopt;
    return text;
}

FloatingButtonUIModel FloatingButtonPresenter::uiModel(const FloatingButtonDomainModel& model) {
    return FloatingButtonUIModel{model.betsCount, oddsText(model.odds)};
}

void FloatingButtonPresenter::startObserving(FloatingButtonViewProtocol* view) {
    // Set before subscribing, since the first state may arrive while the subscription is being
    // made and would be dropped without a view.
    m_view = view;
    m_cancellables.insert(m_floatingButtonUseCase->observeFloatingButton().sink(
        [weak = weak_from_this()](const FloatingButtonDomainModel& model) {
            const auto self = weak.lock();
            if (self && self->m_view) self->m_view->display(uiModel(model));
        }));
}

void FloatingButtonPresenter::stopObserving() {
    // Cleared first, so a delivery during cancellation finds no view to call.
    m_view = nullptr;
    m_cancellables.cancelAll();
}

void FloatingButtonPresenter::didTapButton() {
    const auto coordinator = m_coordinator.lock();
    if (!coordinator) return;
    // The origin is read and tracked before navigating, as opening the slip may change the current
    // page. An origin of none skips tracking but still opens the slip.
    if (const CartOrigin origin = coordinator->currentCartOrigin(); origin != CartOrigin::none) {
        m_trackingUseCase->trackClick(origin);
    }
    coordinator->showDemat(std::nullopt);
}

}  // namespace quorva
