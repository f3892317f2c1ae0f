/*
 * Finds or counts exact covers by backtracking over circular linked lists kept as indices in
 * parallel vectors. The constructor lays out a ring of column headers, AddRow hangs nodes below
 * them, and Solve and Count then walk the structure. Columns are unlinked on the way down and
 * relinked in reverse order on the way back, also after success or an early stop, so the same
 * object can be searched again. Both searches draw on budgetLeft, whose negative value is what
 * marks a search as given up.
 */
#include "generation/ExactCover.h"

namespace tessera::generation {

ExactCover::ExactCover(int columnCount) {
    const int headers = columnCount + 1;  // node 0 is the root
    for (int i = 0; i < headers; ++i) {
        // With three columns the ring runs 0, 1, 2, 3 and back to 0. A header linked to itself
        // vertically is an empty column.
        left.push_back(i == 0 ? columnCount : i - 1);
        right.push_back(i == columnCount ? 0 : i + 1);
        up.push_back(i);
        down.push_back(i);
        columnOf.push_back(i);
        rowOf.push_back(-1);
        size.push_back(0);
    }
}

// An empty list adds no node but still uses up a row number.
void ExactCover::AddRow(const std::vector<int>& columns) {
    int first = -1;
    for (int column : columns) {
        const int header = column + 1;
        // The vectors have equal lengths here, so the next free index is the same in all of them;
        // each must get one entry per node to keep it so.
        const int node = static_cast<int>(left.size());
        columnOf.push_back(header);
        rowOf.push_back(rowCount);
        size.push_back(0);
        // Append at the bottom of the column.
        up.push_back(up[static_cast<std::size_t>(header)]);
        down.push_back(header);
        // up of the header still names the old bottom node, so this must come before the header is
        // pointed at the new one.
        down[static_cast<std::size_t>(up[static_cast<std::size_t>(header)])] = node;
        up[static_cast<std::size_t>(header)] = node;
        ++size[static_cast<std::size_t>(header)];
        // Link into the row's ring.
        if (first < 0) {
            first = node;
            left.push_back(node);
            right.push_back(node);
        } else {
            left.push_back(left[static_cast<std::size_t>(first)]);
            right.push_back(first);
            // left of first is still the former last node here; changing it earlier would lose the
            // place to link from.
            right[static_cast<std::size_t>(left[static_cast<std::size_t>(first)])] = node;
            left[static_cast<std::size_t>(first)] = node;
        }
    }
    ++rowCount;
}

// Takes the column out of the header ring and its rows out of the other columns. Removed nodes
// keep their own links, which is what lets Uncover put them back.
void ExactCover::Cover(int c) {
    auto at = [](std::vector<int>& v, int i) -> int& { return v[static_cast<std::size_t>(i)]; };
    at(right, at(left, c)) = at(right, c);
    at(left, at(right, c)) = at(left, c);
    for (int i = at(down, c); i != c; i = at(down, i))
        for (int j = at(right, i); j != i; j = at(right, j)) {
            at(down, at(up, j)) = at(down, j);
            at(up, at(down, j)) = at(up, j);
            --at(size, at(columnOf, j));
        }
}

// Mirrors Cover step by step, bottom to top and right to left. Columns must be uncovered in the
// reverse order of covering, or links would be restored to the wrong neighbours.
void ExactCover::Uncover(int c) {
    auto at = [](std::vector<int>& v, int i) -> int& { return v[static_cast<std::size_t>(i)]; };
    for (int i = at(up, c); i != c; i = at(up, i))
        for (int j = at(left, i); j != i; j = at(left, j)) {
            ++at(size, at(columnOf, j));
            at(down, at(up, j)) = j;
            at(up, at(down, j)) = j;
        }
    at(right, at(left, c)) = c;
    at(left, at(right, c)) = c;
}

bool ExactCover::Search(std::vector<int>& rows, long long& budget) {
    // No header left means that the chosen rows cover everything; this is tested before the
    // budget, so a finished cover costs no step.
    if (right[0] == 0) return true;
    if (--budget < 0) return false;
    // Checked now and then: an atomic load per node would slow the search.
    if (stopFlag && (budget & 1023) == 0 && stopFlag->load(std::memory_order_relaxed)) {
        // Looks to the callers like a spent budget: their loops end and Exhausted() reports true.
        budget = -1;
        return false;
    }
    // The column with the fewest candidates keeps the tree small.
    int best = right[0];
    for (int c = right[0]; c != 0; c = right[static_cast<std::size_t>(c)])
        if (size[static_cast<std::size_t>(c)] < size[static_cast<std::size_t>(best)]) best = c;
    // A column that no remaining row can fill makes this branch a dead end.
    if (size[static_cast<std::size_t>(best)] == 0) return false;
    Cover(best);
    for (int r = down[static_cast<std::size_t>(best)]; r != best; r = down[static_cast<std::size_t>(r)]) {
        rows.push_back(rowOf[static_cast<std::size_t>(r)]);
        for (int j = right[static_cast<std::size_t>(r)]; j != r; j = right[static_cast<std::size_t>(j)]) Cover(columnOf[static_cast<std::size_t>(j)]);
        const bool found = Search(rows, budget);
        // Runs even when a cover was found, since the lists must be whole again for the next call.
        for (int j = left[static_cast<std::size_t>(r)]; j != r; j = left[static_cast<std::size_t>(j)]) Uncover(columnOf[static_cast<std::size_t>(j)]);
        if (found) {
            Uncover(best);
            return true;
        }
        // Reached on failure only, so a search without result hands back an empty list.
        rows.pop_back();
        if (budget < 0) break;
    }
    Uncover(best);
    return false;
}

void ExactCover::CountCovers(int limit, int& found, long long& budget) {
    if (right[0] == 0) {
        ++found;
        return;
    }
    if (--budget < 0) return;
    int best = right[0];
    for (int c = right[0]; c != 0; c = right[static_cast<std::size_t>(c)])
        if (size[static_cast<std::size_t>(c)] < size[static_cast<std::size_t>(best)]) best = c;
    if (size[static_cast<std::size_t>(best)] == 0) return;
    Cover(best);
    // The limits are tested after the row's columns are restored, so leaving early needs no extra
    // repair. With limit 2, the search ends as soon as a second cover shows that the first is not
    // unique.
    for (int r = down[static_cast<std::size_t>(best)]; r != best && found < limit && budget >= 0;
         r = down[static_cast<std::size_t>(r)]) {
        for (int j = right[static_cast<std::size_t>(r)]; j != r; j = right[static_cast<std::size_t>(j)]) Cover(columnOf[static_cast<std::size_t>(j)]);
        CountCovers(limit, found, budget);
        for (int j = left[static_cast<std::size_t>(r)]; j != r; j = left[static_cast<std::size_t>(j)]) Uncover(columnOf[static_cast<std::size_t>(j)]);
    }
    Uncover(best);
}

int ExactCover::Count(int limit, long long nodeBudget) {
    budgetLeft = nodeBudget;
    int found = 0;
    CountCovers(limit, found, budgetLeft);
    // A partial count is dropped, as it would look like a complete one.
    return budgetLeft < 0 ? 0 : found;
}

bool ExactCover::Solve(std::vector<int>& rows, long long nodeBudget, const std::atomic<bool>* stop) {
    rows.clear();
    stopFlag = stop;
    // A stop that is already set counts as giving up, not as proof that no cover exists.
    budgetLeft = stop && stop->load() ? -1 : nodeBudget;
    const bool found = budgetLeft >= 0 && Search(rows, budgetLeft);
    // The flag belongs to the caller and may be gone after this call.
    stopFlag = nullptr;
    return found;
}

}  // namespace tessera::generation
