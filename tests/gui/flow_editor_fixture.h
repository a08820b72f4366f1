#pragma once
// A real editor over a workflow file in a fresh data and workflow folder, for the tests of its rows.

#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/combobox.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "grid_test_support.h"
#include "core/utf8_path.h"
#include "gui/editor/edit_frame.h"
#include "gui/editor/editor_installation.h"
#include "row_list_support.h"
#include "gui/editor/lazy_combo_box.h"
#include "gui/selection_frame.h"
#include "gui/shell_services.h"
#include "gui/widget_helpers.h"

namespace pemiko::grid_test {

namespace fs = std::filesystem;

class EditorTest : public testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("pemiko-grids-" + std::to_string(::getpid()) + "-" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "workflows");
        fs::copy(PEMIKO_SOURCE_DATA_DIR, root / "data", fs::copy_options::recursive);
        std::ofstream(root / "data" / "settings.json")
            << "{\n    \"Workflow folder\": " << nlohmann::json(utf8_from_path(root / "workflows")).dump() << "\n}";
        ShellServices services;
        services.data_directory = (root / "data").string() + "/";
        auto context = make_app_context(services);
        install_editor(*context);
        selection = new SelectionFrame(context);
        run_pending_events();
    }

    void TearDown() override {
        for (wxWindow* window : wxTopLevelWindows) window->Destroy();
        run_pending_events();
        fs::remove_all(root);
    }

    EditFrame* open(const std::vector<std::string>& lines, const std::string& name = "Flows") {
        selection->workflow_name = name;
        selection->workflow_path_name = (root / "workflows" / (name + ".txt")).string();
        std::vector<std::string> file = {"HardwareID: " +
                                         std::to_string(selection->context().system_parameters().configuration_id)};
        file.insert(file.end(), lines.begin(), lines.end());
        editor = new EditFrame(*selection, file, true, std::vector<std::string>(lines));
        run_pending_events();
        return editor;
    }

    // A full refresh replaces the editor window: the one open now.
    EditFrame* current_editor() {
        for (wxWindow* child : selection->GetChildren())
            if (auto* frame = dynamic_cast<EditFrame*>(child);
                frame && !frame->IsBeingDeleted() && !wxTheApp->IsScheduledForDestruction(frame))
                editor = frame;
        return editor;
    }

    // Built first if it waits out of view, as scrolling to it would.
    wxBoxSizer* row(size_t position) const {
        return editor->bring_into_view(static_cast<long>(position));
    }

    template <typename T>
    T* widget(size_t position, const std::string& name) const {
        auto found = matching_widget_in_edit_row(row(position), name);
        return found ? dynamic_cast<T*>(found.widget) : nullptr;
    }

    // The windows of a row in order, of type T.
    template <typename T>
    std::vector<T*> widgets_of(size_t position) const {
        std::vector<T*> found;
        for (wxSizerItem* item : row(position)->GetChildren())
            if (auto* window = dynamic_cast<T*>(item->GetWindow())) found.push_back(window);
        return found;
    }

    // The labels of the Variables menu, separators as "---".
    std::vector<std::string> variables_menu() const {
        std::vector<std::string> labels;
        for (wxMenuItem* item : editor->variables_menu->GetMenuItems())
            labels.push_back(item->IsSeparator() ? "---" : item->GetItemLabelText().utf8_string());
        return labels;
    }

    // Types into a box as a user would: each keystroke changes the text once.
    static void type_into(wxTextCtrl* box, const std::string& text) {
        for (char c : text) box->AppendText(wxString(c));
        run_pending_events();
    }

    static void pick(wxComboBox* box, const std::string& entry) {
        // A user reaches the list before picking, which fills a lazily filled box.
        if (auto* lazy = dynamic_cast<LazyComboBox*>(box)) lazy->fill_choices();
        box->SetStringSelection(wxString::FromUTF8(entry));
        wxCommandEvent event(wxEVT_COMBOBOX, box->GetId());
        event.SetEventObject(box);
        event.SetString(box->GetValue());
        box->GetEventHandler()->ProcessEvent(event);
        run_pending_events();
    }

    fs::path root;
    SelectionFrame* selection = nullptr;
    EditFrame* editor = nullptr;
};

}  // namespace pemiko::grid_test
