#include "app/Feature/TombraSports/Data/TombraSportsTrackingRepository.h"

#include "tests/Support/Fakes/RecordingBatchTrackingDataSource.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

TEST(TombraSportsTrackingRepository, GeneratedCode_IsThePushEventLabelledWithTheGridTypeAndItsStake) {
    auto batch = std::make_shared<RecordingBatchTrackingDataSource>();
    TombraSportsTrackingRepository repository(batch);
    repository.trackGeneratedCode("tombrasports7", 12);
    EXPECT_EQ(batch->events, (std::vector<RecordingBatchTrackingDataSource::Event>{
                                 {"generated_flashcode", "tombrasports7", {{"montant", platform::PushValue(std::int64_t{12})}}}}));
}

}  // namespace
}  // namespace quorva::test
