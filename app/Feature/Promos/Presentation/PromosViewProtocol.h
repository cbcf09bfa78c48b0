/*
 * An abstract view that shows a loader, filters, list sections or an error, so its caller needs no
 * knowledge of how they are drawn.
 */
#pragma once

#include "app/Feature/Promos/Presentation/PromosFilterUIModel.h"
#include "app/Feature/Promos/Presentation/PromosListUIModels.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

class PromosViewProtocol {
public:
    virtual ~PromosViewProtocol() = default;
    virtual void showLoader() = 0;
    virtual void hideLoader() = 0;
    virtual bool isLoaderShown() const = 0;
    virtual void hideError() = 0;
    virtual void displayFilters(const std::vector<PromosFilterUIModel>& filters) = 0;
    virtual void display(const std::vector<PromosListSection>& sections) = 0;
    // The title may be absent. The action is taken by value, so an implementation can keep it
    // until the button is pressed.
    virtual void showError(const std::optional<std::string>& title, const std::string& message,
                           const std::string& buttonTitle, std::function<void()> action) = 0;
};

}  // namespace quorva
