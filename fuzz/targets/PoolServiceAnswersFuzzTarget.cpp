// The pool game's two services: a quick pick and the estimated shares, read as the answers of
// a successful and of a refused request.
#include "FuzzDriver.h"

#include "app/Feature/TombraSports/Data/Remote/TombraSportsQuickPickRemoteDataSource.h"
#include "app/Feature/TombraSports/Data/Remote/TombraSportsQuickPickResponse.h"
#include "app/Feature/TombraSports/Data/Remote/TombraSportsReportEstimGridDataSource.h"

namespace {

using quorva::TombraSportsQuickPickRemoteDataSource;
using quorva::TombraSportsQuickPickResponse;
using quorva::TombraSportsReportEstimDataModel;
using quorva::TombraSportsReportEstimGridDataSource;

void run(const std::string& input) {
    platform::HttpResponse response;
    response.body = input;
    // The same body is read under both statuses, so any difference in outcome comes from the
    // status alone. The response is reused, and only its status changes between rounds.
    for (const int status : {200, 409}) {
        response.statusCode = status;
        const auto picked = TombraSportsQuickPickRemoteDataSource::handleSuccessQuickPick(response);
        // A quick pick may succeed under either status here: the target does not demand a refusal
        // for 409, only that whatever is taken respects the limits.
        if (picked.isSuccess()) {
            const auto& marks = picked.value().marks;
            // Two limits apply, one to the number of marks and one to the length of each, so a
            // short list with one oversized mark still fails.
            if (marks.size() > TombraSportsQuickPickResponse::kMaxMarks) fuzz::fail("more marks than the limit taken");
            for (const auto& labels : marks) {
                if (labels.size() > TombraSportsQuickPickResponse::kMaxMarkBytes) fuzz::fail("a mark past its limit taken");
            }
        }
        const auto estimated = TombraSportsReportEstimGridDataSource::handleSuccessfulResponse(response);
        if (estimated.isSuccess()) {
            // Estimates are stricter than quick picks: with 409, even a well-formed body must not
            // be read as divisions.
            if (status != 200) fuzz::fail("a refused estimate read as divisions");
            for (const auto& row : estimated.value()) {
                // The amounts are optional, and a row without them passes. Their presence is
                // tested before their count is read.
                if (row.estimatedAmounts && row.estimatedAmounts->size() > TombraSportsReportEstimDataModel::kMaxAmounts) {
                    fuzz::fail("more amounts than the limit taken");
                }
            }
            // The number of rows is bounded separately from the amounts within each row.
            if (estimated.value().size() > TombraSportsReportEstimDataModel::kMaxDivisions) {
                fuzz::fail("more divisions than the limit taken");
            }
        }
    }
}

}  // namespace

QUORVA_FUZZ_TARGET("poolanswers", fuzz::InputKind::json, 8192, run)
