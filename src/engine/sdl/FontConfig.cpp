/*
 * Chooses the font files for Latin text and the extra faces for Cyrillic, Arabic and Chinese. With
 * fontconfig, FindSystemFonts calls FaceFor once per script; FaceFor tries named families and then
 * any sans-serif font with the language, and Best turns each such pattern into a file, a face
 * index and a language check. Without fontconfig, or when it fails to start, FixedFonts looks for
 * files at known paths. A substitute found through fontconfig is reported in a note rather than as
 * an error.
 */
#include "engine/sdl/FontFinder.h"

#ifdef TESSERA_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <filesystem>
#include <memory>
#include <optional>

namespace engine::sdl {

namespace {

// Without fontconfig (the browser, which preloads its fonts at these paths):
// the Latin list, then Debian's Noto files for Arabic and Chinese where present.
FontFiles FixedFonts() {
    FontFiles files = FontFinder::Default().Find();
    std::error_code error;
    auto face = [&](const char* script, const char* family, const std::string& regular, const std::string& bold,
                    int index) {
        // Looks at the last entry only, so the alternatives for one script must be tried one after
        // another, best first.
        const bool found = !files.more.empty() && files.more.back().script == script;
        if (found || !std::filesystem::is_regular_file(regular, error)) return;
        const bool hasBold = std::filesystem::is_regular_file(bold, error);
        // A missing bold file is replaced by the regular one. Both use the same index, so a
        // collection's two files must order their faces alike.
        files.more.push_back({script, family, regular, hasBold ? bold : regular, index, index, ""});
    };
    face("Arabic", "Noto Sans Arabic", "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf",
         "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf", 0);
    // The collection's third face is the Simplified Chinese one.
    face("Chinese", "Noto Sans CJK SC", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
         "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 2);
    // Or that face alone (a page carries a cut-down copy of it).
    face("Chinese", "Noto Sans SC", "/usr/share/fonts/truetype/noto/NotoSansSC-Regular.ttf",
         "/usr/share/fonts/truetype/noto/NotoSansSC-Bold.ttf", 0);
    return files;
}

}  // namespace

#ifdef TESSERA_HAVE_FONTCONFIG
namespace {

// What fontconfig answered, which need not be what was asked: family is the name of the font
// found. hasLanguage is also true when no language was asked for.
struct Match {
    std::string file, family;
    int index = 0;
    bool hasLanguage = false;
};

// The system's best font for `pattern` ("Andika:bold", ":lang=ar").
std::optional<Match> Best(FcConfig* config, const std::string& pattern, const char* language) {
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> wanted(
        FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())), FcPatternDestroy);
    if (!wanted) return std::nullopt;
    // Both substitutions must come before the match: they apply the configuration's aliases and
    // fill in what the pattern leaves open.
    FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> found(FcFontMatch(config, wanted.get(), &result),
                                                                  FcPatternDestroy);
    if (!found) return std::nullopt;
    Match match;
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    // The strings belong to the found pattern, so they are copied into match before that pattern
    // is destroyed on return.
    if (FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
    match.file = reinterpret_cast<const char*>(file);
    if (FcPatternGetString(found.get(), FC_FAMILY, 0, &family) == FcResultMatch)
        match.family = reinterpret_cast<const char*>(family);
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &match.index);
    FcLangSet* languages = nullptr;
    // Only a different language is refused; a font listing the same language for another territory
    // still counts.
    match.hasLanguage = !language || (FcPatternGetLangSet(found.get(), FC_LANG, 0, &languages) == FcResultMatch &&
                                      FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>(language)) !=
                                          FcLangDifferentLang);
    // Files SDL_ttf cannot open (bitmap fonts) would draw nothing.
    const std::string& f = match.file;
    const bool outline = f.size() > 4 && (f.ends_with(".ttf") || f.ends_with(".otf") || f.ends_with(".ttc") ||
                                          f.ends_with(".otc") || f.ends_with(".TTF"));
    // The next best font is not looked for here; the caller moves on to its next family or
    // fallback.
    if (!outline) return std::nullopt;
    return match;
}

// The first of `families` that is installed and has the script, else whatever
// the system has for the script's language.
std::optional<FontFace> FaceFor(FcConfig* config, const char* script, const char* language,
                                std::initializer_list<const char*> families, const char* package) {
    FontFace face;
    face.script = script;
    for (const char* family : families) {
        auto regular = Best(config, std::string(family), language);
        // Fontconfig answers with its nearest font when a family is not installed, so the name has
        // to be compared to know whether this one is really there.
        if (!regular || regular->family != family || !regular->hasLanguage) continue;
        auto bold = Best(config, std::string(family) + ":bold", language);
        face.family = family;
        face.regular = regular->file;
        face.regularIndex = regular->index;
        // Without a bold face of the same family the regular file stands in. File and index are
        // chosen by the same test, so they always belong together.
        face.bold = bold && bold->family == family ? bold->file : regular->file;
        face.boldIndex = bold && bold->family == family ? bold->index : regular->index;
        return face;
    }
    auto any = Best(config, std::string("sans-serif:lang=") + language, language);
    if (!any || !any->hasLanguage) return std::nullopt;
    auto bold = Best(config, std::string("sans-serif:lang=") + language + ":bold", language);
    face.family = any->family;
    face.regular = any->file;
    face.regularIndex = any->index;
    // Here the bold font needs only the language, so it may come from another family than the
    // regular one.
    face.bold = bold && bold->hasLanguage ? bold->file : any->file;
    face.boldIndex = bold && bold->hasLanguage ? bold->index : any->index;
    // Names the first family of the list, for example: "Andika is missing (install
    // fonts-sil-andika): Latin is drawn with DejaVu Sans".
    face.note = std::string(*families.begin()) + " is missing (install " + package + "): " + script +
                " is drawn with " + any->family;
    return face;
}

}  // namespace

FontFiles FindSystemFonts(const std::string& configFile) {
    FontFiles files;
    if (!FcInit()) return FixedFonts();
    FcConfig* config = FcConfigGetCurrent();
    // Owns only a configuration made from configFile. The current one belongs to fontconfig and
    // must not be destroyed here.
    std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> own(nullptr, FcConfigDestroy);
    if (!configFile.empty()) {
        own.reset(FcConfigCreate());
        // Loading reads the rules, and building then scans the font folders they name. A failure
        // gives an empty result instead of the system's fonts.
        if (!own || !FcConfigParseAndLoad(own.get(), reinterpret_cast<const FcChar8*>(configFile.c_str()), FcTrue) ||
            !FcConfigBuildFonts(own.get()))
            return {};
        config = own.get();
    }
    if (auto latin = FaceFor(config, "Latin", "en", {"Andika"}, "fonts-sil-andika")) {
        files.regular = latin->regular;
        files.bold = latin->bold;
        files.note = latin->note;
    }
    // Replaces the whole struct, so it has to run before anything is added to `more`.
    if (files.regular.empty()) files = FontFinder::Default().Find();
    // When one file serves both scripts, as Andika does, the first face already draws Cyrillic and
    // a second entry would add nothing.
    if (auto cyrillic = FaceFor(config, "Cyrillic", "uk", {"Andika"}, "fonts-sil-andika");
        cyrillic && cyrillic->regular != files.regular)
        files.more.push_back(*cyrillic);
    // With no Arabic face the message is appended to the Latin note after a semicolon, so both are
    // kept.
    if (auto arabic = FaceFor(config, "Arabic", "ar", {"Noto Sans Arabic", "Noto Naskh Arabic"}, "fonts-noto-core"))
        files.more.push_back(*arabic);
    else
        files.note += (files.note.empty() ? "" : "; ") + std::string("no font has Arabic letters (install fonts-noto-core)");
    if (auto chinese = FaceFor(config, "Chinese", "zh-cn", {"Noto Sans CJK SC", "Noto Sans SC"}, "fonts-noto-cjk"))
        files.more.push_back(*chinese);
    // The result holds its own strings, so it stays valid after `own` destroys its configuration.
    return files;
}

#else

// The configuration file has no effect in a build without fontconfig.
FontFiles FindSystemFonts(const std::string&) { return FixedFonts(); }

#endif

}  // namespace engine::sdl
