#pragma once

#include "app/Utils/ChipFilter/ChipFilterUIModel.h"

#include <QtWidgets/QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;

namespace quorva {

class ChipFilterContainerView;
class ChipFilterContainerViewModel;
class ZNTLabel;

// Above the markets: the end of validity, the combi-boost picture, the editorial text and the
// market-group chips.
class MatchTableHeaderView : public QWidget {
    Q_OBJECT
public:
    explicit MatchTableHeaderView(QWidget* parent = nullptr);

    // `edito` is HTML; an edito without text hides its area.
    void configure(const std::string& endValidityText, bool shouldDisplayCombiBoost,
                   const std::optional<std::string>& edito);
    // The bar is made with the first chips and kept; no chips hides it.
    void configureChipFilters(const std::vector<ChipFilterUIModel>& chips);

    std::function<void(const ChipFilterUIModel&)> didTouchChipFilter;

    ZNTLabel* endValidityLabel() const { return m_endValidityLabel; }
    QLabel* combiBoostImageView() const { return m_combiBoostImageView; }
    ZNTLabel* editoLabel() const { return m_editoLabel; }
    QWidget* editoContainer() const { return m_editoContainer; }
    QWidget* chipFilterContainer() const { return m_chipFilterContainer; }
    ChipFilterContainerView* chipFilterView() const { return m_chipFilterView; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyColors();

    ZNTLabel* m_endValidityLabel;
    QLabel* m_combiBoostImageView;
    QWidget* m_editoContainer;
    ZNTLabel* m_editoLabel;
    QWidget* m_chipFilterContainer;
    std::optional<std::string> m_edito;
    std::shared_ptr<ChipFilterContainerViewModel> m_chipFilterViewModel;
    ChipFilterContainerView* m_chipFilterView = nullptr;
};

}  // namespace quorva
