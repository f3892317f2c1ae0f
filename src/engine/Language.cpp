/*
 * Picks the language to show, loads its messages and translates the program's English texts, which
 * serve as the lookup keys. At start, the settings from FromProcess go through Wanted, which lists
 * locale codes by preference, and Choose, which matches them to a shipped language; Use then loads
 * that one from the folder given to SetFolder beforehand. Tr, TrN and Upper read the single shared
 * state that Use sets, and fall back to the English text where no translation is found. Packed and
 * Unpacked turn a code into an integer and back.
 */
#include "engine/Language.h"

#include <cstdlib>
#include <cstdio>
#include <optional>

#include "engine/Catalogue.h"

#ifdef TESSERA_HAVE_ICU
#include <unicode/locid.h>
#include <unicode/unistr.h>
#endif

namespace engine {

namespace {

// An empty catalogue means that texts are shown without translation, so Tr and TrN work even
// before Use is called.
struct Speaking {
    std::string code = "en";
    std::optional<Catalogue> catalogue;
    bool pseudo = false;
    std::function<void(std::string_view)> recorder;
    std::string folder;
};

// Built at the first call, so it is ready even for code that runs during static initialisation.
Speaking& Now() {
    static Speaking speaking;
    return speaking;
}

void Record(const char* msgid) {
    if (Now().recorder) Now().recorder(msgid);
}

// "de_AT.UTF-8@euro" -> "de_AT"; "zh-Hans-CN" -> "zh_Hans_CN".
std::string Normalised(std::string code) {
    // Passed through unchanged, because Choose and Use compare it exactly.
    if (code == Language::PSEUDO) return code;
    code = code.substr(0, code.find_first_of(".@"));
    for (char& c : code)
        if (c == '-') c = '_';
    return code;
}

}  // namespace

// Replaces every {key} in the text. The search goes on behind the inserted value, so a value that
// itself contains the mark is not filled again and cannot loop for ever.
std::string Fill(std::string text, std::string_view key, std::string_view value) {
    const std::string mark = "{" + std::string(key) + "}";
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
    return text;
}

std::string Tr(const char* msgid) {
    Record(msgid);
    const Speaking& now = Now();
    if (now.pseudo) return Language::Pseudo(msgid);
    if (now.catalogue)
        if (const std::string* found = now.catalogue->Find(msgid)) return *found;
    return msgid;
}

// English picks between its two forms by n == 1, while a catalogue picks its own form from the
// singular and n. The number goes in last, so {n} works in each of them: "{n} stars" with 3
// becomes "3 stars".
std::string TrN(const char* singular, const char* plural, unsigned long n) {
    Record(singular);
    const Speaking& now = Now();
    std::string text = n == 1 ? singular : plural;
    if (now.pseudo) {
        text = Language::Pseudo(text);
    } else if (now.catalogue) {
        if (const std::string* found = now.catalogue->FindPlural(singular, n)) text = *found;
    }
    return Fill(std::move(text), "n", std::to_string(n));
}

// ICU gets only the language part of the code ("pt" from "pt_BR"), since capitals depend on the
// language: Turkish i becomes a dotted İ. The result can be longer than the input, as ß becomes
// SS.
std::string Upper(std::string_view utf8) {
#ifdef TESSERA_HAVE_ICU
    const std::string& code = Now().code;
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    text.toUpper(icu::Locale(code.substr(0, code.find('_')).c_str()));
    std::string out;
    text.toUTF8String(out);
    return out;
#else
    // Without ICU (a reduced build) only ASCII letters change.
    std::string out(utf8);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
#endif
}

namespace Language {

const std::vector<Known>& Shipped() {
    static const std::vector<Known> known = {
        {"en", "English"},        {"sk", "Slovenčina"}, {"cs", "Čeština"},  {"de", "Deutsch"},
        {"fr", "Français"},       {"es", "Español"},    {"it", "Italiano"}, {"pl", "Polski"},
        {"pt_BR", "Português (Brasil)"}, {"uk", "Українська"}, {"ar", "العربية", true}, {"zh_CN", "简体中文"},
    };
    return known;
}

// An unset variable becomes an empty string, which Wanted skips, so unset and empty count the
// same.
Environment FromProcess() {
    auto get = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    return {get("LANGUAGE"), get("LC_ALL"), get("LC_MESSAGES"), get("LANG"), {}};
}

std::vector<std::string> Wanted(const Environment& env) {
    std::vector<std::string> wanted;
    // LANGUAGE is honoured even when no locale is set: a child's launcher may
    // set only it.
    size_t start = 0;
    // The list is split at colons and empty items are dropped: "sk::de" gives sk, then de. The
    // start may equal the size after a trailing colon, which yields one empty item and ends the
    // loop.
    while (start <= env.language.size() && !env.language.empty()) {
        const size_t colon = env.language.find(':', start);
        const std::string item = env.language.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        if (!item.empty()) wanted.push_back(Normalised(item));
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    // Only the first one set counts: LC_ALL overrides LC_MESSAGES, which overrides LANG.
    for (const std::string* locale : {&env.lcAll, &env.lcMessages, &env.lang})
        if (!locale->empty()) {
            wanted.push_back(Normalised(*locale));
            break;
        }
    for (const std::string& locale : env.preferred)
        if (!locale.empty()) wanted.push_back(Normalised(locale));
    return wanted;
}

// Takes the wanted codes in order and settles on the first with any match: exact, then the bare
// language, then the first shipped region of it. So de_AT gives de and pt gives pt_BR. The region
// is what follows the last underscore, so zh_Hans_CN finds zh_CN.
std::string Choose(const std::vector<std::string>& wanted) {
    const auto& shipped = Shipped();
    for (const std::string& code : wanted) {
        if (code == PSEUDO) return code;
        // These locales ask for untranslated text, so the search ends here and later wishes are
        // not tried.
        if (code == "C" || code == "POSIX") return "en";
        const std::string language = code.substr(0, code.find('_'));
        const std::string region = code.size() > language.size() ? code.substr(code.rfind('_') + 1) : "";
        const Known* bare = nullptr;
        const Known* regional = nullptr;
        for (const Known& k : shipped) {
            const std::string kc = k.code;
            if (kc == language + (region.empty() ? "" : "_" + region)) return kc;
            if (kc == language) bare = &k;
            if (!regional && kc.rfind(language + "_", 0) == 0) regional = &k;
        }
        if (bare) return bare->code;
        if (regional) return regional->code;
    }
    return "en";
}

void SetFolder(std::string folder) { Now().folder = std::move(folder); }

bool Use(const std::string& code, std::string& why) {
    Speaking& now = Now();
    now.pseudo = code == PSEUDO;
    // Dropped before the new one is loaded, so after a failed load the texts are English and not
    // those of the previous language.
    now.catalogue.reset();
    if (code == "en" || now.pseudo) {
        now.code = now.pseudo ? PSEUDO : "en";
        return true;
    }
    std::string reason;
    auto catalogue = Catalogue::Load(now.folder + "/" + code + "/LC_MESSAGES/tessera.mo", reason);
    if (!catalogue) {
        why = "the " + code + " messages cannot be used (" + reason + "); English is shown";
        return false;
    }
    now.catalogue = std::move(catalogue);
    now.code = code;
    return true;
}

const std::string& Current() { return Now().code; }

bool RightToLeft() {
    for (const Known& k : Shipped())
        if (Now().code == k.code) return k.rightToLeft;
    return false;
}

void SetRecorder(std::function<void(std::string_view)> recorder) { Now().recorder = std::move(recorder); }

// Without a catalogue the English text is itself what should be shown, so it counts as translated.
// Otherwise either a plain or a plural entry will do.
bool Translates(std::string_view msgid) {
    const Speaking& now = Now();
    return !now.catalogue || now.catalogue->Find(msgid) || now.catalogue->FindPlural(msgid, 1);
}

namespace {

// Each ASCII letter as an accented letter of the same shape.
constexpr const char* ACCENTED_UPPER[26] = {"Å", "Ɓ", "Ç", "Ď", "É", "Ƒ", "Ĝ", "Ĥ", "Î", "Ĵ", "Ķ", "Ĺ", "Ṁ",
                                            "Ñ", "Ö", "Þ", "Ǫ", "Ŕ", "Š", "Ť", "Û", "Ṽ", "Ŵ", "Ẋ", "Ý", "Ž"};
// Strings and not chars, because each of these letters takes more than one byte in UTF-8. Both
// tables are indexed by place in the alphabet, so their order must not change.
constexpr const char* ACCENTED_LOWER[26] = {"å", "ƀ", "ç", "ď", "é", "ƒ", "ĝ", "ĥ", "î", "ĵ", "ķ", "ĺ", "ṁ",
                                            "ñ", "ö", "þ", "ǫ", "ŕ", "š", "ť", "û", "ṽ", "ŵ", "ẋ", "ý", "ž"};

}  // namespace

std::string Pseudo(std::string_view english) {
    std::string out = "[";
    size_t letters = 0;
    for (size_t i = 0; i < english.size(); ++i) {
        const char c = english[i];
        const char close = c == '<' ? '>' : c == '{' ? '}' : 0;
        // Tags and placeholders are copied whole, or Fill would no longer find its {n}. An opening
        // sign that is never closed is treated as an ordinary character.
        if (close) {
            const size_t end = english.find(close, i);
            if (end != std::string_view::npos) {
                out.append(english.substr(i, end - i + 1));
                i = end;
                continue;
            }
        }
        if (c >= 'A' && c <= 'Z') {
            out += ACCENTED_UPPER[c - 'A'];
            ++letters;
        } else if (c >= 'a' && c <= 'z') {
            out += ACCENTED_LOWER[c - 'a'];
            ++letters;
        } else {
            out += c;
        }
    }
    // About 40 % longer, as translations into German or French often are.
    out.append((letters * 2 + 4) / 5, '~');
    return out + "]";
}

bool LooksPseudo(std::string_view shown) {
    return shown.find('[') != std::string_view::npos && shown.find(']') != std::string_view::npos;
}

// Five bits for each character, the first one highest: "de" is 4 * 32 + 5 = 133. Case is lost, and
// 0 stands for an empty code or one that cannot be stored.
int Packed(std::string_view code) {
    int packed = 0;
    for (char c : code) {
        int v = 0;
        if (c >= 'a' && c <= 'z') v = c - 'a' + 1;
        else if (c >= 'A' && c <= 'Z') v = c - 'A' + 1;
        else if (c == '_') v = 27;
        else return 0;
        // Checked before multiplying, so the product plus the largest value, 27, still fits an
        // int.
        if (packed > (0x7fffffff >> 5)) return 0;  // longer than a stored integer holds
        packed = packed * 32 + v;
    }
    return packed;
}

// Division yields the last character first, hence the reversal: 133 gives 5, then 4, which reads
// back as "de". Zero and negative numbers give an empty code.
std::string Unpacked(int packed) {
    // Letters of a language stay small, of a region capital.
    std::string code;
    bool region = false;
    std::string reversed;
    for (int p = packed; p > 0; p /= 32) reversed += static_cast<char>(p % 32);
    for (auto it = reversed.rbegin(); it != reversed.rend(); ++it) {
        const int v = *it;
        if (v == 27) {
            region = true;
            code += '_';
        } else if (v >= 1 && v <= 26) {
            code += static_cast<char>((region ? 'A' : 'a') + v - 1);
        } else {
            // Packed never produces 0 or 28 to 31 as a digit, so such a number did not come from
            // it.
            return "";
        }
    }
    return code;
}

}  // namespace Language
}  // namespace engine
