#pragma once

#include "app/Feature/Deruv/DematFeature/Presentation/MyQRCodesPageViewProtocol.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesRepositoryProtocol.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesUseCaseProtocol.h"

#include <memory>
#include <vector>

namespace quorva {

// The codes page of the bet-slip area: the valid slips, newest first, each with its code image
// once the service has answered; shown again whenever the stored slips change.
class MyQRCodesPagePresenter {
public:
    MyQRCodesPagePresenter(std::shared_ptr<MyQRCodesUseCaseProtocol> useCase,
                           std::shared_ptr<MyQRCodesRepositoryProtocol> repository);

    void attachView(MyQRCodesPageViewProtocol* view);
    void detachView();
    void refresh();

private:
    std::shared_ptr<MyQRCodesUseCaseProtocol> m_useCase;
    std::shared_ptr<MyQRCodesRepositoryProtocol> m_repository;
    MyQRCodesPageViewProtocol* m_view = nullptr;
    std::vector<std::unique_ptr<platform::NotificationToken>> m_tokens;
    std::optional<std::vector<QRCodePageItemUIModel>> m_shown;
};

}  // namespace quorva
