#pragma once
// The GUI application: start-up and the hooks that route every unhandled failure to
// exception_handler.

#include <wx/app.h>

#include <memory>

#include "gui/app_context.h"

namespace pemiko {

class PemikoApp : public wxApp {
public:
    explicit PemikoApp(ShellServices services = {}) : context_(make_app_context(std::move(services))) {}
    bool OnInit() override;
    bool OnExceptionInMainLoop() override;
    void OnUnhandledException() override;
    void OnAssertFailure(const wxChar* file, int line, const wxChar* func, const wxChar* cond,
                         const wxChar* msg) override;

private:
    std::shared_ptr<AppContext> context_;
};

// The title of the start-up refusal on systems without the input facilities we drive.
inline constexpr const char* kIncompatibleSystemTitle = "Incompatible Operating System";

}  // namespace pemiko
