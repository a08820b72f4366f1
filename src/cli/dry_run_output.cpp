/*
 * Turns the trace events of a dry run into one-line JSON objects, keys in insertion order, with
 * times relative to the run's start. Each operation adds only the fields it uses. Operations that
 * glide the pointer first carry the target and duration; button and key operations carry their
 * names.
 */
#include "cli/dry_run_output.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace pemiko::cli {

namespace {

// Rounds to a step of 1/scale: with 1e3, 1.23456 becomes 1.235.
double rounded(double value, double scale) { return std::round(value * scale) / scale; }
double seconds_3(double value) { return rounded(value, 1e3); }
double seconds_6(double value) { return rounded(value, 1e6); }

// Where the pointer goes, and in how long, before the operation acts.
void add_glide(nlohmann::ordered_json& j, const TraceEvent& e) {
    j["x"] = e.to.x;
    j["y"] = e.to.y;
    j["duration"] = seconds_6(e.duration);
}

}  // namespace

std::string dry_run_line(const TraceEvent& e, double run_start) {
    nlohmann::ordered_json j;
    // For example, e.t of 12.0004 with run_start 10 gives t = 2.0.
    j["t"] = seconds_3(e.t - run_start);
    j["op"] = trace_op_name(e.op);
    switch (e.op) {
        case TraceEvent::Op::Move:
            add_glide(j, e);
            break;
        case TraceEvent::Op::Click:
            add_glide(j, e);
            j["button"] = mouse_button_name(e.button);
            j["clicks"] = e.clicks;
            break;
        case TraceEvent::Op::MouseDown:
            add_glide(j, e);
            j["button"] = mouse_button_name(e.button);
            break;
        // MouseUp reports only the button, with no target or duration.
        case TraceEvent::Op::MouseUp:
            j["button"] = mouse_button_name(e.button);
            break;
        case TraceEvent::Op::KeyTap:
        case TraceEvent::Op::KeyDown:
        case TraceEvent::Op::KeyUp:
            j["key"] = e.key;
            break;
        case TraceEvent::Op::Hotkey:
            j["keys"] = e.keys;
            break;
        case TraceEvent::Op::Type:
            j["text"] = e.text;
            j["interval"] = seconds_6(e.interval);
            break;
    }
    // The "known" field is written only when it is false.
    if (!e.known) j["known"] = false;
    // Workflow text is bytes in the system's code page; never fail on what is not UTF-8.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string dry_run_result_line(double t, const std::string& result, double run_start) {
    nlohmann::ordered_json j;
    j["t"] = seconds_3(t - run_start);
    // The result line carries only "t" and "result".
    j["result"] = result;
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace pemiko::cli
