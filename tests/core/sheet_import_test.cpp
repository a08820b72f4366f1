/*
 * Tests the sheet importer. It covers picking a format from a path's extension, reading one people
 * fixture as CSV, xlsx and xls into rows of cell text, and error reports for missing, damaged and
 * truncated files. It also covers the CSV quoting rules of csv_rows and the helpers that turn
 * numbers, date serials and format codes into text. Fixtures are read from the sheets folder, and
 * files a test writes go into a TempFolder that is removed when the test ends. A failed import
 * gives empty rows and an error; an unsupported extension gives supported false and no error.
 */
#include "core/sheet_import.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "core/csv_rows.h"
#include "core/utf8_path.h"
#include "temp_folder.h"

namespace pemiko {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Builds a fixture path from the folder that the build defines as PEMIKO_TEST_FIXTURES_DIR.
std::string fixture(const std::string& name) {
    return std::string(PEMIKO_TEST_FIXTURES_DIR) + "/sheets/" + name;
}

TEST(SheetImport, FormatByExactExtension) {
    struct Case {
        std::string path;
        SheetFormat format;
    };
    // The extension match is exact and case-sensitive, so a.XLSX and a.Csv are unsupported. A bare
    // name equal to an extension, such as xlsx, is unsupported too.
    for (const Case& c :
         {Case{"a.xlsx", SheetFormat::Xlsx}, Case{"a.xls", SheetFormat::Xls}, Case{"a.csv", SheetFormat::Csv},
          Case{"a.XLSX", SheetFormat::Unsupported}, Case{"a.Csv", SheetFormat::Unsupported},
          Case{"a.ods", SheetFormat::Unsupported}, Case{"xlsx", SheetFormat::Unsupported}}) {
        EXPECT_EQ(sheet_format_of(c.path), c.format) << c.path;
    }
    // An existing CSV with .txt added is skipped without being read: it reports unsupported and an
    // empty error, not a read failure.
    const SheetImport ignored = import_sheet(fixture("people.csv") + ".txt");
    EXPECT_FALSE(ignored.supported);
    EXPECT_TRUE(ignored.error.empty());
}

// The same people in three formats; the first sheet only, the first row as data, numbers
// without float noise, dates in ISO form, empty cells empty.
Rows people() {
    // The Lena Voss row stops after two cells, so the expected rows are ragged and are not padded
    // to the header's width.
    return {{"Name", "ID", "Country", "Joined"},
            {"Tomas Brel", "3", "UK", "2024-03-05"},
            {"Lena Voss", "0.1"},
            {"Zoë Ärmel 東京", "1234567.25", "US", "1999-12-31"}};
}

TEST(SheetImport, CsvFixtureReadsAsAUserSeesIt) {
    Rows csv = people();
    // The CSV differs from the workbooks in this one cell only, and the cell contains a comma, so
    // the CSV must quote it.
    csv[3][0] = "Zoë Ärmel, 東京";
    const SheetImport imported = import_sheet(fixture("people.csv"));
    EXPECT_TRUE(imported.supported);
    EXPECT_EQ(imported.error, "");
    EXPECT_EQ(imported.rows, csv);
}

TEST(SheetImport, WorkbookFixturesReadAsAUserSeesThem) {
    // Both workbook formats must give exactly the same rows.
    for (const std::string file : {"people.xlsx", "people.xls"}) {
        const SheetImport imported = import_sheet(fixture(file));
        EXPECT_TRUE(imported.supported);
        EXPECT_EQ(imported.error, "") << file;
        EXPECT_EQ(imported.rows, people()) << file;
    }
}

TEST(SheetImport, WorkbookCellAndPackageShapesReadAsAUserSeesThem) {
    // The workbook's first sheet by its relationship, rich and phonetic text, inline strings,
    // booleans, errors, cached formula results, cells without references, the 1904 date system
    // with a custom date-time format and a built-in time format.
    const SheetImport imported = import_sheet(fixture("shapes.xlsx"));
    EXPECT_EQ(imported.error, "");
    // Rows have different lengths, and the third row has three empty cells before 7, so a missing
    // cell reads as an empty string.
    EXPECT_EQ(imported.rows, (Rows{{"Rich bold", "x & y", "TRUE", "", "joined"},
                                   {"1.5", "2027-03-16 12:00:00", "18:00:00"},
                                   {"", "", "", "7"}}));
}

TEST(SheetImport, WorkbooksWithAUnicodeFileName) {
    // On Windows such a name is not in the ANSI code page.
    test_support::TempFolder folder;
    for (const std::string extension : {".xlsx", ".xls"}) {
        // The name goes through path_from_utf8 and comes back through utf8_from_path, so
        // import_sheet receives UTF-8 text and not the platform's narrow encoding.
        const std::filesystem::path copy = folder.path() / path_from_utf8("Zoë 東京" + extension);
        test_support::write_bytes(copy, test_support::read_bytes(fixture("people" + extension)));
        const SheetImport imported = import_sheet(utf8_from_path(copy));
        EXPECT_EQ(imported.error, "") << extension;
        EXPECT_EQ(imported.rows, people()) << extension;
    }
}

// Checks the failure rules: no rows, and an error that contains both "could not be read" and the
// file's name.
void expect_unreadable(const std::filesystem::path& folder, const std::string& name) {
    const SheetImport imported = import_sheet((folder / name).string());
    EXPECT_TRUE(imported.rows.empty()) << name;
    EXPECT_NE(imported.error.find("could not be read"), std::string::npos) << name;
    EXPECT_NE(imported.error.find(name), std::string::npos) << name;
}

TEST(SheetImport, MissingCsvGivesAnErrorAndNoData) {
    test_support::TempFolder folder;
    expect_unreadable(folder.path(), "missing.csv");
}

TEST(SheetImport, DamagedOrMissingWorkbooksGiveAnErrorAndNoData) {
    test_support::TempFolder folder;
    // The text starts with the zip local file header signature, so it is rejected only after the
    // archive itself fails to parse.
    test_support::write_bytes(folder / "broken.xlsx", "PK\x03\x04 this is not really a zip archive");
    test_support::write_bytes(folder / "broken.xls", std::string(600, '\x7f'));
    // The first 900 bytes of a real workbook give a valid start with everything after it cut off.
    // The xls is cut the same way at 2000 bytes.
    const std::string truncated = test_support::read_bytes(fixture("people.xlsx")).substr(0, 900);
    test_support::write_bytes(folder / "truncated.xlsx", truncated);
    const std::string half_xls = test_support::read_bytes(fixture("people.xls")).substr(0, 2000);
    test_support::write_bytes(folder / "truncated.xls", half_xls);
    // missing.xlsx is never written, so a workbook that does not exist must fail the same way as a
    // damaged one.
    for (const std::string name :
         {"broken.xlsx", "broken.xls", "truncated.xlsx", "truncated.xls", "missing.xlsx"})
        expect_unreadable(folder.path(), name);
}

TEST(SheetImport, CsvQuotingByteOrderMarkAndLineEnds) {
    // Any line end, also inside a quoted cell, reads as LF.
    for (const std::string end : {"\n", "\r\n", "\r"}) {
        test_support::TempFolder folder;
        // The text starts with the UTF-8 byte order mark, which must not become part of cell H.
        // Doubled quotes inside a quoted cell read as one quote, and the last line ,,3 gives two
        // empty cells before 3.
        test_support::write_bytes(folder / "q.csv", "\xEF\xBB\xBFH,\"a \"\"quoted\"\" word\"" + end +
                                                        "1,\"two" + end + "lines\"" + end + ",,3" + end);
        const SheetImport imported = import_sheet((folder / "q.csv").string());
        EXPECT_EQ(imported.error, "");
        EXPECT_EQ(imported.rows, (Rows{{"H", "a \"quoted\" word"}, {"1", "two\nlines"}, {"", "", "3"}}))
            << testing::PrintToString(end);
    }
}

TEST(SheetImport, AQuoteNeverClosedIsRefusedWithoutReadingPastTheText) {
    // The reader gets exactly the file's bytes, no terminator behind them: a read past the end is
    // caught by the address sanitizer.
    std::ifstream in(fixture("unclosed_quote.csv"), std::ios::binary);
    // The bytes are copied into a buffer of exactly the file's size, so any read past the end
    // falls outside the allocation.
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    ASSERT_FALSE(bytes.empty());
    const auto exact = std::make_unique<char[]>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), exact.get());
    EXPECT_THROW(csv_rows(std::string_view(exact.get(), bytes.size())), std::runtime_error);
    // Each text ends while a quote is still open. In "a"" the doubled quote is an escaped quote,
    // so the field never closes.
    for (const char* text : {"\"", "a,\"b", "\"a\"\"", "x\n\"y\"\"\"z"})
        EXPECT_THROW(csv_rows(text), std::runtime_error) << text;
    // A quote inside an unquoted cell stays a literal character, and "c""" reads as c followed by
    // one quote.
    EXPECT_EQ(csv_rows("a\"b,\"c\"\"\"\n"), (std::vector<CsvRow>{{"a\"b", "c\""}}));
    // Blanks between a closing quote and the delimiter are not part of the cell.
    EXPECT_EQ(csv_rows("\"a\" ,\"b\"\t\r\n"), (std::vector<CsvRow>{{"a", "b"}}));

    // Through import_sheet the parse error becomes an error message with no rows, not an
    // exception.
    const SheetImport imported = import_sheet(fixture("unclosed_quote.csv"));
    EXPECT_TRUE(imported.rows.empty());
    EXPECT_NE(imported.error.find("could not be read"), std::string::npos);
}

TEST(SheetImport, CsvWithAUnicodeFileName) {
    // On Windows the name is not in the ANSI code page; the path is taken as UTF-8.
    test_support::TempFolder folder;
    // The emoji needs four bytes in UTF-8, beyond the two- and three-byte characters of the
    // earlier names.
    const std::string name = "Zoë 東京 🙂.csv";
    test_support::write_bytes(folder.path() / path_from_utf8(name), "a,b\n");
    const SheetImport imported = import_sheet(utf8_from_path(folder.path() / path_from_utf8(name)));
    EXPECT_EQ(imported.error, "");
    EXPECT_EQ(imported.rows, (Rows{{"a", "b"}}));
    const SheetImport missing = import_sheet(utf8_from_path(folder.path() / path_from_utf8("Ärmel.csv")));
    // The error puts the missing file's name in double quotes, and this holds for a non-ASCII name
    // too.
    EXPECT_NE(missing.error.find("\"Ärmel.csv\""), std::string::npos) << missing.error;
}

TEST(SheetImport, NumberAndDateTexts) {
    struct NumberCase {
        double value;
        std::string text;
    };
    // -0.0 prints as 0 and 1e20 switches to exponent form. 0.1 + 0.2 keeps the digits that tell it
    // apart from 0.3.
    for (const NumberCase& c : {NumberCase{3, "3"}, NumberCase{0.1, "0.1"}, NumberCase{-2.5, "-2.5"},
                                NumberCase{0.1 + 0.2, "0.30000000000000004"}, NumberCase{1e20, "1e+20"},
                                NumberCase{123456789012, "123456789012"}, NumberCase{-0.0, "0"}}) {
        EXPECT_EQ(sheet_number_text(c.value), c.text) << c.value;
    }
    // Serial 45356 counted in days from 1899-12-30 is 2024-03-05. A fraction of 0.604166... is
    // 14.5 hours, so 14:30:00. 0.5 with the date part off gives only 12:00:00, and serial 0 gives
    // the origin itself.
    const CivilDate origin{1899, 12, 30};
    EXPECT_EQ(sheet_date_text(45356, origin, true, false), "2024-03-05");
    EXPECT_EQ(sheet_date_text(45356.604166666664, origin, true, true), "2024-03-05 14:30:00");
    EXPECT_EQ(sheet_date_text(0.5, origin, false, true), "12:00:00");
    EXPECT_EQ(sheet_date_text(0, CivilDate{1904, 1, 1}, true, false), "1904-01-01");

    struct FormatCase {
        size_t id;
        std::string code;
        bool date;
        bool time;
    };
    // Built-in ids 14, 22 and 20 carry no code and are known by id alone. For custom codes, mm
    // next to hh or ss means minutes and mmm means a month. A colour in brackets and quoted text
    // such as "days" do not count as date letters.
    for (const FormatCase& c :
         {FormatCase{14, "", true, false}, FormatCase{22, "", true, true}, FormatCase{20, "", false, true},
          FormatCase{0, "", false, false}, FormatCase{164, "yyyy-mm-dd", true, false},
          FormatCase{165, "hh:mm", false, true}, FormatCase{166, "mm:ss", false, true},
          FormatCase{167, "mmm", true, false}, FormatCase{168, "[h]:mm", false, true},
          FormatCase{169, "0.00", false, false}, FormatCase{170, "[Magenta]0.0", false, false},
          FormatCase{171, "\"days\" 0", false, false}, FormatCase{172, "General", false, false}}) {
        const DateTimeParts parts = date_time_parts_of_format(c.id, c.code);
        EXPECT_EQ(parts.date, c.date) << c.code << c.id;
        EXPECT_EQ(parts.time, c.time) << c.code << c.id;
    }
}

}  // namespace
}  // namespace pemiko
