#include "app/Feature/Deruv/FloatingButtonFeature/Presentation/FloatingButtonPresenter.h"

#include <cmath>
#include <cstdio>

namespace quorva {

namespace {

// Decimal digits with "," and thousands apart with a plain space.
std::string decimalText(double value, int fractionDigits) {
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%.*f", fractionDigits, value);
    if (length <= 0 || length >= static_cast<int>(sizeof buffer)) return {};
    std::string digits(buffer, static_cast<std::size_t>(length));
    std::string fraction;
    if (const auto point = digits.find('.'); point != std::string::npos) {
        fraction = "," + digits.substr(point + 1);
        digits.resize(point);
    }
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), " ");
    }
    return digits + fraction;
}

}  // namespace

FloatingButtonPresenter::FloatingButtonPresenter(std::shared_ptr<FloatingButtonUseCaseProtocol> floatingButtonUseCase,
                                                 std::shared_ptr<FloatingButtonTrackingUseCase> trackingUseCase)
    : m_floatingButtonUseCase(std::move(floatingButtonUseCase)), m_trackingUseCase(std::move(trackingUseCase)) {}

std::optional<std::string> FloatingButtonPresenter::oddsText(const std::optional<double>& odds) {
    if (!odds || std::isnan(*odds) || *odds < 0 || std::isinf(*odds)) return std::nullopt;
    std::string text = decimalText(*odds, 2);
    if (text.size() > 8) text = decimalText(*odds, 0);
    if (text.empty()) return std::nullopt;
    return text;
}

FloatingButtonUIModel FloatingButtonPresenter::uiModel(const FloatingButtonDomainModel& model) {
    return FloatingButtonUIModel{model.betsCount, oddsText(model.odds)};
}

void FloatingButtonPresenter::startObserving(FloatingButtonViewProtocol* view) {
    m_view = view;
    m_cancellables.insert(m_floatingButtonUseCase->observeFloatingButton().sink(
        [weak = weak_from_this()](const FloatingButtonDomainModel& model) {
            const auto self = weak.lock();
            if (self && self->m_view) self->m_view->display(uiModel(model));
        }));
}

void FloatingButtonPresenter::stopObserving() {
    m_view = nullptr;
    m_cancellables.cancelAll();
}

void FloatingButtonPresenter::didTapButton() {
    const auto coordinator = m_coordinator.lock();
    if (!coordinator) return;
    if (const CartOrigin origin = coordinator->currentCartOrigin(); origin != CartOrigin::none) {
        m_trackingUseCase->trackClick(origin);
    }
    coordinator->showDemat(std::nullopt);
}

}  // namespace quorva
