#include "gui/worker_queue.h"

namespace pemiko {

WorkerQueue::WorkerQueue(wxEvtHandler* receiver) : slot_(std::make_shared<Slot>()) {
    slot_->receiver = receiver;
}

WorkerQueue::~WorkerQueue() { close(); }

void WorkerQueue::close() {
    std::lock_guard lock(slot_->mutex);
    slot_->receiver = nullptr;
}

bool WorkerQueue::Slot::post(std::function<void()> on_gui_thread) {
    // The lock keeps the receiver alive until the call is queued: close() waits for it.
    std::lock_guard lock(mutex);
    if (!receiver) return false;
    receiver->CallAfter(std::move(on_gui_thread));
    return true;
}

bool WorkerQueue::Slot::open() {
    std::lock_guard lock(mutex);
    return receiver != nullptr;
}

}  // namespace pemiko
