#pragma once
// The language the game speaks. Every text a player sees goes through Tr or
// TrN (the keywords po/ extracts), so one catalogue changes every word; stored
// names (preference keys, saved fields) never do.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The shown text of an English message.
std::string Tr(const char* msgid);
// The form for count n; "{n}" in it becomes the number.
std::string TrN(const char* singular, const char* plural, unsigned long n);
// Marks an English message for the catalogue where it is not shown yet (a
// constant); Tr shows it later.
constexpr const char* Msg(const char* msgid) { return msgid; }
// Replaces every "{key}" in text with value.
std::string Fill(std::string text, std::string_view key, std::string_view value);
// Capitals by Unicode rules ("Zoë" -> "ZOË", "straße" -> "STRASSE") for the language shown.
std::string Upper(std::string_view utf8);

namespace Language {

struct Known {
    const char* code;  // as the catalogue folders are named: "sk", "pt_BR", "zh_CN"
    const char* name;  // in its own language, for the settings' list
    bool rightToLeft = false;
};
// The languages the game ships, English first.
const std::vector<Known>& Shipped();
// Not shipped: every message lengthened, accented and bracketed, to find text
// that bypasses the catalogue or overflows its box.
inline constexpr const char* PSEUDO = "x-pseudo";

// The languages a Linux program is asked for, best first: LANGUAGE (a colon
// list) when a locale is set at all, else the first of LC_ALL, LC_MESSAGES,
// LANG, then the given preferred locales (SDL's, which the browser answers).
// "C" and "POSIX" ask for English.
struct Environment {
    std::string language, lcAll, lcMessages, lang;
    std::vector<std::string> preferred;  // "de_AT", "zh-Hans-CN", ...
};
Environment FromProcess();
std::vector<std::string> Wanted(const Environment& env);
// The first wanted language the game ships (a region falls back to the bare
// language and a bare language to its shipped region: "de_AT" -> "de",
// "pt" -> "pt_BR", "zh" -> "zh_CN"), else English.
std::string Choose(const std::vector<std::string>& wanted);

// Where the compiled catalogues lie: <folder>/<code>/LC_MESSAGES/tessera.mo.
void SetFolder(std::string folder);
// Shows `code`. English and the pseudo-language need no file. A missing or
// damaged file keeps English and says why in `why`.
bool Use(const std::string& code, std::string& why);
const std::string& Current();
bool RightToLeft();

// Told every message id asked for (tests that look for text passing by).
void SetRecorder(std::function<void(std::string_view msgid)> recorder);
// Whether the shown catalogue translates msgid (always, for English and the
// pseudo-language, which need none).
bool Translates(std::string_view msgid);

// The pseudo-language's form of a text: tags and {placeholders} kept.
std::string Pseudo(std::string_view english);
// Whether a shown text is pseudo-language (so passed through the catalogue).
bool LooksPseudo(std::string_view shown);

}  // namespace Language
}  // namespace engine

namespace engine::Language {
// A language code as one stored integer (letters in five bits each), so the
// stored choice does not depend on the order of any list; 0 is "the system's".
int Packed(std::string_view code);
std::string Unpacked(int packed);
}  // namespace engine::Language
