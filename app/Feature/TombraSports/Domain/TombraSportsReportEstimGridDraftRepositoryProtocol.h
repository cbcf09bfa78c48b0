#pragma once

#include "app/Feature/TombraSports/Data/TombraSportsReportEstimDraftDataModel.h"

#include <cstdint>
#include <map>

namespace quorva {

// The estimation drafts by draw number, for the whole run and never written to disk.
class TombraSportsReportEstimGridDraftRepositoryProtocol {
public:
    virtual ~TombraSportsReportEstimGridDraftRepositoryProtocol() = default;
    virtual std::map<std::int64_t, TombraSportsReportEstimDraftDataModel>& drafts() = 0;
    virtual void removeDraft(std::int64_t numTirInterne) = 0;
};

}  // namespace quorva
