/*
 * Reads a compiled gettext catalogue into a lookup table and picks plural forms by count. Load
 * hands the file's bytes to FromMo, which checks the header, walks the two string tables and
 * passes the entry with the empty msgid to PluralRule::Parse. There PluralParser turns the plural
 * expression into a flat vector of nodes that refer to each other by index. FindPlural later has
 * FormFor evaluate those nodes for a count, while Find takes the first form without consulting the
 * rule.
 */
#include "engine/Catalogue.h"

#include <cctype>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

// Packs one or two characters into a number that can serve as a case label. Op('<') is 0x3C00 and
// Op('<', '=') is 0x3C3D, so a short operator never equals a longer one.
constexpr int Op(char a, char b = 0) { return (a << 8) | b; }

}  // namespace

// A recursive descent over the plural expression; any token it does not know
// refuses the whole header.
class PluralParser {
public:
    PluralParser(std::string_view text, PluralRule& rule) : s(text), r(rule) {}

    // Succeeds only when the text is used up to its end or to a ';'. Leftovers such as the second
    // number in "n 1" refuse the rule even though a valid node was built.
    bool Run(int& root) {
        root = Ternary();
        Skip();
        return ok && root >= 0 && (pos == s.size() || s[pos] == ';');
    }

private:
    void Skip() {
        while (pos < s.size() && std::isspace(static_cast<unsigned char>(s[pos]))) ++pos;
    }
    // Blanks are skipped even when the token does not match; beyond that pos moves only on a
    // match, so callers can try one operator after another.
    bool Eat(std::string_view token) {
        Skip();
        if (s.substr(pos, token.size()) != token) return false;
        // "<" must not eat the start of "<=", nor "=" of "==" etc.
        if (token.size() == 1 && pos + 1 < s.size() && s[pos + 1] == '=' && std::strchr("<>!=", token[0])) return false;
        pos += token.size();
        return true;
    }
    // Returns the node's index, not a pointer, because push_back may move the vector's storage.
    // The index also stays right when the finished rule is copied.
    int Add(PluralRule::Node node) {
        if (r.nodes.size() > 256) {  // no real rule is this long
            ok = false;
            return -1;
        }
        r.nodes.push_back(node);
        return static_cast<int>(r.nodes.size()) - 1;
    }
    // A failed operand arrives as -1 and is passed on as -1, so no stored node has a missing
    // operand.
    int Binary(int op, int a, int b) {
        if (a < 0 || b < 0) return ok = false, -1;
        PluralRule::Node node;
        node.op = 'b';
        node.value = static_cast<unsigned long>(op);
        node.a = a;
        node.b = b;
        return Add(node);
    }
    // Both branches recurse into Ternary, which groups to the right as in C: in "n==1 ? 0 : n==2 ?
    // 1 : 2" the second choice becomes the else branch of the first.
    int Ternary() {
        const int cond = Or();
        if (!Eat("?")) return cond;
        const int yes = Ternary();
        if (!Eat(":")) return ok = false, -1;
        const int no = Ternary();
        if (cond < 0 || yes < 0 || no < 0) return ok = false, -1;
        PluralRule::Node node;
        node.op = '?';
        node.a = cond, node.b = yes, node.c = no;
        return Add(node);
    }
    // From here down to Unary each level calls the next tighter-binding one for its operands,
    // which gives C's precedence. The loops group to the left: "n - 1 - 1" becomes (n - 1) - 1.
    int Or() {
        int left = And();
        while (Eat("||")) left = Binary(Op('|', '|'), left, And());
        return left;
    }
    int And() {
        int left = Equality();
        while (Eat("&&")) left = Binary(Op('&', '&'), left, Equality());
        return left;
    }
    int Equality() {
        int left = Relation();
        for (;;) {
            if (Eat("==")) left = Binary(Op('=', '='), left, Relation());
            else if (Eat("!=")) left = Binary(Op('!', '='), left, Relation());
            else return left;
        }
    }
    int Relation() {
        int left = Sum();
        for (;;) {
            if (Eat("<=")) left = Binary(Op('<', '='), left, Sum());
            else if (Eat(">=")) left = Binary(Op('>', '='), left, Sum());
            else if (Eat("<")) left = Binary(Op('<'), left, Sum());
            else if (Eat(">")) left = Binary(Op('>'), left, Sum());
            else return left;
        }
    }
    int Sum() {
        int left = Product();
        for (;;) {
            if (Eat("+")) left = Binary(Op('+'), left, Product());
            else if (Eat("-")) left = Binary(Op('-'), left, Product());
            else return left;
        }
    }
    int Product() {
        int left = Unary();
        for (;;) {
            if (Eat("*")) left = Binary(Op('*'), left, Unary());
            else if (Eat("/")) left = Binary(Op('/'), left, Unary());
            else if (Eat("%")) left = Binary(Op('%'), left, Unary());
            else return left;
        }
    }
    int Unary() {
        if (Eat("!")) {
            const int inner = Unary();
            // The operand is given twice because Binary refuses a negative index; Eval reads only
            // the first for '!'.
            return Binary(Op('!'), inner, inner);
        }
        // Brackets leave no node of their own: the index of the inner expression stands for the
        // whole.
        if (Eat("(")) {
            const int inner = Ternary();
            if (!Eat(")")) return ok = false, -1;
            return inner;
        }
        Skip();
        if (pos < s.size() && s[pos] == 'n') {
            ++pos;
            PluralRule::Node node;
            node.op = 'n';
            return Add(node);
        }
        if (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) {
            PluralRule::Node node;
            node.op = '#';
            while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos])))
                node.value = node.value * 10 + static_cast<unsigned long>(s[pos++] - '0');
            return Add(node);
        }
        ok = false;
        return -1;
    }

    std::string_view s;
    size_t pos = 0;
    bool ok = true;
    PluralRule& r;
};

// The default is compiled by the same parser; forms keeps its initial 2. A count of 1 gives form
// 0, any other count form 1.
PluralRule::PluralRule() {
    PluralParser parser("n != 1", *this);
    parser.Run(root);
}

// A header without a Plural-Forms line keeps the default rule; a line that is there but cannot be
// read gives nullopt.
std::optional<PluralRule> PluralRule::Parse(std::string_view header) {
    PluralRule rule;
    const size_t at = header.find("Plural-Forms:");
    if (at == std::string_view::npos) return rule;
    std::string_view line = header.substr(at);
    line = line.substr(0, line.find('\n'));
    const size_t np = line.find("nplurals=");
    // 9 is the length of "nplurals=", so "plural=" is accepted only after it.
    const size_t pl = line.find("plural=", np == std::string_view::npos ? 0 : np + 9);
    if (np == std::string_view::npos || pl == std::string_view::npos) return std::nullopt;
    size_t count = 0, i = np + 9;
    while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) count = count * 10 + (line[i++] - '0');
    // Missing digits leave count at 0, which is refused here too.
    if (count < 1 || count > 6) return std::nullopt;
    rule.forms = count;
    // The constructor has already stored the default rule's nodes; they go before the new ones are
    // added.
    rule.nodes.clear();
    PluralParser parser(line.substr(pl + 7), rule);
    if (!parser.Run(rule.root)) return std::nullopt;
    return rule;
}

// Children are added before their parent, so indices lead to earlier nodes and the recursion ends.
// Arithmetic is unsigned as n is: n - 1 for n = 0 wraps to the largest value rather than -1.
unsigned long PluralRule::Eval(int node, unsigned long n) const {
    const Node& x = nodes[static_cast<size_t>(node)];
    if (x.op == 'n') return n;
    if (x.op == '#') return x.value;
    if (x.op == '?') return Eval(x.a, n) ? Eval(x.b, n) : Eval(x.c, n);
    const unsigned long a = Eval(x.a, n);
    if (static_cast<int>(x.value) == Op('!')) return !a;
    // The right side is evaluated only when the left does not settle the answer, as in C;
    // comparisons and logic yield 0 or 1.
    if (static_cast<int>(x.value) == Op('&', '&')) return a && Eval(x.b, n);
    if (static_cast<int>(x.value) == Op('|', '|')) return a || Eval(x.b, n);
    const unsigned long b = Eval(x.b, n);
    switch (static_cast<int>(x.value)) {
        case Op('=', '='): return a == b;
        case Op('!', '='): return a != b;
        case Op('<'): return a < b;
        case Op('>'): return a > b;
        case Op('<', '='): return a <= b;
        case Op('>', '='): return a >= b;
        case Op('+'): return a + b;
        case Op('-'): return a - b;
        case Op('*'): return a * b;
        case Op('/'): return b ? a / b : 0;  // a rule dividing by zero picks the first form
        case Op('%'): return b ? a % b : 0;
        default: return 0;
    }
}

// A result outside the declared forms falls back to the first: with nplurals=2, an expression
// yielding 2 gives form 0.
size_t PluralRule::FormFor(unsigned long n) const {
    const unsigned long form = root < 0 ? 0 : Eval(root, n);
    return form < forms ? form : 0;
}

std::optional<Catalogue> Catalogue::FromMo(std::string_view bytes, std::string& why) {
    // Builds the number byte by byte, so neither the alignment of the data nor the byte order of
    // the machine matters.
    auto word = [&](size_t at, bool swap, uint32_t& out) {
        if (at + 4 > bytes.size()) return false;
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
        out = swap ? (uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3])
                   : (uint32_t{p[3]} << 24 | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0]);
        return true;
    };
    uint32_t magic = 0;
    if (!word(0, false, magic) || (magic != 0x950412de && magic != 0xde120495)) {
        why = "not a compiled message catalogue";
        return std::nullopt;
    }
    // The second magic is the first with its bytes reversed: the file was written in big-endian
    // order, and every later word must be read that way.
    const bool swap = magic == 0xde120495;
    uint32_t revision = 0, count = 0, originals = 0, translations = 0;
    // The upper half of the revision is the major number; 0 and 1 are accepted, and the minor
    // number is ignored.
    if (!word(4, swap, revision) || !word(8, swap, count) || !word(12, swap, originals) ||
        !word(16, swap, translations) || (revision >> 16) > 1) {
        why = "the catalogue's header is damaged";
        return std::nullopt;
    }
    // A table entry is 8 bytes, the length and then the offset: entry 3 starts at table + 24 and
    // its offset at table + 28.
    auto string = [&](uint32_t table, uint32_t i, std::string& out) {
        uint32_t length = 0, offset = 0;
        if (!word(size_t{table} + size_t{i} * 8, swap, length) || !word(size_t{table} + size_t{i} * 8 + 4, swap, offset))
            return false;
        // The length leaves out the closing NUL, which must itself lie inside the file, hence >=
        // and not >.
        if (size_t{offset} + length >= bytes.size() || bytes[size_t{offset} + length] != '\0') return false;
        out.assign(bytes.substr(offset, length));
        return true;
    };
    Catalogue catalogue;
    for (uint32_t i = 0; i < count; ++i) {
        std::string id, text;
        if (!string(originals, i, id) || !string(translations, i, text)) {
            why = "message " + std::to_string(i) + " lies outside the file";
            return std::nullopt;
        }
        // The empty msgid carries the catalogue's header. It only supplies the rule and is not
        // stored, so Size does not count it.
        if (id.empty()) {
            auto rule = PluralRule::Parse(text);
            if (!rule) {
                why = "the catalogue's plural rule cannot be read";
                return std::nullopt;
            }
            catalogue.rule = *rule;
            continue;
        }
        id = id.substr(0, id.find('\0'));  // a plural's key is its singular
        std::vector<std::string> forms;
        size_t start = 0;
        // Plural forms are separated by NULs: "a\0b" gives two forms. Text without a NUL gives
        // one, even when empty, so forms is never empty.
        for (;;) {
            const size_t end = text.find('\0', start);
            forms.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
        catalogue.messages[id] = std::move(forms);
    }
    return catalogue;
}

std::optional<Catalogue> Catalogue::Load(const std::string& path, std::string& why) {
    // Binary mode keeps line ends untouched; a translated one would shift the offsets the tables
    // rely on.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        why = "cannot open " + path;
        return std::nullopt;
    }
    std::ostringstream content;
    content << file.rdbuf();
    auto catalogue = FromMo(content.str(), why);
    if (!catalogue) why = path + ": " + why;
    return catalogue;
}

// An empty translation counts as none. The pointer leads into the catalogue and must not outlive
// it.
const std::string* Catalogue::Find(std::string_view msgid) const {
    const auto it = messages.find(std::string(msgid));
    if (it == messages.end() || it->second.empty() || it->second.front().empty()) return nullptr;
    return &it->second.front();
}

const std::string* Catalogue::FindPlural(std::string_view singular, unsigned long n) const {
    const auto it = messages.find(std::string(singular));
    if (it == messages.end()) return nullptr;
    const size_t form = rule.FormFor(n);
    // A message may hold fewer forms than the header declares, so the index is checked against its
    // own list.
    if (form >= it->second.size() || it->second[form].empty()) return nullptr;
    return &it->second[form];
}

}  // namespace engine
