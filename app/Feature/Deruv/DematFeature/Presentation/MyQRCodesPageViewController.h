#pragma once

#include "app/Feature/Deruv/DematFeature/Presentation/MyQRCodesPagePresenter.h"
#include "platform/ui/ViewController.h"

#include <memory>

class QVBoxLayout;

namespace quorva {

// The codes page of the bet-slip area: each valid slip's code image, to show at a point of sale.
class MyQRCodesPageViewController : public platform::ui::ViewController, public MyQRCodesPageViewProtocol {
    Q_OBJECT
public:
    explicit MyQRCodesPageViewController(std::shared_ptr<MyQRCodesPagePresenter> presenter);
    ~MyQRCodesPageViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void showCodes(const std::vector<QRCodePageItemUIModel>& codes) override;

private:
    std::shared_ptr<MyQRCodesPagePresenter> m_presenter;
    QWidget* m_list = nullptr;
    QVBoxLayout* m_listLayout = nullptr;
};

}  // namespace quorva
