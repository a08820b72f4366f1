/*
 * Turns an exception nothing else handled into a modal error dialog. handle_current_exception
 * rethrows the active exception to learn its type name and message, walks the stack for a trace,
 * and passes all three to exception_handler, which offers Report, Quit and Return.
 */
#include "gui/exception_handler.h"

#include <cxxabi.h>
#include <wx/msgdlg.h>
#include <wx/stackwalk.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

#include "core/software_info.h"
#include "gui/desktop_helpers.h"
#include "gui/settings_prompts.h"

namespace pemiko {

namespace {

std::string demangled(const char* name) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so std::free releases it. On failure the
    // mangled name is returned unchanged.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && text ? text.get() : name;
}

class TraceText : public wxStackWalker {
public:
    std::string text;

protected:
    void OnStackFrame(const wxStackFrame& frame) override {
        std::string line = "  at " + frame.GetName().ToStdString(wxConvUTF8);
        if (frame.HasSourceLocation())
            line += " (" + frame.GetFileName().ToStdString(wxConvUTF8) + ":" +
                    std::to_string(frame.GetLine()) + ")";
        text += line + "\n";
    }
};

std::string current_trace() {
    TraceText walker;
    // Skips two frames and records at most 40.
    walker.Walk(2, 40);
    return walker.text.empty() ? "  (no trace available)\n" : walker.text;
}

}  // namespace

FailureChoice exception_handler(const std::string& kind, const std::string& value, const std::string& trace) {
    const std::string text = kind + ": " + value + "\n\nTrace:\n" + trace;
    wxMessageDialog dialog(nullptr, wxString::FromUTF8(text), "An Error Occurred",
                           wxYES_NO | wxCANCEL | wxICON_ERROR);
    // The Yes, No and Cancel buttons are relabelled. The answer comes back as wxID_YES for Report
    // and wxID_NO for Quit; anything else, including closing the dialog, counts as Return.
    dialog.SetYesNoCancelLabels("Report", "Quit", "Return");
    switch (dialog.ShowModal()) {
        case wxID_YES:
            open_web_page(SoftwareInfo::instance().website);
            return FailureChoice::Report;
        case wxID_NO:
            end_program_now(1);
        default:
            return FailureChoice::Return;
    }
}

void handle_current_exception() {
    std::string kind = "Unknown failure";
    std::string value = "(no message)";
    try {
        // A bare throw rethrows the exception being handled; with none active it calls
        // std::terminate.
        throw;
    } catch (const std::exception& e) {
        kind = demangled(typeid(e).name());
        value = e.what();
    } catch (...) {
        // An exception not derived from std::exception still gets its type name from the ABI and
        // keeps the "(no message)" value.
        if (auto* type = abi::__cxa_current_exception_type()) kind = demangled(type->name());
    }
    exception_handler(kind, value, current_trace());
}

}  // namespace pemiko
