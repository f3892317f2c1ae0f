/*
 * Rewrites the start tag of an SVG's root element so the picture fills a given width and height.
 * SizeSvgRoot locates the tag with FindRoot, has ReadAttributes split it into name and value
 * pairs, edits that list and writes the tag again from it, while the text in front of the root is
 * copied unchanged. It is a small scanner for this one tag, not an XML parser.
 */
#include "engine/sdl/SvgSizing.h"

#include <cctype>
#include <cstdlib>
#include <utility>
#include <vector>

namespace engine::sdl {
namespace {

using Attribute = std::pair<std::string, std::string>;

// Position of the root element's "<svg", skipping the XML prolog, comments and
// a doctype; npos when there is none.
size_t FindRoot(std::string_view svg) {
    size_t pos = 0;
    while ((pos = svg.find('<', pos)) != std::string_view::npos) {
        const std::string_view rest = svg.substr(pos);
        if (rest.starts_with("<!--")) {
            const size_t end = svg.find("-->", pos);
            if (end == std::string_view::npos) return std::string_view::npos;
            // Jumping past the whole comment keeps a "<svg" written inside it from being taken for
            // the root.
            pos = end + 3;
        } else if (rest.starts_with("<svg") && rest.size() > 4 &&
                   (std::isspace(static_cast<unsigned char>(rest[4])) || rest[4] == '>' || rest[4] == '/')) {
            return pos;
        } else {
            ++pos;
        }
    }
    return std::string_view::npos;
}

// Reads name="value" pairs up to the end of the start tag; sets end to the
// index of its closing '>' (or "/>").
std::vector<Attribute> ReadAttributes(std::string_view svg, size_t from, size_t& end, bool& selfClosing) {
    std::vector<Attribute> attributes;
    size_t i = from;
    selfClosing = false;
    while (i < svg.size()) {
        const char c = svg[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '>') {
            break;
        } else if (c == '/' && i + 1 < svg.size() && svg[i + 1] == '>') {
            selfClosing = true;
            break;
        } else {
            // Here c is neither a space nor '>', so the name or the '=' takes at least one
            // character and the loop moves on.
            const size_t nameStart = i;
            while (i < svg.size() && svg[i] != '=' && svg[i] != '>' &&
                   !std::isspace(static_cast<unsigned char>(svg[i])))
                ++i;
            std::string name(svg.substr(nameStart, i - nameStart));
            while (i < svg.size() && std::isspace(static_cast<unsigned char>(svg[i]))) ++i;
            std::string value;
            if (i < svg.size() && svg[i] == '=') {
                ++i;
                while (i < svg.size() && std::isspace(static_cast<unsigned char>(svg[i]))) ++i;
                if (i < svg.size() && (svg[i] == '"' || svg[i] == '\'')) {
                    const char quote = svg[i++];
                    // A '>' or a space between the quotes belongs to the value and does not end
                    // the tag.
                    const size_t valueStart = i;
                    while (i < svg.size() && svg[i] != quote) ++i;
                    value = std::string(svg.substr(valueStart, i - valueStart));
                    if (i < svg.size()) ++i;
                }
            }
            attributes.emplace_back(std::move(name), std::move(value));
        }
    }
    end = i;
    return attributes;
}

// The pointer leads into the vector, so it must be used before another attribute is appended.
std::string* Find(std::vector<Attribute>& attributes, std::string_view name) {
    for (auto& [key, value] : attributes)
        if (key == name) return &value;
    return nullptr;
}

// A length such as "120", "120px" or "12.5": its number; 0 when unreadable.
double LeadingNumber(const std::string* text) {
    return text ? std::strtod(text->c_str(), nullptr) : 0;
}

}  // namespace

std::string SizeSvgRoot(std::string_view svg, int width, int height) {
    const size_t root = FindRoot(svg);
    if (root == std::string_view::npos) return std::string(svg);
    size_t end = 0;
    bool selfClosing = false;
    std::vector<Attribute> attributes = ReadAttributes(svg, root + 4, end, selfClosing);

    // This has to come before width and height are overwritten below, since it reads the original
    // size: width "120px" and height "80" give "0 0 120.000000 80.000000". If either is absent or
    // not above zero, no viewBox is added.
    if (!Find(attributes, "viewBox")) {
        const double w = LeadingNumber(Find(attributes, "width"));
        const double h = LeadingNumber(Find(attributes, "height"));
        if (w > 0 && h > 0)
            attributes.emplace_back("viewBox", "0 0 " + std::to_string(w) + " " + std::to_string(h));
    }
    // Changing an existing entry in place avoids a duplicate attribute, which XML forbids.
    auto set = [&](const char* name, std::string value) {
        if (std::string* existing = Find(attributes, name))
            *existing = std::move(value);
        else
            attributes.emplace_back(name, std::move(value));
    };
    set("width", std::to_string(width));
    set("height", std::to_string(height));
    set("preserveAspectRatio", "none");

    std::string out(svg.substr(0, root));
    out += "<svg";
    for (const auto& [name, value] : attributes) {
        // Values are kept as written, entities included, so one holding a double quote came in
        // single quotes and has no single quote itself.
        const char quote = value.find('"') == std::string::npos ? '"' : '\'';
        out += " " + name + "=" + quote + value + quote;
    }
    out += selfClosing ? "/" : "";
    out += svg.substr(end);
    return out;
}

}  // namespace engine::sdl
