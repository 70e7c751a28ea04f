// Reading and writing the xlsx package: a ZIP of SpreadsheetML parts.
#include <unzip.h>
#include <zip.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "core/Exceptions.hpp"
#include "core/TextForm.hpp"
#include "simulation/flow/Spreadsheet.hpp"
#include "simulation/flow/detail/NumberFormat.hpp"

namespace Zyvo::Util::Spreadsheet {

namespace {

constexpr const char* MainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr const char* RelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char* PackageRelNs = "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr const char* RelType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
constexpr const char* TypePrefix = "application/vnd.openxmlformats-officedocument.";

// --- reading -------------------------------------------------------------------------------------------

struct Memory {
    // A view, not a copy: the caller's bytes must outlive the Archive that reads them.
    std::span<const unsigned char> bytes;
    std::uint64_t position = 0;
};

// The opaque pointer is the Memory itself, and returning it makes it the stream that the other
// callbacks receive. The file name is ignored.
voidpf OpenMemory(voidpf opaque, const void*, int) { return opaque; }
uLong ReadMemory(voidpf, voidpf stream, void* buf, uLong size) {
    auto* m = static_cast<Memory*>(stream);
    // A position at or past the end leaves 0 bytes, which keeps the unsigned subtraction from
    // wrapping. With 100 bytes and position 90, a request for 16 returns 10.
    std::uint64_t left = m->position < m->bytes.size() ? m->bytes.size() - m->position : 0;
    uLong n = static_cast<uLong>(std::min<std::uint64_t>(size, left));
    if (n > 0) std::memcpy(buf, m->bytes.data() + m->position, n);
    m->position += n;
    return n;
}
// Reports 0 bytes written, since the archive is opened for reading and the view is const.
uLong WriteMemory(voidpf, voidpf, const void*, uLong) { return 0; }
ZPOS64_T TellMemory(voidpf, voidpf stream) { return static_cast<Memory*>(stream)->position; }
long SeekMemory(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    auto* m = static_cast<Memory*>(stream);
    std::uint64_t base = origin == ZLIB_FILEFUNC_SEEK_SET   ? 0
                         : origin == ZLIB_FILEFUNC_SEEK_CUR ? m->position
                                                            : m->bytes.size();
    // The first test bounds the offset by itself, so that base + offset cannot wrap around in 64
    // bits and pass the second test. The offset is unsigned, so a seek from the end succeeds with
    // offset 0 alone.
    if (offset > m->bytes.size() || base + offset > m->bytes.size()) return -1;
    m->position = base + offset;
    return 0;
}
// There is nothing to release: the Memory belongs to the Archive.
int CloseMemory(voidpf, voidpf) { return 0; }
int ErrorMemory(voidpf, voidpf) { return 0; }

// Gives access by name to the parts of a ZIP held in memory. The ZIP handle keeps a pointer to
// _memory, which is why the class can be neither copied nor assigned.
class Archive {
public:
    explicit Archive(std::span<const unsigned char> bytes) : _memory{bytes} {
        zlib_filefunc64_def io{};
        io.zopen64_file = OpenMemory;
        io.zread_file = ReadMemory;
        io.zwrite_file = WriteMemory;
        io.ztell64_file = TellMemory;
        io.zseek64_file = SeekMemory;
        io.zclose_file = CloseMemory;
        io.zerror_file = ErrorMemory;
        // The callbacks get the address of the member, so it must stay at one place until unzClose
        // has run in the destructor.
        io.opaque = &_memory;
        _zip = unzOpen2_64("", &io);
        // The destructor does not run when the constructor throws, and with a null handle there is
        // nothing to close.
        if (_zip == nullptr) throw Zyvo::FormatException("The workbook is not a ZIP archive");
    }
    ~Archive() { unzClose(_zip); }
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    // The part's bytes, or none when the archive has no such part.
    std::optional<std::string> Part(const std::string& name) {
        // The 1 asks for a case-sensitive match of the name.
        if (unzLocateFile(_zip, name.c_str(), 1) != UNZ_OK) return std::nullopt;
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(_zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
            throw Zyvo::FormatException("Cannot read the entry " + name);
        }
        // The declared size is checked before unpacking starts, which rejects an oversized part
        // without inflating it.
        if (info.uncompressed_size > ExcelPackage::MaxPartBytes)
            throw Zyvo::FormatException("The part " + name + " is too large");
        if (unzOpenCurrentFile(_zip) != UNZ_OK) throw Zyvo::FormatException("Cannot open the part " + name);
        std::string data;
        char buffer[16384];
        int n = 0;
        while ((n = unzReadCurrentFile(_zip, buffer, sizeof buffer)) > 0) {
            data.append(buffer, static_cast<std::size_t>(n));
            // The declared size need not match the data, so the unpacked bytes are counted too.
            // The text can pass the limit by at most one buffer before the loop stops.
            if (data.size() > ExcelPackage::MaxPartBytes) break;
        }
        unzCloseCurrentFile(_zip);
        // After the break n is still positive, so the size has to be tested again here; a negative
        // n is an error from the library.
        if (n < 0 || data.size() > ExcelPackage::MaxPartBytes)
            throw Zyvo::FormatException("Cannot read the part " + name);
        return data;
    }

private:
    Memory _memory;
    unzFile _zip = nullptr;
};

// load_buffer copies the text, so the document does not depend on xml after the return. The name
// serves the error message alone.
pugi::xml_document Parse(const std::string& xml, const std::string& name) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size()))
        throw Zyvo::FormatException("The part " + name + " is not well-formed XML");
    return document;
}

// Element names without their namespace prefix.
std::string_view Local(const char* name) {
    // The result is a view into the given name, so it is valid as long as the document is. "x:row"
    // gives "row", and a name without a colon comes back whole.
    std::string_view n = name;
    std::size_t colon = n.find(':');
    return colon == std::string_view::npos ? n : n.substr(colon + 1);
}

// Finds the first direct child with that local name. When there is none it returns a null node, on
// which pugixml calls are harmless and yield nothing, so lookups can be nested without checks in
// between.
pugi::xml_node Child(pugi::xml_node node, std::string_view local) {
    for (pugi::xml_node child : node.children()) {
        if (Local(child.name()) == local) return child;
    }
    return {};
}

// Calls f for each matching direct child in document order. Load depends on that order for shared
// strings and styles, which are addressed by position.
template <class F>
void Children(pugi::xml_node node, std::string_view local, F&& f) {
    for (pugi::xml_node child : node.children()) {
        if (Local(child.name()) == local) f(child);
    }
}

std::string RelationshipId(pugi::xml_node node) {
    for (pugi::xml_attribute attribute : node.attributes()) {
        std::string_view name = attribute.name();
        // The prefix is up to the file, so any will do, but there must be one: "r:id" matches,
        // while "id" and "sheetId" do not.
        if (name.size() > 3 && name.ends_with(":id")) return attribute.value();
    }
    return {};
}

// All text of an element's t descendants in document order, leaving out phonetic runs. Walks with its own
// stack: a hostile file may nest elements very deeply.
void CollectText(pugi::xml_node node, std::string& text) {
    std::vector<pugi::xml_node> pending;
    // Children are pushed last to first, so that the first one lies on top of the stack and is
    // taken next. This keeps the text in document order.
    for (pugi::xml_node child = node.last_child(); child; child = child.previous_sibling())
        pending.push_back(child);
    while (!pending.empty()) {
        pugi::xml_node current = pending.back();
        pending.pop_back();
        std::string_view local = Local(current.name());
        // Skipping the element here leaves out its whole subtree, including the t elements inside
        // it.
        if (local == "rPh") continue;
        if (local == "t") {
            text += current.text().get();
        } else if (current.type() == pugi::node_element) {
            // Formatting runs are opened up like this. Two runs with the texts "ab" and "c" give
            // "abc".
            for (pugi::xml_node child = current.last_child(); child; child = child.previous_sibling())
                pending.push_back(child);
        }
    }
}

// Turns a target from the workbook's relationships into a part name in the archive. Relative
// targets start from the folder xl, so "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml";
// a leading slash means the package root and is cut off.
std::string ResolveTarget(const std::string& target) {
    if (target.starts_with("/")) return target.substr(1);
    std::string path = "xl/" + target;
    // "xl/../x" style targets are folded.
    std::vector<std::string> parts;
    std::stringstream in(path);
    for (std::string part; std::getline(in, part, '/');) {
        if (part == "..") {
            // A step above the root is ignored. "../data/a.xml" is split as xl, .., data, a.xml
            // and ends as "data/a.xml".
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
    }
    std::string resolved;
    for (const std::string& part : parts) resolved += (resolved.empty() ? "" : "/") + part;
    return resolved;
}

// --- writing -------------------------------------------------------------------------------------------

std::string Xml(const pugi::xml_document& document) {
    std::ostringstream out;
    // Raw format adds no indentation or line breaks. The declaration comes from the node that Root
    // puts into the document.
    document.save(out, "", pugi::format_raw);
    return out.str();
}

// Appends the XML declaration and then the root element, so it has to be called on an empty
// document. It sets a default namespace; callers with prefixed element names remove it again.
pugi::xml_node Root(pugi::xml_document& document, const char* name, const char* ns) {
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    declaration.append_attribute("standalone") = "yes";
    pugi::xml_node root = document.append_child(name);
    root.append_attribute("xmlns") = ns;
    return root;
}

// Builds one relationships part. Ids are unique within this part, and the part that owns it refers
// to its targets through them.
struct Relationships {
    pugi::xml_document document;
    pugi::xml_node root;
    // Still 1 when nothing has been added, which Save uses to leave out an empty part for a sheet.
    int next = 1;
    Relationships() { root = Root(document, "Relationships", PackageRelNs); }
    // Returns the new id, starting with "rId1", for the caller to put into the owning part. The
    // target is written as given, relative to the owning part's folder.
    std::string Add(const std::string& type, const std::string& target) {
        std::string id = "rId" + std::to_string(next++);
        pugi::xml_node r = root.append_child("Relationship");
        r.append_attribute("Id") = id.c_str();
        r.append_attribute("Type") = (std::string(RelType) + type).c_str();
        r.append_attribute("Target") = target.c_str();
        return id;
    }
};

// Writes parts into a new ZIP file. Close must be called to learn whether the archive was
// finished; the destructor merely releases the handle when an exception cut the work short.
class Writer {
public:
    explicit Writer(const std::string& path) {
        _zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
        if (_zip == nullptr) throw Zyvo::IOException("Could not create " + path);
    }
    ~Writer() {
        if (_zip != nullptr) zipClose(_zip, nullptr);
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void Put(const std::string& name, const std::string& data) {
        zip_fileinfo info{};
        // The three steps are chained with ||, so each runs after the one before it has succeeded,
        // and the first failure ends in the exception.
        if (zipOpenNewFileInZip64(_zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                  Z_DEFAULT_COMPRESSION, data.size() > 0xFFFFFFFFu ? 1 : 0) != ZIP_OK ||
            zipWriteInFileInZip(_zip, data.data(), static_cast<unsigned>(data.size())) != ZIP_OK ||
            zipCloseFileInZip(_zip) != ZIP_OK) {
            throw Zyvo::IOException("Could not write the part " + name);
        }
    }
    void Close() {
        int status = zipClose(_zip, nullptr);
        // The handle is cleared before the status is tested, so that the destructor does not close
        // it a second time when this throws.
        _zip = nullptr;
        if (status != ZIP_OK) throw Zyvo::IOException("Could not finish the workbook");
    }

private:
    zipFile _zip = nullptr;
};

// Rows and columns count from 1: the corners (1, 1) and (10, 3) give "A1:C10".
std::string Range(int row1, int col1, int row2, int col2) {
    return CellReference(row1, col1) + ":" + CellReference(row2, col2);
}

std::string Number(double v) { return Zyvo::ToText(v); }

// The indices that name a field of the source, in their order.
std::vector<int> ValidFields(const std::vector<int>& indices, int fields) {
    std::vector<int> valid;
    for (int f : indices) {
        // With 4 fields, the indices -1, 2 and 4 leave just 2. Duplicates are kept.
        if (f >= 0 && f < fields) valid.push_back(f);
    }
    return valid;
}

}  // namespace

ExcelPackage::ExcelPackage(std::string path, bool mustExist) : _path(std::move(path)) {
    std::error_code error;
    // The overload with an error code does not throw. A path that cannot be examined therefore
    // counts as a missing file.
    if (!std::filesystem::exists(_path, error)) {
        if (mustExist) throw Zyvo::IOException("Could not find file '" + _path + "'");
        // The workbook stays empty, and Save creates the file later.
        return;
    }
    std::ifstream file(_path, std::ios::binary);
    if (!file) throw Zyvo::IOException("Could not open file '" + _path + "'");
    // The whole file is read into memory, since the archive works on a span. The vector lives
    // until Load has returned.
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)),
                                     std::istreambuf_iterator<char>());
    if (file.bad()) throw Zyvo::IOException("Could not read file '" + _path + "'");
    Load(bytes);
}

std::unique_ptr<ExcelPackage> ExcelPackage::FromBytes(std::span<const unsigned char> bytes) {
    // A failure in Load throws before the package is handed out, so a caller does not get a
    // half-filled one.
    std::unique_ptr<ExcelPackage> package(new ExcelPackage());
    package->Load(bytes);
    return package;
}

// Fills the workbook in two stages. Relationships, shared strings and number formats are collected
// first, because the cells refer to them by id or index; then each sheet is added and its cells
// are read. Apart from the workbook part, the parts may be missing.
void ExcelPackage::Load(std::span<const unsigned char> bytes) {
    Archive archive(bytes);
    std::optional<std::string> workbook = archive.Part("xl/workbook.xml");
    if (!workbook) throw Zyvo::FormatException("The package has no workbook");
    // Relationship id to part name, the link from a sheet entry of the workbook to the part with
    // its cells.
    std::map<std::string, std::string> targets;
    if (std::optional<std::string> rels = archive.Part("xl/_rels/workbook.xml.rels")) {
        pugi::xml_document document = Parse(*rels, "xl/_rels/workbook.xml.rels");
        Children(Child(document, "Relationships"), "Relationship", [&](pugi::xml_node r) {
            targets[r.attribute("Id").value()] = ResolveTarget(r.attribute("Target").value());
        });
    }
    std::vector<std::string> shared;
    if (std::optional<std::string> strings = archive.Part("xl/sharedStrings.xml")) {
        pugi::xml_document document = Parse(*strings, "xl/sharedStrings.xml");
        Children(Child(document, "sst"), "si", [&](pugi::xml_node si) {
            std::string text;
            CollectText(si, text);
            // An entry without text is stored as well, since leaving it out would shift the
            // indices of those after it.
            shared.push_back(std::move(text));
        });
    }
    // The format code of each cell style, at the index that a cell's s attribute names.
    std::vector<std::string> styleformats;
    if (std::optional<std::string> styles = archive.Part("xl/styles.xml")) {
        pugi::xml_document document = Parse(*styles, "xl/styles.xml");
        pugi::xml_node sheet = Child(document, "styleSheet");
        // The file's own codes have to be known before the cell styles are read, because those
        // carry just the id.
        std::map<int, std::string> custom;
        Children(Child(sheet, "numFmts"), "numFmt", [&](pugi::xml_node f) {
            custom[f.attribute("numFmtId").as_int()] = f.attribute("formatCode").value();
        });
        Children(Child(sheet, "cellXfs"), "xf", [&](pugi::xml_node xf) {
            int id = xf.attribute("numFmtId").as_int();
            auto found = custom.find(id);
            // A code defined in the file takes precedence over the built-in one with the same id.
            styleformats.push_back(found != custom.end() ? found->second : BuiltinFormat(id));
        });
    }
    // Counted across the sheets, so the limit holds for the workbook as a whole.
    std::size_t cells = 0;
    pugi::xml_document book = Parse(*workbook, "xl/workbook.xml");
    std::string system = Child(Child(book, "workbook"), "workbookPr").attribute("date1904").value();
    // The attribute is a boolean, for which XML allows both spellings. A missing one gives an
    // empty text and so false.
    bool date1904 = system == "1" || system == "true";
    _workbook.Date1904 = date1904;
    Children(Child(Child(book, "workbook"), "sheets"), "sheet", [&](pugi::xml_node entry) {
        // The sheet is added before its part is looked up, so a sheet without a relationship or
        // part still exists, without cells.
        Worksheet& sheet = _workbook.Add(entry.attribute("name").value());
        auto target = targets.find(RelationshipId(entry));
        if (target == targets.end()) return;
        std::optional<std::string> part = archive.Part(target->second);
        if (!part) return;
        pugi::xml_document document = Parse(*part, target->second);
        int rownumber = 0;
        Children(Child(Child(document, "worksheet"), "sheetData"), "row", [&](pugi::xml_node row) {
            // A row without a number follows the one before it: after row 5 comes 6. The clamp
            // keeps the addition from overflowing when an earlier row gave the largest int.
            rownumber = row.attribute("r") ? row.attribute("r").as_int()
                                           : std::min(rownumber, Worksheet::MaxRows) + 1;
            int column = 0;
            Children(row, "c", [&](pugi::xml_node c) {
                // The row in a cell's reference applies to that cell alone; rownumber is left as
                // it was for the following cells.
                int r = rownumber;
                if (pugi::xml_attribute reference = c.attribute("r")) {
                    std::optional<std::pair<int, int>> at = ParseCellReference(reference.value());
                    if (!at)
                        throw Zyvo::FormatException(std::string("Bad cell reference ") + reference.value());
                    r = at->first;
                    // A cell without a reference takes the column after the previous one, so one
                    // that follows C7 lands in column 4.
                    column = at->second;
                } else {
                    ++column;
                }
                // Tested before the cell is created, so the limit also bounds the memory used.
                if (++cells > MaxCells) throw Zyvo::FormatException("The workbook has too many cells");
                std::string type = c.attribute("t").value();
                std::string value = Child(c, "v").text().get();
                SpreadsheetCell& cell = sheet.Cell(r, column);
                if (type == "s") {
                    // A missing index reads as the largest value and then fails the range check,
                    // instead of passing for string 0.
                    std::size_t index = Child(c, "v").text().as_uint(UINT32_MAX);
                    if (index >= shared.size())
                        throw Zyvo::FormatException("Bad shared string index " + value);
                    cell.SetText(shared[index]);
                } else if (type == "inlineStr") {
                    std::string text;
                    CollectText(Child(c, "is"), text);
                    cell.SetText(std::move(text));
                } else if (type == "b") {
                    // Booleans are kept as the texts a spreadsheet shows for them; a value other
                    // than "1" counts as FALSE.
                    cell.SetText(value == "1" ? "TRUE" : "FALSE");
                } else if (type == "str" || type == "e") {
                    // Results of text formulas and error values such as "#N/A" are taken over as
                    // text. The formula itself is not read.
                    cell.SetText(value);
                } else if (!value.empty()) {
                    std::optional<double> number = Zyvo::ParseDouble(value);
                    if (!number) throw Zyvo::FormatException("Bad number " + value);
                    std::size_t style = c.attribute("s").as_uint(0);
                    // A cell without a style uses style 0. An index outside the table leaves the
                    // number without a format instead of failing.
                    cell.SetNumber(*number, style < styleformats.size() ? styleformats[style] : "");
                    // Each number carries the date system, because the same serial number is a
                    // different day in each of the two.
                    cell.Date1904 = date1904;
                }
            });
        });
    });
}

// Writes the workbook to a temporary file part by part and then renames it over the target. Parts
// that list others, such as the workbook, its relationships, the styles and the content types, are
// built up during the loop over the sheets and written after it.
void ExcelPackage::Save() {
    std::vector<Worksheet*> sheets;
    for (const auto& sheet : _workbook.Worksheets()) sheets.push_back(sheet.get());
    if (sheets.empty()) throw Zyvo::InvalidOperationException("The workbook has no worksheets");

    // Cell styles: 0 is General, then one per number format in use.
    std::vector<std::string> formats{""};
    // Returns the style index of a format and registers it on first use. With "0.00", "0" and
    // "0.00" again the results are 1, 2 and 1. The indices go straight into the cells, so the
    // order of formats must not change later.
    auto styleOf = [&](const std::string& format) {
        auto found = std::find(formats.begin(), formats.end(), format);
        if (found != formats.end()) return static_cast<int>(found - formats.begin());
        formats.push_back(format);
        return static_cast<int>(formats.size() - 1);
    };

    std::filesystem::path target = _path;
    std::filesystem::path temporary = target;
    // The name is extended in place, so both files lie in the same folder and the rename does not
    // have to cross file systems.
    temporary += ".tmp";
    {
        // The inner block closes the archive before the rename. An exception inside leaves the
        // block without renaming, so an existing target keeps its content.
        Writer zip(temporary.string());
        pugi::xml_document types;
        pugi::xml_node typesRoot =
            Root(types, "Types", "http://schemas.openxmlformats.org/package/2006/content-types");
        // A default gives the content type for a file extension; parts with a more specific type
        // get an override by name.
        auto addDefault = [&](const char* extension, const char* type) {
            pugi::xml_node d = typesRoot.append_child("Default");
            d.append_attribute("Extension") = extension;
            d.append_attribute("ContentType") = type;
        };
        // Written out in full because this type does not begin with TypePrefix.
        addDefault("rels", "application/vnd.openxmlformats-package.relationships+xml");
        addDefault("xml", "application/xml");
        auto addOverride = [&](const std::string& part, const std::string& type) {
            pugi::xml_node o = typesRoot.append_child("Override");
            // Part names in the content types begin with a slash, while the names in the ZIP do
            // not.
            o.append_attribute("PartName") = ("/" + part).c_str();
            o.append_attribute("ContentType") = (std::string(TypePrefix) + type).c_str();
        };

        Relationships packageRels;
        packageRels.Add("officeDocument", "xl/workbook.xml");
        zip.Put("_rels/.rels", Xml(packageRels.document));

        // Collects the sheets, pivot caches and styles that the workbook refers to, so it can be
        // written after the last of them has been added.
        Relationships bookRels;
        pugi::xml_document book;
        pugi::xml_node bookRoot = Root(book, "workbook", MainNs);
        bookRoot.append_attribute("xmlns:r") = RelNs;
        // The dates of a workbook read from the 1904 system keep counting from there.
        if (_workbook.Date1904) bookRoot.append_child("workbookPr").append_attribute("date1904") = 1;
        pugi::xml_node sheetList = bookRoot.append_child("sheets");
        // Stays null until the first pivot table, so a workbook without one gets no empty list. It
        // is appended after the sheets, where the format expects it.
        pugi::xml_node caches;
        // Pivot tables and drawings are numbered through the whole workbook, since their parts
        // share one folder across the sheets.
        int pivotNumber = 0;
        int drawingNumber = 0;

        for (std::size_t s = 0; s < sheets.size(); ++s) {
            Worksheet& sheet = *sheets[s];
            std::string part = "xl/worksheets/sheet" + std::to_string(s + 1) + ".xml";
            addOverride(part, "spreadsheetml.worksheet+xml");
            // The target is relative to the folder of the workbook part, so it lacks the "xl/"
            // that the part name has.
            std::string id = bookRels.Add("worksheet", "worksheets/sheet" + std::to_string(s + 1) + ".xml");
            pugi::xml_node entry = sheetList.append_child("sheet");
            entry.append_attribute("name") = sheet.Name().c_str();
            entry.append_attribute("sheetId") = static_cast<unsigned>(s + 1);
            entry.append_attribute("r:id") = id.c_str();

            pugi::xml_document document;
            pugi::xml_node root = Root(document, "worksheet", MainNs);
            root.append_attribute("xmlns:r") = RelNs;
            pugi::xml_node data = root.append_child("sheetData");
            pugi::xml_node row;
            int rownumber = 0;
            // Depends on the cells coming row by row: a new row element starts whenever the row
            // number differs from the last one.
            for (const auto& [at, cell] : sheet.Cells()) {
                // Skipped before the row is opened, so a row without values leaves no element
                // behind.
                if (!cell.HasValue()) continue;
                if (at.first != rownumber) {
                    rownumber = at.first;
                    row = data.append_child("row");
                    row.append_attribute("r") = rownumber;
                }
                pugi::xml_node c = row.append_child("c");
                c.append_attribute("r") = CellReference(at.first, at.second).c_str();
                if (cell.Number) {
                    int style = styleOf(cell.NumberFormat);
                    // Style 0 is what a missing attribute means, so it is left out.
                    if (style != 0) c.append_attribute("s") = style;
                    c.append_child("v").text() = Number(*cell.Number).c_str();
                } else {
                    // Texts are written into the cell itself, so the saved file needs no shared
                    // strings part.
                    c.append_attribute("t") = "inlineStr";
                    pugi::xml_node t = c.append_child("is").append_child("t");
                    // Without this attribute, leading and trailing spaces may be lost when the
                    // file is read.
                    t.append_attribute("xml:space") = "preserve";
                    t.text() = cell.Text.c_str();
                }
            }

            Relationships sheetRels;
            for (const PivotTableDefinition& pivot : sheet.PivotTables) {
                ++pivotNumber;
                Worksheet* source = _workbook.Find(pivot.SourceSheet);
                // The source is looked up by name at this point, so the sheet must still be in the
                // workbook when it is saved.
                if (source == nullptr) throw Zyvo::ArgumentException("No worksheet " + pivot.SourceSheet);
                std::string n = std::to_string(pivotNumber);
                std::string cachePart = "xl/pivotCache/pivotCacheDefinition" + n + ".xml";
                std::string tablePart = "xl/pivotTables/pivotTable" + n + ".xml";
                addOverride(cachePart, "spreadsheetml.pivotCacheDefinition+xml");
                addOverride(tablePart, "spreadsheetml.pivotTable+xml");
                std::string cacheRel =
                    bookRels.Add("pivotCacheDefinition", "pivotCache/pivotCacheDefinition" + n + ".xml");
                if (!caches) caches = bookRoot.append_child("pivotCaches");
                pugi::xml_node cacheEntry = caches.append_child("pivotCache");
                // The same number appears as cacheId in the table definition and ties the table to
                // its cache.
                cacheEntry.append_attribute("cacheId") = pivotNumber;
                cacheEntry.append_attribute("r:id") = cacheRel.c_str();
                sheetRels.Add("pivotTable", "../pivotTables/pivotTable" + n + ".xml");

                // The distinct texts of the fields on an axis, in order of appearance.
                std::set<int> axis{pivot.RowField};
                axis.insert(pivot.PageFields.begin(), pivot.PageFields.end());
                axis.insert(pivot.ColumnFields.begin(), pivot.ColumnFields.end());
                // One list for each source column. It stays empty for columns that are on no axis,
                // and the code below writes no items for those.
                std::vector<std::vector<std::string>> items(
                    static_cast<std::size_t>(std::max(pivot.SourceColumns, 0)));
                for (int f : axis) {
                    if (f < 0 || f >= pivot.SourceColumns) continue;
                    // Row 1 holds the field names, so SourceRows includes the heading. The texts
                    // "A", "B", "A" in rows 2 to 4 give the items "A" and "B".
                    for (int r = 2; r <= pivot.SourceRows; ++r) {
                        // Fields count from 0, sheet columns from 1.
                        const SpreadsheetCell* cell = source->FindCell(r, f + 1);
                        std::string text = cell != nullptr ? cell->DisplayText() : "";
                        auto& list = items[static_cast<std::size_t>(f)];
                        if (std::find(list.begin(), list.end(), text) == list.end()) list.push_back(text);
                    }
                }

                pugi::xml_document cache;
                pugi::xml_node cacheRoot = Root(cache, "pivotCacheDefinition", MainNs);
                cacheRoot.append_attribute("xmlns:r") = RelNs;
                // Asks the spreadsheet program to rebuild the cache when it opens the file. The
                // records themselves are not written, so the pivot table gets its figures from
                // that refresh.
                cacheRoot.append_attribute("refreshOnLoad") = 1;
                // One record for each source row below the heading.
                cacheRoot.append_attribute("recordCount") = std::max(pivot.SourceRows - 1, 0);
                pugi::xml_node sourceNode = cacheRoot.append_child("cacheSource");
                sourceNode.append_attribute("type") = "worksheet";
                pugi::xml_node ws = sourceNode.append_child("worksheetSource");
                // The lower limit of 1 keeps the reference valid for an empty source, which
                // becomes "A1:A1".
                ws.append_attribute("ref") =
                    Range(1, 1, std::max(pivot.SourceRows, 1), std::max(pivot.SourceColumns, 1)).c_str();
                ws.append_attribute("sheet") = pivot.SourceSheet.c_str();
                pugi::xml_node fields = cacheRoot.append_child("cacheFields");
                fields.append_attribute("count") = std::max(pivot.SourceColumns, 0);
                for (int f = 0; f < pivot.SourceColumns; ++f) {
                    const SpreadsheetCell* head = source->FindCell(1, f + 1);
                    pugi::xml_node field = fields.append_child("cacheField");
                    // A column without a heading cell gets a name made from its number, such as
                    // "Column3" for field 2.
                    field.append_attribute("name") =
                        (head != nullptr ? head->DisplayText() : "Column" + std::to_string(f + 1)).c_str();
                    field.append_attribute("numFmtId") = 0;
                    pugi::xml_node shared = field.append_child("sharedItems");
                    const auto& list = items[static_cast<std::size_t>(f)];
                    if (!list.empty()) {
                        shared.append_attribute("count") = static_cast<unsigned>(list.size());
                        // The order matters: the items of the pivot field below point to these
                        // texts by position.
                        for (const std::string& text : list)
                            shared.append_child("s").append_attribute("v") = text.c_str();
                    }
                }
                zip.Put(cachePart, Xml(cache));

                Relationships tableRels;
                tableRels.Add("pivotCacheDefinition", "../pivotCache/pivotCacheDefinition" + n + ".xml");
                zip.Put("xl/pivotTables/_rels/pivotTable" + n + ".xml.rels", Xml(tableRels.document));

                // From here on the checked indices are used, so the count in the location and the
                // dataFields list agree.
                std::vector<int> data = ValidFields(pivot.DataFields, pivot.SourceColumns);
                pugi::xml_document table;
                pugi::xml_node tableRoot = Root(table, "pivotTableDefinition", MainNs);
                tableRoot.append_attribute("name") = pivot.Name.c_str();
                tableRoot.append_attribute("cacheId") = pivotNumber;
                tableRoot.append_attribute("dataCaption") = "Values";
                tableRoot.append_attribute("applyWidthHeightFormats") = pivot.ApplyWidthHeightFormats ? 1 : 0;
                tableRoot.append_attribute("useAutoFormatting") = pivot.UseAutoFormatting ? 1 : 0;
                tableRoot.append_attribute("showHeaders") = pivot.ShowHeaders ? 1 : 0;
                tableRoot.append_attribute("showDrill") = pivot.ShowDrill ? 1 : 0;
                tableRoot.append_attribute("fieldPrintTitles") = pivot.FieldPrintTitles ? 1 : 0;
                tableRoot.append_attribute("dataOnRows") = pivot.DataOnRows ? 1 : 0;
                // The result is the row first and then the column, both from 1: "C3" gives 3 and
                // 3.
                std::optional<std::pair<int, int>> corner = ParseCellReference(pivot.Cell);
                if (!corner) throw Zyvo::ArgumentException("Bad pivot table cell " + pivot.Cell);
                std::size_t rowItems = pivot.RowField >= 0 && pivot.RowField < pivot.SourceColumns
                                           ? items[static_cast<std::size_t>(pivot.RowField)].size()
                                           : 0;
                pugi::xml_node location = tableRoot.append_child("location");
                // The area has one row for each item plus two more, and one column for the row
                // field plus the data fields, with at least one. From C3, 5 items and 2 data
                // fields give "C3:E9".
                location.append_attribute("ref") =
                    Range(corner->first, corner->second, corner->first + static_cast<int>(rowItems) + 1,
                          corner->second + std::max(static_cast<int>(data.size()), 1))
                        .c_str();
                location.append_attribute("firstHeaderRow") = pivot.FirstHeaderRow;
                location.append_attribute("firstDataRow") = pivot.FirstDataRow;
                location.append_attribute("firstDataCol") = pivot.FirstDataCol;
                pugi::xml_node pivotFields = tableRoot.append_child("pivotFields");
                pivotFields.append_attribute("count") = std::max(pivot.SourceColumns, 0);
                for (int f = 0; f < pivot.SourceColumns; ++f) {
                    pugi::xml_node field = pivotFields.append_child("pivotField");
                    bool isPage = std::find(pivot.PageFields.begin(), pivot.PageFields.end(), f) !=
                                  pivot.PageFields.end();
                    bool isColumn = std::find(pivot.ColumnFields.begin(), pivot.ColumnFields.end(), f) !=
                                    pivot.ColumnFields.end();
                    // A field can be on one axis only, so the row comes before the column and the
                    // column before the page when a field is named more than once.
                    if (f == pivot.RowField)
                        field.append_attribute("axis") = "axisRow";
                    else if (isColumn)
                        field.append_attribute("axis") = "axisCol";
                    else if (isPage)
                        field.append_attribute("axis") = "axisPage";
                    // Independent of the axis: a field can be summed and also stand on an axis.
                    if (std::find(data.begin(), data.end(), f) != data.end())
                        field.append_attribute("dataField") = 1;
                    field.append_attribute("showAll") = 0;
                    if (f == pivot.RowField) field.append_attribute("sortType") = "ascending";
                    const auto& list = items[static_cast<std::size_t>(f)];
                    if (!list.empty()) {
                        pugi::xml_node itemList = field.append_child("items");
                        // The extra one is the default item for the subtotal, appended after the
                        // loop. Two texts give x = 0, x = 1 and the default, so the count is 3.
                        itemList.append_attribute("count") = static_cast<unsigned>(list.size() + 1);
                        for (std::size_t i = 0; i < list.size(); ++i)
                            itemList.append_child("item").append_attribute("x") = static_cast<unsigned>(i);
                        itemList.append_child("item").append_attribute("t") = "default";
                    }
                }
                if (pivot.RowField >= 0 && pivot.RowField < pivot.SourceColumns) {
                    pugi::xml_node rowFields = tableRoot.append_child("rowFields");
                    rowFields.append_attribute("count") = 1;
                    rowFields.append_child("field").append_attribute("x") = pivot.RowField;
                }
                std::vector<int> columns = ValidFields(pivot.ColumnFields, pivot.SourceColumns);
                // With two or more data fields, their captions need a place of their own on the
                // column axis. A single one needs no entry.
                if (data.size() > 1) columns.push_back(-2);  // the values themselves
                // The lists here and below are left out when they would be empty. Their order in
                // the table definition is fixed by the format: rows, columns, pages, data.
                if (!columns.empty()) {
                    pugi::xml_node colFields = tableRoot.append_child("colFields");
                    colFields.append_attribute("count") = static_cast<unsigned>(columns.size());
                    for (int f : columns) colFields.append_child("field").append_attribute("x") = f;
                }
                std::vector<int> pages = ValidFields(pivot.PageFields, pivot.SourceColumns);
                if (!pages.empty()) {
                    pugi::xml_node pageFields = tableRoot.append_child("pageFields");
                    pageFields.append_attribute("count") = static_cast<unsigned>(pages.size());
                    for (int f : pages) {
                        pugi::xml_node page = pageFields.append_child("pageField");
                        page.append_attribute("fld") = f;
                        page.append_attribute("hier") = -1;
                    }
                }
                if (!data.empty()) {
                    pugi::xml_node dataFields = tableRoot.append_child("dataFields");
                    dataFields.append_attribute("count") = static_cast<unsigned>(data.size());
                    for (int f : data) {
                        const SpreadsheetCell* head = source->FindCell(1, f + 1);
                        pugi::xml_node d = dataFields.append_child("dataField");
                        // The prefix also sets the name apart from that of the source field, which
                        // Excel does not accept as the name of a data field.
                        d.append_attribute("name") =
                            ("Sum of " + (head != nullptr ? head->DisplayText() : std::string())).c_str();
                        d.append_attribute("fld") = f;
                        d.append_attribute("subtotal") = "sum";
                        d.append_attribute("baseField") = 0;
                        d.append_attribute("baseItem") = 0;
                    }
                }
                zip.Put(tablePart, Xml(table));
            }

            // All charts of a sheet share one drawing part, and the sheet refers to that drawing.
            if (!sheet.Charts.empty()) {
                ++drawingNumber;
                std::string n = std::to_string(drawingNumber);
                std::string drawingPart = "xl/drawings/drawing" + n + ".xml";
                addOverride(drawingPart, "drawing+xml");
                std::string drawingRel = sheetRels.Add("drawing", "../drawings/drawing" + n + ".xml");
                // Added after sheetData, as the format requires, and before the sheet is written
                // at the end of this pass.
                root.append_child("drawing").append_attribute("r:id") = drawingRel.c_str();

                Relationships drawingRels;
                pugi::xml_document drawing;
                pugi::xml_node wsDr = Root(drawing, "xdr:wsDr", "");
                // The elements of a drawing carry prefixes that are declared below, so the default
                // namespace from Root is taken off.
                wsDr.remove_attribute("xmlns");
                wsDr.append_attribute("xmlns:xdr") =
                    "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing";
                wsDr.append_attribute("xmlns:a") = "http://schemas.openxmlformats.org/drawingml/2006/main";
                wsDr.append_attribute("xmlns:r") = RelNs;
                wsDr.append_attribute("xmlns:c") = "http://schemas.openxmlformats.org/drawingml/2006/chart";
                int chartIndex = 0;
                for (const PivotChartDefinition& chart : sheet.Charts) {
                    // Drawing number and chart number together make the part name unique in the
                    // workbook: the second chart of drawing 1 is "1_2".
                    std::string chartName =
                        std::to_string(drawingNumber) + "_" + std::to_string(++chartIndex);
                    std::string chartPart = "xl/charts/chart" + chartName + ".xml";
                    addOverride(chartPart, "drawingml.chart+xml");
                    std::string chartRel = drawingRels.Add("chart", "../charts/chart" + chartName + ".xml");
                    // Drawings measure in EMU, 914400 to the inch, which makes 9525 for a pixel at
                    // 96 to the inch.
                    constexpr long emuPerPixel = 9525;
                    pugi::xml_node anchor = wsDr.append_child("xdr:oneCellAnchor");
                    pugi::xml_node from = anchor.append_child("xdr:from");
                    // Anchors count columns and rows from 0, unlike cell references: a Column of 2
                    // means column C.
                    from.append_child("xdr:col").text() = chart.Column;
                    from.append_child("xdr:colOff").text() = 0;
                    from.append_child("xdr:row").text() = chart.Row;
                    from.append_child("xdr:rowOff").text() = 0;
                    pugi::xml_node ext = anchor.append_child("xdr:ext");
                    // Widened before multiplying, because an int would overflow beyond about
                    // 225000 pixels. A width of 800 pixels gives 7620000.
                    ext.append_attribute("cx") = static_cast<long long>(chart.WidthPixels) * emuPerPixel;
                    ext.append_attribute("cy") = static_cast<long long>(chart.HeightPixels) * emuPerPixel;
                    pugi::xml_node frame = anchor.append_child("xdr:graphicFrame");
                    frame.append_attribute("macro") = "";
                    pugi::xml_node nv = frame.append_child("xdr:nvGraphicFramePr");
                    pugi::xml_node cNvPr = nv.append_child("xdr:cNvPr");
                    // chartIndex was already raised for this chart, so the ids within a drawing
                    // run from 2 upwards without repeating.
                    cNvPr.append_attribute("id") = chartIndex + 1;
                    cNvPr.append_attribute("name") = chart.Name.c_str();
                    nv.append_child("xdr:cNvGraphicFramePr");
                    // The frame's own position and size are left at zero; the anchor above gives
                    // the place and the extent.
                    pugi::xml_node xfrm = frame.append_child("xdr:xfrm");
                    pugi::xml_node off = xfrm.append_child("a:off");
                    off.append_attribute("x") = 0;
                    off.append_attribute("y") = 0;
                    pugi::xml_node size = xfrm.append_child("a:ext");
                    size.append_attribute("cx") = 0;
                    size.append_attribute("cy") = 0;
                    pugi::xml_node graphicData =
                        frame.append_child("a:graphic").append_child("a:graphicData");
                    graphicData.append_attribute("uri") =
                        "http://schemas.openxmlformats.org/drawingml/2006/chart";
                    // The id comes from the drawing's relationships, not the sheet's, since the
                    // drawing part is the one that holds this element.
                    graphicData.append_child("c:chart").append_attribute("r:id") = chartRel.c_str();
                    anchor.append_child("xdr:clientData");

                    pugi::xml_document chartDocument;
                    pugi::xml_node space = Root(chartDocument, "c:chartSpace", "");
                    // As in the drawing, the root uses a prefix, so the default namespace is
                    // removed.
                    space.remove_attribute("xmlns");
                    space.append_attribute("xmlns:c") =
                        "http://schemas.openxmlformats.org/drawingml/2006/chart";
                    space.append_attribute("xmlns:a") =
                        "http://schemas.openxmlformats.org/drawingml/2006/main";
                    space.append_attribute("xmlns:r") = RelNs;
                    pugi::xml_node pivotSource = space.append_child("c:pivotSource");
                    // The reference has the form "[book.xlsx]PivotData!Pivot_PivotData". It takes
                    // the name of the final file, not of the temporary one, because it must fit
                    // after the rename.
                    pivotSource.append_child("c:name").text() =
                        ("[" + std::filesystem::path(_path).filename().string() + "]" + sheet.Name() + "!" +
                         chart.PivotTable)
                            .c_str();
                    pivotSource.append_child("c:fmtId").append_attribute("val") = 0;
                    pugi::xml_node plot = space.append_child("c:chart").append_child("c:plotArea");
                    plot.append_child("c:layout");
                    pugi::xml_node bar = plot.append_child("c:barChart");
                    // The value "bar" means horizontal bars, which is why the category axis stands
                    // at the left and the value axis at the bottom.
                    bar.append_child("c:barDir").append_attribute("val") = "bar";
                    bar.append_child("c:grouping").append_attribute("val") = "clustered";
                    bar.append_child("c:varyColors").append_attribute("val") = 0;
                    // The two ids link the bars to the axes below: 1 is the category axis and 2
                    // the value axis, and each names the other as the one it crosses.
                    bar.append_child("c:axId").append_attribute("val") = 1;
                    bar.append_child("c:axId").append_attribute("val") = 2;
                    pugi::xml_node cat = plot.append_child("c:catAx");
                    cat.append_child("c:axId").append_attribute("val") = 1;
                    cat.append_child("c:scaling").append_child("c:orientation").append_attribute("val") =
                        "minMax";
                    cat.append_child("c:axPos").append_attribute("val") = "l";
                    cat.append_child("c:crossAx").append_attribute("val") = 2;
                    pugi::xml_node val = plot.append_child("c:valAx");
                    val.append_child("c:axId").append_attribute("val") = 2;
                    val.append_child("c:scaling").append_child("c:orientation").append_attribute("val") =
                        "minMax";
                    val.append_child("c:axPos").append_attribute("val") = "b";
                    val.append_child("c:crossAx").append_attribute("val") = 1;
                    zip.Put(chartPart, Xml(chartDocument));
                }
                // Written after the loop, when the anchors and relationships of all the sheet's
                // charts are in place.
                zip.Put(drawingPart, Xml(drawing));
                zip.Put("xl/drawings/_rels/drawing" + n + ".xml.rels", Xml(drawingRels.document));
            }
            // The first id is 1, so a higher next means that a pivot table or drawing was added. A
            // plain sheet gets no relationships part.
            if (sheetRels.next > 1) {
                zip.Put("xl/worksheets/_rels/sheet" + std::to_string(s + 1) + ".xml.rels",
                        Xml(sheetRels.document));
            }
            zip.Put(part, Xml(document));
        }

        // Written last: only now are the formats in use known.
        pugi::xml_document styles;
        pugi::xml_node sheetStyles = Root(styles, "styleSheet", MainNs);
        pugi::xml_node numFmts = sheetStyles.append_child("numFmts");
        // The entry for General at index 0 is not a format of its own, so it is not counted.
        numFmts.append_attribute("count") = static_cast<unsigned>(formats.size() - 1);
        // Runs parallel to formats: the id at position i belongs to style i.
        std::vector<int> formatIds{0};
        for (std::size_t i = 1; i < formats.size(); ++i) {
            int builtin = 0;
            for (int id = 1; id <= 4; ++id) {
                // A code that equals one of the built-in formats 1 to 4 keeps that id.
                if (BuiltinFormat(id) == formats[i]) builtin = id;
            }
            // Custom ids start at 164, as the lower ones are reserved. The first format, at i = 1,
            // gets 163 + 1 = 164.
            int id = builtin != 0 ? builtin : 163 + static_cast<int>(i);
            formatIds.push_back(id);
            pugi::xml_node f = numFmts.append_child("numFmt");
            f.append_attribute("numFmtId") = id;
            f.append_attribute("formatCode") = formats[i].c_str();
        }
        pugi::xml_node fonts = sheetStyles.append_child("fonts");
        fonts.append_attribute("count") = 1;
        fonts.append_child("font").append_child("sz").append_attribute("val") = 11;
        pugi::xml_node fills = sheetStyles.append_child("fills");
        // Excel expects these two fills at the first two positions and treats them as reserved, so
        // both are written although no cell uses a fill.
        fills.append_attribute("count") = 2;
        fills.append_child("fill").append_child("patternFill").append_attribute("patternType") = "none";
        fills.append_child("fill").append_child("patternFill").append_attribute("patternType") = "gray125";
        pugi::xml_node borders = sheetStyles.append_child("borders");
        borders.append_attribute("count") = 1;
        borders.append_child("border");
        // The base style that each cell format below refers to through xfId 0.
        pugi::xml_node styleXfs = sheetStyles.append_child("cellStyleXfs");
        styleXfs.append_attribute("count") = 1;
        styleXfs.append_child("xf").append_attribute("numFmtId") = 0;
        pugi::xml_node cellXfs = sheetStyles.append_child("cellXfs");
        cellXfs.append_attribute("count") = static_cast<unsigned>(formats.size());
        // One xf for each format, in the order in which styleOf gave out the indices. Another
        // order would give the cells already written the wrong formats.
        for (int id : formatIds) {
            pugi::xml_node xf = cellXfs.append_child("xf");
            xf.append_attribute("numFmtId") = id;
            xf.append_attribute("xfId") = 0;
            // General needs no flag; for the others it tells the reader to use the number format
            // of this entry and not that of the base style.
            if (id != 0) xf.append_attribute("applyNumberFormat") = 1;
        }
        pugi::xml_node cellStyles = sheetStyles.append_child("cellStyles");
        cellStyles.append_attribute("count") = 1;
        pugi::xml_node normal = cellStyles.append_child("cellStyle");
        normal.append_attribute("name") = "Normal";
        normal.append_attribute("xfId") = 0;
        normal.append_attribute("builtinId") = 0;
        zip.Put("xl/styles.xml", Xml(styles));
        addOverride("xl/styles.xml", "spreadsheetml.styles+xml");
        // The relationship has to be added before the workbook's relationships are written below,
        // just as the overrides must precede the content types.
        bookRels.Add("styles", "styles.xml");
        addOverride("xl/workbook.xml", "spreadsheetml.sheet.main+xml");
        // By now the sheet list and the pivot caches are complete.
        zip.Put("xl/workbook.xml", Xml(book));
        zip.Put("xl/_rels/workbook.xml.rels", Xml(bookRels.document));
        // Last of the parts, because each part written before it may have added an override.
        zip.Put("[Content_Types].xml", Xml(types));
        // Closed explicitly, since a failure here throws and so prevents the rename; the
        // destructor would ignore it.
        zip.Close();
    }
    // Reached when the archive is complete and closed. This overload throws if the file cannot be
    // renamed.
    std::filesystem::rename(temporary, target);
}

}  // namespace Zyvo::Util::Spreadsheet
