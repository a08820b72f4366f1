// Which builder makes the widgets of each kind of row: one table, filled once and read-only after.
#include <map>

#include "core/line_language.h"
#include "gui/editor/flow_rows.h"
#include "gui/editor/row_builders.h"

namespace pemiko {

namespace {

// Wraps a builder that takes no origin into the RowBuilder form; the origin argument is dropped.
RowBuilder same_for_every_origin(PlainRowBuilder build) {
    return [build](EditFrame& editor, const std::string& line, wxBoxSizer* row, RowOrigin) {
        return build(editor, line, row);
    };
}

// Kinds left out of this map get no builder and so show as unrecognised-line rows; entries without
// a second value keep the Fixed width.
std::map<EditorKind, RowKindBuilder> every_row_kind() {
    // One entry serves the special, function and media key kinds, and another both double and
    // triple click; each map entry gets its own copy.
    const RowKindBuilder key{same_for_every_origin(create_key_row)};
    const RowKindBuilder multi_click{same_for_every_origin(create_multi_click_row)};
    return {
        {EditorKind::MouseButton, {same_for_every_origin(create_mouse_row)}},
        {EditorKind::Type, {same_for_every_origin(create_type_row), RowWidth::Stretches}},
        {EditorKind::Wait, {create_wait_row}},
        {EditorKind::SpecialKey, key},
        {EditorKind::FunctionKey, key},
        {EditorKind::MediaKey, key},
        {EditorKind::Hotkey, {same_for_every_origin(create_hotkey_row)}},
        {EditorKind::MouseMove, {same_for_every_origin(create_mousemove_row)}},
        {EditorKind::DoubleClick, multi_click},
        {EditorKind::TripleClick, multi_click},
        {EditorKind::Comment, {same_for_every_origin(create_comment_row), RowWidth::Stretches}},
        {EditorKind::Assign, {create_assign_var_row, RowWidth::Stretches}},
        {EditorKind::Conditional, {same_for_every_origin(create_conditional_row), RowWidth::Stretches}},
        {EditorKind::Loop, {create_loop_sizer, RowWidth::Stretches}},
    };
}

}  // namespace

const RowKindBuilder* row_builder_for(EditorKind kind) {
    // Built once on the first call; later calls only look it up.
    static const std::map<EditorKind, RowKindBuilder> table = every_row_kind();
    const auto it = table.find(kind);
    // The pointer refers into the static map and stays valid for the rest of the program.
    return it == table.end() ? nullptr : &it->second;
}

}  // namespace pemiko
