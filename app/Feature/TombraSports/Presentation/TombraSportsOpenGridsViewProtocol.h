#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsGridsListUIModel.h"

#include <functional>
#include <string>
#include <vector>

namespace quorva {

class TombraSportsOpenGridsViewProtocol {
public:
    virtual ~TombraSportsOpenGridsViewProtocol() = default;
    virtual void show(const std::vector<TombraSportsSportSectionUIModel>& sections) = 0;
    virtual void showEmptyView() = 0;
    virtual void showGoToMyGrids(bool isVisible) = 0;
    // One button, no second one; its action runs when it is tapped.
    virtual void showErrorAlert(const std::string& title, const std::string& message, const std::string& primaryTitle,
                                std::function<void()> primaryAction) = 0;
};

}  // namespace quorva
