#include "generation/BoardTemplate.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace tessera::generation {

namespace {

using nlohmann::json;

// Thrown inside the reader only; turned into the result's error text.
struct Refusal {
    std::string message;
};

const json& Field(const json& object, const char* name, const std::string& where) {
    if (!object.is_object() || !object.contains(name)) throw Refusal{where + " has no \"" + name + "\""};
    return object.at(name);
}

int IntIn(const json& value, int lo, int hi, const std::string& what) {
    if (!value.is_number_integer()) throw Refusal{what + " is not an integer"};
    const auto v = value.get<long long>();
    if (v < lo || v > hi) throw Refusal{what + " is " + std::to_string(v) + ", not " + std::to_string(lo) + " to " + std::to_string(hi)};
    return static_cast<int>(v);
}

WorldPoint Pair(const json& value, const std::string& what) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        throw Refusal{what + " is not a pair of numbers"};
    return {value[0].get<float>(), value[1].get<float>()};
}

std::string Text(const json& value, const std::string& what) {
    if (!value.is_string()) throw Refusal{what + " is not a string"};
    return value.get<std::string>();
}

BoardTemplate Read(const json& root) {
    if (!root.is_object()) throw Refusal{"the template is not an object"};
    BoardTemplate board;
    board.width = IntIn(Field(root, "width", "the template"), 1, BoardTemplate::MAX_WIDTH, "width");
    board.height = IntIn(Field(root, "height", "the template"), 1, BoardTemplate::MAX_HEIGHT, "height");

    const json& mask = Field(root, "mask", "the template");
    if (!mask.is_array() || static_cast<int>(mask.size()) != board.height)
        throw Refusal{"mask does not have " + std::to_string(board.height) + " rows"};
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
    if (std::find(colors.begin(), colors.end(), board.picture.color) == colors.end())
        throw Refusal{"picture color \"" + board.picture.color + "\" is no HexColor name"};
    if (picture.contains("eyes")) {
        const json& eyes = picture.at("eyes");
        if (!eyes.is_array()) throw Refusal{"picture eyes is not a list"};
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
    return board;
}

}  // namespace

BoardCells BoardTemplate::Cells() const {
    BoardCells cells(width, height);
    for (const SlotDefinition& slot : slotDefs) cells.Set(slot.x, slot.y);
    return cells;
}

BoardTemplateResult ParseBoardTemplate(std::string_view text, std::string_view sourceName) {
    const std::string prefix = std::string(sourceName) + ": ";
    try {
        return {Read(json::parse(text)), {}};
    } catch (const Refusal& refusal) {
        return {std::nullopt, prefix + refusal.message};
    } catch (const json::exception& bad) {
        return {std::nullopt, prefix + "not valid JSON (" + bad.what() + ")"};
    }
}

BoardTemplateResult LoadBoardTemplate(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) return {std::nullopt, path.string() + ": cannot read the board template"};
    std::ostringstream text;
    text << in.rdbuf();
    return ParseBoardTemplate(text.str(), path.filename().string());
}

std::string BoardName(int boardIndex) { return "Board_" + std::to_string(boardIndex); }

const std::vector<std::string_view>& PictureColorNames() {
    static const std::vector<std::string_view> NAMES = {"Yellow",    "Orange",   "Brown",  "Red",
                                                         "LightPink", "DarkPink", "Purple", "Turquoise",
                                                         "Blue",      "LightGreen", "DarkGreen", "None"};
    return NAMES;
}

}  // namespace tessera::generation
