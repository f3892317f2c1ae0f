#pragma once
// One language's messages, read from a compiled GNU gettext catalogue (.mo).
// Our own reader, so every platform (the browser too) reads the same files the
// translators' tools make. A damaged file is refused whole, with the reason.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// The catalogue's plural rule, "nplurals=N; plural=EXPR;" with EXPR in C syntax
// over n.
class PluralRule {
public:
    // Germanic (n != 1, two forms) until a header says otherwise.
    PluralRule();
    static std::optional<PluralRule> Parse(std::string_view header);
    size_t Forms() const { return forms; }
    size_t FormFor(unsigned long n) const;

private:
    struct Node {
        char op = 'n';  // 'n' the count, '#' a number, '?' the choice, else a C operator (two letters packed)
        int a = -1, b = -1, c = -1;
        unsigned long value = 0;
    };
    unsigned long Eval(int node, unsigned long n) const;
    std::vector<Node> nodes;
    int root = -1;
    size_t forms = 2;
    friend class PluralParser;
};

class Catalogue {
public:
    static std::optional<Catalogue> FromMo(std::string_view bytes, std::string& why);
    static std::optional<Catalogue> Load(const std::string& path, std::string& why);

    // The translation of msgid, or null when the catalogue has none.
    const std::string* Find(std::string_view msgid) const;
    // The form for count n of a message with a plural, or null.
    const std::string* FindPlural(std::string_view singular, unsigned long n) const;
    size_t Size() const { return messages.size(); }
    const PluralRule& Plural() const { return rule; }

private:
    std::unordered_map<std::string, std::vector<std::string>> messages;  // singular msgid -> forms
    PluralRule rule;
};

}  // namespace engine
