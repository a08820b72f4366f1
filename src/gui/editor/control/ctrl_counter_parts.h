#pragma once
// The pieces the record and execute control windows share: styled texts, the header picture, the
// options pane, the countdown row, the notification banners, the desktop input their listener
// and runs use, and the owner the listener asks for the pause option.

#include <wx/collpane.h>  // not declared ahead: on Windows the name is a macro
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/string.h>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "core/control_messages.h"
#include "core/listener_logic.h"
#include "core/settings.h"
#include "gui/options_pane.h"
#include "platform/api/clock.h"
#include "platform/api/input_synth.h"
#include "platform/api/system_info.h"

class wxBoxSizer;
class wxDialog;
class wxStaticBoxSizer;
class wxStaticText;
class wxWindow;

namespace pemiko {

struct InputBackends;

inline const wxColour kDarkRed(170, 20, 20);
inline const wxColour kDarkGreen(20, 120, 20);
inline const wxColour kCountdownGrey(150, 150, 150);

wxStaticText* styled_text(wxWindow* parent, const wxString& label, int size,
                          std::optional<wxColour> colour = std::nullopt,
                          wxFontStyle style = wxFONTSTYLE_NORMAL);

// The picture, 120 x 120, centred with 20 px above and below.
void add_counter_picture(wxWindow* parent, wxBoxSizer* column, const std::string& png_path);

// The options pane of a control window, which refits the window when it opens or closes. The
// window builds its options in `box`'s static box and adds them to `box`.
OptionsPane add_counter_options_pane(wxWindow* parent, wxBoxSizer* column, const wxString& label);

// The two halves of the countdown, both hidden at first, side by side in `row`.
struct CountdownRow {
    wxBoxSizer* row = nullptr;
    wxStaticText* dark = nullptr;
    wxStaticText* light = nullptr;
};
CountdownRow make_countdown_row(wxWindow* parent, const wxString& initial);
// Shows both halves with the message's texts, the dark one in black; `verb` replaces "Action".
void show_countdown(const CountdownRow& countdown, const ControlMessage& message, const std::string& verb);

// Whether the settings ask for desktop banners ("Notifications" is "Banners").
bool wants_banners(const Settings& settings);
// Through the show_banner of the parent's application context.
void show_banner_if_wanted(const Settings& settings, wxWindow* parent, const wxString& title,
                           const wxString& text);

// After a message: lay out and fit; once done, raise the window; centre it on its parent.
void refit_counter_window(wxDialog* dialog, bool done);

// The real keyboard, pointer and system facts of this desktop, for a listener or a run.
struct DesktopInput {
    explicit DesktopInput(const InputBackends& backends);
    std::shared_ptr<Clock> clock;
    std::shared_ptr<SystemInfo> system;
    std::shared_ptr<InputSynth> synth;  // keeps `clock` alive as long as it lives
    ListenerServices listener_services(std::function<bool(Gesture)> post) const;
};

// The listener's view of a control window. It asks from its own threads, so the window keeps
// the answers here (written on the GUI thread) instead of letting the listener read widgets.
class CounterListenerOwner : public ListenerOwner {
public:
    PauseOption pause_option() const override;
    std::string pause_threshold_text() const override;
    void set_pause(PauseOption option, std::string threshold_text);

private:
    mutable std::mutex mutex_;
    PauseOption option_ = PauseOption::NoPauses;
    std::string threshold_;
};

}  // namespace pemiko
