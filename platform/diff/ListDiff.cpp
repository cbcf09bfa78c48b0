/*
 * Turns a pairing of new to old indices into deletions, insertions, moves and updates. The pairing
 * is first made one-to-one, then the longest run of pairs that kept their relative order is found,
 * and the pairs outside it count as moved. Changed pairs are split or marked as updates before the
 * deletions and insertions are read off the two index maps, so those maps must be final by then.
 */
#include "platform/diff/ListDiff.h"

#include <algorithm>

namespace platform {

namespace {

// Positions (in `sequence`) of one longest strictly increasing subsequence.
std::vector<std::size_t> longestIncreasingRun(const std::vector<std::size_t>& sequence) {
    // For the old indices 2 0 1 3 the tails go [0], [1], [1,2], [1,2,3]: the run is positions 1, 2
    // and 3, and only the element with old index 2 has to move.
    std::vector<std::size_t> tails;         // index into sequence of the tail of each run length
    std::vector<std::size_t> previous(sequence.size(), ListDiffResult::npos);
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        // The values at the tails are in ascending order, which allows a binary search. The lower
        // bound replaces an equal value instead of extending past it, so runs stay strictly
        // increasing.
        auto position = std::lower_bound(tails.begin(), tails.end(), sequence[i],
                                         [&](std::size_t tail, std::size_t value) { return sequence[tail] < value; });
        // Remembers the predecessor now, because later steps may overwrite that tail.
        if (position != tails.begin()) previous[i] = *(position - 1);
        if (position == tails.end()) {
            tails.push_back(i);
        } else {
            *position = i;
        }
    }
    std::vector<std::size_t> run;
    if (tails.empty()) return run;
    // Tails of shorter runs may belong to other runs, so the result is traced back through the
    // predecessors and then reversed.
    for (std::size_t i = tails.back(); i != ListDiffResult::npos; i = previous[i]) run.push_back(i);
    std::reverse(run.begin(), run.end());
    return run;
}

}  // namespace

ListDiffResult ListDiff::fromPairs(std::size_t oldCount, std::vector<std::size_t> newToOld,
                                   const ContentEqual& contentEqual) {
    ListDiffResult result;
    result.oldToNew.assign(oldCount, ListDiffResult::npos);
    for (std::size_t j = 0; j < newToOld.size(); ++j) {
        // A pairing that names an impossible or already-paired old index is treated as an insertion.
        const std::size_t o = newToOld[j];
        if (o == ListDiffResult::npos) continue;
        // The first claim on an old index wins: with two old elements, the pairing {0, 0, 5}
        // becomes {0, npos, npos}.
        if (o >= oldCount || result.oldToNew[o] != ListDiffResult::npos) {
            newToOld[j] = ListDiffResult::npos;
            continue;
        }
        result.oldToNew[o] = j;
    }

    // Paired elements in new order; those on the longest increasing run of old indices stay.
    std::vector<std::size_t> pairedNew;
    std::vector<std::size_t> pairedOld;
    for (std::size_t j = 0; j < newToOld.size(); ++j) {
        if (newToOld[j] == ListDiffResult::npos) continue;
        pairedNew.push_back(j);
        pairedOld.push_back(newToOld[j]);
    }
    std::vector<bool> stays(pairedNew.size(), false);
    // The run holds positions in pairedOld, which match those in pairedNew, not list indices.
    for (std::size_t k : longestIncreasingRun(pairedOld)) stays[k] = true;

    for (std::size_t k = 0; k < pairedNew.size(); ++k) {
        const std::size_t o = pairedOld[k];
        const std::size_t n = pairedNew[k];
        // Without a comparison function, paired elements count as unchanged.
        const bool changed = contentEqual && !contentEqual(o, n);
        if (stays[k]) {
            if (changed) result.updates.push_back({o, n});
        } else if (changed) {
            // Undoing the pair on both sides makes the loops below report it as one deletion and
            // one insertion.
            result.oldToNew[o] = ListDiffResult::npos;
            newToOld[n] = ListDiffResult::npos;
        } else {
            result.moves.push_back({o, n});
        }
    }
    for (std::size_t o = 0; o < oldCount; ++o) {
        if (result.oldToNew[o] == ListDiffResult::npos) result.deletes.push_back(o);
    }
    for (std::size_t j = 0; j < newToOld.size(); ++j) {
        if (newToOld[j] == ListDiffResult::npos) result.inserts.push_back(j);
    }
    // Moves were collected in order of their new index, so they still need sorting by the old one.
    std::sort(result.moves.begin(), result.moves.end(),
              [](const ListDiffMove& a, const ListDiffMove& b) { return a.from < b.from; });
    std::sort(result.updates.begin(), result.updates.end(),
              [](const ListDiffUpdate& a, const ListDiffUpdate& b) { return a.from < b.from; });
    result.newToOld = std::move(newToOld);
    return result;
}

}  // namespace platform
