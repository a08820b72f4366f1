#pragma once
// The syntax guide beside the advanced editor: the command forms with examples. Modeless; at most
// one is open in the whole program.

#include <wx/dialog.h>

#include <memory>

namespace pemiko {

struct AppContext;

class AdvancedEditGuide : public wxDialog {
public:
    // Shows itself; its texts come from the SoftwareInfo of the editor above `owner`.
    explicit AdvancedEditGuide(wxWindow* owner);
    ~AdvancedEditGuide() override;

private:
    void on_close(wxCloseEvent& event);

    std::shared_ptr<AppContext> context_;
};

// Shows a new guide owned by `owner`, or brings the open one to the front.
AdvancedEditGuide* launch_edit_guide(wxWindow* owner);
// The guide on screen in the application of `window`, if any.
AdvancedEditGuide* open_edit_guide(wxWindow* window);

}  // namespace pemiko
