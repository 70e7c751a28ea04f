/*
 * Reads JSON text in one forward pass, straight into objects described by class tables, without
 * building a tree first. Object finds each key's member in the class layout and passes it to
 * Member, which goes on to List or Single; these recurse into Object for nested classes. Copy
 * handles values without a class, either skipping them or rewriting them in compact form. One
 * position moves through the text and one path grows and shrinks with the nesting. Any failure is
 * recorded once by Fail, and false then travels up through every caller.
 */
#include <algorithm>
#include <cstring>
#include <deque>
#include <vector>

#include "core/Text.hpp"
#include "core/TextForm.hpp"
#include "core/Utf8.hpp"
#include "isa95/b2mml/AnyItem.hpp"
#include "isa95/b2mml/Box.hpp"
#include "isa95/b2mml/ClassLayout.hpp"
#include "isa95/b2mml/DateTime.hpp"
#include "isa95/b2mml/Decimal.hpp"
#include "isa95/b2mml/detail/JsonText.hpp"
#include "isa95/b2mml/generated/Forward.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

namespace {

// Marks a path step that is a key and not a list position.
constexpr std::size_t NoIndex = static_cast<std::size_t>(-1);

// One step of the path to the value being read: a member key, a list index, or the key of a skipped value.
struct Segment {
    // Not owned: it points into the class description or into _skippedKeys, which must keep the
    // text while the step is on the path.
    std::string_view Key;
    std::size_t Index = NoIndex;
    // Set for keys that came from the input and may hold any character, so that AppendKey quotes
    // them where needed.
    bool Skipped = false;
};

// A key of a skipped value as a path shows it: after a dot when it looks like a member key, else quoted.
void AppendKey(std::string& path, std::string_view key) {
    auto identifier = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    };
    // An empty key is quoted too, since a bare dot would hide it.
    bool plain = !key.empty() && std::all_of(key.begin(), key.end(), identifier);
    if (plain) {
        path += ".";
        path += key;
    } else {
        path.push_back('[');
        path += JsonText::Excerpt(key);
        path.push_back(']');
    }
}

// Holds the state of one read, over text and options it does not own; both must outlive it. After
// a failure the position, path and depth stay where they were, so a reader serves for one
// document.
class Reader {
public:
    Reader(std::string_view text, const JsonReadOptions& options)
        : _begin(text.data()), _p(text.data()), _end(text.data() + text.size()), _options(options) {}

    // The root was made by the caller but still counts as the first object against the limit.
    bool Document(const ClassInfo& rootClass, void* root) {
        if (!Start()) return false;
        if (Peek() != '{') return Fail("expected an object, found " + Found());
        if (!Build(1, 0)) return false;
        if (!Object(rootClass, root)) return false;
        return Finish();
    }

    // Null is refused at the top, where there is no member that could be left out instead.
    bool CanonicalValue(std::string& out) {
        if (!Start()) return false;
        if (Peek() == 'n') return Fail("an item of any class is null");
        if (!Copy(&out)) return false;
        return Finish();
    }

    // Moves the error out, so it is to be called once, after a failed read.
    JsonError TakeError() { return std::move(_error); }

private:
    // ----- input -----

    bool Start() {
        // Comes before any scanning, so a text over the limit costs no work in proportion to its
        // length.
        if (static_cast<std::size_t>(_end - _p) > _options.MaxInputBytes) {
            _p = _begin;
            return Fail("the text is longer than " + std::to_string(_options.MaxInputBytes) + " bytes");
        }
        // A UTF-8 byte order mark is passed over; it still counts in the column of an error on the
        // first line.
        if (_end - _p >= 3 && std::memcmp(_p, "\xEF\xBB\xBF", 3) == 0) _p += 3;
        SkipSpace();
        if (_p == _end) return Fail("the text is empty");
        return true;
    }

    bool Finish() {
        SkipSpace();
        if (_p != _end) return Fail("unexpected text after the document");
        return true;
    }

    void SkipSpace() {
        while (_p != _end && (*_p == ' ' || *_p == '\n' || *_p == '\r' || *_p == '\t')) ++_p;
    }

    // Skips white space and leaves the position on the character it returns, which callers rely on
    // when they then advance by one or remember the position. The end of the text gives a zero
    // character, which no caller takes as the start of a value.
    char Peek() {
        SkipSpace();
        return _p == _end ? '\0' : *_p;
    }

    // Peek has already moved past white space when the message is made, so Found describes the
    // offending character itself.
    bool Expect(char c, const char* what) {
        if (Peek() != c) return Fail(std::string("expected ") + what + ", found " + Found());
        ++_p;
        return true;
    }

    // What stands at the current position, for messages.
    std::string Found() {
        if (_p == _end) return "the end of the text";
        // Judged by the first character alone, so a misspelt word starting with n is still called
        // null.
        switch (*_p) {
            case '{':
                return "an object";
            case '[':
                return "an array";
            case '"':
            case '\'':
                return "a string";
            case 't':
            case 'f':
                return "a boolean";
            case 'n':
                return "null";
            default:
                break;
        }
        if (*_p == '-' || (*_p >= '0' && *_p <= '9')) return "a number";
        return JsonText::Excerpt(std::string_view(_p, static_cast<std::size_t>(_end - _p)));
    }

    bool Fail(std::string message) {
        // The first error is the one nearest the cause; later calls keep it and just return false.
        // The result is false in every case, so callers can return the call directly.
        if (_failed) return false;
        _failed = true;
        _error.Message = std::move(message);
        // This works because callers leave their steps on the path when they fail: a bad second
        // item of a list is still shown as [1].
        std::string path = "$";
        for (const Segment& s : _path) {
            if (s.Index != NoIndex) {
                path.push_back('[');
                path += std::to_string(s.Index);
                path.push_back(']');
            } else if (s.Skipped) {
                AppendKey(path, s.Key);
            } else {
                path += ".";
                path += s.Key;
            }
        }
        _error.Path = std::move(path);
        _error.Line = 1;
        const char* lineStart = _begin;
        // Lines are counted here, by going over the text again, so that a successful read pays
        // nothing for them. Columns are counted in bytes from 1, and only a line feed starts a new
        // line.
        for (const char* q = _begin; q < _p; ++q) {
            if (*q == '\n') {
                ++_error.Line;
                lineStart = q + 1;
            }
        }
        _error.Column = static_cast<std::size_t>(_p - lineStart) + 1;
        return false;
    }

    // Each successful call is matched by a decrement when the object or array closes. The limit
    // also bounds the recursion, and so the call stack: with 256 levels, the 257th open bracket
    // fails.
    bool Enter() {
        if (++_depth > _options.MaxDepth) {
            return Fail("the document nests deeper than " + std::to_string(_options.MaxDepth) + " levels");
        }
        return true;
    }

    // ----- tokens -----

    // The token starting at `start` as far as it reaches, up to what ends a value, for messages.
    std::string Token(const char* start) const {
        // The search also matches the terminating zero of the set, so a zero byte in the text ends
        // the token as well.
        const char* stop = start;
        while (stop != _end && std::strchr(" \t\r\n,]}:", *stop) == nullptr) ++stop;
        return JsonText::Excerpt(std::string_view(start, static_cast<std::size_t>(stop - start)));
    }

    // Does not look at what follows the word: in nullx the first four letters are accepted and the
    // x then fails where a comma or closing bracket is expected.
    bool Literal(const char* word) {
        std::size_t length = std::strlen(word);
        if (static_cast<std::size_t>(_end - _p) < length || std::memcmp(_p, word, length) != 0) {
            return Fail("invalid JSON " + Token(_p));
        }
        _p += length;
        return true;
    }

    // Checks the number against the JSON grammar and returns its characters unconverted, so no
    // digits are lost. After a leading 0 no more integer digits are taken: 01 yields 0, and the 1
    // fails in the caller as unexpected text.
    bool Number(std::string_view& lexeme) {
        const char* start = _p;
        auto digits = [&] {
            const char* from = _p;
            while (_p != _end && *_p >= '0' && *_p <= '9') ++_p;
            return _p != from;
        };
        // Goes back to the first character, so that the error points at the number and not into
        // its middle.
        auto invalid = [&] {
            _p = start;
            return Fail("invalid number " + Token(start));
        };
        if (_p != _end && *_p == '-') ++_p;
        if (_p != _end && *_p == '0') {
            ++_p;
        } else if (!digits()) {
            return invalid();
        }
        if (_p != _end && *_p == '.') {
            ++_p;
            if (!digits()) return invalid();
        }
        if (_p != _end && (*_p == 'e' || *_p == 'E')) {
            ++_p;
            if (_p != _end && (*_p == '+' || *_p == '-')) ++_p;
            if (!digits()) return invalid();
        }
        lexeme = std::string_view(start, static_cast<std::size_t>(_p - start));
        return true;
    }

    // Builds the code four bits at a time, the highest first: 00e9 gives 0xE9, or 233.
    bool Hex4(std::uint32_t& code) {
        if (_end - _p < 4) return Fail("invalid \\u escape");
        code = 0;
        for (int i = 0; i < 4; ++i) {
            char c = *_p++;
            code <<= 4;
            if (c >= '0' && c <= '9') {
                code |= static_cast<std::uint32_t>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                code |= static_cast<std::uint32_t>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                code |= static_cast<std::uint32_t>(c - 'A' + 10);
            } else {
                // Steps back onto the wrong character, which the loop had already passed, so that
                // the reported column is its own.
                --_p;
                return Fail("invalid \\u escape");
            }
        }
        return true;
    }

    // A string in double or single quotes. Without escapes `view` points into the text and `out` is left
    // alone; otherwise the decoded text is in `out` and `view` points to it.
    bool String(std::string_view& view, std::string& out) {
        // The caller must have seen the opening quote, which is passed here unchecked. The same
        // character has to close the string, so the other kind may stand inside unescaped.
        char quote = *_p++;
        // Start of the stretch not yet copied to `out`; without escapes it is the whole string.
        const char* run = _p;
        bool decoded = false;
        while (true) {
            // Runs over plain ASCII quickly and stops at whatever needs a decision: the quote, a
            // backslash, a control character, a byte from 0x80 up or the end.
            while (_p != _end && *_p != quote && *_p != '\\' && static_cast<unsigned char>(*_p) >= 0x20 &&
                   static_cast<unsigned char>(*_p) < 0x80) {
                ++_p;
            }
            if (_p == _end) return Fail("unterminated string");
            unsigned char c = static_cast<unsigned char>(*_p);
            if (c == static_cast<unsigned char>(quote)) break;
            if (c >= 0x80) {
                // A multi-byte character is checked as a whole and stays in the current stretch,
                // since it needs no decoding.
                auto sequence = JsonText::ScanUtf8(reinterpret_cast<const unsigned char*>(_p),
                                                   reinterpret_cast<const unsigned char*>(_end));
                if (!sequence.Valid) return Fail("invalid UTF-8 in a string");
                _p += sequence.Length;
                continue;
            }
            if (c < 0x20) return Fail("control character in a string");
            // A backslash: move what came before into `out`, then the escaped character.
            if (!decoded) {
                // Old content of the buffer is dropped at the first escape only; later ones add to
                // what is decoded so far.
                out.clear();
                decoded = true;
            }
            out.append(run, static_cast<std::size_t>(_p - run));
            ++_p;
            if (_p == _end) return Fail("unterminated string");
            char e = *_p++;
            switch (e) {
                case '"':
                    out.push_back('"');
                    break;
                case '\'':
                    out.push_back('\'');
                    break;
                case '\\':
                    out.push_back('\\');
                    break;
                case '/':
                    out.push_back('/');
                    break;
                case 'b':
                    out.push_back('\b');
                    break;
                case 'f':
                    out.push_back('\f');
                    break;
                case 'n':
                    out.push_back('\n');
                    break;
                case 'r':
                    out.push_back('\r');
                    break;
                case 't':
                    out.push_back('\t');
                    break;
                case 'u': {
                    std::uint32_t code = 0;
                    if (!Hex4(code)) return false;
                    // Characters above 0xFFFF come as two escapes. For D83D and DE00: 0x10000 +
                    // (0x3D << 10) + 0x200 = 0x1F600. A half without its partner has no UTF-8 form
                    // and fails.
                    if (code >= 0xD800 && code <= 0xDBFF) {
                        std::uint32_t low = 0;
                        if (_end - _p < 2 || _p[0] != '\\' || _p[1] != 'u')
                            return Fail("unpaired surrogate escape");
                        _p += 2;
                        if (!Hex4(low)) return false;
                        if (low < 0xDC00 || low > 0xDFFF) return Fail("unpaired surrogate escape");
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    } else if (code >= 0xDC00 && code <= 0xDFFF) {
                        return Fail("unpaired surrogate escape");
                    }
                    Zyvo::AppendUtf8(static_cast<char32_t>(code), out);
                    break;
                }
                default:
                    // Puts the position back on the character after the backslash for the error.
                    --_p;
                    return Fail("invalid escape in a string");
            }
            // The next stretch starts behind the escape, so its raw characters are not copied.
            run = _p;
        }
        if (decoded) {
            // Adds what followed the last escape. The view then depends on `out` and is good only
            // until that buffer changes.
            out.append(run, static_cast<std::size_t>(_p - run));
            view = out;
        } else {
            view = std::string_view(run, static_cast<std::size_t>(_p - run));
        }
        ++_p;
        return true;
    }

    bool IsStringStart() { return Peek() == '"' || Peek() == '\''; }

    // ----- untyped values -----

    // Reads any value: a skipped one, or with `out` an item of any class, whose compact, double-quoted form
    // it appends. Such an item holds no null: a member that is null is left out, as it would be from an
    // object of a class, and a null item of an array fails the read.
    bool Copy(std::string* out) {
        // Recurses for nested values, with the depth limit applied through Enter. Without `out`
        // the syntax is still checked in full, so a broken value under an unknown key fails the
        // read.
        char c = Peek();
        if (c == '{' || c == '[') {
            if (!Enter()) return false;
            char close = c == '{' ? '}' : ']';
            ++_p;
            if (out) out->push_back(c);
            if (Peek() == close) {
                ++_p;
            } else {
                // Commas follow what was written, not the position: in {"a":null,"b":1} the first
                // member is dropped and the result is {"b":1}.
                bool written = false;
                for (std::size_t index = 0;; ++index) {
                    if (c == '{') {
                        if (!IsStringStart()) return Fail("expected a key, found " + Found());
                        std::string_view key;
                        if (!String(key, _scratch)) return false;
                        // The key may lie in _scratch, which reading the value can overwrite, so
                        // from here on the kept copy is used.
                        PushSkippedKey(key);
                        if (!Expect(':', "':'")) return false;
                        if (out && Peek() == 'n') {
                            if (!Literal("null")) return false;
                        } else {
                            if (out) {
                                if (written) out->push_back(',');
                                JsonText::AppendString(*out, _skippedKeys.back());
                                out->push_back(':');
                                written = true;
                            }
                            if (!Copy(out)) return false;
                        }
                        PopSkippedKey();
                    } else {
                        _path.push_back({{}, index});
                        // Leaving out a null item would shift the ones after it, so it fails; when
                        // skipping, nulls are accepted.
                        if (out && Peek() == 'n') return Fail("a list item is null");
                        if (out && index > 0) out->push_back(',');
                        if (!Copy(out)) return false;
                        _path.pop_back();
                    }
                    if (Peek() == ',') {
                        // Another key or value must follow, so a comma before the closing bracket
                        // is an error.
                        ++_p;
                        continue;
                    }
                    if (!Expect(close, c == '{' ? "',' or '}'" : "',' or ']'")) return false;
                    break;
                }
            }
            --_depth;
            if (out) out->push_back(close);
            return true;
        }
        if (c == '"' || c == '\'') {
            std::string_view text;
            if (!String(text, _scratch)) return false;
            if (out) JsonText::AppendString(*out, text);
            return true;
        }
        if (c == 't' || c == 'f' || c == 'n') {
            const char* word = c == 't' ? "true" : (c == 'f' ? "false" : "null");
            if (!Literal(word)) return false;
            if (out) out->append(word);
            return true;
        }
        if (c == '-' || (c >= '0' && c <= '9')) {
            std::string_view lexeme;
            if (!Number(lexeme)) return false;
            // Copied as written, so 1.50 keeps its last zero.
            if (out) out->append(lexeme);
            return true;
        }
        return Fail("unexpected " + Found());
    }

    // Keys of skipped values are kept for the path of an error inside them.
    void PushSkippedKey(std::string_view key) {
        // A deque does not move its elements when one is added at the end, so views of the outer
        // keys on the path stay valid. In a vector, growth could leave them dangling.
        _skippedKeys.emplace_back(key);
        _path.push_back({_skippedKeys.back(), NoIndex, true});
    }

    void PopSkippedKey() {
        // The path step goes first, because it points into the string removed next.
        _path.pop_back();
        _skippedKeys.pop_back();
    }

    // Counts what a read builds against the options' limits, before building it.
    bool Build(std::size_t objects, std::size_t items) {
        // Running totals for the whole read that are never lowered: values later replaced by a
        // repeated key count as well.
        _objects += objects;
        _items += items;
        if (_objects > _options.MaxObjects) {
            return Fail("the document holds more than " + std::to_string(_options.MaxObjects) + " objects");
        }
        if (_items > _options.MaxItems) {
            return Fail("the document holds more than " + std::to_string(_options.MaxItems) + " list items");
        }
        return true;
    }

    // ----- typed values -----

    bool Object(const ClassInfo& objectClass, void* object) {
        // The caller must have seen the opening brace, which is passed below without a check.
        if (!Enter()) return false;
        const ClassLayout& layout = ClassLayout::Of(objectClass);
        ++_p;
        if (Peek() == '}') {
            ++_p;
            --_depth;
            return true;
        }
        std::string keyBuffer;
        while (true) {
            if (!IsStringStart()) return Fail("expected a key, found " + Found());
            std::string_view key;
            if (!String(key, keyBuffer)) return false;
            if (!Expect(':', "':'")) return false;
            const ClassLayout::Member* found = layout.Find(key);
            // Members without a place in the object have offset -1 and are treated like unknown
            // keys, since there is nowhere to store a value.
            if (found == nullptr || found->Offset < 0) {
                // Unknown keys, and the read-only members.
                PushSkippedKey(key);
                if (!Copy(nullptr)) return false;
                PopSkippedKey();
            } else {
                // The path takes the key from the class description, so an error shows its
                // declared spelling even if the text used other capitals.
                _path.push_back({found->Info->JsonKey});
                if (!Member(*found, static_cast<char*>(object))) return false;
                _path.pop_back();
            }
            if (Peek() == ',') {
                ++_p;
                continue;
            }
            if (!Expect('}', "',' or '}'")) return false;
            break;
        }
        --_depth;
        return true;
    }

    // Offsets count from the start of the whole object, so inherited members need no adjustment
    // here.
    bool Member(const ClassLayout::Member& member, char* object) {
        const MemberInfo& m = *member.Info;
        void* field = object + member.Offset;
        bool* flag = member.FlagOffset >= 0 ? reinterpret_cast<bool*>(object + member.FlagOffset) : nullptr;
        if (Peek() == 'n') {
            if (!Literal("null")) return false;
            // Matters when a key is repeated: a value followed by null for the same key ends as
            // absent.
            Reset(m, field);
            if (flag) *flag = false;
            return true;
        }
        bool read = m.IsList() ? List(m, field) : Single(m, field);
        // Set after the value is complete, so a failed read does not mark the member as present.
        if (read && flag) *flag = true;
        return read;
    }

    // Puts the field back to its empty state. The cast must match how the member is declared, so
    // the order of cases here has to agree with Single and List.
    void Reset(const MemberInfo& m, void* field) {
        if (m.IsList()) {
            if (m.Value == ValueKind::Object) {
                m.Class->ListOperations->Reset(field);
            } else if (m.Value == ValueKind::AnyItem) {
                static_cast<v0600::List<AnyItem>*>(field)->reset();
            } else {
                static_cast<v0600::List<std::string>*>(field)->reset();
            }
            return;
        }
        switch (m.Value) {
            case ValueKind::Object:
                m.Class->BoxOperations->Reset(field);
                break;
            case ValueKind::Text:
                static_cast<std::optional<std::string>*>(field)->reset();
                break;
            // This kind and the plain values below have no empty state of their own; they return
            // to a default, and the presence flag, where there is one, tells it from a value read.
            case ValueKind::Boolean:
                *static_cast<bool*>(field) = false;
                break;
            case ValueKind::Decimal:
                *static_cast<Decimal*>(field) = Decimal();
                break;
            case ValueKind::DateTime:
                *static_cast<DateTime*>(field) = DateTime();
                break;
            case ValueKind::ResponseCode:
                *static_cast<TransResponseCodeType*>(field) = TransResponseCodeType::Always;
                break;
            case ValueKind::AnyItem:
            case ValueKind::ForeignElement:
                break;
        }
    }

    // Text from a string, or from a number as written.
    bool Text(std::string& out, const char* expected) {
        char c = Peek();
        if (c == '"' || c == '\'') {
            std::string_view view;
            if (!String(view, _scratch)) return false;
            out.assign(view);
            return true;
        }
        if (c == '-' || (c >= '0' && c <= '9')) {
            std::string_view lexeme;
            if (!Number(lexeme)) return false;
            out.assign(lexeme);
            return true;
        }
        return Fail(std::string("expected ") + expected + ", found " + Found());
    }

    bool Single(const MemberInfo& m, void* field) {
        switch (m.Value) {
            case ValueKind::Object:
                if (Peek() != '{') return Fail("expected an object, found " + Found());
                // Counted before Emplace, so that the limit is met before the object exists.
                if (!Build(1, 0)) return false;
                return Object(*m.Class, m.Class->BoxOperations->Emplace(field));
            case ValueKind::Text: {
                auto& text = *static_cast<std::optional<std::string>*>(field);
                // Text that is already there from a repeated key is overwritten in place.
                if (!text) text.emplace();
                return Text(*text, "a string");
            }
            case ValueKind::Boolean:
                return Boolean(*static_cast<bool*>(field));
            case ValueKind::Decimal: {
                std::string text;
                // Member has already looked at the next character, so this is the start of the
                // value and not the white space before it.
                const char* at = _p;
                if (!Text(text, "a number")) return false;
                // Quoted numbers take this way too, so what counts for them is what Decimal::Parse
                // accepts, a leading plus included.
                auto value = Decimal::Parse(text);
                if (!value) {
                    _p = at;
                    return Fail(JsonText::Excerpt(text) + " is not a valid decimal number");
                }
                *static_cast<Decimal*>(field) = std::move(*value);
                return true;
            }
            case ValueKind::DateTime: {
                // Text would also let a bare number through, which can be no date-time, so strings
                // are required up front.
                if (!IsStringStart()) return Fail("expected a date-time string, found " + Found());
                const char* at = _p;
                std::string_view text;
                if (!String(text, _scratch)) return false;
                auto value = DateTime::Parse(text);
                if (!value) {
                    // Back to the opening quote, since String left the position behind the value.
                    _p = at;
                    return Fail(JsonText::Excerpt(text) + " is not a valid date-time");
                }
                *static_cast<DateTime*>(field) = *value;
                return true;
            }
            case ValueKind::ResponseCode:
                return ResponseCode(*static_cast<TransResponseCodeType*>(field));
            case ValueKind::AnyItem:
            case ValueKind::ForeignElement:
                break;
        }
        return Fail("unsupported member");
    }

    bool Boolean(bool& value) {
        char c = Peek();
        if (c == 't' || c == 'f') {
            if (!Literal(c == 't' ? "true" : "false")) return false;
            value = c == 't';
            return true;
        }
        // Booleans in quotes are accepted as far as ParseBool knows them.
        if (c == '"' || c == '\'') {
            const char* at = _p;
            std::string_view text;
            if (!String(text, _scratch)) return false;
            auto parsed = ParseBool(text);
            if (!parsed) {
                _p = at;
                return Fail(JsonText::Excerpt(text) + " is not a boolean");
            }
            value = *parsed;
            return true;
        }
        return Fail("expected a boolean, found " + Found());
    }

    bool ResponseCode(TransResponseCodeType& code) {
        const char* at = _p;
        std::string text;
        if (!Text(text, "a response code")) return false;
        // The characters are compared, not the numeric value: 1 and "1" both give OnError, while
        // 1.0 is refused.
        if (text == "0" || EqualsIgnoreCase(text, "Always")) {
            code = TransResponseCodeType::Always;
        } else if (text == "1" || EqualsIgnoreCase(text, "OnError")) {
            code = TransResponseCodeType::OnError;
        } else {
            _p = at;
            return Fail(JsonText::Excerpt(text) + " is not a response code (0, 1, Always or OnError)");
        }
        return true;
    }

    // An empty array leaves a list that is present with no items, unlike null, which leaves it
    // absent.
    bool List(const MemberInfo& m, void* field) {
        if (Peek() != '[') return Fail("expected an array, found " + Found());
        if (!Enter()) return false;
        ++_p;
        // A repeated key replaces the list it read before.
        if (m.Value == ValueKind::Object) {
            // Creating the list here also prepares for Item, which for texts and items of any
            // class dereferences it unchecked.
            m.Class->ListOperations->AssignEmpty(field);
        } else if (m.Value == ValueKind::AnyItem) {
            static_cast<v0600::List<AnyItem>*>(field)->emplace();
        } else {
            static_cast<v0600::List<std::string>*>(field)->emplace();
        }
        if (Peek() == ']') {
            ++_p;
            --_depth;
            return true;
        }
        for (std::size_t index = 0;; ++index) {
            // The index stays on the path while the item is read and is removed only on success,
            // so that Fail can name it.
            _path.push_back({{}, index});
            if (!Item(m, field)) return false;
            _path.pop_back();
            if (Peek() == ',') {
                ++_p;
                continue;
            }
            if (!Expect(']', "',' or ']'")) return false;
            break;
        }
        --_depth;
        return true;
    }

    bool Item(const MemberInfo& m, void* field) {
        if (Peek() == 'n') return Fail("a list item is null");
        switch (m.Value) {
            case ValueKind::Object:
                if (Peek() != '{') return Fail("expected an object, found " + Found());
                // An object in a list counts against both limits, as an object and as an item.
                if (!Build(1, 1)) return false;
                // The appended object is filled at once, before another append could move the
                // list's storage.
                return Object(*m.Class, m.Class->ListOperations->Append(field));
            case ValueKind::AnyItem: {
                if (!Build(0, 1)) return false;
                // The item is collected in full first, so a broken one adds nothing to the list.
                std::string json;
                if (!Copy(&json)) return false;
                (*static_cast<v0600::List<AnyItem>*>(field))->push_back(AnyItem::FromJson(json));
                return true;
            }
            // The remaining kinds are handled as lists of strings, just as in List and Reset; all
            // three must agree on the type behind the field.
            default: {
                if (!Build(0, 1)) return false;
                std::string& text = (*static_cast<v0600::List<std::string>*>(field))->emplace_back();
                return Text(text, "a string");
            }
        }
    }

    const char* _begin;
    // Next character to read, never beyond _end; the text need not end in a zero byte, so each
    // access is preceded by a comparison with _end.
    const char* _p;
    const char* _end;
    const JsonReadOptions& _options;
    // Objects and arrays open at the moment, typed and skipped ones together.
    std::size_t _depth = 0;
    std::vector<Segment> _path;
    std::deque<std::string> _skippedKeys;
    std::size_t _objects = 0;
    std::size_t _items = 0;
    // Shared buffer for decoded strings. A view into it must be used or copied before the next
    // string is read.
    std::string _scratch;
    bool _failed = false;
    JsonError _error;
};

}  // namespace

// On failure the objects built so far stay in `root`; only the error is returned.
std::expected<void, JsonError> ReadJson(std::string_view text, const ClassInfo& rootClass, void* root,
                                        const JsonReadOptions& options) {
    Reader reader(text, options);
    if (!reader.Document(rootClass, root)) return std::unexpected(reader.TakeError());
    return {};
}

namespace JsonText {

// Uses the same reader without a class: the value is checked and rewritten with double quotes, no
// white space between tokens and no null members. A partial result is dropped on failure.
std::expected<std::string, JsonError> Canonical(std::string_view text, const JsonReadOptions& options) {
    Reader reader(text, options);
    std::string out;
    if (!reader.CanonicalValue(out)) return std::unexpected(reader.TakeError());
    return out;
}

}  // namespace JsonText

}  // namespace Zyvo::Isa95::B2MML::v0600
