#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesDetailUIModel.h"
#include "platform/ui/ViewController.h"

#include <functional>
#include <optional>

class QLabel;
class QProgressBar;
class QVBoxLayout;

namespace quorva {

class PrimaryButton;
class SecondaryButton;

// One page of the code details: the card of a slip with its code, or the waiting indicator or
// the error in its place, the retry of a network failure and the way to the points of sale.
class QRCodeTicketViewController : public platform::ui::ViewController {
    Q_OBJECT
public:
    struct Delegate {
        std::function<void()> didTapRetry;
        std::function<void()> showPointOfSale;
    };

    QRCodeTicketViewController(MyQRCodesDetailUIModel data, Delegate delegate);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) override;

    const MyQRCodesDetailUIModel& data() const { return m_data; }
    void setData(MyQRCodesDetailUIModel data) { m_data = std::move(data); }
    // Shows the model; nothing while the view is not loaded.
    void configure(const MyQRCodesDetailUIModel& model);
    int labelsSpacing() const;
    bool isActivityIndicatorAnimating() const;

private:
    void updateSeparator();

    MyQRCodesDetailUIModel m_data;
    Delegate m_delegate;
    QLabel* m_firstTitleLabel = nullptr;
    QLabel* m_firstValueLabel = nullptr;
    QLabel* m_secondTitleLabel = nullptr;
    QLabel* m_secondValueLabel = nullptr;
    QVBoxLayout* m_labelsStackView = nullptr;
    QWidget* m_qrCodeViewContainer = nullptr;
    QLabel* m_qrCodeImageView = nullptr;
    QWidget* m_logoImageView = nullptr;
    QProgressBar* m_activityIndicator = nullptr;
    QWidget* m_errorViewContainer = nullptr;
    QLabel* m_errorLabel = nullptr;
    PrimaryButton* m_retryButton = nullptr;
    SecondaryButton* m_pointOfSaleButton = nullptr;
    QWidget* m_combiBoostContainer = nullptr;
    QLabel* m_combiBoostPercentLabel = nullptr;
    QLabel* m_combiBoostAdditionalWinningsLabel = nullptr;
    QWidget* m_separator = nullptr;
};

}  // namespace quorva
