/*
 * Declares a checkable-looking filter button that paints itself and keeps the category it stands
 * for, so the screen can match a new model to an existing button and read the choice on a tap.
 */
#pragma once

#include "app/Feature/Promos/Presentation/PromosFilterUIModel.h"

#include <QtWidgets/QAbstractButton>

#include <optional>

class QLabel;

namespace quorva {

class ZNTLabel;

// A round icon over its title; the selected one is ringed and coloured.
class PromosFilterButton : public QAbstractButton {
public:
    static constexpr int iconSize = 40;

    explicit PromosFilterButton(QWidget* parent = nullptr);

    void configure(const PromosFilterUIModel& model);
    const std::optional<PromoCategory>& promoCategory() const { return m_promoCategory; }
    QLabel* icon() const { return m_icon; }
    ZNTLabel* title() const { return m_title; }
    QWidget* iconContainer() const { return m_iconContainer; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    QSize sizeHint() const override;

private:
    void updateLook();

    QWidget* m_iconContainer;
    QLabel* m_icon;
    ZNTLabel* m_title;
    // Optional because a button can exist before it stands for a filter; the screen's tap handler
    // ignores a button whose category is empty.
    std::optional<PromoCategory> m_promoCategory;
    std::optional<PromosFilterUIModel> m_model;
};

}  // namespace quorva
