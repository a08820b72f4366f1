// Scrolling the editor's rows, watched for the toolkit's critical warnings (the test program fails
// a test that makes it print one): rows scrolled past must leave it no hidden widget to place.

#include <wx/scrolwin.h>

#include <string>
#include <vector>

#include "control_dialog_fixture.h"

namespace pemiko::testing {
namespace {

class EditorScrolling : public ControlDialogTest {};

TEST_F(EditorScrolling, ScrollingDownAndBackLeavesTheToolkitNothingToWarnOf) {
    std::vector<std::string> lines;
    for (int i = 0; i < 200; ++i) lines.push_back("Wait " + std::to_string(i));
    open(lines);
    const int end = editor->edit->GetVirtualSize().y;
    for (int y : {end / 4, end / 2, end, end / 2, 0}) {
        editor->edit->Scroll(0, y);
        flush_events();
    }
    EXPECT_EQ(editor->edit->GetViewStart().y, 0);
}

}  // namespace
}  // namespace pemiko::testing
