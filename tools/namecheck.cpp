// Fails when two headers define the same name in the same namespace.
//
// Two static libraries that each define, say, an inline kCaptionDelete at one
// scope give the linker one entity with two texts: it keeps one, silently, and
// the other window shows it. This reads every header given (folders are read
// recursively) and reports each name defined in more than one header at the
// same namespace scope: variables (inline, const, constexpr or plain), functions
// with a body, classes, structs, unions and enums (and the enumerators of an
// unscoped enum), type aliases and namespace aliases. Declarations only
// (extern variables, function prototypes, forward class declarations) and
// overloads within one header are not reported.
//
// usage: velmar_namecheck [--root DIR] [--list FILE] [--stamp FILE] [--print] PATH...
//   --root   paths in messages are shown relative to DIR
//   --print  also print every definition found
//   --list   read more paths from FILE, one a line
//   --stamp  touch FILE when no name is defined twice

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// One lexical unit of a header. Identifiers, including keywords, keep their text; punctuation is
// one character, or the three-character "..." and two-character "::"; string and character
// literals become the text "" and numbers keep their digits; a Group stands for a whole
// parenthesised run that readScope collapsed into one token. Line is the 1-based line where the
// unit starts.
struct Token
{
    enum Kind { Ident, Punct, Literal, Group };
    Kind kind;
    QString text;
    int line;
};

// One name found at namespace scope. Scope joins the enclosing namespace names with "::", kind is
// the word printed in messages ("function", "const variable", "enum", ...), and file is the path
// as shown to the user, which is also what tells two headers apart when clashes are counted.
struct Definition
{
    QString scope; // "" is the global namespace
    QString name;
    QString kind;
    QString file;
    int line;
};

// QChar::isLetter accepts any Unicode letter, so identifiers in other scripts are read as words
// too.
bool isIdentStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool isIdentChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// Comments, preprocessor lines, string and character literals are dropped or
// reduced to one Literal token, so nothing inside them is read as code.
QList<Token> tokenize(const QString &s)
{
    // Tokens are appended in file order; nothing here looks at the meaning of a token, that is
    // left to HeaderReader.
    QList<Token> out;
    const qsizetype n = s.size();
    qsizetype i = 0;
    int line = 1;
    // True at the start of the file and after each newline, and left true across spaces, so a '#'
    // counts as a directive only when nothing but whitespace comes before it on its line.
    bool lineStart = true;
    // Steps over a quoted literal that starts at i. A backslash skips the next character, so \"
    // does not close the literal, and a backslash-newline continues it on the next line. An
    // unescaped newline also ends the loop, so an unterminated literal stops at its line instead
    // of swallowing the rest of the file.
    auto skipQuoted = [&](QChar quote) {
        ++i; // the opening quote
        while (i < n && s[i] != quote && s[i] != u'\n') {
            if (s[i] == u'\\' && i + 1 < n) {
                if (s[i + 1] == u'\n')
                    ++line;
                ++i;
            }
            ++i;
        }
        if (i < n && s[i] == quote)
            ++i;
    };
    while (i < n) {
        const QChar c = s[i];
        if (c == u'\n') {
            ++line;
            ++i;
            lineStart = true;
            continue;
        }
        if (c.isSpace()) {
            ++i;
            continue;
        }
        // Stops before the newline, so the newline branch still counts the line and sets
        // lineStart.
        if (c == u'/' && i + 1 < n && s[i + 1] == u'/') {
            while (i < n && s[i] != u'\n')
                ++i;
            continue;
        }
        if (c == u'/' && i + 1 < n && s[i + 1] == u'*') {
            i += 2;
            while (i < n && !(s[i] == u'*' && i + 1 < n && s[i + 1] == u'/')) {
                if (s[i] == u'\n')
                    ++line;
                ++i;
            }
            i += 2;
            continue;
        }
        // A whole directive, with its backslash continuations, is dropped, so the body of a
        // #define is never read as declarations.
        if (c == u'#' && lineStart) {
            while (i < n && s[i] != u'\n') {
                if (s[i] == u'\\' && i + 1 < n && s[i + 1] == u'\n') {
                    ++line;
                    ++i;
                }
                ++i;
            }
            continue;
        }
        // Any real token clears lineStart, so a later '#' on the same line is plain punctuation.
        lineStart = false;
        // Taken before a literal is skipped, because skipping a multi-line literal advances line.
        const int at = line;
        if (isIdentStart(c)) {
            const qsizetype b = i;
            while (i < n && isIdentChar(s[i]))
                ++i;
            const QString word = s.mid(b, i - b);
            if (i < n && s[i] == u'"' && word.endsWith(u'R') &&
                (word == u"R" || word == u"u8R" || word == u"uR" || word == u"UR" ||
                 word == u"LR")) {
                // Raw string: R"delim( ... )delim"
                const qsizetype open = s.indexOf(u'(', i);
                // The closing sequence is ')' + delimiter + '"'. For R"x(a)"b)x" the delimiter is
                // "x" and close is )x", so the )" inside the text does not end the literal.
                const QString close = u')' + s.mid(i + 1, open - i - 1) + u'"';
                const qsizetype end = open < 0 ? -1 : s.indexOf(close, open);
                // With no '(' or no closing sequence the rest of the file is taken as the literal.
                const qsizetype stop = end < 0 ? n : end + close.size();
                line += int(QStringView(s).mid(i, stop - i).count(u'\n'));
                i = stop;
                out.append({Token::Literal, QStringLiteral("\"\""), at});
                continue;
            }
            if (i < n && (s[i] == u'"' || s[i] == u'\'') &&
                (word == u"u8" || word == u"u" || word == u"U" || word == u"L")) {
                skipQuoted(s[i]);
                out.append({Token::Literal, QStringLiteral("\"\""), at});
                continue;
            }
            out.append({Token::Ident, word, at});
            continue;
        }
        // Also starts on ".5"; the check for a digit after '.' keeps a member access or "..." out
        // of this branch.
        if (c.isDigit() || (c == u'.' && i + 1 < n && s[i + 1].isDigit())) {
            // A number, with digit separators (1'000) and exponents (1e+5).
            const qsizetype b = i;
            // Letters, digits, dots, a quote followed by a digit or letter, and a sign just after
            // e, E, p or P all continue the number. For 1'000e+5 this gives one token: 1, ', 000,
            // e, + and 5 in turn; suffixes such as 10u are swallowed the same way.
            while (i < n) {
                if (isIdentChar(s[i]) || s[i] == u'.')
                    ++i;
                else if (s[i] == u'\'' && i + 1 < n && isIdentChar(s[i + 1]))
                    ++i;
                else if ((s[i] == u'+' || s[i] == u'-') &&
                         QStringLiteral("eEpP").contains(s[i - 1]))
                    ++i;
                else
                    break;
            }
            out.append({Token::Literal, s.mid(b, i - b), at});
            continue;
        }
        if (c == u'"' || c == u'\'') {
            skipQuoted(c);
            out.append({Token::Literal, QStringLiteral("\"\""), at});
            continue;
        }
        // Kept as one token so isParameterList can recognise a variadic parameter.
        if (c == u'.' && i + 2 < n && s[i + 1] == u'.' && s[i + 2] == u'.') {
            out.append({Token::Punct, QStringLiteral("..."), at});
            i += 3;
            continue;
        }
        // One token, so qualified names can be matched as identifier, "::", identifier.
        if (c == u':' && i + 1 < n && s[i + 1] == u':') {
            out.append({Token::Punct, QStringLiteral("::"), at});
            i += 2;
            continue;
        }
        // Every other character is its own token; ">>" becomes two '>' tokens, which lets
        // skipBalanced close two nested template brackets with it.
        out.append({Token::Punct, QString(c), at});
        ++i;
    }
    return out;
}

// Words never recorded as a definition and never chosen as a variable's name, so in "static const
// int x" the name found is x.
const QSet<QString> &keywords()
{
    static const QSet<QString> k = {
        u"alignas"_s,   u"auto"_s,     u"bool"_s,     u"char"_s,      u"char8_t"_s,
        u"char16_t"_s,  u"char32_t"_s, u"const"_s,    u"consteval"_s, u"constexpr"_s,
        u"constinit"_s, u"decltype"_s, u"double"_s,   u"explicit"_s,  u"extern"_s,
        u"float"_s,     u"inline"_s,   u"int"_s,      u"long"_s,      u"mutable"_s,
        u"noexcept"_s,  u"short"_s,    u"signed"_s,   u"static"_s,    u"thread_local"_s,
        u"typename"_s,  u"unsigned"_s, u"void"_s,     u"volatile"_s,  u"wchar_t"_s,
        u"final"_s,     u"override"_s, u"operator"_s, u"return"_s,    u"new"_s,
        u"delete"_s,    u"sizeof"_s,   u"this"_s,     u"true"_s,      u"false"_s,
        u"nullptr"_s,   u"struct"_s,   u"class"_s,    u"union"_s,     u"enum"_s,
        u"template"_s,  u"requires"_s, u"default"_s,  u"friend"_s,    u"virtual"_s,
        u"register"_s};
    return k;
}

// At least two characters, an uppercase first character, and only uppercase letters, digits and
// underscores. Words like this at the start of a declaration, or before a type's name, are read as
// macros and skipped.
bool isMacroName(const QString &t)
{
    if (t.size() < 2 || !t[0].isUpper())
        return false;
    for (QChar c : t)
        if (!(c.isUpper() || c.isDigit() || c == u'_'))
            return false;
    return true;
}

// Reads one header in a single forward pass. m_i is a cursor shared by every read function; each
// one consumes the tokens it handles and leaves m_i after them, and readScope recurses once per
// namespace or extern "C" block.
class HeaderReader
{
public:
    // The whole text is tokenized up front; reading afterwards works only on m_toks.
    HeaderReader(const QString &file, const QString &text) : m_file(file), m_toks(tokenize(text)) {}

    // Reads from the cursor as the global scope; a '}' that closes no namespace ends the read
    // there.
    QList<Definition> definitions()
    {
        readScope(QString());
        return m_defs;
    }

private:
    using Decl = QList<Token>;

    // Out-of-range indices give false, so callers may look ahead without checking bounds; a
    // literal never matches, even when its text would.
    bool at(qsizetype i, const QString &text) const
    {
        return i < m_toks.size() && m_toks[i].text == text && m_toks[i].kind != Token::Literal;
    }

    // Index after the bracket that closes the one at i ("(", "{", "[" or "<").
    qsizetype skipBalanced(qsizetype i) const
    {
        // Any opener other than "(", "{" or "[" is treated as '<'.
        const QString open = m_toks[i].text;
        const QString close = open == u"("   ? u")"_s
                              : open == u"{" ? u"}"_s
                              : open == u"[" ? u"]"_s
                                             : u">"_s;
        // Counts opening tokens until the matching close brings depth back to zero. If the close
        // never comes, the result is the end of the token list.
        int depth = 0;
        // Inside angle brackets, ( ) and { } are tracked so a '>' within them does not close: in
        // "< ( N > 0 ) >" the first '>' is ignored and the last one closes.
        int nest = 0; // parentheses inside angle brackets
        for (; i < m_toks.size(); ++i) {
            const Token &t = m_toks[i];
            if (t.kind == Token::Literal)
                continue;
            if (open == u"<" && (t.text == u"(" || t.text == u"{"))
                ++nest;
            else if (open == u"<" && (t.text == u")" || t.text == u"}"))
                --nest;
            else if (t.text == open && nest == 0)
                ++depth;
            else if (t.text == close && nest == 0 && --depth == 0)
                return i + 1;
        }
        return i;
    }

    // Empty names, from unnamed types and template specializations, and keywords are dropped here,
    // so callers may pass them without checking.
    void add(const QString &scope, const QString &name, const QString &kind, int line)
    {
        if (name.isEmpty() || keywords().contains(name))
            return;
        m_defs.append({scope, name, kind, m_file, line});
    }

    // Reads declarations until the closing brace of the namespace (or the end).
    void readScope(const QString &scope)
    {
        // The tokens of the declaration being read, collected until a ';' or a brace that opens a
        // body ends it.
        Decl decl;
        // Set by a template header and cleared when the declaration ends, so a specialization,
        // whose name comes out empty, is left out.
        bool isTemplate = false;
        while (m_i < m_toks.size()) {
            const Token t = m_toks[m_i];
            const bool punct = t.kind == Token::Punct;
            // Consumed, so the caller continues after the namespace.
            if (punct && t.text == u"}") {
                ++m_i;
                return;
            }
            // These keywords and macros are recognised only as the first token of a declaration.
            if (decl.isEmpty() && t.kind == Token::Ident) {
                if (t.text == u"namespace" ||
                    (t.text == u"inline" && at(m_i + 1, u"namespace"_s))) {
                    readNamespace(scope);
                    continue;
                }
                if (t.text == u"extern" && m_i + 2 < m_toks.size() &&
                    m_toks[m_i + 1].kind == Token::Literal && at(m_i + 2, u"{"_s)) {
                    m_i += 3; // extern "C" { ... } adds no scope
                    readScope(scope);
                    continue;
                }
                // The template parameter list is skipped whole; only the declaration after it is
                // read.
                if (t.text == u"template") {
                    ++m_i;
                    if (at(m_i, u"<"_s))
                        m_i = skipBalanced(m_i);
                    isTemplate = true;
                    continue;
                }
                // Skipped with its arguments; the ';' that follows then ends an empty declaration,
                // which is ignored.
                if (t.text == u"static_assert") {
                    ++m_i;
                    if (at(m_i, u"("_s))
                        m_i = skipBalanced(m_i);
                    continue;
                }
                if (isMacroName(t.text)) {
                    // A macro at namespace scope: Q_DECLARE_METATYPE(X), QT_BEGIN_NAMESPACE.
                    ++m_i;
                    if (at(m_i, u"("_s))
                        m_i = skipBalanced(m_i);
                    continue;
                }
            }
            // A declaration of only skipped tokens (a macro followed by ';') is empty and is not
            // passed on.
            if (punct && t.text == u";") {
                ++m_i;
                if (!decl.isEmpty())
                    finishDeclaration(scope, decl);
                decl.clear();
                isTemplate = false;
                continue;
            }
            if (punct && t.text == u"[" && at(m_i + 1, u"["_s)) {
                // For "[[" the first bracket's match is the outer "]]", so the whole attribute
                // goes in one step.
                m_i = skipBalanced(m_i); // [[attribute]]
                continue;
            }
            // The parenthesised run becomes one Group token whose text is the inner token texts
            // joined by the character \x1f, with literals as "". For "(int a, char b)" that is
            // int, a, ",", char, b joined by \x1f; nested brackets stay in the text as their own
            // tokens.
            if (punct && t.text == u"(") {
                const qsizetype end = skipBalanced(m_i);
                Token g{Token::Group, QString(), t.line};
                QStringList inner;
                for (qsizetype k = m_i + 1; k < end - 1; ++k)
                    inner << (m_toks[k].kind == Token::Literal ? u"\"\""_s : m_toks[k].text);
                g.text = inner.join(u'\x1f');
                decl.append(g);
                m_i = end;
                continue;
            }
            // Either braceOpensBody reads a body, and the declaration ends with no ';' needed, or
            // the braces are an initialiser, skipped and replaced by a "{}" literal so
            // readDeclarators still sees "T x{}".
            if (punct && t.text == u"{") {
                if (braceOpensBody(scope, decl, isTemplate)) {
                    decl.clear();
                    isTemplate = false;
                } else {
                    m_i = skipBalanced(m_i);
                    decl.append({Token::Literal, u"{}"_s, t.line});
                }
                continue;
            }
            decl.append(t);
            ++m_i;
        }
    }

    // Every identifier other than "inline" before the brace becomes a level of the scope, so
    // "namespace core::inline v2 {" reads its contents as "core::v2".
    void readNamespace(const QString &scope)
    {
        if (m_toks[m_i].text == u"inline")
            ++m_i;
        const int line = m_toks[m_i].line;
        ++m_i; // "namespace"
        QStringList names;
        while (m_i < m_toks.size() && !at(m_i, u"{"_s) && !at(m_i, u"="_s) && !at(m_i, u";"_s)) {
            if (m_toks[m_i].kind == Token::Ident && m_toks[m_i].text != u"inline")
                names << m_toks[m_i].text;
            ++m_i;
        }
        // The alias is recorded under the first name, and everything up to and including the ';'
        // is consumed.
        if (at(m_i, u"="_s)) { // namespace alias
            add(scope, names.value(0), u"namespace alias"_s, line);
            while (m_i < m_toks.size() && !at(m_i, u";"_s))
                ++m_i;
            ++m_i;
            return;
        }
        // Anything else after the names is consumed one token and the namespace is not read.
        if (!at(m_i, u"{"_s)) {
            ++m_i;
            return;
        }
        ++m_i;
        QString inner = scope;
        if (names.isEmpty()) {
            // Each file's unnamed namespace is its own: it cannot collide with another header's.
            inner += (inner.isEmpty() ? u""_s : u"::"_s) + u"(anonymous namespace of "_s + m_file +
                     u")"_s;
        }
        // For "namespace a::b" the scope grows by "a" and then "b".
        for (const QString &n : names)
            inner += (inner.isEmpty() ? u""_s : u"::"_s) + n;
        readScope(inner);
    }

    // Looks only at punctuation at the top level of the declaration; an '=' inside a Group is not
    // found.
    static qsizetype indexOf(const Decl &d, const QString &text, qsizetype from = 0)
    {
        for (qsizetype k = from; k < d.size(); ++k)
            if (d[k].kind == Token::Punct && d[k].text == text)
                return k;
        return -1;
    }

    static qsizetype firstGroup(const Decl &d)
    {
        for (qsizetype k = 0; k < d.size(); ++k)
            if (d[k].kind == Token::Group)
                return k;
        return -1;
    }

    static bool hasWord(const Decl &d, const QString &w)
    {
        for (const Token &t : d)
            if (t.kind == Token::Ident && t.text == w)
                return true;
        return false;
    }

    // The keyword counts only before any '=' and before any Group: after '=' it belongs to an
    // initialiser, after a Group to a function's signature. The result is the keyword's index, or
    // -1.
    static qsizetype classKey(const Decl &d)
    {
        const qsizetype eq = indexOf(d, u"="_s);
        const qsizetype stop = eq < 0 ? d.size() : eq;
        for (qsizetype k = 0; k < stop; ++k) {
            if (d[k].kind == Token::Group)
                return -1;
            if (d[k].kind == Token::Ident && (d[k].text == u"class" || d[k].text == u"struct" ||
                                              d[k].text == u"union" || d[k].text == u"enum"))
                return k;
        }
        return -1;
    }

    // Name of the function whose parameter list is the group at g: "f", "A::f",
    // "operator+".
    static QString functionName(const Decl &d, qsizetype g)
    {
        // k walks back from the token before the parameter list, collecting the name and then its
        // qualifiers.
        qsizetype k = g - 1;
        QString name;
        // operator symbols up to the keyword
        qsizetype op = -1;
        // An operator name can span up to four tokens: "operator<<=" is operator, <, <, = in front
        // of the group.
        for (qsizetype j = g - 1; j >= 0 && j >= g - 4; --j)
            if (d[j].kind == Token::Ident && d[j].text == u"operator")
                op = j;
        if (op >= 0) {
            for (qsizetype j = op; j < g; ++j)
                name += d[j].text;
            k = op - 1;
        } else if (k >= 0 && d[k].kind == Token::Ident) {
            name = d[k].text;
            --k;
        } else if (k >= 0 && d[k].kind == Token::Punct && d[k].text == u">") {
            return QString(); // explicit specialization
        }
        // Qualifiers are prepended in pairs, so A::B::f gives "A::B::f", which is a different key
        // from a free function f in the same scope.
        while (k >= 1 && d[k].text == u"::" && d[k - 1].kind == Token::Ident) {
            name = d[k - 1].text + u"::"_s + name;
            k -= 2;
        }
        return name;
    }

    // A group that holds parameters rather than the arguments of a direct
    // initialisation (QColor c(1, 2, 3)). Only the first parameter is read.
    static bool isParameterList(const Token &g)
    {
        // An empty group, as in f(), is a parameter list.
        if (g.text.isEmpty())
            return true;
        // Only the part up to the first top-level comma is read. "int a", "T *", "QList<int> &"
        // and "..." make it a parameter list at once; a '>' counts as a type before the next word.
        const QStringList parts = g.text.split(u'\x1f');
        int parens = 0;
        int angles = 0;
        bool literal = false;
        bool call = false;
        QString prev;
        for (const QString &p : parts) {
            const bool ident = !p.isEmpty() && isIdentStart(p[0]);
            const bool prevIdent = !prev.isEmpty() && (isIdentStart(prev[0]) || prev == u">");
            // A literal anywhere in the first part, as in QColor c(1, 2, 3), marks a direct
            // initialisation.
            if (p == u"\"\"" || (!p.isEmpty() && p[0].isDigit()))
                literal = true;
            if (p == u"(" || p == u"{") {
                // A word followed by ( or { at the top level looks like a call, as in "(make(1))",
                // and also marks an initialisation.
                if (parens == 0 && angles == 0 && prevIdent)
                    call = true;
                ++parens;
            } else if (p == u")" || p == u"}") {
                --parens;
            } else if (parens == 0 && p == u"<") {
                ++angles;
            } else if (parens == 0 && p == u">") {
                --angles;
            } else if (parens == 0 && angles == 0) {
                if (p == u",")
                    break;
                // "T name", "T *", "T &", "T<U> name": a declared parameter
                if (p == u"...")
                    return true;
                if (prevIdent && (ident || p == u"*" || p == u"&"))
                    return true;
            }
            prev = p;
        }
        return !(literal || call); // "(T)": a parameter, as the language reads it
    }

    // The brace at m_i: a class, enum or function body (read here, true) or an
    // initialiser (false).
    bool braceOpensBody(const QString &scope, const Decl &decl, bool isTemplate)
    {
        // The line of the declaration's first token, or the brace's own line when nothing came
        // before it.
        const int line = decl.isEmpty() ? m_toks[m_i].line : decl.first().line;
        const qsizetype key = classKey(decl);
        if (key >= 0) {
            readTypeBody(scope, decl, key, isTemplate);
            return true;
        }
        const qsizetype eq = indexOf(decl, u"="_s);
        const qsizetype g = firstGroup(decl);
        if (g >= 0 && (eq < 0 || g < eq) && isParameterList(decl[g])) {
            // A constructor's member initialiser in braces: a(1), b{2} { ... }
            const qsizetype colon = indexOf(decl, u":"_s, g);
            if (colon >= 0 && decl.last().kind == Token::Ident)
                return false;
            const QString name = functionName(decl, g);
            const bool specialization = isTemplate && name.isEmpty();
            if (!specialization)
                add(scope, name, u"function"_s, line);
            // The body is skipped without being read; a ';' right after it is consumed too.
            m_i = skipBalanced(m_i);
            if (at(m_i, u";"_s))
                ++m_i;
            return true;
        }
        // For example "int x{1}" or "auto t = T{...}": the caller skips the braces and the
        // declaration goes on.
        return false;
    }

    void readTypeBody(const QString &scope, const Decl &decl, qsizetype key, bool isTemplate)
    {
        // Reads the type's name, skips its body, then records enumerators and any declarators that
        // follow the closing brace.
        const bool isEnum = decl[key].text == u"enum";
        qsizetype k = key + 1;
        bool scoped = false;
        if (isEnum && k < decl.size() && (decl[k].text == u"class" || decl[k].text == u"struct")) {
            scoped = true;
            ++k;
        }
        QString name;
        bool specialization = false;
        // The name is the last plain identifier before a '<' or a ':' (a base list or an enum's
        // base type); "final" and macro-looking words are passed over, so "class EXPORT Foo final
        // : Base" gives "Foo".
        for (; k < decl.size(); ++k) {
            const Token &t = decl[k];
            // A '<' after the name marks a specialization, which is not recorded.
            if (t.kind == Token::Punct && t.text == u"<") {
                specialization = true;
                break;
            }
            if (t.kind == Token::Punct && t.text == u":")
                break;
            if (t.kind == Token::Ident && t.text != u"final" && !isMacroName(t.text))
                name = t.text;
            else if (t.kind == Token::Ident && isMacroName(t.text) && name.isEmpty())
                continue;
            if (t.kind == Token::Punct && t.text == u"::" && !name.isEmpty())
                name += u"::"_s;
        }
        const int line = decl[key].line;
        // Kept so the enumerators can be read back from the body after it has been skipped.
        const qsizetype bodyStart = m_i;
        m_i = skipBalanced(m_i);
        if (!specialization && !(isTemplate && name.isEmpty()))
            add(scope, name, isEnum ? u"enum"_s : decl[key].text, line);
        if (isEnum && !scoped) {
            // Enumerators of an unscoped enum belong to the enclosing scope.
            bool expectName = true;
            int depth = 0;
            // Only the first identifier of each top-level comma-separated entry is taken, and
            // depth keeps commas inside ( ) or { } from starting an entry. For "enum E { A = 1, B,
            // C = f(A, B) }" this gives A, B and C, and never the names in the initialisers.
            for (qsizetype j = bodyStart + 1; j < m_i - 1; ++j) {
                const Token &t = m_toks[j];
                if (t.kind == Token::Punct && (t.text == u"(" || t.text == u"{"))
                    ++depth;
                else if (t.kind == Token::Punct && (t.text == u")" || t.text == u"}"))
                    --depth;
                else if (depth == 0 && t.kind == Token::Punct && t.text == u",")
                    expectName = true;
                else if (expectName && t.kind == Token::Ident) {
                    add(scope, t.text, u"enumerator"_s, t.line);
                    expectName = false;
                }
            }
        }
        // struct S { ... } s; declares variables too.
        Decl rest;
        // Tokens after the closing brace up to ';' or '}', as in "} s, *p;"; they are read with
        // hasType false because the type is the body just read.
        while (m_i < m_toks.size() && !at(m_i, u";"_s) && !at(m_i, u"}"_s))
            rest.append(m_toks[m_i++]);
        if (at(m_i, u";"_s))
            ++m_i;
        if (!rest.isEmpty())
            readDeclarators(scope, rest, false);
    }

    // Called at each ';' with a non-empty declaration that did not end in a body.
    void finishDeclaration(const QString &scope, const Decl &decl)
    {
        const Token &first = decl.first();
        if (first.kind == Token::Ident && first.text == u"using") {
            // Only "using Name = ..." defines a name; attributes were removed while the
            // declaration was collected, so "using Name [[attr]] =" is read the same way.
            if (decl.size() >= 3 && decl[1].kind == Token::Ident && decl[2].text == u"=")
                add(scope, decl[1].text, u"type alias"_s, first.line);
            return; // using namespace X; using X::y;
        }
        if (first.kind == Token::Ident && first.text == u"typedef") {
            // typedef T Name; typedef R (*Name)(A);
            QString name;
            // The name is the last identifier, or, for a pointer or reference declarator in
            // parentheses, the last token of that group: "typedef void (*Handler)(int);" gives
            // Handler, "typedef unsigned long ulong;" gives ulong.
            for (const Token &t : decl) {
                if (t.kind == Token::Group &&
                    (t.text.startsWith(u"*\x1f") || t.text.startsWith(u"&\x1f"))) {
                    name = t.text.split(u'\x1f').last();
                    break;
                }
                if (t.kind == Token::Ident)
                    name = t.text;
            }
            add(scope, name, u"type alias"_s, first.line);
            return;
        }
        if (classKey(decl) >= 0 && indexOf(decl, u"="_s) < 0)
            return; // class X; enum class E : int;
        // A friend declaration names nothing of this scope.
        if (hasWord(decl, u"friend"_s))
            return;
        readDeclarators(scope, decl, true);
    }

    // Splits "T a = 1, *b = 2" into declarators and records the variables.
    void readDeclarators(const QString &scope, const Decl &decl, bool hasType)
    {
        // Taken from the whole declaration, so every declarator in "extern int a, b;" counts as
        // extern.
        const bool isExtern = hasWord(decl, u"extern"_s);
        QList<Decl> parts;
        Decl cur;
        // Counts '<' and '>' only before an initialiser, so "QMap<int, int> m" is not split at its
        // comma.
        int angle = 0;
        bool inInit = false;
        for (qsizetype k = 0; k < decl.size(); ++k) {
            const Token &t = decl[k];
            if (t.kind == Token::Punct && !inInit) {
                if (t.text == u"<")
                    ++angle;
                else if (t.text == u">")
                    --angle;
                else if (t.text == u"=")
                    inInit = true;
            }
            // After an initialiser the angle count is no longer kept, so the following tokens
            // decide whether a comma starts a declarator.
            if (t.kind == Token::Punct && t.text == u"," && angle <= 0) {
                // After an initialiser a comma starts a declarator only before "name =", "name;"...
                const bool next =
                    k + 1 < decl.size() && (decl[k + 1].kind == Token::Ident ||
                                            decl[k + 1].text == u"*" || decl[k + 1].text == u"&");
                // In "int a = 1, b = 2;" the comma is followed by "b =" and splits. In "auto p =
                // std::pair<int, char>{}" the comma is followed by char and then '>', so it stays
                // inside the initialiser.
                const bool follow =
                    !inInit ||
                    (next && (k + 2 >= decl.size() || decl[k + 2].text == u"=" ||
                              decl[k + 2].text == u"," || decl[k + 2].text == u"[" ||
                              decl[k + 2].kind == Token::Group || decl[k + 2].text == u"{}"));
                if (follow) {
                    parts.append(cur);
                    cur.clear();
                    inInit = false;
                    angle = 0;
                    continue;
                }
            }
            cur.append(t);
        }
        parts.append(cur);
        for (qsizetype p = 0; p < parts.size(); ++p) {
            const Decl &d = parts[p];
            if (d.isEmpty())
                continue;
            const qsizetype eq = indexOf(d, u"="_s);
            const qsizetype g = firstGroup(d);
            // A Group before any '=' that reads as parameters makes the declarator a function
            // prototype.
            if (g >= 0 && (eq < 0 || g < eq) && isParameterList(d[g]))
                continue; // a function declaration, defined elsewhere
            // "extern const int x = 1" has an initialiser and is recorded as a definition.
            if (isExtern && eq < 0)
                continue; // extern T x; is a declaration
            // The name: the last identifier before the initialiser or array bounds.
            qsizetype stop = d.size();
            // The name must come before the first '=', '[', Group or "{}".
            for (qsizetype k = 0; k < d.size(); ++k) {
                const Token &t = d[k];
                if ((t.kind == Token::Punct && (t.text == u"=" || t.text == u"[")) ||
                    t.kind == Token::Group || (t.kind == Token::Literal && t.text == u"{}")) {
                    stop = k;
                    break;
                }
            }
            QString name;
            int line = d.first().line;
            // The last non-keyword identifier before that point wins, so "static const QString
            // kName = ..." gives kName; a qualifier directly before it is kept, as in A::x.
            for (qsizetype k = 0; k < stop; ++k) {
                if (d[k].kind == Token::Ident && !keywords().contains(d[k].text)) {
                    name = d[k].text;
                    line = d[k].line;
                    if (k >= 2 && d[k - 1].text == u"::" && d[k - 2].kind == Token::Ident)
                        name = d[k - 2].text + u"::"_s + name;
                }
            }
            // Alone, a name with no type before it is no declaration we can read.
            if (p == 0 && hasType && stop < 2)
                continue;
            QString kind = u"variable"_s;
            // Checked over the whole declaration, so every declarator shares the kind; when
            // several words occur the last in this order wins, so "inline constexpr int" gives
            // "inline variable".
            for (const char *w : {"const", "constexpr", "inline"})
                if (hasWord(decl, QString::fromLatin1(w)))
                    kind = QString::fromLatin1(w) + u' ' + u"variable"_s;
            add(scope, name, kind, line);
        }
    }

    QString m_file;
    QList<Token> m_toks;
    // The read position in m_toks, shared and advanced by all the read functions.
    qsizetype m_i = 0;
    QList<Definition> m_defs;
};

// Directories are searched recursively for .h, .hpp and .hh files. Canonical paths make the same
// file reached two ways a duplicate that main removes; a path that does not exist gives an empty
// list.
QStringList headersIn(const QString &path)
{
    QStringList out;
    const QFileInfo info(path);
    if (info.isDir()) {
        QDirIterator it(path, {u"*.h"_s, u"*.hpp"_s, u"*.hh"_s}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            out << QFileInfo(it.next()).canonicalFilePath();
    } else if (info.exists()) {
        out << info.canonicalFilePath();
    }
    return out;
}

void print(FILE *to, const QString &text)
{
    // Written in the local 8-bit encoding.
    std::fputs(text.toLocal8Bit().constData(), to);
}

} // namespace

// Exits with 0 when no name is defined twice, 1 when some name is, and 2 on a usage or file error.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString root;
    QString stamp;
    QStringList paths;
    bool printAll = false;
    for (qsizetype k = 0; k < args.size(); ++k) {
        const QString &a = args[k];
        if (a == u"--print") {
            printAll = true;
        } else if ((a == u"--root" || a == u"--list" || a == u"--stamp") && k + 1 < args.size()) {
            const QString value = args[++k];
            if (a == u"--root") {
                root = value;
            } else if (a == u"--stamp") {
                stamp = value;
            } else {
                QFile list(value);
                if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
                    print(stderr, u"velmar_namecheck: cannot read %1\n"_s.arg(value));
                    return 2;
                }
                // Lines are trimmed, which also drops a carriage return, and blank lines are
                // skipped.
                for (const QString &line : QString::fromUtf8(list.readAll()).split(u'\n'))
                    if (!line.trimmed().isEmpty())
                        paths << line.trimmed();
            }
        } else {
            paths << a;
        }
    }
    if (paths.isEmpty()) {
        print(
            stderr,
            u"usage: velmar_namecheck [--root DIR] [--list FILE] [--stamp FILE] [--print] PATH...\n"_s);
        return 2;
    }
    // Paths in messages are shown relative to this folder, the working folder when no --root is
    // given.
    const QDir base(root.isEmpty() ? QDir::currentPath() : root);

    QStringList files;
    for (const QString &p : paths) {
        const QStringList found = headersIn(p);
        // A folder with no headers in it is accepted; any other path that yields no file stops the
        // run.
        if (found.isEmpty() && !QFileInfo(p).isDir()) {
            print(stderr, u"velmar_namecheck: no such header: %1\n"_s.arg(p));
            return 2;
        }
        files << found;
    }
    files.removeDuplicates();
    // Sorting by canonical path makes the reading order, and so the first definition named in each
    // message, the same on every run.
    files.sort();

    // scope::name -> definitions, in header order
    QMap<QString, QList<Definition>> byName;
    for (const QString &f : files) {
        QFile in(f);
        if (!in.open(QIODevice::ReadOnly)) {
            print(stderr, u"velmar_namecheck: cannot read %1\n"_s.arg(f));
            return 2;
        }
        // The shown path is also passed as the reader's file, so an unnamed namespace's scope, and
        // the header count of a clash, depend on it.
        const QString shown = QDir::cleanPath(base.relativeFilePath(f));
        HeaderReader reader(shown, QString::fromUtf8(in.readAll()));
        for (const Definition &d : reader.definitions()) {
            if (printAll)
                print(stdout, u"%1:%2: %3 %4%5\n"_s.arg(
                                  d.file, QString::number(d.line), d.kind,
                                  d.scope.isEmpty() ? u""_s : d.scope + u"::"_s, d.name));
            byName[d.scope + u"::"_s + d.name].append(d);
        }
    }

    int clashes = 0;
    for (auto it = byName.cbegin(); it != byName.cend(); ++it) {
        QStringList headers;
        // Distinct headers, in reading order, that define this key.
        for (const Definition &d : it.value())
            if (!headers.contains(d.file))
                headers << d.file;
        if (headers.size() < 2)
            continue; // overloads within one header
        const Definition &d0 = it.value().first();
        const QString where =
            d0.scope.isEmpty() ? u"the global namespace"_s : u"namespace "_s + d0.scope;
        // One line per header follows, giving only the first definition found in that header.
        QString msg = u"velmar_namecheck: error: '%1' is defined in %2 headers, in %3:\n"_s.arg(
            d0.name, QString::number(headers.size()), where);
        QSet<QString> shown;
        for (const Definition &d : it.value()) {
            if (shown.contains(d.file))
                continue;
            shown.insert(d.file);
            msg += u"  %1:%2: %3 %4\n"_s.arg(d.file, QString::number(d.line), d.kind, d.name);
        }
        print(stderr, msg);
        ++clashes;
    }
    // On a clash the stamp file is left as it was.
    if (clashes) {
        print(stderr, u"velmar_namecheck: %1 name(s) defined in more than one header. The program "
                      "keeps one definition of each and the other users get it: put each "
                      "library's names in its own namespace (core::, payer::, employees::, "
                      "platform::, ...).\n"_s.arg(clashes));
        return 1;
    }
    if (!stamp.isEmpty()) {
        QFile out(stamp);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            print(stderr, u"velmar_namecheck: cannot write %1\n"_s.arg(stamp));
            return 2;
        }
        // The stamp records how many headers were read.
        out.write(QByteArray::number(files.size()) + " headers checked\n");
    }
    return 0;
}
