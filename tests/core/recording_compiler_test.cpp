/*
 * Table-driven tests for compile_recording, which turns the raw lines of a recording into workflow
 * lines. Each case gives a raw sequence and the lines expected back. The test checks the result,
 * that the input is left as it was, and that repeated runs agree. taps and concat build sequences,
 * PrintTo lets gtest show a case by its name, and case_name turns that name into a valid test
 * name.
 */
#include "core/recording_compiler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pemiko {
namespace {

using Lines = std::vector<std::string>;

// The name also becomes the test's name after case_name.
struct Case {
    const char* name;
    Lines raw;
    Lines compiled;
};

// Each key becomes a press line followed at once by its release line.
Lines taps(std::initializer_list<const char*> keys) {
    Lines out;
    for (const char* k : keys) {
        out.push_back(std::string("Key ") + k + " press");
        out.push_back(std::string("Key ") + k + " release");
    }
    return out;
}

Lines concat(std::initializer_list<Lines> parts) {
    Lines out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Found by gtest for Case, so failure output shows the case name instead of raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// A left click at one spot, reused to build the multi-click cases.
const Lines kClick = {"Left-mouse press at (100, 200)", "Left-mouse release at (100, 200)"};

// Built once as a function-local static and handed to ValuesIn. In the typing cases, shift
// capitalises the letters it covers. Letters, digits, punctuation and non-ASCII letters join one
// Type line, and a named key such as backspace splits it.
const std::vector<Case>& cases() {
    // A press and release of one button merge into a click when the release lies close to the
    // press. Offsets of 4 and 5 stay a click, but 4 and 7 make a drag, which fits a sum of axis
    // offsets (9 against 11) rather than straight-line distance. Left clicks at one spot merge
    // three at a time, so four give a triple and a single. Right clicks, Wait lines and a new
    // position keep clicks apart. A left Control tap becomes a hover followed by a half-second
    // Wait.
    static const std::vector<Case> table = {
        // Mouse buttons.
        {"click", kClick, {"Left-mouse click at (100, 200)"}},
        {"click within ten pixels",
         {"Left-mouse press at (100, 200)", "Left-mouse release at (104, 205)"},
         {"Left-mouse click at (100, 200)"}},
        {"click just over ten pixels is a drag",
         {"Left-mouse press at (100, 200)", "Left-mouse release at (104, 207)"},
         {"Left-mouse press at (100, 200)", "Left-mouse release at (104, 207)"}},
        {"drag",
         {"Left-mouse press at (100, 200)", "Left-mouse release at (300, 240)"},
         {"Left-mouse press at (100, 200)", "Left-mouse release at (300, 240)"}},
        {"double click", concat({kClick, kClick}), {"Double-click at (100, 200)"}},
        {"triple click", concat({kClick, kClick, kClick}), {"Triple-click at (100, 200)"}},
        {"four clicks",
         concat({kClick, kClick, kClick, kClick}),
         {"Triple-click at (100, 200)", "Left-mouse click at (100, 200)"}},
        {"five clicks",
         concat({kClick, kClick, kClick, kClick, kClick}),
         {"Triple-click at (100, 200)", "Double-click at (100, 200)"}},
        {"six clicks",
         concat({kClick, kClick, kClick, kClick, kClick, kClick}),
         {"Triple-click at (100, 200)", "Triple-click at (100, 200)"}},
        {"right click",
         {"Right-mouse press at (10, 20)", "Right-mouse release at (10, 20)"},
         {"Right-mouse click at (10, 20)"}},
        {"right clicks are never merged",
         {"Right-mouse press at (10, 20)", "Right-mouse release at (10, 20)", "Right-mouse press at (10, 20)",
          "Right-mouse release at (10, 20)"},
         {"Right-mouse click at (10, 20)", "Right-mouse click at (10, 20)"}},
        {"a pause keeps clicks apart",
         concat({kClick, {"Wait 1.0"}, kClick}),
         {"Left-mouse click at (100, 200)", "Wait 1.0", "Left-mouse click at (100, 200)"}},
        {"clicks at different places stay single",
         concat({kClick, {"Left-mouse press at (150, 200)", "Left-mouse release at (150, 200)"}}),
         {"Left-mouse click at (100, 200)", "Left-mouse click at (150, 200)"}},
        {"negative coordinates",
         {"Left-mouse press at (-1920, -5)", "Left-mouse release at (-1918, -5)"},
         {"Left-mouse click at (-1920, -5)"}},
        {"middle click",
         {"Middle-mouse press at (3, 4)", "Middle-mouse release at (3, 4)"},
         {"Middle-mouse click at (3, 4)"}},
        {"mouse button held across a pause",
         {"Left-mouse press at (1, 1)", "Wait 6.0", "Left-mouse release at (1, 1)"},
         {"Left-mouse press at (1, 1)", "Wait 6.0", "Left-mouse release at (1, 1)"}},

        // Left Control as hover marker.
        {"left control tap is a hover",
         {"Key ctrl_l press at (640, 355)", "Key ctrl_l release at (640, 355)"},
         {"Mouse-move to (640, 355)", "Wait 0.5"}},
        {"left control tap with a small move",
         {"Key ctrl_l press at (640, 355)", "Key ctrl_l release at (645, 360)"},
         {"Mouse-move to (640, 355)", "Wait 0.5"}},
        {"left control held while moving",
         {"Key ctrl_l press at (640, 355)", "Key ctrl_l release at (900, 355)"},
         {"Key ctrl release at (900, 355)"}},

        // Typing.
        {"shift for a capital",
         concat({{"Key shift press"}, taps({"h"}), {"Key shift release"}, taps({"i"})}),
         {"Type:Hi"}},
        {"shift held over two letters",
         {"Key shift press", "Key a press", "Key a release", "Key b press", "Key b release",
          "Key shift release"},
         {"Type:Ab"}},
        {"right shift is shift",
         {"Key shift_r press", "Key h press", "Key h release", "Key shift_r release"},
         {"Type:H"}},
        {"hello world",
         taps({"h", "e", "l", "l", "o", "space", "w", "o", "r", "l", "d"}),
         {"Type:hello world"}},
        {"backspace splits typing",
         taps({"h", "e", "l", "o", "backspace", "l", "o"}),
         {"Type:helo", "Key backspace tap", "Type:lo"}},
        {"overlapping letters",
         {"Key a press", "Key b press", "Key a release", "Key b release"},
         {"Type:ab"}},
        {"shifted symbol",
         {"Key shift press", "Key ! press", "Key ! release", "Key shift release"},
         {"Type:!"}},
        {"shifted plus types, a Hotkey line cannot name it",
         concat({{"Key shift press"}, taps({"+"}), {"Key shift release"}, taps({"1"})}),
         {"Type:+1"}},
        {"shifted double quote stays a chord that types it",
         {"Key shift press", "Key \" press", "Key \" release", "Key shift release"},
         {"Hotkey shift + \""}},
        {"digits and punctuation type", taps({"4", ".", "2", "'", "\\"}), {"Type:4.2'\\"}},
        {"non-ascii letters type", taps({"ü", "é"}), {"Type:üé"}},
        {"overlapping letters under shift keep the held names",
         {"Key shift press", "Key a press", "Key b press", "Key a release", "Key b release",
          "Key shift release"},
         {"Type:shiftab"}},
        {"typed text ending in a space stays typing", taps({"h", "i", "space"}), {"Type:hi "}},
        {"pause between typing",
         concat({taps({"a", "b"}), {"Wait 2.0"}, taps({"c", "d"})}),
         {"Type:ab", "Wait 2.0", "Type:cd"}},

        // Hotkeys.
        {"ctrl+s",
         {"Key ctrl_l press at (5, 5)", "Key s press", "Key s release", "Key ctrl_l release at (5, 5)"},
         {"Hotkey ctrl + s"}},
        {"ctrl+shift+s",
         {"Key ctrl_l press at (5, 5)", "Key shift press", "Key s press", "Key s release",
          "Key shift release", "Key ctrl_l release at (5, 5)"},
         {"Hotkey ctrl + shift + s"}},
        {"alt+f4",
         {"Key alt_l press", "Key f4 press", "Key f4 release", "Key alt_l release"},
         {"Hotkey alt + f4"}},
        {"win+d", {"Key cmd press", "Key d press", "Key d release", "Key cmd release"}, {"Hotkey win + d"}},
        {"overlapping digits",
         {"Key 1 press", "Key 2 press", "Key 1 release", "Key 2 release"},
         {"Hotkey 1 + 2"}},
        {"ctrl with an unknown key",
         {"Key ctrl_l press at (5, 5)", "Key UNKNOWN-HOTKEY press", "Key UNKNOWN-HOTKEY release",
          "Key ctrl_l release at (5, 5)"},
         {"Hotkey ctrl + UNKNOWN-HOTKEY"}},
        {"right control combination",
         {"Key ctrl_r press", "Key c press", "Key c release", "Key ctrl_r release"},
         {"Hotkey ctrl + c"}},

        // Named keys.
        {"enter", taps({"enter"}), {"Key enter tap"}},
        {"delete is renamed", taps({"delete"}), {"Key del tap"}},
        {"volume up keeps its trailing blank", taps({"media_volume_up"}), {"Key volumeup  tap"}},
        {"renamed named keys",
         taps({"page_up", "page_down", "print_screen", "scroll_lock", "media_play_pause", "media_next",
               "media_previous", "media_volume_mute", "media_volume_down", "alt_gr", "cmd_r"}),
         {"Key pageup tap", "Key pagedown tap", "Key prntscrn tap", "Key scrolllock tap", "Key playpause tap",
          "Key nexttrack tap", "Key prevtrack tap", "Key volumemute  tap", "Key volumedown  tap",
          "Key alt tap", "Key win tap"}},
        {"shift alone", taps({"shift"}), {"Key shift tap"}},
        {"lone space between clicks",
         concat({kClick, taps({"space"}), kClick}),
         {"Left-mouse click at (100, 200)", "Key space tap", "Left-mouse click at (100, 200)"}},
        {"named key held is kept as press and release",
         {"Key shift press", "Key shift_r press", "Key shift release"},
         {"Key shift release"}},

        // Pauses.
        {"click, pause, letter",
         {"Left-mouse press at (1, 1)", "Left-mouse release at (1, 1)", "Wait 2.5", "Key a press",
          "Key a release"},
         {"Left-mouse click at (1, 1)", "Wait 2.5", "Type:a"}},
        {"key held across a pause loses its release",
         {"Key a press", "Wait 6.0", "Key a release"},
         {"Key a press", "Wait 6.0"}},
        {"wait alone", {"Wait 3.25"}, {"Wait 3.25"}},
        {"lower-case wait still separates",
         {"Key a press", "wait 6.0", "Key a release"},
         {"Key a press", "wait 6.0"}},

        // Odd inputs.
        {"empty recording", {}, {}},
        {"release alone", {"Key a release"}, {}},
        {"press as the last event",
         {"Key a press", "Key a release", "Key shift press"},
         {"Type:a", "Key shift press"}},
        {"held left control released after an unpaired event is dropped",
         {"Key ctrl_l press at (1, 1)", "Key b release", "Key ctrl_l release at (3, 3)"},
         {}},
        {"unknown lines pass through", {"hello there", "", "Key a tap"}, {"hello there", "Key a tap"}},
    };
    // In the later cases, modifier chords become Hotkey lines, with left, right and Windows-key
    // names folded into ctrl, alt and win, and named keys get the workflow's own names. A Wait
    // line of either letter case cuts a held key's release. A lone release and an empty line
    // vanish, a trailing press stays, and unknown lines pass through.
    return table;
}

class CompileRecording : public ::testing::TestWithParam<Case> {};

TEST_P(CompileRecording, GivesTheWorkflowLines) {
    const Case& c = GetParam();
    const Lines before = c.raw;
    EXPECT_EQ(compile_recording(c.raw), c.compiled);
    EXPECT_EQ(c.raw, before) << "the raw lines must not change";
    // Two more runs must agree, which would fail if a call left state that changed the next one.
    EXPECT_EQ(compile_recording(c.raw), compile_recording(c.raw));
}

// gtest parameter names may hold only letters, digits and underscores, so every other character of
// the case name becomes '_': "ctrl+s" becomes "ctrl_s".
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char* p = info.param.name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

// Each table row becomes its own test, named after its case.
INSTANTIATE_TEST_SUITE_P(Table, CompileRecording, ::testing::ValuesIn(cases()), case_name);

}  // namespace
}  // namespace pemiko
