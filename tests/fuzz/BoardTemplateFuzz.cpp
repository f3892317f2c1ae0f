// The board template reader: a template it accepts, written again as a board
// file, reads back as the same template.
#include <nlohmann/json.hpp>
#include <string>

#include "FuzzCheck.h"
#include "generation/BoardTemplate.h"

using namespace tessera::generation;

namespace {

// Turns a board back into the JSON form that ParseBoardTemplate reads. A field added to the reader
// has to be added here and in Same, or the round trip no longer covers it.
std::string Write(const BoardTemplate& board) {
    nlohmann::json json;
    json["width"] = board.width;
    json["height"] = board.height;
    std::vector<std::string> mask(static_cast<size_t>(board.height), std::string(static_cast<size_t>(board.width), '.'));
    // Slots count y from the bottom while the mask lists its top row first: with height 2, y = 0
    // goes to mask[1]. Slot coordinates must lie inside width and height, as they index the
    // strings directly.
    for (const SlotDefinition& slot : board.slotDefs)
        mask[static_cast<size_t>(board.height - 1 - slot.y)][static_cast<size_t>(slot.x)] = 'X';
    json["mask"] = mask;
    json["places"] = nlohmann::json::array();
    for (const PlaceDefinition& place : board.places)
        json["places"].push_back({{"center", {place.center.x, place.center.y}},
                                  {"extents", {place.extents.x, place.extents.y}}});
    nlohmann::json eyes = nlohmann::json::array();
    for (const GridCell& eye : board.picture.eyes) eyes.push_back({eye.x, eye.y});
    json["picture"] = {{"title", board.picture.title}, {"kind", board.picture.kind}, {"color", board.picture.color}};
    if (!board.picture.eyes.empty()) json["picture"]["eyes"] = eyes;
    return json.dump();
}

// Sizes are compared first, so the loops can index both boards with one counter. Order and slot
// ids count too, and the floating-point places are compared exactly, with no tolerance.
bool Same(const BoardTemplate& a, const BoardTemplate& b) {
    if (a.width != b.width || a.height != b.height || a.slotDefs.size() != b.slotDefs.size() ||
        a.places.size() != b.places.size() || a.picture.title != b.picture.title || a.picture.kind != b.picture.kind ||
        a.picture.color != b.picture.color || !(a.picture.eyes == b.picture.eyes))
        return false;
    for (size_t i = 0; i < a.slotDefs.size(); ++i)
        if (a.slotDefs[i].id != b.slotDefs[i].id || a.slotDefs[i].x != b.slotDefs[i].x || a.slotDefs[i].y != b.slotDefs[i].y)
            return false;
    for (size_t i = 0; i < a.places.size(); ++i)
        if (a.places[i].center.x != b.places[i].center.x || a.places[i].center.y != b.places[i].center.y ||
            a.places[i].extents.x != b.places[i].extents.x || a.places[i].extents.y != b.places[i].extents.y)
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    const BoardTemplateResult read = ParseBoardTemplate(json, "fuzz");
    // Exactly one of the two must be there: a board with an empty error, or an error with no
    // board.
    FUZZ_CHECK(read.board.has_value() != !read.error.empty());
    if (!read.board) return 0;
    const BoardTemplateResult again = ParseBoardTemplate(Write(*read.board), "fuzz again");
    // Prints the reader's reason before the next check aborts, since the check itself shows only
    // its condition.
    if (!again.board) std::fprintf(stderr, "%s\n", again.error.c_str());
    FUZZ_CHECK(again.board.has_value());
    FUZZ_CHECK(Same(*again.board, *read.board));
    return 0;
}
