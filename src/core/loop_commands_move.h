#pragma once
// Moving other lines of a workflow into a loop block (the editor's "Add Commands").

#include <string>
#include <vector>

namespace pemiko {

// The entries the user picks from: the lines before the loop header, one empty entry for each
// line of the block (header to closing line), then the lines after it, so that every entry
// stands at its line's position. Empty when the block is not closed.
std::vector<std::string> loop_command_choices(const std::vector<std::string>& lines, long header);

// Whether any line stands outside the block opened at `header`.
bool has_lines_outside_block(const std::vector<std::string>& lines, long header);

// The lines with the ticked positions (indexes into `lines`) moved into the block: unticked lines
// before it, the header, the ticked lines from before it, the body, the ticked lines from after
// it, the closing line, the unticked lines after it. Ticks inside the block and out of range are
// ignored; an unclosed block leaves the lines unchanged.
std::vector<std::string> lines_with_commands_moved_into_loop(const std::vector<std::string>& lines,
                                                             long header, const std::vector<int>& ticked);

}  // namespace pemiko
