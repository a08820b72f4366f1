#pragma once
// Messages from the listener and engine threads to a control window: each arrives as a
// ResultEvent of the window's own event type, queued onto the GUI thread.

#include <wx/event.h>

#include <functional>
#include <memory>
#include <string>

namespace pemiko {

class ResultEvent : public wxEvent {
public:
    ResultEvent(wxEventType type, std::string text) : wxEvent(0, type), text_(std::move(text)) {}
    const std::string& text() const { return text_; }
    wxEvent* Clone() const override { return new ResultEvent(*this); }

private:
    std::string text_;
};

// Hands worker threads a way to post ResultEvents to `receiver`. Once the receiver closes the
// mailbox (it is going away), posting does nothing and reports false.
class ResultMailbox {
public:
    ResultMailbox(wxEvtHandler* receiver, wxEventType type);
    ~ResultMailbox();
    ResultMailbox(const ResultMailbox&) = delete;
    ResultMailbox& operator=(const ResultMailbox&) = delete;

    // Safe to call from any thread, also after the mailbox is gone.
    std::function<bool(const std::string&)> poster() const;
    void close();

private:
    struct Slot;
    std::shared_ptr<Slot> slot_;
};

}  // namespace pemiko
