#pragma once
// An editor on a real X server: a data folder of its own with the program's pictures and settings,
// a selection window as parent, and helpers to reach a row's widgets and drive them like a user.

#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gui/editor/edit_frame.h"
#include "row_list_support.h"
#include "gui/selection_frame.h"

// Answers any modal dialog (the save question is a plain dialog) with `id`.
template <>
class wxExpectModal<wxDialog> : public wxExpectModalBase<wxDialog> {
public:
    explicit wxExpectModal(int id) : id_(id) {}

protected:
    int OnInvoked(wxDialog*) const override { return id_; }

private:
    int id_;
};

namespace pemiko::testing {

class EditorTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // An editor on `lines` (a header with the current configuration ID is put in front).
    EditFrame& open(const std::vector<std::string>& lines, int number_of_hotkeys = 3);
    void close_editor();

    // The widget sizer of row `position`, scrolled into view and built if it was out of view.
    wxBoxSizer* row(size_t position) const;
    // The rows built now, top to bottom.
    std::vector<wxBoxSizer*> built_rows() const;
    // The windows of row `position`, in the order the row shows them (the move column left out).
    std::vector<wxWindow*> widgets(size_t position) const;
    template <typename T>
    std::vector<T*> widgets_of_type(size_t position) const {
        std::vector<T*> found;
        for (wxWindow* w : widgets(position))
            if (auto* t = dynamic_cast<T*>(w)) found.push_back(t);
        return found;
    }
    wxComboBox* command_box(size_t position) const;
    std::string error_text(size_t position) const;
    // Whether the row offers that move button: it shows its arrow and takes clicks.
    bool move_button_offered(size_t position, const std::string& name) const;
    int indent_width(size_t position) const;  // blanks in the indent label

    static void pick(wxComboBox* box, const std::string& entry);
    static void type(wxTextCtrl* box, const std::string& text);
    static void flush_events();

    static std::filesystem::path data_dir();
    static std::filesystem::path workflow_dir();
    static void write_settings(int number_of_hotkeys);
    // Writes the file and hands the settings to the open selection windows, as a save in the
    // settings window does: windows opened from then on read them.
    static void use_settings(const Settings& settings);

    SelectionFrame* selection = nullptr;
    EditFrame* editor = nullptr;
};

}  // namespace pemiko::testing
