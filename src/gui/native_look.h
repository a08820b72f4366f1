#pragma once
// Touches of the toolkit's own drawing that wxWidgets does not reach; one implementation per
// toolkit (gui/gtk/, gui/msw/).

class wxComboBox;
class wxTextCtrl;

namespace pemiko {

// A read-only combobox shows no text caret (the toolkit draws one in its text part when focused).
void hide_text_caret(wxComboBox* box);

// Blank space inside a multi-line box around its text: `top` pixels above the first line, `right`
// pixels right of the lines.
void pad_text(wxTextCtrl* box, int top, int right);

}  // namespace pemiko
