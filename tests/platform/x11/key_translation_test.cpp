#include <gtest/gtest.h>

#include "core/key_vocabulary.h"
#include "core/software_info.h"
#include "core/text_util.h"
#include "platform/x11/global_listener.h"
#include "platform/x11/key_names.h"
#include "platform/x11/keyboard_map.h"
#include "platform/x11/scratch_keycodes.h"

// clang-format off
// Xlib's macros (None, Bool, Status) clash with GoogleTest's names: include it last.
#include <X11/XF86keysym.h>
#include <X11/keysym.h>
// clang-format on

namespace pemiko {
namespace {

TEST(KeyVocabulary, EveryNamedKeyOfTheKeyTablesIsKnown) {
    const auto info = SoftwareInfo::build("data/");
    for (const auto* table : {&info.special_keys, &info.function_keys, &info.media_keys})
        for (const auto& name : *table) EXPECT_TRUE(named_key_from_name(to_lower(name))) << name;
}

TEST(KeyVocabulary, WorkflowNamesMapToKeys) {
    struct Case {
        const char* name;
        std::optional<NamedKey> key;
    };
    const Case cases[] = {
        {"ctrl", NamedKey::CtrlL},
        {"ctrl_l", NamedKey::CtrlL},
        {"ctrl_r", NamedKey::CtrlR},
        {"alt", NamedKey::AltL},
        {"alt_gr", NamedKey::AltGr},
        {"shift", NamedKey::ShiftL},
        {"shift_l", NamedKey::ShiftL},
        {"shift_r", NamedKey::ShiftR},
        {"win", NamedKey::SuperL},
        {"cmd", NamedKey::SuperL},
        {"cmd_r", NamedKey::SuperR},
        {"del", NamedKey::Delete},
        {"delete", NamedKey::Delete},
        {"esc", NamedKey::Esc},
        {"pageup", NamedKey::PageUp},
        {"page_down", NamedKey::PageDown},
        {"prntscrn", NamedKey::PrintScreen},
        {"print_screen", NamedKey::PrintScreen},
        {"scrolllock", NamedKey::ScrollLock},
        {"playpause", NamedKey::MediaPlayPause},
        {"media_play_pause", NamedKey::MediaPlayPause},
        {"volumeup ", NamedKey::MediaVolumeUp},
        {" VolumeDown", NamedKey::MediaVolumeDown},
        {"F24", NamedKey::F24},
        {"a", std::nullopt},
        {"+", std::nullopt},
        {"", std::nullopt},
        {"control", std::nullopt},
        {"f25", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(named_key_from_name(c.name), c.key) << c.name;
}

TEST(KeyVocabulary, Utf8RoundTripAndMalformedInput) {
    const std::u32string text = U"aß€😀";
    std::string encoded;
    for (char32_t c : text) encoded += utf8_encode(c);
    EXPECT_EQ(encoded, "aß€😀");
    EXPECT_EQ(utf8_decode(encoded), text);
    EXPECT_EQ(utf8_decode("a\xff"
                          "b"),
              U"a\uFFFDb");
    EXPECT_EQ(utf8_decode("\xc3"), U"\uFFFD");                      // truncated
    EXPECT_EQ(utf8_decode("\xc0\xaf"), U"\uFFFD\uFFFD");            // overlong
    EXPECT_EQ(utf8_decode("\xed\xa0\x80"), U"\uFFFD\uFFFD\uFFFD");  // surrogate
}

ListenedKey named(NamedKey key) { return ListenedKey::of(key); }
ListenedKey character(char32_t ch) { return ListenedKey::of(ch); }

TEST(X11KeyNames, KeysymsToListenedKeys) {
    struct Case {
        unsigned long sym;
        ListenedKey key;
    };
    const Case cases[] = {
        {XK_space, named(NamedKey::Space)},
        {XK_Shift_L, named(NamedKey::ShiftL)},
        {XK_Shift_R, named(NamedKey::ShiftR)},
        {XK_Control_L, named(NamedKey::CtrlL)},
        {XK_ISO_Level3_Shift, named(NamedKey::AltGr)},
        {XK_Super_L, named(NamedKey::SuperL)},
        {XK_Return, named(NamedKey::Enter)},
        {XK_KP_Enter, named(NamedKey::Enter)},
        {XK_ISO_Left_Tab, named(NamedKey::Tab)},
        {XK_KP_Home, named(NamedKey::Home)},
        {XK_Page_Down, named(NamedKey::PageDown)},
        {XK_Print, named(NamedKey::PrintScreen)},
        {XF86XK_AudioRaiseVolume, named(NamedKey::MediaVolumeUp)},
        {XF86XK_AudioPlay, named(NamedKey::MediaPlayPause)},
        {XF86XK_Back, named(NamedKey::BrowserBack)},
        {XK_KP_0, character(U'0')},
        {XK_KP_9, character(U'9')},
        {XK_KP_Decimal, character(U'.')},
        {XK_KP_Add, character(U'+')},
        {XK_KP_Begin, ListenedKey::of_code(12)},
        {XK_a, character(U'a')},
        {XK_A, character(U'A')},
        {XK_backslash, character(U'\\')},
        {XK_apostrophe, character(U'\'')},
        {XK_EuroSign, character(U'€')},
        {XK_udiaeresis, character(U'ü')},
        {0x1002713, character(U'✓')},
        {XF86XK_Launch5, ListenedKey::of_code(0)},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(x11::listened_key_for_keysym(c.sym) == c.key) << std::hex << c.sym;
}

TEST(X11KeyNames, EveryNamedKeyHasAKeysymThatMapsBack) {
    for (int k = static_cast<int>(NamedKey::Backspace); k <= static_cast<int>(NamedKey::BrowserForward);
         ++k) {
        const auto key = static_cast<NamedKey>(k);
        const auto sym = x11::keysym_for(key);
        EXPECT_NE(sym, 0u) << k;
        EXPECT_EQ(x11::named_key_for(sym), key) << k;
    }
}

TEST(X11KeyNames, CharactersToKeysyms) {
    EXPECT_EQ(x11::keysym_for_char(U'a'), static_cast<unsigned long>(XK_a));
    EXPECT_EQ(x11::keysym_for_char(U'€'), static_cast<unsigned long>(XK_EuroSign));
    EXPECT_EQ(x11::keysym_for_char(U'✓'), 0xaf3u /* checkmark */);
    EXPECT_EQ(x11::keysym_for_char(U'😀'), 0x101F600u);
    EXPECT_EQ(x11::char_for_keysym(XK_F1), std::nullopt);
}

// A small map: keycode 10 a/A, 11 1/!, 12 q/Q/-/-/æ/Æ, 13 KP_End/KP_1, 14 AltGr, 15 empty.
x11::KeyboardMap small_map() {
    std::vector<x11::KeySymbol> syms = {
        XK_a,  XK_A,      0,       0, 0, 0, XK_1, XK_exclam,           0, 0, 0, 0, XK_q, XK_Q, 0, 0, XK_ae,
        XK_AE, XK_KP_End, XK_KP_1, 0, 0, 0, 0,    XK_ISO_Level3_Shift, 0, 0, 0, 0, 0,    0,    0, 0, 0,
        0,     0,
    };
    return x11::KeyboardMap(10, 15, 6, syms);
}

TEST(X11KeyboardMap, StrokesUseTheLowestLevelAndAvoidTheKeypad) {
    const auto map = small_map();
    struct Case {
        unsigned long sym;
        std::optional<x11::KeyStroke> stroke;
    };
    const Case cases[] = {
        {XK_a, x11::KeyStroke{10, false, false}},
        {XK_A, x11::KeyStroke{10, true, false}},
        {XK_exclam, x11::KeyStroke{11, true, false}},
        {XK_ae, x11::KeyStroke{12, false, true}},
        {XK_AE, x11::KeyStroke{12, true, true}},
        {XK_KP_1, std::nullopt},
        {XK_EuroSign, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto got = map.stroke_for(c.sym);
        ASSERT_EQ(got.has_value(), c.stroke.has_value()) << c.sym;
        if (got) {
            EXPECT_EQ(got->keycode, c.stroke->keycode);
            EXPECT_EQ(got->shift, c.stroke->shift);
            EXPECT_EQ(got->altgr, c.stroke->altgr);
        }
    }
    EXPECT_EQ(map.unused_keycodes(), std::vector<int>{15});
}

TEST(X11KeyboardMap, LevelsSeenByTheListener) {
    const auto map = small_map();
    EXPECT_EQ(map.sym_at_level(10, false, false, false), static_cast<unsigned long>(XK_a));
    EXPECT_EQ(map.sym_at_level(10, true, false, false), static_cast<unsigned long>(XK_A));
    EXPECT_EQ(map.sym_at_level(12, false, true, false), static_cast<unsigned long>(XK_ae));
    EXPECT_EQ(map.sym_at_level(12, true, true, false), static_cast<unsigned long>(XK_AE));
    EXPECT_EQ(map.sym_at_level(10, false, true, false), static_cast<unsigned long>(XK_a)) << "no AltGr level";
    EXPECT_EQ(map.sym_at_level(13, false, false, true), static_cast<unsigned long>(XK_KP_1));
    EXPECT_EQ(map.sym_at_level(13, true, false, true), static_cast<unsigned long>(XK_KP_End));
    EXPECT_EQ(map.sym_at_level(13, false, false, false), static_cast<unsigned long>(XK_KP_End));
}

TEST(X11KeyTranslator, TracksShiftAndAltGrAndRemaps) {
    x11::KeyTranslator t(small_map(), false, false, false);
    // keycode 14 is AltGr; there is no Shift key in the small map, so Shift is held from the start
    x11::KeyTranslator shifted(small_map(), true, false, false);
    EXPECT_TRUE(shifted.on_key(10, true) == character(U'A'));
    EXPECT_TRUE(t.on_key(14, true) == named(NamedKey::AltGr));
    EXPECT_TRUE(t.on_key(12, true) == character(U'æ'));
    EXPECT_TRUE(t.on_key(14, false) == named(NamedKey::AltGr));
    EXPECT_TRUE(t.on_key(12, true) == character(U'q'));
    const x11::KeySymbol euro[2] = {XK_EuroSign, XK_EuroSign};
    t.remap(15, 1, 2, euro);
    EXPECT_TRUE(t.on_key(15, true) == character(U'€'));
}

// A slow reader takes 1 ms per key event; a keycode is kept 0.1 s beyond its last event read.
constexpr x11::ScratchKeycodes::Timing kTiming{
    .read_per_key_event = 0.001, .hold = 0.1, .restore_after = 2.0};

TEST(X11ScratchKeycodes, PlansFreeKeysThenTheOnesFreeSoonestOnceASlowReaderIsDone) {
    using Mappings = std::vector<std::pair<int, unsigned long>>;
    auto mappings = [](const x11::ScratchKeycodes::Batch& b) {
        Mappings out;
        for (const auto& m : b.mappings) out.emplace_back(m.keycode, m.sym);
        return out;
    };
    x11::ScratchKeycodes pool({200, 201, 202}, kTiming);
    EXPECT_EQ(pool.capacity(), 3u);
    auto batch = pool.plan({'a', 'b'}, 10.0);
    EXPECT_EQ(mappings(batch), (Mappings{{200, 'a'}, {201, 'b'}}));
    EXPECT_DOUBLE_EQ(batch.ready_at, 10.0) << "free keycodes need no wait";
    for (const auto& m : batch.mappings) pool.mark_used(m.keycode, m.sym, 10.0);
    pool.note_key_event(10.0);
    pool.mark_used(200, 'a', 10.0);
    EXPECT_EQ(pool.keycode_of('a'), 200);
    // The characters that have keycodes keep them; the free one goes first.
    batch = pool.plan({'b', 'a', 'c'}, 10.1);
    EXPECT_EQ(mappings(batch), (Mappings{{202, 'c'}}));
    pool.mark_used(202, 'c', 10.1);
    // All lent: keycodes carrying none of the stretch are reused, soonest free first, once the
    // slow reader has read their last event, plus the hold.
    batch = pool.plan({'d', 'c'}, 10.1);
    EXPECT_EQ(mappings(batch), (Mappings{{201, 'd'}}));
    EXPECT_DOUBLE_EQ(batch.ready_at, 10.1) << "'b' was marked before any key event: only the hold";
    batch = pool.plan({'d', 'e', 'c'}, 10.1);
    EXPECT_EQ(mappings(batch), (Mappings{{201, 'd'}, {200, 'e'}}));
    EXPECT_DOUBLE_EQ(batch.ready_at, 10.001 + 0.1);
    // A reader far behind: a thousand events sent at once keep every key they used for a second.
    for (int i = 0; i < 1000; ++i) pool.note_key_event(11.0);
    pool.mark_used(200, 'a', 11.0);
    EXPECT_NEAR(pool.plan({'x', 'y', 'z'}, 11.0).ready_at, 11.0 + 1.0 + 0.1, 1e-9);
    EXPECT_NEAR(pool.all_free_at(), 11.0 + 1.0 + 0.1, 1e-9);
    // Held keys are never lent again.
    pool.set_held(200, true);
    pool.set_held(201, true);
    EXPECT_EQ(pool.capacity(), 1u);
    EXPECT_EQ(mappings(pool.plan({'x', 'y'}, 20.0)), (Mappings{{202, 'x'}}));
}

TEST(X11ScratchKeycodes, RestoresIdleKeysLazilyOnceFreeAndEverythingAtTheEnd) {
    x11::ScratchKeycodes pool({200, 201, 202}, kTiming);
    pool.mark_used(200, 'a', 1.0);
    pool.mark_used(201, 'b', 2.5);
    pool.mark_used(202, 'c', 2.5);
    pool.set_held(202, true);
    EXPECT_EQ(pool.take_restorable(3.0, false), std::vector<int>{200});
    EXPECT_EQ(pool.take_restorable(3.0, false), std::vector<int>{});
    // Idle long enough, but a slow reader is still behind the events that used it.
    for (int i = 0; i < 5000; ++i) pool.note_key_event(4.0);
    pool.mark_used(201, 'b', 4.0);
    EXPECT_EQ(pool.take_restorable(7.0, false), std::vector<int>{});
    EXPECT_EQ(pool.take_restorable(9.3, false), std::vector<int>{201});
    pool.mark_used(201, 'b', 9.3);
    EXPECT_EQ(pool.take_restorable(9.4, true), std::vector<int>{201}) << "held keys stay";
    pool.set_held(202, false);
    EXPECT_EQ(pool.take_restorable(9.4, true), std::vector<int>{202});
    EXPECT_DOUBLE_EQ(pool.all_free_at(), 0);
}

TEST(X11RecordedData, SplitsEventsAndRequests) {
    std::vector<unsigned char> events(32 * 3, 0);
    events[0] = 2, events[32] = 3, events[64] = 6;
    auto split = x11::split_recorded_elements(events.data(), events.size(), false);
    ASSERT_EQ(split.size(), 3u);
    EXPECT_EQ(split[2][0], 6);
    // A generic event carries extra 4-byte units; a truncated tail is dropped.
    std::vector<unsigned char> generic(32 + 8 + 10, 0);
    generic[0] = 35, generic[4] = 2;
    EXPECT_EQ(x11::split_recorded_elements(generic.data(), generic.size(), false).at(0).size(), 40u);
    EXPECT_EQ(x11::split_recorded_elements(generic.data(), generic.size(), false).size(), 1u);
    // Requests by their length field (in 4-byte units).
    std::vector<unsigned char> requests = {100, 1, 2, 0, 0, 0, 0, 0, 101, 0, 1, 0, 0xff};
    split = x11::split_recorded_elements(requests.data(), requests.size(), true);
    ASSERT_EQ(split.size(), 2u);
    EXPECT_EQ(split[0].size(), 8u);
    EXPECT_EQ(split[1].size(), 4u);
    std::vector<unsigned char> zero_length = {100, 0, 0, 0};
    EXPECT_TRUE(x11::split_recorded_elements(zero_length.data(), 4, true).empty());
}

}  // namespace
}  // namespace pemiko
