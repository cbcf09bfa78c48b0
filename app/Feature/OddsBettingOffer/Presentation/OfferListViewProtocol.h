#pragma once

#include "app/Feature/OddsBettingOffer/Presentation/EventsSectionUIModel.h"

#include <vector>

namespace quorva {

// What an offer list screen can be told by its presenter.
class OfferListViewProtocol {
public:
    virtual ~OfferListViewProtocol() = default;
    // The list's statement is running; the rows come later.
    virtual void showLoader() = 0;
    // The new full content: the view keeps it and shows the differences.
    virtual void updateData(const std::vector<EventsSectionUIModel>& sections) = 0;
    // The whole list after its first events (given to updateData): the rows shown stay where
    // they are and the rest comes in one plain reload, since animating thousands of
    // insertions would hold the list for many frames.
    virtual void completeData(const std::vector<EventsSectionUIModel>& sections) = 0;
    // The same two with the content built off the main queue: a view that keeps it takes it
    // whole, with its rows, rather than copying the days and building the rows again. It gives
    // back what it let go of, for the presenter to free off the main queue: on a large list that
    // took as long as taking the new one.
    virtual OfferListContent updateContent(OfferListContent content) {
        updateData(content.sections);
        return {};
    }
    virtual OfferListContent completeContent(OfferListContent content) {
        completeData(content.sections);
        return {};
    }
    // The list read again is the one shown: the rows stay as they are, nothing is redrawn.
    virtual void keepContent() {}
    // The offer could not be read.
    virtual void showError() = 0;
};

}  // namespace quorva
