// ".xlsx" workbooks: the package is read with minizip, its parts with expat. Only what the table
// loop grid shows is taken: the first sheet's cell values as a user sees them.
#include <charconv>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/atomic_file.h"
#include "core/sheet_import.h"
#include "core/sheet_readers.h"
#include "core/utf8_path.h"
#include "xml_stream.h"
#include "zip_archive.h"

namespace pemiko {

namespace {

// The grid limits of the format. SheetHandler::end rejects cells beyond them, and parse_reference
// stops taking letters once a column passes max_columns.
constexpr std::size_t max_rows = 1048576;
constexpr std::size_t max_columns = 16384;

bool ends_with(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// A relationship target relative to the folder of the part that names it, as an entry name.
std::string resolve_target(std::string_view part_folder, std::string_view target) {
    // A leading slash makes the target absolute from the package root; otherwise it is appended to
    // the part's folder. The segments are then normalised: "." and empty segments are dropped, and
    // ".." removes the segment before it but never climbs above the root. Example: folder "xl/"
    // and target "../docProps/x.xml" join to "xl/../docProps/x.xml", which gives "docProps/x.xml".
    std::string joined = target.rfind('/', 0) == 0 ? std::string(target.substr(1))
                                                   : std::string(part_folder) + std::string(target);
    std::vector<std::string> segments;
    std::size_t start = 0;
    // The <= lets the segment after the last slash be taken; when no more slashes follow, slash is
    // clamped to the string's length.
    while (start <= joined.size()) {
        const std::size_t slash = std::min(joined.find('/', start), joined.size());
        const std::string segment = joined.substr(start, slash - start);
        if (segment == "..") {
            if (!segments.empty()) segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        start = slash + 1;
    }
    std::string name;
    for (const std::string& segment : segments) name += (name.empty() ? "" : "/") + segment;
    return name;
}

// Returns the folder with its trailing slash so it can be joined as it is: "xl/workbook.xml" gives
// "xl/", and a name at the root gives "".
std::string folder_of(const std::string& entry) {
    const std::size_t slash = entry.rfind('/');
    return slash == std::string::npos ? std::string() : entry.substr(0, slash + 1);
}

struct Relationship {
    std::string type;
    std::string target;
};

// Relationships of a part, by id; none when the part has no relationship file.
std::map<std::string, Relationship> read_relationships(const ZipArchive& archive, const std::string& part) {
    struct Handler : XmlHandler {
        std::map<std::string, Relationship> found;
        void start(std::string_view name, const XmlAttribute* attributes) override {
            if (name != "Relationship") return;
            // A repeated Id keeps the last relationship seen.
            found[std::string(xml_attribute(attributes, "Id"))] = {std::string(xml_attribute(attributes, "Type")),
                                                                   std::string(xml_attribute(attributes, "Target"))};
        }
    } handler;
    const std::string folder = folder_of(part);
    // The relationships of "xl/workbook.xml" live in "xl/_rels/workbook.xml.rels", and the package
    // root (part "") maps to "_rels/.rels".
    const std::string rels = folder + "_rels/" + part.substr(folder.size()) + ".rels";
    if (archive.has_entry(rels)) parse_zip_xml(archive, rels, handler);
    return handler.found;
}

std::optional<std::string> target_of_type(const std::map<std::string, Relationship>& relationships,
                                          std::string_view type_end, const std::string& part_folder) {
    // The first match in id order wins, since the map sorts ids as strings. Matching only the end
    // of the type URI accepts the type whatever base precedes it.
    for (const auto& [id, relationship] : relationships)
        if (ends_with(relationship.type, type_end)) return resolve_target(part_folder, relationship.target);
    return std::nullopt;
}

// The parts of a workbook that the sheet reader needs. origin stays default-constructed unless the
// workbook declares the 1904 date system.
struct WorkbookParts {
    std::string first_sheet;
    std::optional<std::string> shared_strings;
    std::optional<std::string> styles;
    CivilDate origin;
};

WorkbookParts find_workbook_parts(const ZipArchive& archive) {
    // The root relationships name the workbook part; a package without one falls back to
    // xl/workbook.xml.
    const std::string workbook =
        target_of_type(read_relationships(archive, ""), "/officeDocument", "").value_or("xl/workbook.xml");
    struct Handler : XmlHandler {
        std::string first_sheet_id;
        bool date1904 = false;
        void start(std::string_view name, const XmlAttribute* attributes) override {
            if (name == "workbookPr") {
                const std::string_view flag = xml_attribute(attributes, "date1904");
                date1904 = flag == "1" || flag == "true";
            } else if (name == "sheet" && first_sheet_id.empty()) {
                // Only the first sheet element counts. Its namespaced id (r:id) is the
                // relationship id that leads to the sheet part.
                first_sheet_id = xml_attribute(attributes, "id", true);
            }
        }
    } handler;
    parse_zip_xml(archive, workbook, handler);
    const auto relationships = read_relationships(archive, workbook);
    const std::string folder = folder_of(workbook);
    const auto sheet = relationships.find(handler.first_sheet_id);
    // An empty or unknown id finds nothing, and the import stops.
    if (sheet == relationships.end()) throw std::runtime_error("workbook without a sheet");
    WorkbookParts parts;
    parts.first_sheet = resolve_target(folder, sheet->second.target);
    parts.shared_strings = target_of_type(relationships, "/sharedStrings", folder);
    parts.styles = target_of_type(relationships, "/styles", folder);
    if (handler.date1904) parts.origin = CivilDate{1904, 1, 1};
    return parts;
}

// Builds the table that cells of type "s" index into, one entry per si element in document order.
// Rich-text runs are joined, because every t inside an si appends to the same string.
std::vector<std::string> read_shared_strings(const ZipArchive& archive, const std::string& part) {
    // Phonetic runs (rPh) are reading aids, not part of the text.
    struct Handler : XmlHandler {
        std::vector<std::string> strings;
        std::string current;
        int phonetic_depth = 0;
        bool in_text = false;
        void start(std::string_view name, const XmlAttribute*) override {
            if (name == "si") current.clear();
            else if (name == "rPh") ++phonetic_depth;
            else if (name == "t") in_text = phonetic_depth == 0;
        }
        void text(std::string_view text) override {
            if (in_text) current += text;
        }
        void end(std::string_view name) override {
            if (name == "t") in_text = false;
            else if (name == "rPh") --phonetic_depth;
            else if (name == "si") strings.push_back(std::move(current));
        }
    } handler;
    parse_zip_xml(archive, part, handler);
    return std::move(handler.strings);
}

// The number format of each cell style: its identifier and, for formats the file defines, its code.
struct CellStyles {
    // Codes of the formats the file defines, by numFmtId; built-in identifiers have no entry here.
    std::map<std::size_t, std::string> format_codes;
    // The numFmtId of each cellXfs entry, indexed by a cell's s attribute.
    std::vector<std::size_t> style_formats;

    DateTimeParts parts_of_style(std::size_t style) const {
        // An s index past the table counts as a style with no date or time parts.
        if (style >= style_formats.size()) return {};
        const std::size_t id = style_formats[style];
        const auto code = format_codes.find(id);
        return date_time_parts_of_format(id, code == format_codes.end() ? std::string_view() : code->second);
    }
};

// Accepts only a whole string of decimal digits: "12" gives 12, while "", "12a", "-1" or a value
// too big for size_t give nothing.
std::optional<std::size_t> whole_number(std::string_view text) {
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

CellStyles read_styles(const ZipArchive& archive, const std::string& part) {
    struct Handler : XmlHandler {
        CellStyles styles;
        // xf elements also appear under cellStyleXfs. Only those under cellXfs are the styles that
        // cells refer to, and this flag keeps the two apart.
        bool in_cell_formats = false;
        void start(std::string_view name, const XmlAttribute* attributes) override {
            if (name == "numFmt") {
                if (auto id = whole_number(xml_attribute(attributes, "numFmtId")))
                    styles.format_codes[*id] = std::string(xml_attribute(attributes, "formatCode"));
            } else if (name == "cellXfs") {
                in_cell_formats = true;
            } else if (name == "xf" && in_cell_formats) {
                // An xf without a readable numFmtId still takes a slot, with 0, so the later
                // indices stay aligned with the cells' s values.
                styles.style_formats.push_back(whole_number(xml_attribute(attributes, "numFmtId")).value_or(0));
            }
        }
        void end(std::string_view name) override {
            if (name == "cellXfs") in_cell_formats = false;
        }
    } handler;
    parse_zip_xml(archive, part, handler);
    return std::move(handler.styles);
}

struct CellReference {
    std::size_t row = 0;
    std::size_t column = 0;
};

// "B12" as zero-based (11, 1).
std::optional<CellReference> parse_reference(std::string_view text) {
    // Letters are read in bijective base 26, so "B" is 2 and "AA" is 27. Lowercase letters are not
    // read.
    std::size_t i = 0, column = 0;
    while (i < text.size() && text[i] >= 'A' && text[i] <= 'Z' && column <= max_columns)
        column = column * 26 + static_cast<std::size_t>(text[i++] - 'A' + 1);
    const std::optional<std::size_t> row = whole_number(text.substr(i));
    // No letters, row 0, or trailing text after the digits all give nothing.
    if (column == 0 || !row || *row == 0) return std::nullopt;
    return CellReference{*row - 1, column - 1};
}

// Streams a worksheet, collecting each c element's type, style and raw value or inline text. When
// the element ends, the cell is turned into display text at its position. Rows and cells may leave
// out their r attribute; their positions then follow on from the previous row or cell.
class SheetHandler : public XmlHandler {
public:
    SheetHandler(const std::vector<std::string>& shared, const CellStyles& styles, CivilDate origin)
        : shared_(shared), styles_(styles), origin_(origin) {}

    SheetRows rows;

    void start(std::string_view name, const XmlAttribute* attributes) override {
        if (name == "row") {
            const auto number = whole_number(xml_attribute(attributes, "r"));
            // A row without a usable r follows the last row. row_ starts at the largest size_t, so
            // the first such row wraps round to 0.
            row_ = number && *number > 0 ? *number - 1 : row_ + 1;
            next_column_ = 0;
        } else if (name == "c") {
            const std::string_view reference = xml_attribute(attributes, "r");
            // Without an r, the cell sits right after the previous cell in the row.
            cell_ = CellReference{row_, next_column_};
            if (!reference.empty()) {
                const auto parsed = parse_reference(reference);
                if (!parsed) throw std::runtime_error("bad cell reference");
                cell_ = *parsed;
            }
            type_ = std::string(xml_attribute(attributes, "t"));
            style_ = whole_number(xml_attribute(attributes, "s")).value_or(0);
            value_.clear();
            inline_text_.clear();
        } else if (name == "v") {
            // Text goes to value_ or to inline_text_, depending on which element is open.
            target_ = &value_;
        } else if (name == "t") {
            target_ = &inline_text_;
        } else if (name == "rPh") {
            ++phonetic_depth_;
        }
    }
    void text(std::string_view text) override {
        // Characters outside v or t, where target_ is null, and characters inside phonetic runs
        // are ignored. Expat may deliver one text in several pieces, so the text is appended.
        if (target_ && phonetic_depth_ == 0) *target_ += text;
    }
    void end(std::string_view name) override {
        if (name == "v" || name == "t") {
            target_ = nullptr;
        } else if (name == "rPh") {
            --phonetic_depth_;
        } else if (name == "c") {
            // The check runs here so that every cell, whether addressed or implicit, is bounded
            // before set_sheet_cell grows the table.
            if (cell_.row >= max_rows || cell_.column >= max_columns) throw std::runtime_error("cell out of range");
            set_sheet_cell(rows, cell_.row, cell_.column, cell_text());
            // The next implicit cell, and the next implicit row, continue from this cell, even
            // when its r jumped ahead.
            next_column_ = cell_.column + 1;
            row_ = cell_.row;
        }
    }

private:
    // Chooses by the t attribute: shared strings by index, inline strings, formula strings and "d"
    // values as written, and booleans as TRUE or FALSE. Anything else is taken as a number. A
    // value that does not parse whole is shown as written; a number whose style's format has date
    // or time parts is shown as a date or time, and otherwise as a number.
    std::string cell_text() const {
        if (type_ == "s") {
            const auto index = whole_number(value_);
            if (!index || *index >= shared_.size()) throw std::runtime_error("bad shared string");
            return shared_[*index];
        }
        if (type_ == "inlineStr") return inline_text_;
        if (type_ == "str" || type_ == "d") return value_;
        if (type_ == "b") return value_ == "1" ? "TRUE" : "FALSE";
        if (type_ == "e" || value_.empty()) return {};  // an error or a formula without a stored result
        double number = 0;
        const auto [end, error] = std::from_chars(value_.data(), value_.data() + value_.size(), number);
        if (error != std::errc() || end != value_.data() + value_.size()) return value_;
        const DateTimeParts parts = styles_.parts_of_style(style_);
        if (parts.date || parts.time) return sheet_date_text(number, origin_, parts.date, parts.time);
        return sheet_number_text(number);
    }

    const std::vector<std::string>& shared_;
    const CellStyles& styles_;
    CivilDate origin_;
    // Set to -1 so that the first row without an r becomes row 0.
    std::size_t row_ = static_cast<std::size_t>(-1);
    std::size_t next_column_ = 0;
    CellReference cell_;
    std::string type_;
    std::size_t style_ = 0;
    std::string value_;
    std::string inline_text_;
    // Points at value_ or inline_text_ while a v or t element is open, and is null otherwise.
    std::string* target_ = nullptr;
    int phonetic_depth_ = 0;
};

}  // namespace

// Reads the whole file through the UTF-8 path conversion, then parses the parts in the order they
// depend on each other. The workbook comes first for the part names and the date origin, then the
// shared strings and styles, and last the first sheet. A missing shared-strings or styles part is
// treated as empty rather than as an error.
SheetRows read_xlsx(const std::string& path) {
    std::optional<std::string> bytes = read_file_bytes(path_from_utf8(path));
    if (!bytes) throw std::runtime_error("cannot open");
    const ZipArchive archive(std::move(*bytes));
    const WorkbookParts parts = find_workbook_parts(archive);
    const std::vector<std::string> shared =
        parts.shared_strings && archive.has_entry(*parts.shared_strings)
            ? read_shared_strings(archive, *parts.shared_strings)
            : std::vector<std::string>{};
    const CellStyles styles =
        parts.styles && archive.has_entry(*parts.styles) ? read_styles(archive, *parts.styles) : CellStyles{};
    // The handler keeps references to shared and styles, which stay alive until the parse ends.
    SheetHandler sheet(shared, styles, parts.origin);
    parse_zip_xml(archive, parts.first_sheet, sheet);
    return std::move(sheet.rows);
}

}  // namespace pemiko
