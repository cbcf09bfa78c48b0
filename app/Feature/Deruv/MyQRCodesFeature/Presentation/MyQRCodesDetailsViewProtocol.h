#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesDetailUIModel.h"

#include <string>
#include <vector>

namespace quorva {

// What the code details presenter tells the pager.
class MyQRCodesDetailsViewProtocol {
public:
    virtual ~MyQRCodesDetailsViewProtocol() = default;
    // Builds the pages; none closes the pager.
    virtual void display(const std::vector<MyQRCodesDetailUIModel>& pages) = 0;
    // Replaces the page of the model's slip, if there is one.
    virtual void update(const MyQRCodesDetailUIModel& page) = 0;
    virtual void showResponsibleGambling(const std::string& text) = 0;
};

}  // namespace quorva
