/*
 * Turns an object tree into indented JSON, driven by class descriptions instead of code per type.
 * WriteJson hands a per-thread buffer to a Writer, which walks the members of a ClassLayout, reads
 * fields at their byte offsets and recurses into held objects and lists. Strings go through
 * AppendString, and items kept as JSON text through AppendIndented, so both sources share one
 * layout. A depth count and a chain of stack frames follow the walk; passing the limit throws with
 * the path to the value. The text helpers and JsonError::ToString at the end do not depend on the
 * Writer.
 */
#include <array>
#include <cstring>
#include <vector>

#include "core/Exceptions.hpp"
#include "isa95/b2mml/AnyItem.hpp"
#include "isa95/b2mml/Box.hpp"
#include "isa95/b2mml/ClassLayout.hpp"
#include "isa95/b2mml/DateTime.hpp"
#include "isa95/b2mml/Decimal.hpp"
#include "isa95/b2mml/detail/JsonText.hpp"
#include "isa95/b2mml/generated/Forward.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

namespace {

// ASCII only and independent of the locale; digits, spaces and bytes of multi-byte characters
// count as not upper case, which CamelCaseKey relies on to stop.
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
char Lower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

// Marks a frame that stands for a key; no real list position can reach this value.
constexpr std::size_t NoIndex = static_cast<std::size_t>(-1);

// A line break and the indentation of a level, in one append for the depths a document may have.
void Newline(std::string& out, int indent) {
    // One line feed and 2 * DefaultMaxDepth + 2 spaces, built once. A level takes a prefix of it:
    // indent 3 appends 7 characters, the break and 6 spaces. Deeper levels, possible when the
    // options raise the limit, take the slower branch.
    static const std::string breaks = "\n" + std::string(2 * DefaultMaxDepth + 2, ' ');
    std::size_t width = static_cast<std::size_t>(indent) * 2;
    if (width < breaks.size()) {
        out.append(breaks.data(), width + 1);
    } else {
        out.push_back('\n');
        out.append(width, ' ');
    }
}

// The way down to the value being written, kept on the stack: only a refusal reads it.
struct Frame {
    // Points into the caller's stack frame, so a Frame must not be kept after the call it was
    // passed to returns.
    const Frame* Parent;
    std::string_view Key;
    std::size_t Index = NoIndex;
};

// Builds a path such as $.items[2].name by following Parent up to the root and putting each frame
// in front. A null frame is the root and gives just "$".
std::string PathOf(const Frame* frame) {
    std::vector<const Frame*> frames;
    for (; frame != nullptr; frame = frame->Parent) frames.insert(frames.begin(), frame);
    // A very long way is shown by its ends.
    constexpr std::size_t shown = 8;
    std::string path = "$";
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Beyond 17 frames the first 8 and last 8 are shown. With 20 frames, at i = 8 the index
        // jumps to 12, so frames 8 to 11 are replaced by an ellipsis.
        bool cut = i == shown && frames.size() > 2 * shown + 1;
        if (cut) {
            path += "..";
            i = frames.size() - shown;
        }
        if (frames[i]->Index != NoIndex) {
            // The ellipsis is two dots here plus one more: a key brings its own dot, an index
            // needs it added.
            if (cut) path.push_back('.');
            path.push_back('[');
            path += std::to_string(frames[i]->Index);
            path.push_back(']');
        } else {
            path += ".";
            path += frames[i]->Key;
        }
    }
    return path;
}

class Writer {
public:
    Writer(std::string& out, const JsonWriteOptions& options) : _out(out), _maxDepth(options.MaxDepth) {}

    // The object must really be of objectClass, since members are read through raw offsets without
    // a check. Keys come out in layout order. The opening brace goes where the text stands, so the
    // caller places key or line break first.
    void Object(const ClassInfo& objectClass, const void* object, int indent, const Frame* frame) {
        Open(frame);
        const char* base = static_cast<const char*>(object);
        _out.push_back('{');
        // Set by Key once a member is written. If all members are absent it stays false, and the
        // result is "{}" on one line.
        bool any = false;
        for (const ClassLayout::Member& member : ClassLayout::Of(objectClass).Members) {
            // A negative offset means there is no stored field: the value is computed from the
            // part of the object at LevelOffset.
            if (member.Offset < 0) {
                Derived(*member.Info, base + member.LevelOffset, indent + 1, any);
            } else {
                Member(member, base, indent + 1, any, frame);
            }
        }
        if (any) Newline(_out, indent);
        _out.push_back('}');
        --_depth;
    }

private:
    // Counts one level for an object or array and must be matched by a --_depth at its end. With a
    // limit of 2, a root object and its list fit, but an object inside that list is level 3 and is
    // refused.
    void Open(const Frame* frame) {
        if (++_depth > _maxDepth) Refuse(frame);
    }

    [[noreturn]] void Refuse(const Frame* frame) {
        std::string message =
            "the tree nests deeper than " + std::to_string(_maxDepth) + " levels, more than a reader takes";
        JsonError error{std::move(message), PathOf(frame)};
        throw InvalidOperationException(error.ToString());
    }

    // Call this only once the member is certain to be written, because it emits the comma and the
    // key at once and the value must follow.
    void Key(const MemberInfo& m, int indent, bool& any) {
        if (any) _out.push_back(',');
        any = true;
        Newline(_out, indent);
        // Keys are identifiers: nothing to escape.
        std::size_t at = _out.size();
        // The 4 extra characters are the two quotes, the colon and the space; the writes below
        // must fill exactly this room.
        _out.resize(at + m.JsonKey.size() + 4);
        char* p = _out.data() + at;
        *p++ = '"';
        std::memcpy(p, m.JsonKey.data(), m.JsonKey.size());
        p += m.JsonKey.size();
        *p++ = '"';
        *p++ = ':';
        *p = ' ';
    }

    // A negative FlagOffset means the member has no presence flag and is always written; otherwise
    // a false flag leaves out both key and value.
    static bool FlagAllows(const ClassLayout::Member& member, const char* base) {
        return member.FlagOffset < 0 || *reinterpret_cast<const bool*>(base + member.FlagOffset);
    }

    // The value is always a string, so it opens no level and needs no frame. An empty result
    // leaves the member out.
    void Derived(const MemberInfo& m, const void* part, int indent, bool& any) {
        if (auto value = m.Derive(part)) {
            Key(m, indent, any);
            JsonText::AppendString(_out, *value);
        }
    }

    void Member(const ClassLayout::Member& member, const char* base, int indent, bool& any,
                const Frame* parent) {
        const MemberInfo& m = *member.Info;
        const void* field = base + member.Offset;
        // Lists must be taken out first, as the switch below reads the field as a single value of
        // its kind.
        if (m.IsList()) {
            List(m, field, indent, any, parent);
            return;
        }
        switch (m.Value) {
            case ValueKind::Object:
                if (const void* value = HeldObject(field)) {
                    Key(m, indent, any);
                    // The held object may name its own class, whose layout then applies; null
                    // falls back to the class the member declares.
                    const ClassInfo* heldClass = HeldClass(field);
                    Frame frame{parent, m.JsonKey};
                    Object(heldClass ? *heldClass : *m.Class, value, indent, &frame);
                }
                break;
            case ValueKind::Text:
                if (const auto& text = *static_cast<const std::optional<std::string>*>(field)) {
                    Key(m, indent, any);
                    JsonText::AppendString(_out, *text);
                }
                break;
            case ValueKind::Boolean:
                if (FlagAllows(member, base)) {
                    Key(m, indent, any);
                    _out.append(*static_cast<const bool*>(field) ? "true" : "false");
                }
                break;
            case ValueKind::ResponseCode:
                if (FlagAllows(member, base)) {
                    Key(m, indent, any);
                    // Written as a bare digit, not a string: 1 for OnError, 0 for any other value.
                    _out.push_back(*static_cast<const TransResponseCodeType*>(field) ==
                                           TransResponseCodeType::OnError
                                       ? '1'
                                       : '0');
                }
                break;
            case ValueKind::Decimal:
                // Decimal and DateTime have no presence test here, so their keys are always
                // written. The decimal is an unquoted number, the date a string.
                Key(m, indent, any);
                _out.append(static_cast<const Decimal*>(field)->ToString());
                break;
            case ValueKind::DateTime:
                Key(m, indent, any);
                JsonText::AppendString(_out, static_cast<const DateTime*>(field)->ToString());
                break;
            case ValueKind::AnyItem:
            case ValueKind::ForeignElement:
                break;  // only ever lists
        }
    }

    // An array of `size` items, each written by `write(index, indent, frame)`.
    template <class WriteItem>
    void Items(std::size_t size, int indent, const Frame* list, WriteItem write) {
        // An empty array counts as a level too, so it can be refused at the limit.
        Open(list);
        if (size == 0) {
            _out.append("[]");
        } else {
            _out.push_back('[');
            for (std::size_t i = 0; i < size; ++i) {
                if (i > 0) _out.push_back(',');
                Newline(_out, indent + 1);
                // The key stays empty; PathOf sees the index and prints [i] instead.
                Frame frame{list, {}, i};
                write(i, indent + 1, &frame);
            }
            Newline(_out, indent);
            _out.push_back(']');
        }
        --_depth;
    }

    void List(const MemberInfo& m, const void* field, int indent, bool& any, const Frame* parent) {
        // An absent list leaves out its key, while a present but empty one gives "[]". The test
        // must come before the list is dereferenced below.
        if (!ListPresent(field)) return;
        Key(m, indent, any);
        Frame frame{parent, m.JsonKey};
        if (m.Value == ValueKind::Object) {
            const ListOps& ops = *m.Class->ListOperations;
            Items(ops.Size(field), indent, &frame, [&](std::size_t i, int itemIndent, const Frame* item) {
                HeldRef held = ops.Item(field, i);
                Object(held.Class ? *held.Class : *m.Class, held.Object, itemIndent, item);
            });
        } else if (m.Value == ValueKind::AnyItem) {
            // The v0600:: qualifier is needed because the member function List hides the template
            // of that name.
            const auto& items = **static_cast<const v0600::List<AnyItem>*>(field);
            Items(items.size(), indent, &frame, [&](std::size_t i, int itemIndent, const Frame* item) {
                const AnyItem& any = items[i];
                if (any.Class()) {
                    Object(*any.Class(), any.Object(), itemIndent, item);
                    return;
                }
                std::size_t depth = JsonText::AppendIndented(_out, any.Json(), itemIndent);
                // The depth of ready-made text is known only after copying it. With _depth at 3,
                // the item [[1]] returns 2 and makes 5, refused under a limit of 4. The copied
                // text is dropped with the exception.
                if (_depth + depth > _maxDepth) Refuse(item);
            });
        } else {
            // Every other kind of list is read as strings, so a new kind with another item type
            // needs its own branch above.
            const auto& items = **static_cast<const v0600::List<std::string>*>(field);
            Items(items.size(), indent, &frame,
                  [&](std::size_t i, int, const Frame*) { JsonText::AppendString(_out, items[i]); });
        }
    }

    std::string& _out;
    std::size_t _maxDepth;
    // Objects and arrays now open. A refusal does not wind it back, so a Writer is finished once
    // it has thrown.
    std::size_t _depth = 0;
};

}  // namespace

// Lowers the leading run of capitals but keeps the one that starts the next word: "Name" gives
// "name", "ID" gives "id", "URLValue" gives "urlValue" and "ID Code" gives "id Code". A name that
// does not start with a capital is returned unchanged.
std::string CamelCaseKey(std::string_view name) {
    std::string key(name);
    if (key.empty() || !IsUpper(key[0])) return key;
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (i == 1 && !IsUpper(key[i])) break;
        bool hasNext = i + 1 < key.size();
        if (i > 0 && hasNext && !IsUpper(key[i + 1])) {
            // A capital followed by a small letter starts the next word; before a space it ends this one.
            if (key[i + 1] == ' ') key[i] = Lower(key[i]);
            break;
        }
        key[i] = Lower(key[i]);
    }
    return key;
}

std::string WriteJson(const ClassInfo& rootClass, const void* root, const JsonWriteOptions& options) {
    // Each thread keeps the buffer it writes into, so that a large document does not grow a new string step
    // by step through the allocator; the result is one copy of the exact size.
    thread_local std::string buffer;
    // Clearing at the start also drops what a refused write left behind. Nothing called during the
    // write may call WriteJson on the same thread, as it would empty this buffer midway.
    buffer.clear();
    Writer(buffer, options).Object(rootClass, root, 0, nullptr);
    std::string out(buffer);
    // Above 16 MiB the buffer is given back, so one huge document does not hold memory for the
    // life of the thread.
    if (buffer.capacity() > (std::size_t{16} << 20)) std::string().swap(buffer);
    return out;
}

namespace JsonText {

namespace {

// Bytes that may need an escape or a check: quote, backslash, control characters and every byte of a
// multi-byte sequence's start (U+0085, U+2028 and U+2029 are escaped, ill-formed sequences replaced).
constexpr auto MayNeedEscape = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 0x20; ++c) table[static_cast<std::size_t>(c)] = true;
    for (int c = 0x80; c < 0x100; ++c) table[static_cast<std::size_t>(c)] = true;
    table['"'] = table['\\'] = true;
    return table;
}();

}  // namespace

void AppendString(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = bytes + text.size();
    out.push_back('"');
    // Start of the bytes not yet copied. Plain stretches are appended in one piece when an escape
    // interrupts them or the text ends.
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char c = bytes[i];
        if (!MayNeedEscape[c]) continue;
        const char* escape = nullptr;
        std::size_t length = 1;
        char unicode[6] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15]};
        if (c >= 0x80) {
            Utf8Sequence sequence = ScanUtf8(bytes + i, end);
            length = sequence.Length;
            if (!sequence.Valid) {
                escape = "\xEF\xBF\xBD";  // U+FFFD
            } else if (length == 2 && c == 0xC2 && bytes[i + 1] == 0x85) {
                escape = "\\u0085";
            } else if (length == 3 && c == 0xE2 && bytes[i + 1] == 0x80 && (bytes[i + 2] & 0xFE) == 0xA8) {
                // The mask drops the last bit, so one test matches both final bytes, 0xA8 and
                // 0xA9.
                escape = bytes[i + 2] == 0xA8 ? "\\u2028" : "\\u2029";
            } else {
                // A valid character is stepped over whole and run stays put, so it is copied
                // unchanged with its neighbours.
                i += length - 1;
                continue;
            }
        } else {
            switch (c) {
                case '"':
                    escape = "\\\"";
                    break;
                case '\\':
                    escape = "\\\\";
                    break;
                case '\n':
                    escape = "\\n";
                    break;
                case '\r':
                    escape = "\\r";
                    break;
                case '\t':
                    escape = "\\t";
                    break;
                case '\b':
                    escape = "\\b";
                    break;
                case '\f':
                    escape = "\\f";
                    break;
                default:
                    break;  // the other control characters
            }
        }
        out.append(text.substr(run, i - run));
        if (escape) {
            out.append(escape);
        } else {
            out.append(unicode, sizeof unicode);
        }
        // Skips the rest of a replaced sequence; the loop's own ++i accounts for its first byte.
        i += length - 1;
        run = i + 1;
    }
    out.append(text.substr(run));
    out.push_back('"');
}

std::string Excerpt(std::string_view text) {
    constexpr std::size_t limit = 40;
    std::string out;
    // Cut on a character boundary so the excerpt stays valid UTF-8.
    std::size_t end = text.size() <= limit ? text.size() : limit;
    while (end < text.size() && end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    AppendString(out, text.substr(0, end));
    // Goes in before the closing quote. The limit counts bytes before escaping, so the excerpt
    // itself can be longer than 40.
    if (end < text.size()) out.insert(out.size() - 1, "...");
    return out;
}

// Lays out the text without checking it: it must be well-formed JSON with balanced brackets and no
// spaces between tokens. Returns the deepest nesting, 0 for a plain value and 2 for {"a":[1]}. The
// first character goes at the current position, and indent is the level of the closing bracket.
std::size_t AppendIndented(std::string& out, std::string_view compact, int indent) {
    bool inString = false;
    std::size_t depth = 0, deepest = 0;
    for (std::size_t i = 0; i < compact.size(); ++i) {
        char c = compact[i];
        if (inString) {
            out.push_back(c);
            if (c == '\\' && i + 1 < compact.size()) {
                // Copies the escaped character along with its backslash, so that \" does not end
                // the string.
                out.push_back(compact[++i]);
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                out.push_back(c);
                break;
            case '{':
            case '[':
                out.push_back(c);
                if (++depth > deepest) deepest = depth;
                // Empty brackets stay together on one line, yet have already counted towards the
                // deepest level.
                if (i + 1 < compact.size() && (compact[i + 1] == '}' || compact[i + 1] == ']')) {
                    out.push_back(compact[++i]);
                    --depth;
                } else {
                    Newline(out, ++indent);
                }
                break;
            case '}':
            case ']':
                --depth;
                Newline(out, --indent);
                out.push_back(c);
                break;
            case ',':
                out.push_back(c);
                Newline(out, indent);
                break;
            case ':':
                out.append(": ");
                break;
            default:
                out.push_back(c);
        }
    }
    return deepest;
}

}  // namespace JsonText

std::string JsonError::ToString() const {
    std::string text = Path.empty() ? std::string("$") : Path;
    text += ": ";
    text += Message;
    if (Line > 0) text += " (line " + std::to_string(Line) + ", column " + std::to_string(Column) + ")";
    return text;
}

}  // namespace Zyvo::Isa95::B2MML::v0600
