// The features of a board picture in its template: each shape read, and every
// malformed or misplaced feature refused with the board's name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generation/BoardTemplate.h"

namespace tessera::generation {
namespace {

// A 3 x 2 picture with a notch at its top right: cell (2, 1) is not part of it.
std::string Board(const std::string& features) {
    // The features text goes in as the contents of a JSON list, and without any the key is left
    // out altogether. The mask lists the top row first while y counts upwards, so the "." in "XX."
    // is cell (2, 1).
    return R"({"width": 3, "height": 2, "mask": ["XX.", "XXX"], "places": [{"center": [0, 0], "extents": [1, 1]}],
              "picture": {"title": "Step", "kind": "plain", "color": "Red"})" +
           (features.empty() ? "" : ", \"features\": [" + features + "]") + "}";
}

TEST(PictureFeatureTests, EachShapeIsReadWithItsPointsInCells) {
    const auto read = ParseBoardTemplate(Board(R"({"shape": "circle", "at": [0.5, 0.5], "r": 0.3, "tone": "light"},
        {"shape": "ellipse", "at": [1, 1], "r": [0.4, 0.2]},
        {"shape": "rect", "from": [0, 0], "to": [3, 1], "round": 0.1, "tone": "deep"},
        {"shape": "line", "points": [[0.1, 1.9], [1.9, 1.1], [2.9, 0.5]], "width": 0.2},
        {"shape": "polygon", "points": [[0, 0], [2, 2], [0, 2]]})"),
                                         "Board_9");
    // Stops here on failure, since the board is dereferenced below, and prints the parser's own
    // message.
    ASSERT_TRUE(read.board) << read.error;
    const auto& f = read.board->features;
    ASSERT_EQ(f.size(), 5u);
    EXPECT_EQ(f[0].tone, "light");
    EXPECT_EQ(f[0].radius.x, 0.3f);
    EXPECT_EQ(f[1].tone, "dark") << "the tone a feature gets when it names none";
    EXPECT_EQ(f[1].radius.y, 0.2f);
    // The two given corners are expanded to four points. The corner at x = 3 lies on the outer
    // edge of the last cell and still counts as on the picture.
    EXPECT_EQ(f[2].points.size(), 4u) << "a rectangle's four corners";
    EXPECT_EQ(f[3].width, 0.2f);
    EXPECT_EQ(f[4].points.size(), 3u);
    EXPECT_TRUE(ParseBoardTemplate(Board(""), "Board_9").board->features.empty()) << "a board without features";
}

TEST(PictureFeatureTests, AMalformedOrMisplacedFeatureIsRefusedWithTheBoardsName) {
    struct Case {
        const char* feature;
        const char* says;
    };
    // The points off the cells fall into the notch, such as [2.5, 1.5], left of the grid, or on
    // the notch's outer corner [3, 2], though the rectangle's other corners are fine. The
    // remaining cases cover unknown names, missing keys, a zero radius, too few points and a
    // single radius where an ellipse needs two.
    const std::vector<Case> cases = {
        {R"({"shape": "circle", "at": [2.5, 1.5], "r": 0.2})", "feature 0 (circle) has a point off the cells"},
        {R"({"shape": "circle", "at": [-0.5, 0.5], "r": 0.2})", "off the cells"},
        {R"({"shape": "rect", "from": [0, 0], "to": [3, 2]})", "feature 0 (rect) has a point off the cells"},
        {R"({"shape": "line", "points": [[0.5, 0.5], [2.5, 1.5]]})", "(line) has a point off the cells"},
        {R"({"shape": "star", "at": [0.5, 0.5]})", "shape \"star\" is not"},
        {R"({"shape": "circle", "at": [0.5, 0.5], "r": 0.2, "tone": "green"})", "tone \"green\""},
        {R"({"shape": "circle", "at": [0.5, 0.5]})", "has no \"r\""},
        {R"({"shape": "circle", "at": [0.5, 0.5], "r": 0})", "r is"},
        {R"({"shape": "line", "points": [[0.5, 0.5]]})", "at least 2 points"},
        {R"({"shape": "polygon", "points": [[0.5, 0.5], [1, 1]]})", "at least 3 points"},
        {R"({"at": [0.5, 0.5]})", "has no \"shape\""},
        {R"({"shape": "ellipse", "at": [0.5, 0.5], "r": 0.3})", "r is not a pair"},
    };
    for (const Case& c : cases) {
        const auto read = ParseBoardTemplate(Board(c.feature), "Board_9");
        EXPECT_FALSE(read.board) << c.feature;
        // Searching backwards from position 0 can only match at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(read.error.rfind("Board_9: ", 0), 0u) << read.error;
        EXPECT_NE(read.error.find(c.says), std::string::npos) << read.error;
    }
    // Written out in full because Board always wraps its text in a list. The rest of this template
    // is well formed, so the object given for "features" is what gets refused, and the whole
    // message is compared.
    const auto notAList = ParseBoardTemplate(R"({"width": 1, "height": 1, "mask": ["X"],
        "places": [{"center": [0, 0], "extents": [1, 1]}],
        "picture": {"title": "Dot", "kind": "plain", "color": "Red"}, "features": {}})", "Board_1");
    EXPECT_EQ(notAList.error, "Board_1: features is not a list");
}

}  // namespace
}  // namespace tessera::generation
