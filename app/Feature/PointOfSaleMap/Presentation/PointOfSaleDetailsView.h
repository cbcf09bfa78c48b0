/*
 * Declares a card widget that keeps its own copy of the retailer last given to configure and
 * reports clicks through two callbacks received at construction.
 */
#pragma once

#include "app/Feature/PointOfSaleMap/Presentation/RetailerUIModel.h"
#include "app/Utils/Labels/ZNTLabel.h"

#include <QtCore/QPointer>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

namespace quorva {

// The selected shop's name and address over the map, with its close and navigation buttons.
class PointOfSaleDetailsView final : public QWidget {
    Q_OBJECT
public:
    // Either callback may be left empty; the matching button then does nothing.
    struct Delegate {
        std::function<void(const RetailerUIModel&)> didTapNavigate;
        std::function<void()> didTapClose;
    };

    explicit PointOfSaleDetailsView(Delegate delegate, QWidget* parent = nullptr);

    void configure(const RetailerUIModel& retailer);
    // Looks up the colours and icons again and repaints; the texts and the stored retailer are
    // untouched.
    void applyColors();

    const std::optional<RetailerUIModel>& retailerUiModel() const { return m_retailer; }
    ZNTLabel* posTitleLabel() const { return m_titleLabel; }
    ZNTLabel* posAdressLabel() const { return m_addressLabel; }
    QPushButton* posNavigateButton() const { return m_navigateButton; }
    QPushButton* closeButton() const { return m_closeButton; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Delegate m_delegate;
    // Empty until the first configure, then replaced at each call.
    std::optional<RetailerUIModel> m_retailer;
    // The children belong to the Qt parent; a QPointer turns null when its widget is deleted.
    QPointer<ZNTLabel> m_titleLabel;
    QPointer<ZNTLabel> m_addressLabel;
    QPointer<QPushButton> m_navigateButton;
    QPointer<QPushButton> m_closeButton;
    QColor m_background;
    QColor m_border;
};

}  // namespace quorva
