/*
 * Runs the life of a control window that counts key gestures. The constructor stores the editor, a
 * copy of its settings, the input backends and a DesktopInput built from them. A subclass builds
 * its widgets between begin_layout and end_layout and then calls start_listening, which creates
 * the GestureListener. Messages that threads post through message_poster reach read_message
 * through the queue; it updates the countdown, calls the subclass's react_to and refits the
 * window. close_window acts once: it stops listening, calls on_closing and ends the window.
 */
#include "gui/editor/control/ctrl_counter_dialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "core/software_info.h"
#include "gui/editor/edit_frame.h"
#include "gui/exception_handler.h"
#include "gui/images.h"
#include "gui/selection_frame.h"
#include "gui/window_fit.h"

namespace pemiko {

// listener_input_ is built from backends_, which is declared before it in the class and so is
// already initialised here; settings is a copy, so later changes in the context do not reach this
// window.
CtrlCounterDialog::CtrlCounterDialog(EditFrame& editor, const wxString& caption,
                                     const std::string& window_name, std::string verb)
    : wxDialog(&editor, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
               wxString::FromUTF8(window_name)),
      parent(editor),
      settings(editor.parent.context().settings),
      queue_(this),
      backends_(editor.parent.context().backends),
      listener_input_(backends_),
      verb_(std::move(verb)) {}

// close_window may already have stopped listening; stop_listening tolerates being called again.
CtrlCounterDialog::~CtrlCounterDialog() {
    stop_listening();
    // The listener uses the owner and input below; it goes first.
    listener.reset();
}

// The close handler is bound only after the listener has started, so if the listener cannot be
// made or started, no close handler is bound.
void CtrlCounterDialog::start_listening(GestureListener::Options options) {
    // The lambda turns each Gesture into a ControlMessage before handing it to the queue's poster.
    auto post = message_poster();
    listener = std::make_unique<GestureListener>(
        owner_, backends_.listener(),
        listener_input_.listener_services([post](Gesture gesture) { return post(gesture); }),
        parent.software_info.resource_directory, options);
    listener->start();
    // The event is never skipped, so default close handling does not run; close_window chooses
    // between EndModal and Destroy.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { close_window(); });
}

std::function<bool(const ControlMessage&)> CtrlCounterDialog::message_poster() {
    // Each call returns a new poster; the queue delivers its messages to read_message.
    return queue_.poster<ControlMessage>([this](const ControlMessage& message) { read_message(message); });
}

void CtrlCounterDialog::stop_listening() {
    queue_.close();
    // listener is still null when start_listening never ran or failed before make_unique
    // completed.
    if (listener) listener->abort();
}

wxBoxSizer* CtrlCounterDialog::begin_layout(const std::string& picture_file) {
    const SoftwareInfo& info = parent.software_info;
    apply_icon_and_white_background(this, info.icon);
    auto* column = new wxBoxSizer(wxVERTICAL);
    add_counter_picture(this, column, info.resource_directory + picture_file);
    return column;
}

wxStaticText* CtrlCounterDialog::end_layout(wxBoxSizer* column, std::function<void()> on_finish) {
    // spacer_a and finish_btn stay hidden until show_finish_button or a subclass shows them; both
    // pointers must be set here before that happens.
    spacer_a = styled_text(this, wxEmptyString, 5);
    spacer_a->Hide();
    column->Add(spacer_a);

    finish_btn = new wxButton(this, wxID_ANY, "Finish");
    finish_btn->Bind(wxEVT_BUTTON, [on_finish = std::move(on_finish)](wxCommandEvent&) { on_finish(); });
    finish_btn->Hide();
    column->Add(finish_btn, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT, 100);
    wxStaticText* bottom = styled_text(this, wxEmptyString, 20);
    column->Add(bottom);

    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(column, 0, wxEXPAND | wxLEFT | wxRIGHT, 50);
    SetSizer(outer);
    // Centring comes after fitting, so it uses the window's final size.
    fit_to_content(this);
    CentreOnParent();
    keep_on_display(this);
    return bottom;
}

void CtrlCounterDialog::show_finish_button() {
    spacer_a->Show();
    finish_btn->Show();
    // Only now: a hidden button that held the focus was handed every key press, which the
    // toolkit refuses with a critical warning for each one.
    finish_btn->SetFocus();
}

void CtrlCounterDialog::read_message(const ControlMessage& message) {
    // Messages still queued when close_window runs are dropped.
    if (closed_) return;
    show_countdown(countdown, message, verb_);
    react_to(message);
    // Once a subclass has set done, refitting also raises the window.
    refit_counter_window(this, done);
}

void CtrlCounterDialog::close_window() {
    // Both the Finish button and the window's close event lead here; the flag makes every call
    // after the first do nothing.
    if (closed_) return;
    closed_ = true;
    stop_listening();
    on_closing();
    // Windows opened by show_ctrl_counter_dialog are modal, so EndModal hands control back to it,
    // and it destroys the window.
    if (IsModal()) {
        EndModal(wxID_CLOSE);
    } else {
        Destroy();
    }
}

void show_ctrl_counter_dialog(const std::function<CtrlCounterDialog*()>& make) {
    CtrlCounterDialog* dialog = nullptr;
    // The constructor can throw, for example from start_listening; nothing is then shown and the
    // exception goes to the handler.
    try {
        dialog = make();
    } catch (...) {
        handle_current_exception();
        return;
    }
    // ShowModal returns once close_window calls EndModal.
    dialog->ShowModal();
    dialog->Destroy();
}

}  // namespace pemiko
