/*
 * Helpers shared by the control windows: styled texts, the header picture, an options pane that
 * refits its window, the two-part countdown, and banners gated by the notifications setting.
 * DesktopInput bundles a clock, the system info and an input synthesiser built from the backends.
 * It hands the listener ListenerServices whose functions hold their own shared copies of these.
 * CounterListenerOwner keeps the pause option and its threshold text under one mutex, so the
 * listener reads them while the window writes them.
 */
#include "gui/editor/control/ctrl_counter_parts.h"

#include <wx/collpane.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "core/countdown_text.h"
#include "gui/app_context.h"
#include "gui/desktop_helpers.h"
#include "gui/selection_frame.h"
#include "gui/images.h"
#include "gui/widget_helpers.h"
#include "gui/window_fit.h"

namespace pemiko {

wxStaticText* styled_text(wxWindow* parent, const wxString& label, int size, std::optional<wxColour> colour,
                          wxFontStyle style) {
    auto* text = new wxStaticText(parent, wxID_ANY, label);
    change_font(text, size, wxFONTFAMILY_DEFAULT, style, wxFONTWEIGHT_NORMAL, colour);
    return text;
}

void add_counter_picture(wxWindow* parent, wxBoxSizer* column, const std::string& png_path) {
    column->AddSpacer(20);
    column->Add(new wxStaticBitmap(parent, wxID_ANY, scaled_image(png_path, 120)), 0,
                wxALIGN_CENTER_HORIZONTAL);
    column->AddSpacer(20);
}

OptionsPane add_counter_options_pane(wxWindow* parent, wxBoxSizer* column, const wxString& label) {
    return add_options_pane(parent, column, label, [parent] {
        // The pane refits its parent only when the parent is a top-level window; for any other
        // window, opening or closing it only changes the pane.
        if (auto* window = dynamic_cast<wxTopLevelWindow*>(parent)) fit_within_display(window);
    });
}

CountdownRow make_countdown_row(wxWindow* parent, const wxString& initial) {
    CountdownRow countdown;
    countdown.row = new wxBoxSizer(wxHORIZONTAL);
    countdown.dark = styled_text(parent, initial, 22);
    countdown.light = styled_text(parent, initial, 22, kCountdownGrey);
    countdown.row->Add(countdown.dark);
    countdown.row->Add(countdown.light);
    // Both halves stay hidden until the first show_countdown.
    countdown.dark->Hide();
    countdown.light->Hide();
    return countdown;
}

void show_countdown(const CountdownRow& countdown, const ControlMessage& message, const std::string& verb) {
    const CountdownText text = countdown_text(message, verb);
    // Both halves are shown first, so a row hidden since make_countdown_row appears.
    countdown.dark->Show();
    countdown.light->Show();
    countdown.dark->SetLabel(wxString::FromUTF8(text.dark));
    // The colour goes back to black because a window may have turned the dark half green.
    countdown.dark->SetForegroundColour(*wxBLACK);
    countdown.light->SetLabel(wxString::FromUTF8(text.light));
    // An empty light half is hidden again, so it takes no room in the row.
    if (text.light.empty()) countdown.light->Hide();
}

bool wants_banners(const Settings& settings) {
    // The comparison is exact: any other value, including a different case, means no banners.
    return settings.notifications == "Banners";
}

void show_banner_if_wanted(const Settings& settings, wxWindow* parent, const wxString& title,
                           const wxString& text) {
    if (!wants_banners(settings)) return;
    // When the context's show_banner is empty, no banner is shown.
    if (const BannerShower& show = app_context_of(parent)->show_banner) show(parent, title, text);
}

void refit_counter_window(wxDialog* dialog, bool done) {
    fit_within_display(dialog);
    // The window is raised only once the run or recording is done; earlier messages only refit and
    // centre it.
    if (done) dialog->Raise();
    dialog->CentreOnParent();
    keep_on_display(dialog);
}

DesktopInput::DesktopInput(const InputBackends& backends)
    : clock(std::make_shared<SteadyClock>()), system(backends.system_info()) {
    // The synthesiser gets the clock by reference, so the clock must outlive it.
    std::unique_ptr<InputSynth> made = backends.synthesiser(*clock);
    // The deleter holds a copy of clock, so the clock lives as long as any owner of synth, even
    // after this DesktopInput is gone.
    synth = std::shared_ptr<InputSynth>(made.release(), [clock = clock](InputSynth* s) { delete s; });
}

ListenerServices DesktopInput::listener_services(std::function<bool(Gesture)> post) const {
    ListenerServices services;
    services.clock = clock.get();
    // Copies of the shared pointers keep system and synth alive for as long as the services are
    // kept.
    services.caps_lock_on = [system = system] { return system->caps_lock_on(); };
    services.pointer_position = [synth = synth] { return synth->pointer_position(); };
    services.post = std::move(post);
    return services;
}

PauseOption CounterListenerOwner::pause_option() const {
    // Each read and write takes the same mutex, so the option and its threshold text are always
    // read as one pair.
    std::lock_guard lock(mutex_);
    return option_;
}

std::string CounterListenerOwner::pause_threshold_text() const {
    std::lock_guard lock(mutex_);
    return threshold_;
}

void CounterListenerOwner::set_pause(PauseOption option, std::string threshold_text) {
    std::lock_guard lock(mutex_);
    option_ = option;
    threshold_ = std::move(threshold_text);
}

}  // namespace pemiko
