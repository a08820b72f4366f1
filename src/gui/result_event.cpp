#include "gui/result_event.h"

#include <mutex>

namespace pemiko {

struct ResultMailbox::Slot {
    std::mutex mutex;
    wxEvtHandler* receiver;
    wxEventType type;
};

ResultMailbox::ResultMailbox(wxEvtHandler* receiver, wxEventType type) : slot_(std::make_shared<Slot>()) {
    slot_->receiver = receiver;
    slot_->type = type;
}

ResultMailbox::~ResultMailbox() { close(); }

void ResultMailbox::close() {
    std::lock_guard lock(slot_->mutex);
    slot_->receiver = nullptr;
}

std::function<bool(const std::string&)> ResultMailbox::poster() const {
    return [slot = slot_](const std::string& text) {
        // The lock keeps the receiver alive until the event is queued: close() waits for it.
        std::lock_guard lock(slot->mutex);
        if (!slot->receiver) return false;
        wxQueueEvent(slot->receiver, new ResultEvent(slot->type, text));
        return true;
    };
}

}  // namespace pemiko
