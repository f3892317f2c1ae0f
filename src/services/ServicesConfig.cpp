/*
 * Turns JSON text into a ServicesConfig or an error message. Load reads a file and hands its text
 * to Parse, which checks the encoding and the outer object before the two section readers fill a
 * local config. Each reader stops at the first problem, returns false and leaves its message in
 * the shared error string. The config is moved into the result only when both sections pass, so
 * callers do not see a half-filled one.
 */
#include "services/ServicesConfig.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "services/CloudVariableNames.h"
#include "services/Utf8.h"

namespace tessera::services {
namespace {

using Json = nlohmann::json;

// For required texts: a missing key, another type and an empty string all give the same error, and
// out is left as it was.
bool ReadString(const Json& object, const char* key, std::string& out, std::string& error) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string() || found->get<std::string>().empty()) {
        error = std::string("\"") + key + "\" must be a non-empty text";
        return false;
    }
    out = found->get<std::string>();
    return true;
}

// An absent key counts as success and leaves out at the default it already holds; a key that is
// present must have the right type. The type is tested before get, because get throws on a
// mismatch.
template <typename Value>
bool ReadOptional(const Json& object, const char* key, Value& out, std::string& error) {
    const auto found = object.find(key);
    if (found == object.end()) return true;
    bool fits = false;
    // bool is tested first because std::is_integral_v is true for it as well; in the integer
    // branch a JSON true would be refused.
    if constexpr (std::is_same_v<Value, bool>) {
        fits = found->is_boolean();
    } else if constexpr (std::is_same_v<Value, std::string>) {
        fits = found->is_string();
    } else if constexpr (std::is_integral_v<Value>) {
        // A fraction such as 2.5 is refused here instead of being cut down to 2.
        fits = found->is_number_integer();
    } else {
        // Both 5 and 5.0 fit, while -1 is refused and reported as a wrong type.
        fits = found->is_number() && found->template get<double>() >= 0;
    }
    if (!fits) {
        error = std::string("\"") + key + "\" has the wrong type";
        return false;
    }
    out = found->template get<Value>();
    return true;
}

bool ReadVariable(const Json& entry, CloudVariableDeclaration& out, std::string& error) {
    std::string kindName;
    // The object test must come first, since the reads after it look up keys in the entry.
    // ReadString writes its own message, so error is still empty only when the entry was no
    // object; this relies on error being empty on entry.
    if (!entry.is_object() || !ReadString(entry, "name", out.name, error) || !ReadString(entry, "kind", kindName, error)) {
        if (error.empty()) error = "a cloud variable must be an object";
        return false;
    }
    const std::optional<VariableKind> kind = VariableKindFromName(kindName);
    if (!kind) {
        error = "cloud variable \"" + out.name + "\" has an unknown kind";
        return false;
    }
    // The kind is set before the default is looked at, so a declaration without one still carries
    // its kind and keeps the initial value of CloudVariable.
    out.defaultValue.kind = *kind;
    const auto value = entry.find("default");
    if (value == entry.end()) return true;
    if (*kind == VariableKind::Text && value->is_string()) {
        out.defaultValue.text = value->get<std::string>();
        return true;
    }
    // Every kind other than Text takes a whole number from 0 up: 100 passes, while -1, 1.5 and
    // "100" fall through to the error below.
    if (*kind != VariableKind::Text && value->is_number_integer() && value->get<int64_t>() >= 0) {
        out.defaultValue.number = value->get<int64_t>();
        return true;
    }
    error = "cloud variable \"" + out.name + "\" has a default of the wrong type";
    return false;
}

// The saved game needs its six variables, each of its own kind.
bool HasGameVariables(const GameServicesSettings& settings, std::string& error) {
    const std::pair<std::string_view, VariableKind> needed[] = {
        {COINS_VARIABLE, VariableKind::Currency},
        {AVATAR_INDEX_VARIABLE, VariableKind::Unsigned},
        {NON_ROTATABLE_PROGRESS_VARIABLE, VariableKind::Text},
        {ROTATABLE_PROGRESS_VARIABLE, VariableKind::Text},
        {NON_ROTATABLE_TIMED_PROGRESS_VARIABLE, VariableKind::Text},
        {ROTATABLE_TIMED_PROGRESS_VARIABLE, VariableKind::Text},
    };
    for (const auto& need : needed) {
        // Named copies, not a structured binding: clang 14 cannot capture those in a lambda.
        const auto& name = need.first;
        const VariableKind kind = need.second;
        // Name and kind must match in the same declaration, so coins declared as Text do not
        // count. Further variables beyond these six are allowed.
        const bool declared = std::any_of(settings.cloudVariables.begin(), settings.cloudVariables.end(),
                                          [&](const CloudVariableDeclaration& variable) {
                                              return variable.name == name && variable.defaultValue.kind == kind;
                                          });
        if (!declared) {
            error = "cloud variable \"" + std::string(name) + "\" must be declared as " +
                    std::string(VariableKindName(kind));
            return false;
        }
    }
    return true;
}

// Fills out as it goes, so after a false return it may hold part of the section; Parse then drops
// the whole config.
bool ReadGameServices(const Json& section, GameServicesSettings& out, std::string& error) {
    if (!section.is_object()) {
        error = "\"gameServices\" must be an object";
        return false;
    }
    if (!ReadString(section, "applicationId", out.applicationId, error)) return false;
    const auto boards = section.find("leaderboards");
    if (boards == section.end() || !boards->is_object()) {
        error = "\"leaderboards\" must be an object";
        return false;
    }
    // All five boards are required, and the first one without an identifier ends the reading with
    // its name in the error.
    for (std::string_view name : {LEADER_SCORE, NON_ROTATABLE_LEADER_SCORE, ROTATABLE_LEADER_SCORE,
                                  NON_ROTATABLE_TIMED_LEADER_SCORE, ROTATABLE_TIMED_LEADER_SCORE}) {
        std::string id;
        // The temporary string gives ReadString the zero-terminated key it needs and lives until
        // the call returns.
        if (!ReadString(*boards, std::string(name).c_str(), id, error)) return false;
        out.leaderboardIds.emplace(name, id);
    }
    const auto variables = section.find("cloudVariables");
    if (variables == section.end() || !variables->is_array()) {
        error = "\"cloudVariables\" must be an array";
        return false;
    }
    for (const Json& entry : *variables) {
        CloudVariableDeclaration declaration;
        if (!ReadVariable(entry, declaration, error)) return false;
        out.cloudVariables.push_back(std::move(declaration));
    }
    // Comes last because it searches the complete list of declarations.
    return HasGameVariables(out, error);
}

bool ReadAdvertising(const Json& section, AdsSettings& out, std::string& error) {
    if (!section.is_object()) {
        error = "\"advertising\" must be an object";
        return false;
    }
    if (!ReadString(section, "applicationId", out.applicationId, error) ||
        !ReadString(section, "rewardedAdUnitId", out.rewardedAdUnitId, error)) {
        return false;
    }
    // The list may be left out, but if it is there it must be an array of strings; one wrong entry
    // refuses the whole configuration.
    const auto devices = section.find("testDeviceIds");
    if (devices != section.end()) {
        if (!devices->is_array()) {
            error = "\"testDeviceIds\" must be an array";
            return false;
        }
        for (const Json& device : *devices) {
            if (!device.is_string()) {
                error = "\"testDeviceIds\" must hold texts";
                return false;
            }
            out.testDeviceIds.push_back(device.get<std::string>());
        }
    }
    // Stops at the first wrong value. Keys left out keep the defaults of AdsSettings, so without
    // cardSeconds the card runs 5 seconds.
    return ReadOptional(section, "failLoads", out.failLoads, error) &&
           ReadOptional(section, "loadSeconds", out.loadSeconds, error) &&
           ReadOptional(section, "cardSeconds", out.cardSeconds, error) &&
           ReadOptional(section, "rewardType", out.rewardType, error) &&
           ReadOptional(section, "rewardAmount", out.rewardAmount, error);
}

}  // namespace

// LEADER_SCORE belongs to no single mode and is not returned here. The switch has no default
// label, so a value outside the cases reaches the nullopt at the end.
std::optional<std::string_view> LeaderboardNameFor(LevelMode mode) {
    switch (mode) {
        case LevelMode::Normal: return NON_ROTATABLE_LEADER_SCORE;
        case LevelMode::Hard: return ROTATABLE_LEADER_SCORE;
        case LevelMode::NormalTimed: return NON_ROTATABLE_TIMED_LEADER_SCORE;
        case LevelMode::HardTimed: return ROTATABLE_TIMED_LEADER_SCORE;
    }
    return std::nullopt;
}

std::string GameServicesSettings::LeaderboardId(std::string_view leaderboardName) const {
    // The map's transparent comparator lets a string_view be looked up without building a
    // std::string.
    const auto found = leaderboardIds.find(leaderboardName);
    return found == leaderboardIds.end() ? std::string() : found->second;
}

ServicesConfigResult ServicesConfig::Parse(std::string_view json) {
    ServicesConfigResult result;
    if (!IsValidUtf8(json)) {
        result.error = "the file is not UTF-8";
        return result;
    }
    // The last argument turns exceptions off, so broken syntax comes back as a discarded value
    // that the next line tests.
    const Json root = Json::parse(json.begin(), json.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        result.error = "the file is not a JSON object";
        return result;
    }
    ServicesConfig config;
    const auto services = root.find("gameServices");
    const auto ads = root.find("advertising");
    if (services == root.end() || ads == root.end()) {
        result.error = "\"gameServices\" and \"advertising\" are both needed";
        return result;
    }
    // The && keeps a message from the first section from being overwritten by the second.
    if (ReadGameServices(*services, config.gameServices, result.error) &&
        ReadAdvertising(*ads, config.advertising, result.error)) {
        result.config = std::move(config);
    }
    return result;
}

ServicesConfigResult ServicesConfig::Load(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are on disk, with no line-end translation before the
    // UTF-8 check.
    std::ifstream in(file, std::ios::binary);
    if (!in) return {std::nullopt, "cannot read " + file.string()};
    std::ostringstream text;
    // An empty file leaves the text empty, which Parse then refuses as not being a JSON object.
    text << in.rdbuf();
    ServicesConfigResult result = Parse(text.str());
    // Parse knows nothing of the path, so the file name is put in front of its message here.
    if (!result.config) result.error = file.string() + ": " + result.error;
    return result;
}

}  // namespace tessera::services
