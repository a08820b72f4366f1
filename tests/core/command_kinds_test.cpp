#include "core/command_kinds.h"

#include <gtest/gtest.h>

#include <set>

#include "core/line_rewrite.h"
#include "core/text_util.h"

namespace pemiko {
namespace {

// The line each kind writes must be read back as that kind, and the table's block and point
// columns must agree with what the line holds: a wrong row would give the user a row that turns
// into another kind, or a block without its closing line.
TEST(CommandKinds, TheLineWrittenForEachKindReadsBackAsThatKind) {
    std::set<std::string_view> names;
    for (const CommandKindInfo& info : command_kinds()) {
        const std::string line = change_kind("Wait 1", info.kind).line;
        EXPECT_EQ(editor_kind_of(line), info.kind) << line;
        EXPECT_EQ(is_block_header(line), info.opens_block) << line;
        EXPECT_EQ(line.find('(') != std::string::npos, info.has_point) << line;
        EXPECT_EQ(command_kind_info(info.kind), &info);
        EXPECT_TRUE(names.insert(info.name).second) << "named twice: " << info.name;
    }
    for (const EditorKind kindless : {EditorKind::Empty, EditorKind::Closing, EditorKind::Unrecognised})
        EXPECT_EQ(command_kind_info(kindless), nullptr);
}

TEST(CommandKinds, FirstWordReadingsDifferOnlyWhereClickWordsAreLookedFor) {
    const struct {
        const char* line;
        EditorKind shown_row, kind_change;
    } cases[] = {
        {"Assign {{~x~}}=double click", EditorKind::DoubleClick, EditorKind::Assign},
        {"Double-click at (1, 2)", EditorKind::DoubleClick, EditorKind::DoubleClick},
        // The eleventh character onwards counts only for a change of kind.
        {"xxxxxxxxxxwait 1", EditorKind::Unrecognised, EditorKind::Wait},
        {"   ", EditorKind::Empty, EditorKind::Empty},
        {" } ", EditorKind::Closing, EditorKind::Closing},
        {"# Key F1 Tap", EditorKind::Comment, EditorKind::Comment},
        {"Key volumeup press", EditorKind::MediaKey, EditorKind::MediaKey},
    };
    for (const auto& c : cases) {
        const std::string lower = to_lower(c.line);
        EXPECT_EQ(kind_by_first_word(c.line, lower, kShownRowReading), c.shown_row) << c.line;
        EXPECT_EQ(kind_by_first_word(c.line, lower, kKindChangeReading), c.kind_change) << c.line;
    }
}

}  // namespace
}  // namespace pemiko
