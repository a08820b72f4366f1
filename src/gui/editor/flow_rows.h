#pragma once
// The rows of variables, conditionals and loops, and the Variables-menu entries they own.

#include <string>
#include <vector>

#include "gui/editor/row_builders.h"

class wxBoxSizer;

namespace pemiko {

class EditFrame;

// What a user may type into the name box of an assignment or conditional; a variable chosen from
// the Variables menu goes in whole, however long.
inline constexpr unsigned long kTypedVariableNameLength = 15;

// Adds the Variables-menu entries that a line makes (an assignment's variable, a loop's list or
// table variables) when the workflow is rendered. Building a row from its line, which happens
// whenever it scrolls into view, adds none; changing a row's kind or loop behaviour does.
void register_line_variables(EditFrame& editor, const std::string& line);
void register_loop_variables(EditFrame& editor, const std::string& line);  // loop_row.cpp

bool create_assign_var_row(EditFrame& editor, const std::string& line, wxBoxSizer* row, RowOrigin origin);
bool create_conditional_row(EditFrame& editor, const std::string& line, wxBoxSizer* row);
bool create_loop_sizer(EditFrame& editor, const std::string& line, wxBoxSizer* row, RowOrigin origin);
// Why a loop row's details are built: for its line, after a change of the row's kind, or after a
// pick in its behaviour box.
enum class LoopDetailsFor { Line, KindChange, BehaviourPick };
// Rebuilds the loop row's widgets after its behaviour box for `behavior`; a pick releases the old
// behaviour's variables, and a pick or a change of kind adds the new ones. A row already in the
// editor gets the behaviour's default line; a row being rendered shows `line_being_built`.
void loop_details(EditFrame& editor, wxBoxSizer* row, const std::string& behavior, LoopDetailsFor reason,
                  const std::string& line_being_built);

// "loop.table." + each non-empty name; a name that already has an item is counted as a duplicate
// only for a new loop.
void update_loop_table_vars(EditFrame& editor, const std::vector<std::string>& header, bool new_loop);
// The "loop.list.var" or "loop.table." entries of a loop line.
void release_loop_row_variables(EditFrame& editor, const std::string& line);

// An assigned variable renamed from `old_name` to `new_name` (the line already rewritten).
void rename_assigned_variable(EditFrame& editor, const std::string& old_name, const std::string& new_name);

}  // namespace pemiko
