/*
 * Turns a saved picture into text and back, and decides which texts are acceptable. Write lays the
 * file out by hand, and Read takes the same fields through a chain of checks: the template, the
 * title, the form of the solutions, their fit on the mask, their number, and last the board
 * checker. The first check that fails ends the reading with a reason, so a returned picture has
 * passed them all.
 */
#include "menus/PictureFile.h"

#include <algorithm>
#include <cstdint>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "generation/BoardChecker.h"
#include "generation/TileSearch.h"

namespace menus {

namespace gen = tessera::generation;
using nlohmann::json;

// Plain ASCII only, so the length in bytes is the length in characters. "MY CAT 2" passes; " CAT",
// "MY  CAT" and "cat" do not.
bool PictureFile::IsValidName(std::string_view name) {
    if (name.empty() || static_cast<int>(name.size()) > MAX_NAME_LENGTH) return false;
    if (name.front() == ' ' || name.back() == ' ' || name.find("  ") != std::string_view::npos) return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' '; });
}

std::string PictureFile::Write(const SavedPicture& picture) {
    // Laid out as the boards' own templates are: one line per mask row,
    // place and tiling, so a person can read and compare them.
    const gen::BoardTemplate& b = picture.board;
    const gen::BoardCells cells = b.Cells();
    // Rounds to two decimals as a double. A float 0.1 widened directly would print as
    // 0.10000000149011612; this way it prints as 0.1.
    const auto number = [](float v) { return json(std::round(static_cast<double>(v) * 100.0) / 100.0).dump(); };
    // Puts a comma after each line but the last, as JSON demands; an empty list adds nothing
    // between its brackets.
    const auto list = [](const auto& lines) {
        std::string out;
        for (std::size_t i = 0; i < lines.size(); ++i) out += "    " + lines[i] + (i + 1 < lines.size() ? ",\n" : "\n");
        return out;
    };
    std::vector<std::string> mask, places, solutions;
    // Rows are written from the highest y down to 0, so the first mask line is the top row.
    for (int y = b.height - 1; y >= 0; --y) {
        std::string line;
        for (int x = 0; x < b.width; ++x) line += cells.Has(x, y) ? 'X' : '.';
        mask.push_back(json(line).dump());
    }
    for (const gen::PlaceDefinition& p : b.places)
        places.push_back("{\"center\": [" + number(p.center.x) + ", " + number(p.center.y) + "], \"extents\": [" +
                         number(p.extents.x) + ", " + number(p.extents.y) + "]}");
    for (const gen::StoredSolution& solution : picture.solutions) {
        json pieces = json::array();
        // Row, column, shape, angle: Read takes the four numbers back by position, so the order
        // must not change.
        for (const gen::StoredPiece& p : solution) pieces.push_back({p.row, p.col, p.blockId, p.angleIndex});
        solutions.push_back(pieces.dump());
    }
    json eyes = json::array();
    for (const gen::GridCell& e : b.picture.eyes) eyes.push_back({e.x, e.y});
    // The title comes from the picture's name, not from the board's own title, because Read
    // refuses a file in which title and name differ.
    const json pictureRecord = {{"title", picture.name}, {"kind", b.picture.kind}, {"color", b.picture.color}, {"eyes", eyes}};
    return "{\n  \"width\": " + std::to_string(b.width) + ",\n  \"height\": " + std::to_string(b.height) +
           ",\n  \"mask\": [\n" + list(mask) + "  ],\n  \"places\": [\n" + list(places) + "  ],\n  \"picture\": " +
           pictureRecord.dump() + ",\n  \"solutions\": [\n" + list(solutions) + "  ]\n}\n";
}

namespace {

// An integer checked wide before it is narrowed: 2^40 is refused, not read as 0.
bool FitsInt(const json& v) {
    // A number written with a fraction, even 1.0, is refused. Unsigned values are compared as
    // unsigned, since a huge one read as signed could turn negative and pass.
    if (!v.is_number_integer()) return false;
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT32_MAX);
    const std::int64_t n = v.get<std::int64_t>();
    return n >= INT32_MIN && n <= INT32_MAX;
}

// Checks only the form, four fitting integers per piece; whether the pieces cover the picture is
// tested later in Read. An empty list gets through here and is refused there.
std::optional<std::vector<gen::StoredSolution>> Solutions(const json& root, std::string& why) {
    if (!root.is_object() || !root.contains("solutions") || !root.at("solutions").is_array()) {
        why = "it has no list of solutions";
        return std::nullopt;
    }
    std::vector<gen::StoredSolution> out;
    for (const json& s : root.at("solutions")) {
        if (!s.is_array()) {
            why = "a solution is not a list of pieces";
            return std::nullopt;
        }
        gen::StoredSolution solution;
        for (const json& p : s) {
            if (!p.is_array() || p.size() != 4 ||
                !std::all_of(p.begin(), p.end(), FitsInt)) {
                why = "a piece is not [row, column, shape, angle]";
                return std::nullopt;
            }
            solution.push_back({p[0].get<int>(), p[1].get<int>(), p[2].get<int>(), p[3].get<int>()});
        }
        out.push_back(std::move(solution));
    }
    return out;
}

}  // namespace

PictureReadResult PictureFile::Read(std::string_view text, std::string_view name) {
    const std::string who(name);
    const auto refuse = [&](const std::string& why) { return PictureReadResult{std::nullopt, who + ": " + why}; };
    gen::BoardTemplateResult parsed = gen::ParseBoardTemplate(text, name);
    // Passed on as it is, without the name that refuse adds, because the parser was given the name
    // itself.
    if (!parsed.board) return {std::nullopt, parsed.error};
    if (parsed.board->picture.title != name) return refuse("its title is not its name");

    std::string why;
    // Parsed a second time for the solutions, which are taken from the raw JSON and not from the
    // template result.
    json root = json::parse(text, nullptr, false);
    auto solutions = Solutions(root, why);
    if (!solutions) return refuse(why);
    if (solutions->empty()) return refuse("it holds no solution");
    // The stored-solution reader checks shapes, angles and bytes as for the
    // 48 boards, then every tiling must cover the picture exactly.
    std::vector<std::uint8_t> bytes;
    // Values that fit an int may still not fit the solution format; the exception becomes an
    // ordinary refusal.
    try {
        bytes = gen::WriteSolutionFile(*solutions);
    } catch (const std::exception& bad) {
        return refuse(std::string("its solutions do not fit the format: ") + bad.what());
    }
    const gen::BoardCells cells = parsed.board->Cells();
    const auto checked = gen::SolutionFileReader(bytes).ReadAll(cells, why);
    if (!checked) return refuse(why);
    std::set<std::vector<std::array<int, 4>>> distinct;
    for (const gen::StoredSolution& s : *checked) {
        std::vector<std::array<int, 4>> key;
        for (const gen::StoredPiece& p : s) key.push_back({p.row, p.col, p.blockId, p.angleIndex});
        // Sorting the pieces makes the key independent of their order, so one tiling listed twice
        // with its pieces shuffled counts once.
        std::sort(key.begin(), key.end());
        distinct.insert(key);
    }
    const int have = static_cast<int>(distinct.size());
    // With 16 or more distinct tilings no count is made. With 5, the picture is accepted only if
    // CountTilings also finds 5, that is, if the file holds them all.
    if (have < MIN_STORED_SOLUTIONS && gen::TileSearch::CountTilings(cells, MIN_STORED_SOLUTIONS) != have)
        return refuse(std::to_string(have) + " distinct solutions, and the picture has more");

    // The stored tilings prove it tiles, so the checker's own search ends at once.
    const auto problems = tessera::generation::BoardChecker::CheckTemplate(*parsed.board, who);
    if (!problems.empty()) return {std::nullopt, problems.front()};
    // The board is moved out only here, after its last use by the checker. The solutions are kept
    // as listed, repeats included.
    return {SavedPicture{who, std::move(*parsed.board), std::move(*checked)}, {}};
}

}  // namespace menus
