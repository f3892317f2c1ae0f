#pragma once

#include <atomic>
#include <vector>

namespace tessera::generation {

// Exact cover by dancing links: choose rows so that every column is covered
// exactly once. Rows are tried in the order they were added, so shuffling
// them before adding gives different covers.
class ExactCover {
public:
    explicit ExactCover(int columnCount);

    // columns: distinct indices below columnCount. Rows are numbered from 0.
    void AddRow(const std::vector<int>& columns);

    // One cover, or false when there is none, nodeBudget search steps ran
    // out, or stop was set (another thread may set it to end the search).
    // Exhausted() tells a proven "none" from a search that gave up.
    bool Solve(std::vector<int>& rows, long long nodeBudget, const std::atomic<bool>* stop = nullptr);
    // How many covers there are, counting no further than limit (0 when the
    // budget ran out first, with Exhausted() true).
    int Count(int limit, long long nodeBudget);
    bool Exhausted() const { return budgetLeft < 0; }

private:
    void Cover(int column);
    void Uncover(int column);
    bool Search(std::vector<int>& rows, long long& budget);
    void CountCovers(int limit, int& found, long long& budget);

    const std::atomic<bool>* stopFlag = nullptr;
    long long budgetLeft = 0;

    // Node arrays; nodes 0..columnCount are the root and column headers.
    std::vector<int> left, right, up, down, columnOf, rowOf, size;
    int rowCount = 0;
};

}  // namespace tessera::generation
