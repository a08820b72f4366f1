#pragma once
// What the record and execute control windows have in common: the listener that counts the
// right-Control presses and the queue its messages arrive through, the countdown, the Finish
// button at the bottom, and closing, which stops the listener before the window goes.

#include <wx/dialog.h>

#include <functional>
#include <memory>
#include <string>

#include "core/control_messages.h"
#include "core/settings.h"
#include "gui/app_context.h"
#include "gui/editor/control/ctrl_counter_parts.h"
#include "gui/worker_queue.h"
#include "threads/gesture_listener.h"

class wxBoxSizer;
class wxButton;
class wxStaticText;

namespace pemiko {

class EditFrame;

class CtrlCounterDialog : public wxDialog {
public:
    ~CtrlCounterDialog() override;

    // Shows the countdown the message describes, lets the window react to it, then refits it.
    void read_message(const ControlMessage& message);
    // Stops the listener and what the window started, then ends the window (modal or not).
    void close_window();

    EditFrame& parent;
    const Settings settings;
    bool done = false;
    std::unique_ptr<GestureListener> listener;
    CountdownRow countdown;
    wxStaticText* spacer_a = nullptr;
    wxButton* finish_btn = nullptr;

protected:
    // `window_name` names the window for lookups; `verb` replaces "Action" in the countdown.
    CtrlCounterDialog(EditFrame& editor, const wxString& caption, const std::string& window_name,
                      std::string verb);

    // The last step of a window's constructor, once its widgets exist: starts the listener and
    // waits until it listens; throws when the key table or the listener is missing.
    void start_listening(GestureListener::Options options);
    // Closes the queue and stops the listener; any number of times.
    void stop_listening();

    // The icon and white background, and a new column that starts with the picture.
    wxBoxSizer* begin_layout(const std::string& picture_file);
    // The hidden spacer and Finish button, the bottom spacer (returned), the side margins; then
    // fits the window and centres it on the editor.
    wxStaticText* end_layout(wxBoxSizer* column, std::function<void()> on_finish);
    // Shows the Finish button and gives it the keyboard.
    void show_finish_button();

    // The window's own reaction to a message from its listener or run, after the countdown.
    virtual void react_to(const ControlMessage& message) = 0;
    // How a worker thread hands the window a message.
    std::function<bool(const ControlMessage&)> message_poster();
    // Called by close_window once the listener has stopped, before the window ends.
    virtual void on_closing() {}

    CounterListenerOwner owner_;
    WorkerQueue queue_;
    // The desktop as the listener and the run reach it.
    const InputBackends backends_;
    DesktopInput listener_input_;
    bool closed_ = false;

private:
    const std::string verb_;
};

// Opens a control window modally and destroys it once closed; a window that cannot start is
// reported by the error handler instead.
void show_ctrl_counter_dialog(const std::function<CtrlCounterDialog*()>& make);

}  // namespace pemiko
