/*
 * Opens its own X connection and shows an override-redirect window with the keyboard focus, then
 * hands that connection to a background thread that turns key presses into UTF-8 text and counts
 * button presses. All Xlib setup runs on the constructing thread before run() starts, and the
 * destructor stops and joins it before tearing down, so only one thread at a time uses the
 * connection. text_ and the key-press times share mutex_, while the wait helpers poll them from
 * the test thread.
 */
#include "x11_text_field.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <poll.h>

#include <chrono>
#include <clocale>
#include <stdexcept>

namespace pemiko::testing {

// Keeps Xlib types out of the header; ic stays null when no input method opens, and each use
// checks for that.
struct X11TextField::Impl {
    Display* display = nullptr;
    Window window = 0;
    XIM im = nullptr;
    XIC ic = nullptr;
};

X11TextField::X11TextField(int x, int y, int width, int height) : impl_(new Impl) {
    // The input method and Xutf8LookupString follow the LC_CTYPE locale, so a UTF-8 locale must be
    // set before XOpenIM.
    std::setlocale(LC_CTYPE, "C.UTF-8");
    XSetLocaleModifiers("");
    Display* d = XOpenDisplay(nullptr);
    if (!d) throw std::runtime_error("the text field cannot open the display");
    impl_->display = d;
    XSetWindowAttributes attrs{};
    attrs.override_redirect = True;
    attrs.event_mask = KeyPressMask | ButtonPressMask | StructureNotifyMask | FocusChangeMask;
    impl_->window = XCreateWindow(d, DefaultRootWindow(d), x, y, width, height, 0, CopyFromParent,
                                  InputOutput, CopyFromParent, CWOverrideRedirect | CWEventMask, &attrs);
    impl_->im = XOpenIM(d, nullptr, nullptr, nullptr);
    if (impl_->im)
        impl_->ic = XCreateIC(impl_->im, XNInputStyle, XIMPreeditNothing | XIMStatusNothing, XNClientWindow,
                              impl_->window, XNFocusWindow, impl_->window, nullptr);
    XMapRaised(d, impl_->window);
    XEvent ev;
    // MapNotify arrives only because StructureNotifyMask is selected; focus may only go to a
    // viewable window, so it is set after this wait.
    do XNextEvent(d, &ev);
    while (ev.type != MapNotify);
    XSetInputFocus(d, impl_->window, RevertToPointerRoot, CurrentTime);
    if (impl_->ic) XSetICFocus(impl_->ic);
    XSync(d, False);
    // Started last, so run() sees a complete impl_.
    thread_ = std::thread([this] { run(); });
}

X11TextField::~X11TextField() {
    // run() sees the flag within one 20 ms poll plus any key delay under way; joining before
    // XCloseDisplay keeps the thread off a closed connection.
    stop_ = true;
    thread_.join();
    if (impl_->ic) XDestroyIC(impl_->ic);
    if (impl_->im) XCloseIM(impl_->im);
    XDestroyWindow(impl_->display, impl_->window);
    XCloseDisplay(impl_->display);
    delete impl_;
}

void X11TextField::run() {
    Display* d = impl_->display;
    while (!stop_) {
        // Waiting on the socket for at most 20 ms, instead of blocking in XNextEvent, keeps stop_
        // checked.
        if (XPending(d) == 0) {
            pollfd p{ConnectionNumber(d), POLLIN, 0};
            poll(&p, 1, 20);
            continue;
        }
        XEvent ev;
        XNextEvent(d, &ev);
        // Events the input method takes for itself are not keys.
        if (XFilterEvent(&ev, None)) continue;
        if (ev.type == MappingNotify) {
            // As every application must: the keys now carry other symbols.
            XRefreshKeyboardMapping(&ev.xmapping);
        } else if (ev.type == ButtonPress) {
            ++button_presses_;
        } else if (ev.type == KeyPress) {
            if (time_per_key_event_ > 0)
                std::this_thread::sleep_for(std::chrono::duration<double>(time_per_key_event_.load()));
            char buf[64];
            KeySym sym = NoSymbol;
            Status status = XLookupNone;
            int n = impl_->ic ? Xutf8LookupString(impl_->ic, &ev.xkey, buf, sizeof buf, &sym, &status)
                              : XLookupString(&ev.xkey, buf, sizeof buf, &sym, nullptr);
            if (!impl_->ic) status = n > 0 ? XLookupChars : XLookupNone;
            // This also drops XBufferOverflow, where n is the size needed rather than the bytes
            // written.
            if (status != XLookupChars && status != XLookupBoth) continue;
            std::string s(buf, static_cast<std::size_t>(n));
            if (s == "\r") s = "\n";
            // Enter is already newline here; any other lone byte below 0x20 except tab, such as
            // Escape gives, adds no text.
            if (s.size() == 1 && static_cast<unsigned char>(s[0]) < 0x20 && s != "\n" && s != "\t") continue;
            std::lock_guard lock(mutex_);
            text_ += s;
            // Presses at server times 1000 and 1350 after a clear() give a key_press_span_ms() of
            // 350.
            if (first_press_ == 0) first_press_ = ev.xkey.time;
            last_press_ = ev.xkey.time;
        }
    }
}

std::string X11TextField::text() const {
    std::lock_guard lock(mutex_);
    return text_;
}

void X11TextField::clear() {
    std::lock_guard lock(mutex_);
    text_.clear();
    first_press_ = last_press_ = 0;
}

unsigned long X11TextField::key_press_span_ms() const {
    std::lock_guard lock(mutex_);
    return last_press_ - first_press_;
}

namespace {
// Checks every 5 ms; done is tested before the clock, so a condition already met returns true even
// with a zero timeout.
template <class Pred>
bool poll_until(Pred done, double timeout_seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeout_seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}
}  // namespace

bool X11TextField::wait_for_size(std::size_t bytes, double timeout_seconds) const {
    return poll_until([&] { return text().size() >= bytes; }, timeout_seconds);
}

bool X11TextField::wait_for_button_presses(int count, double timeout_seconds) const {
    return poll_until([&] { return button_presses_ >= count; }, timeout_seconds);
}

}  // namespace pemiko::testing
