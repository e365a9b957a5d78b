// The fuzzer's corpus, replayed with any compiler: the documents that the library writes, the hostile shapes
// that it must survive, and what fuzzing found.

#include <algorithm>

#include "tests/objectmodels/lamidor/fuzz/load_round_trip.h"
#include "tests/support/model.h"

namespace {

using LoadCorpusTest = ModelTest;

TEST_F(LoadCorpusTest, EveryDocumentEndsWithAStatusAndLeavesNothingBehind) {
    std::vector<std::filesystem::path> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(CORPUS_DIR)) inputs.push_back(entry.path());
    std::ranges::sort(inputs);
    ASSERT_GT(inputs.size(), 10u);
    for (const auto& input : inputs) EXPECT_EQ(RoundTrip(ReadFile(input)), "") << input.filename();
}

}  // namespace
