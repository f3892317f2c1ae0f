/*
 * Turns the JSON text of a board into a checked BoardTemplate, or into one line of error text.
 * LoadBoardTemplate reads a file and hands its text to ParseBoardTemplate, which parses it and
 * passes the root to Read. The small readers throw a Refusal at the first thing that does not fit,
 * so a half-filled board is dropped and only that problem is reported. Read must finish the mask
 * before the eyes and features, because both are checked against the cells that the mask put in
 * slotDefs.
 */
#include "generation/BoardTemplate.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace tessera::generation {

namespace {

using nlohmann::json;

// Thrown inside the reader only; turned into the result's error text.
struct Refusal {
    // Holds no source name; ParseBoardTemplate puts that in front when it catches the refusal.
    std::string message;
};

// A value that is not an object gives the same refusal as a missing key, so callers need not test
// for an object first. The reference points into the parsed document and is good only while that
// document lives.
const json& Field(const json& object, const char* name, const std::string& where) {
    if (!object.is_object() || !object.contains(name)) throw Refusal{where + " has no \"" + name + "\""};
    return object.at(name);
}

// Both bounds are allowed. A number written as 3.0 is refused, because JSON holds it as a float.
int IntIn(const json& value, int lo, int hi, const std::string& what) {
    if (!value.is_number_integer()) throw Refusal{what + " is not an integer"};
    // Compared as 64 bits before narrowing, so 4294967297 is refused instead of wrapping round to
    // 1.
    const auto v = value.get<long long>();
    if (v < lo || v > hi) throw Refusal{what + " is " + std::to_string(v) + ", not " + std::to_string(lo) + " to " + std::to_string(hi)};
    return static_cast<int>(v);
}

WorldPoint Pair(const json& value, const std::string& what) {
    // Read wide and checked before narrowing: 1e39 would become infinity.
    const auto finite = [](const json& v) {
        return v.is_number() && std::abs(v.get<double>()) <= std::numeric_limits<float>::max();
    };
    // The size test has to come before the elements are read, since indexing a shorter constant
    // array is undefined.
    if (!value.is_array() || value.size() != 2 || !finite(value[0]) || !finite(value[1]))
        throw Refusal{what + " is not a pair of numbers in float range"};
    return {static_cast<float>(value[0].get<double>()), static_cast<float>(value[1].get<double>())};
}

std::string Text(const json& value, const std::string& what) {
    if (!value.is_string()) throw Refusal{what + " is not a string"};
    return value.get<std::string>();
}

// Whole numbers are accepted too, and both bounds are allowed. The bounds are floats widened to
// double: 0.01F lies slightly below 0.01, so a written 0.01 passes a lower bound of 0.01F.
float NumberIn(const json& value, float lo, float hi, const std::string& what) {
    if (!value.is_number()) throw Refusal{what + " is not a number"};
    const double v = value.get<double>();
    if (!(v >= lo && v <= hi)) throw Refusal{what + " is " + std::to_string(v) + ", out of range"};
    return static_cast<float>(v);
}

// On a cell of the picture, edges and corners included.
bool OnCells(const BoardCells& cells, WorldPoint p) {
    // The point is probed a little to each side, so one lying exactly on a border counts for the
    // cells on both sides. The corner (3, 2) probes cells (2, 1), (2, 2), (3, 1) and (3, 2), and
    // one of them on the picture is enough.
    constexpr float EDGE = 0.001F;
    for (const float dx : {-EDGE, EDGE})
        for (const float dy : {-EDGE, EDGE}) {
            const float x = std::floor(p.x + dx), y = std::floor(p.y + dy);
            if (x >= 0 && y >= 0 && cells.Has(static_cast<int>(x), static_cast<int>(y))) return true;
        }
    return false;
}

// Reads the shape name first, as it decides which other keys are needed. Whatever the shape, its
// points end up in f.points, so one loop at the end can check them.
PictureFeature ReadFeature(const json& item, const BoardCells& cells, const std::string& what) {
    PictureFeature f;
    f.shape = Text(Field(item, "shape", what), what + " shape");
    f.tone = item.contains("tone") ? Text(item.at("tone"), what + " tone") : "dark";
    if (f.tone != "dark" && f.tone != "deep" && f.tone != "light")
        throw Refusal{what + " tone \"" + f.tone + "\" is not dark, deep or light"};
    // Shared by line and polygon, which differ only in the least number of points; it appends
    // straight to f.points.
    auto pointList = [&](std::size_t least) {
        const json& list = Field(item, "points", what);
        if (!list.is_array() || list.size() < least)
            throw Refusal{what + " needs at least " + std::to_string(least) + " points"};
        for (std::size_t i = 0; i < list.size(); ++i) f.points.push_back(Pair(list[i], what + " point " + std::to_string(i)));
    };
    if (f.shape == "circle" || f.shape == "ellipse") {
        f.points.push_back(Pair(Field(item, "at", what), what + " at"));
        const json& r = Field(item, "r", what);
        if (f.shape == "circle") {
            const float v = NumberIn(r, 0.01F, 8, what + " r");
            // A circle is stored like an ellipse with equal radii, so both shapes fill x and y.
            f.radius = {v, v};
        } else {
            f.radius = Pair(r, what + " r");
            // Pair checks only the float range, so sign and size are tested here. Unlike a
            // circle's, these radii have no lower limit of 0.01, just above zero.
            if (!(f.radius.x > 0 && f.radius.y > 0 && f.radius.x <= 8 && f.radius.y <= 8)) throw Refusal{what + " r is out of range"};
        }
    } else if (f.shape == "rect") {
        const WorldPoint a = Pair(Field(item, "from", what), what + " from");
        const WorldPoint b = Pair(Field(item, "to", what), what + " to");
        // The two given corners become four, in order round the rectangle: from (1, 1) to (3, 2)
        // gives (1, 1), (3, 1), (3, 2), (1, 2). This way the two corners not written in the file
        // are checked against the cells as well.
        f.points = {a, {b.x, a.y}, b, {a.x, b.y}};
        if (item.contains("round")) f.radius.x = NumberIn(item.at("round"), 0, 4, what + " round");
    } else if (f.shape == "line") {
        pointList(2);
        // Without a width the default in PictureFeature stays.
        if (item.contains("width")) f.width = NumberIn(item.at("width"), 0.01F, 2, what + " width");
    } else if (f.shape == "polygon") {
        pointList(3);
    } else {
        throw Refusal{what + " shape \"" + f.shape + "\" is not circle, ellipse, rect, line or polygon"};
    }
    // Only the listed points are tested. A circle's rim may reach past the picture, and a line may
    // cross an empty cell between two good points.
    for (const WorldPoint p : f.points)
        if (!OnCells(cells, p)) throw Refusal{what + " (" + f.shape + ") has a point off the cells of the picture"};
    return f;
}

BoardTemplate Read(const json& root) {
    if (!root.is_object()) throw Refusal{"the template is not an object"};
    BoardTemplate board;
    board.width = IntIn(Field(root, "width", "the template"), 1, BoardTemplate::MAX_WIDTH, "width");
    board.height = IntIn(Field(root, "height", "the template"), 1, BoardTemplate::MAX_HEIGHT, "height");

    const json& mask = Field(root, "mask", "the template");
    if (!mask.is_array() || static_cast<int>(mask.size()) != board.height)
        throw Refusal{"mask does not have " + std::to_string(board.height) + " rows"};
    // Checks the length and characters of the whole mask first, so the loop that fills slotDefs
    // can index the rows without tests of its own.
    for (int line = 0; line < board.height; ++line) {
        const std::string row = Text(mask[static_cast<std::size_t>(line)], "mask line " + std::to_string(line));
        if (static_cast<int>(row.size()) != board.width)
            throw Refusal{"mask line " + std::to_string(line) + " has " + std::to_string(row.size()) +
                          " characters, not " + std::to_string(board.width)};
        if (row.find_first_not_of("X.") != std::string::npos)
            throw Refusal{"mask line " + std::to_string(line) + " holds a character other than X and ."};
    }
    // Slot order: row 0 (the last mask line) upward, left to right.
    for (int y = 0; y < board.height; ++y) {
        const std::string row = mask[static_cast<std::size_t>(board.height - 1 - y)].get<std::string>();
        for (int x = 0; x < board.width; ++x)
            if (row[static_cast<std::size_t>(x)] == 'X')
                board.slotDefs.push_back({static_cast<int>(board.slotDefs.size()), x, y});
    }
    if (board.slotDefs.empty()) throw Refusal{"mask has no cell"};

    const json& places = Field(root, "places", "the template");
    if (!places.is_array() || places.empty()) throw Refusal{"places is not a non-empty list"};
    for (std::size_t i = 0; i < places.size(); ++i) {
        const std::string where = "place " + std::to_string(i);
        PlaceDefinition place{Pair(Field(places[i], "center", where), where + " center"),
                              Pair(Field(places[i], "extents", where), where + " extents")};
        // Extents are half sizes, so zero or less would leave a rectangle with no surface; Pair
        // lets such numbers through.
        if (!(place.extents.x > 0.0F && place.extents.y > 0.0F)) throw Refusal{where + " has no positive extents"};
        board.places.push_back(place);
    }

    const json& picture = Field(root, "picture", "the template");
    board.picture.title = Text(Field(picture, "title", "picture"), "picture title");
    board.picture.kind = Text(Field(picture, "kind", "picture"), "picture kind");
    if (board.picture.kind != "plain" && board.picture.kind != "character")
        throw Refusal{"picture kind \"" + board.picture.kind + "\" is neither plain nor character"};
    board.picture.color = Text(Field(picture, "color", "picture"), "picture color");
    const auto& colors = PictureColorNames();
    // The match is exact, case included: "Red" is accepted and "red" is refused.
    if (std::find(colors.begin(), colors.end(), board.picture.color) == colors.end())
        throw Refusal{"picture color \"" + board.picture.color + "\" is no HexColor name"};
    if (picture.contains("eyes")) {
        const json& eyes = picture.at("eyes");
        if (!eyes.is_array()) throw Refusal{"picture eyes is not a list"};
        // Needs the finished slotDefs, from which Cells builds the set.
        const BoardCells cells = board.Cells();
        for (std::size_t i = 0; i < eyes.size(); ++i) {
            const std::string what = "eye " + std::to_string(i);
            if (!eyes[i].is_array() || eyes[i].size() != 2) throw Refusal{what + " is not [column, row]"};
            const GridCell eye{IntIn(eyes[i][0], 0, board.width - 1, what + " column"),
                               IntIn(eyes[i][1], 0, board.height - 1, what + " row")};
            if (!cells.Has(eye.x, eye.y)) throw Refusal{what + " is not on a cell of the picture"};
            board.picture.eyes.push_back(eye);
        }
    }
    if (root.contains("features")) {
        const json& features = root.at("features");
        if (!features.is_array()) throw Refusal{"features is not a list"};
        const BoardCells cells = board.Cells();
        for (std::size_t i = 0; i < features.size(); ++i)
            board.features.push_back(ReadFeature(features[i], cells, "feature " + std::to_string(i)));
    }
    return board;
}

}  // namespace

// Built anew from slotDefs on each call, so a caller with many lookups should keep the result, as
// Read does.
BoardCells BoardTemplate::Cells() const {
    BoardCells cells(width, height);
    for (const SlotDefinition& slot : slotDefs) cells.Set(slot.x, slot.y);
    return cells;
}

BoardTemplateResult ParseBoardTemplate(std::string_view text, std::string_view sourceName) {
    const std::string prefix = std::string(sourceName) + ": ";
    try {
        // The parsed document is a temporary that lives until Read has returned; the board keeps
        // copies and no references into it.
        return {Read(json::parse(text)), {}};
    } catch (const Refusal& refusal) {
        // Refusal does not derive from std::exception, so it needs its own handler beside the JSON
        // library's.
        return {std::nullopt, prefix + refusal.message};
    } catch (const json::exception& bad) {
        return {std::nullopt, prefix + "not valid JSON (" + bad.what() + ")"};
    }
}

// A file that cannot be opened is reported with its full path, later errors with the file name
// alone. An empty file gives empty text, which the JSON parser rejects.
BoardTemplateResult LoadBoardTemplate(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) return {std::nullopt, path.string() + ": cannot read the board template"};
    std::ostringstream text;
    text << in.rdbuf();
    return ParseBoardTemplate(text.str(), path.filename().string());
}

std::string BoardName(int boardIndex) { return "Board_" + std::to_string(boardIndex); }

// Built on the first call and kept until the program ends, so the reference and the views of
// literals in it stay valid.
const std::vector<std::string_view>& PictureColorNames() {
    static const std::vector<std::string_view> NAMES = {"Yellow",    "Orange",   "Brown",  "Red",
                                                         "LightPink", "DarkPink", "Purple", "Turquoise",
                                                         "Blue",      "LightGreen", "DarkGreen", "None"};
    return NAMES;
}

}  // namespace tessera::generation
