#pragma once

#include "app/Feature/Promos/Presentation/PromoPageUIModel.h"
#include "app/Utils/DesignSystem/ViewHelpers.h"

#include "platform/ui/TableViewCell.h"

#include <memory>
#include <optional>

class QPushButton;

namespace quorva {

class PromoPageTableViewCellDelegate;
class RemoteImageLoader;
class RemoteImageView;
class ShimmerView;

// A promotion-page banner in a list: the promotion's image, shimmering while it loads, in a
// shadowed frame; a tap hands the banner's model to the delegate.
class PromoPageTableViewCell : public platform::ui::TableViewCell {
public:
    explicit PromoPageTableViewCell(QWidget* parent = nullptr);

    RemoteImageView* promoImage() const { return m_promoImage; }
    QWidget* imageContainer() const { return m_imageContainer; }
    ShimmerView* shimmerView() const { return m_shimmerView; }
    // The control over the whole banner.
    QPushButton* tapArea() const { return m_tapArea; }
    const std::optional<PromoPageUIModel>& promoModel() const { return m_promoModel; }
    const Shadow& shadow() const { return m_shadow; }

    PromoPageTableViewCellDelegate* delegate = nullptr;
    // Where the image comes from; the app's shared loader when none.
    std::shared_ptr<RemoteImageLoader> imageLoader;

    void configure(const PromoPageUIModel& model);
    void onTouchUpInsidePromo();
    void prepareForReuse() override;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyShadowLook();

    QWidget* m_imageContainer;
    RemoteImageView* m_promoImage;
    ShimmerView* m_shimmerView;
    QPushButton* m_tapArea;
    std::optional<PromoPageUIModel> m_promoModel;
    Shadow m_shadow;
};

}  // namespace quorva
