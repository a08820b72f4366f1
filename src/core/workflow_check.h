#pragma once
// What `check` reports for a workflow: for each line, how the engine and the editor read it and
// the problems its author should fix (lines nothing recognises, unbalanced blocks, key names no
// backend can press, loops that never iterate, points outside the desktop).

#include <string>
#include <vector>

#include "core/line_language.h"
#include "platform/api/system_info.h"

namespace pemiko {

struct LineCheck {
    long line_number = 0;  // as counted in the file
    std::string text;
    EngineKind engine = EngineKind::None;
    EditorKind editor = EditorKind::Unrecognised;
    std::vector<std::string> problems;  // plain sentences, each saying what to do
};

// `first_line_number`: the file line of lines[0] (2 when a header line precedes it).
// `displays`: the desktop, or empty when no display is available (points are then not checked).
std::vector<LineCheck> check_workflow(const std::vector<std::string>& lines, long first_line_number,
                                      const std::vector<DisplayRect>& displays);

}  // namespace pemiko
