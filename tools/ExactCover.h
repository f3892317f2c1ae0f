#pragma once

#include <vector>

namespace tessera::tools {

// Exact cover by dancing links: choose rows so that every column is covered
// exactly once. Rows are tried in the order they were added, so shuffling
// them before adding gives different covers.
class ExactCover {
public:
    explicit ExactCover(int columnCount);

    // columns: distinct indices below columnCount. Rows are numbered from 0.
    void AddRow(const std::vector<int>& columns);

    // One cover, or false when there is none or nodeBudget search steps ran out.
    bool Solve(std::vector<int>& rows, long long nodeBudget);

private:
    void Cover(int column);
    void Uncover(int column);
    bool Search(std::vector<int>& rows, long long& budget);

    // Node arrays; nodes 0..columnCount are the root and column headers.
    std::vector<int> left, right, up, down, columnOf, rowOf, size;
    int rowCount = 0;
};

}  // namespace tessera::tools
