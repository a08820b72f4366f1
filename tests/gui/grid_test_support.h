#pragma once
// Helpers for the loop grid tests: running pending events, pressing keys on a window and acting on
// a modal dialog from inside its own event loop.

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/event.h>
#include <wx/window.h>

#include <functional>
#include <string>

namespace pemiko::grid_test {

inline void run_pending_events() {
    for (int i = 0; i < 5; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
        wxTheApp->Yield(true);
    }
}

// A key press as the window's handlers receive it.
inline void press_key(wxWindow* window, int key_code, bool control) {
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = key_code;
    event.m_controlDown = control;
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}

inline wxButton* button_labelled(wxWindow* parent, const wxString& label) {
    for (wxWindow* child : parent->GetChildren()) {
        if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetLabel() == label)
            return button;
    }
    return nullptr;
}

inline void click(wxButton* button) {
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

// Runs `act` on the modal dialog titled `title` once it is shown; `act` must end it.
inline void when_dialog_shows(const std::string& title, std::function<void(wxDialog*)> act) {
    auto attempt = std::make_shared<std::function<void(int)>>();
    *attempt = [title, act, attempt](int tries_left) {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<wxDialog*>(window);
            if (dialog && dialog->IsModal() && dialog->GetTitle().utf8_string() == title) {
                act(dialog);
                return;
            }
        }
        if (tries_left > 0) wxTheApp->CallAfter([attempt, tries_left] { (*attempt)(tries_left - 1); });
    };
    wxTheApp->CallAfter([attempt] { (*attempt)(1000); });
}

}  // namespace pemiko::grid_test
