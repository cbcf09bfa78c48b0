#pragma once

#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertUIModels.h"
#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertViewDelegate.h"
#include "app/Utils/Images/RemoteImage.h"

#include "platform/ui/ViewController.h"

#include <memory>

class QLabel;
class QPushButton;

namespace quorva {

class BaseOutcome;
class BoostedOddAdvertView;

// One page of the advert carousel: the advert's title, picture and offer (an odds button, a
// call-to-action or a boosted odd). A tap toggles its button at once and is reported, with the
// page's self-promotion description, to the delegate; the page performs nothing itself.
class AdvertViewController : public platform::ui::ViewController {
    Q_OBJECT
public:
    AdvertViewController(AdvertUIModel advert, int advertPosition);
    ~AdvertViewController() override;

    const AdvertUIModel& advert() const { return m_advert; }
    int advertPosition() const { return m_advertPosition; }
    // Recomputed at each read.
    AdvertTrackingSelfPromotionModel trackingModel() const;

    // The carousel; held weakly.
    void setDelegate(std::weak_ptr<AdvertViewDelegate> delegate) { m_delegate = std::move(delegate); }

    QLabel* titleAdvert() const { return m_titleAdvert; }
    RemoteImageView* imageAdvert() const { return m_imageAdvert; }
    QPushButton* ctaAdvert() const { return m_ctaAdvert; }
    BaseOutcome* outcome() const { return m_outcome; }
    BoostedOddAdvertView* boostedOddView() const { return m_boostedOddView; }
    QLabel* imageBackground() const { return m_imageBackground; }

protected:
    void loadView() override;
    void viewDidLoad() override;
    void traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) override;

private:
    void configure();
    void configureImage();
    void configureOffer();
    void setupAccessibility();
    void didTapOdds();
    void didTapAction();
    void didTapBoostedOdd(bool isSelected);
    void applyColors();

    const AdvertUIModel m_advert;
    const int m_advertPosition;
    std::weak_ptr<AdvertViewDelegate> m_delegate;
    // Children of the page's view, made by loadView.
    QLabel* m_titleAdvert = nullptr;
    RemoteImageView* m_imageAdvert = nullptr;
    QPushButton* m_ctaAdvert = nullptr;
    BaseOutcome* m_outcome = nullptr;
    BoostedOddAdvertView* m_boostedOddView = nullptr;
    QLabel* m_imageBackground = nullptr;
};

}  // namespace quorva
