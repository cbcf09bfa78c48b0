/*
 * Feeds the QR codes of the valid slips to the attached view. Attaching subscribes to the
 * repository, whose changes call refresh; the view is told only when the list differs from the
 * last one shown. Detaching drops both view and subscription.
 */
#include "app/Feature/Deruv/DematFeature/Presentation/MyQRCodesPagePresenter.h"

namespace quorva {

MyQRCodesPagePresenter::MyQRCodesPagePresenter(std::shared_ptr<MyQRCodesUseCaseProtocol> useCase,
                                               std::shared_ptr<MyQRCodesRepositoryProtocol> repository)
    : m_useCase(std::move(useCase)), m_repository(std::move(repository)) {}

void MyQRCodesPagePresenter::attachView(MyQRCodesPageViewProtocol* view) {
    m_view = view;
    // Makes the next refresh reach the new view even when the list is unchanged or empty.
    m_shown.reset();
    if (m_repository && m_tokens.empty()) m_tokens = m_repository->observeBetSlips([this](bool, bool) { refresh(); });
    refresh();
}

void MyQRCodesPagePresenter::detachView() {
    m_view = nullptr;
    m_tokens.clear();
}

void MyQRCodesPagePresenter::refresh() {
    if (!m_view) return;
    std::vector<QRCodePageItemUIModel> codes;
    for (const auto& slip : m_useCase->getValidBetSlips()) codes.push_back({slip->id(), slip->qrCodeImageData()});
    if (m_shown == codes) return;
    m_shown = codes;
    m_view->showCodes(codes);
}

}  // namespace quorva
