/*
 * Keeps the report estimator's drafts in a map for as long as the repository lives, with nothing
 * written to storage.
 */
#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsReportEstimGridDraftRepositoryProtocol.h"

namespace quorva {

// Main thread only: no lock.
class TombraSportsReportEstimGridDraftRepository final : public TombraSportsReportEstimGridDraftRepositoryProtocol {
public:
    // Gives out the map itself, not a copy, so callers' edits are kept.
    std::map<std::int64_t, TombraSportsReportEstimDraftDataModel>& drafts() override { return m_drafts; }
    // An absent draw is ignored.
    void removeDraft(std::int64_t numTirInterne) override { m_drafts.erase(numTirInterne); }

private:
    std::map<std::int64_t, TombraSportsReportEstimDraftDataModel> m_drafts;
};

}  // namespace quorva
