// How long the editor takes to show a workflow, what building the rows that come into view costs as
// the user scrolls, that editing, moving, adding or deleting one row costs the same at any length,
// and what a long workflow holds in memory. Run under xvfb-run.

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>

#include "gui/editor/edit_frame.h"
#include "gui/editor/row_moves.h"
#include "scratch_editor.h"

namespace {

using namespace pemiko;

const std::vector<std::string> kMixedLines = {"Left-mouse click at (284, 531)",
                                              "Type:This report is initiated by Tomas Brel.",
                                              "Wait 0.5",
                                              "Key Enter Tap",
                                              "Hotkey Ctrl + S",
                                              "Mouse-move to (10, 20)",
                                              "Double-click at (5, 5)",
                                              "#a remark",
                                              "Key F5 Tap",
                                              "Triple-click at (7, 8)"};

void flush() {
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
}

SelectionFrame* selection_window() {
    static SelectionFrame* selection = scratch::selection_window("pemiko_editor_bench", "Bench");
    return selection;
}

std::vector<std::string> workflow(size_t count) {
    std::vector<std::string> lines;
    for (size_t i = 0; i < count; ++i) lines.push_back(kMixedLines[i % kMixedLines.size()]);
    return scratch::workflow_file(*selection_window(), lines);
}

void close(EditFrame* editor) {
    editor->document.mark_saved();
    editor->Destroy();
    flush();
}

void BM_RenderWorkflow(benchmark::State& state) {
    const auto lines = workflow(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        auto* editor = new EditFrame(*selection_window(), lines);
        flush();
        state.PauseTiming();
        close(editor);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RenderWorkflow)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Rows are built when scrolled to: the cost of paging through the whole workflow, which builds every
// row once.
void BM_ScrollThroughWorkflow(benchmark::State& state) {
    const auto lines = workflow(static_cast<size_t>(state.range(0)));
    double parking_ms = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* editor = new EditFrame(*selection_window(), lines);
        flush();
        state.ResumeTiming();
        const int page = editor->edit->GetClientSize().y;
        for (int y = 0; y < editor->edit->GetVirtualSize().y; y += page) {
            editor->edit->Scroll(0, y / 10);
            flush();
        }
        state.PauseTiming();
        // Once the view rests (or at a Tab) the rows kept for reuse are disabled: one pause, reported
        // beside the paging.
        wxKeyEvent tab(wxEVT_CHAR_HOOK);
        tab.m_keyCode = WXK_TAB;
        const auto start = std::chrono::steady_clock::now();
        editor->ProcessWindowEvent(tab);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        parking_ms = std::max(parking_ms, took.count());
        close(editor);
        state.ResumeTiming();
    }
    state.counters["parking_ms"] = parking_ms;
}
BENCHMARK(BM_ScrollThroughWorkflow)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(2);

// From the start of opening to the first rows shown, for a long workflow.
BENCHMARK(BM_RenderWorkflow)
    ->Name("BM_OpenLongWorkflow")
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseRealTime();

// Top to bottom in 100 equal steps of the scroll bar; the slowest step is reported beside the total.
void BM_ScrollInHundredSteps(benchmark::State& state) {
    const auto lines = workflow(static_cast<size_t>(state.range(0)));
    double slowest_ms = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* editor = new EditFrame(*selection_window(), lines);
        flush();
        const int height = editor->edit->GetVirtualSize().y;
        state.ResumeTiming();
        for (int step = 1; step <= 100; ++step) {
            const auto start = std::chrono::steady_clock::now();
            editor->edit->Scroll(0, height * step / 100 / 10);
            flush();
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            slowest_ms = std::max(slowest_ms, took.count());
        }
        state.PauseTiming();
        close(editor);
        state.ResumeTiming();
    }
    state.counters["slowest_step_ms"] = slowest_ms;
}
BENCHMARK(BM_ScrollInHundredSteps)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

long resident_kb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// The whole process's resident memory with the workflow open and its first rows shown.
void BM_ResidentMemoryWithWorkflowOpen(benchmark::State& state) {
    const auto lines = workflow(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        auto* editor = new EditFrame(*selection_window(), lines);
        flush();
        state.counters["resident_MB"] = static_cast<double>(resident_kb()) / 1024.0;
        close(editor);
    }
}
BENCHMARK(BM_ResidentMemoryWithWorkflowOpen)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MoveOneRow(benchmark::State& state) {
    auto* editor = new EditFrame(*selection_window(), workflow(static_cast<size_t>(state.range(0))));
    flush();
    wxBoxSizer* row = editor->bring_into_view(state.range(0) / 2);
    flush();
    bool up = true;
    for (auto _ : state) {
        up ? move_command_up(*editor, row) : move_command_down(*editor, row);
        up = !up;
        flush();
    }
    close(editor);
}
BENCHMARK(BM_MoveOneRow)->Arg(200)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_EditOneRow(benchmark::State& state) {
    auto* editor = new EditFrame(*selection_window(), workflow(static_cast<size_t>(state.range(0))));
    flush();
    // Row 2 is a wait row; its box rewrites the line on every change.
    wxTextCtrl* box = nullptr;
    for (wxSizerItem* item : editor->row_at(2)->GetChildren())
        if (auto* text = dynamic_cast<wxTextCtrl*>(item->GetWindow())) box = text;
    int n = 0;
    for (auto _ : state) {
        box->SetValue(std::to_string(++n % 50));
        flush();
    }
    close(editor);
}
BENCHMARK(BM_EditOneRow)->Arg(200)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// "+" adds a row at the end (scrolled to), then its delete cross takes it away again.
void BM_AddAndDeleteOneRow(benchmark::State& state) {
    auto* editor = new EditFrame(*selection_window(), workflow(static_cast<size_t>(state.range(0))));
    flush();
    for (auto _ : state) {
        editor->add_command();
        flush();
        delete_command(*editor, editor->document.size() - 1);
        flush();
    }
    close(editor);
}
BENCHMARK(BM_AddAndDeleteOneRow)->Arg(200)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    wxApp::SetInstance(new wxApp);
    int wx_argc = 1;
    if (!wxEntryStart(wx_argc, argv) || !wxTheApp->CallOnInit()) return 1;
    wxInitAllImageHandlers();
    static wxGUIEventLoop loop;
    wxEventLoopBase::SetActive(&loop);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
