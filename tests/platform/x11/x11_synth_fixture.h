#pragma once
// Synthesises with the X11 backend and observes with the X11 listener: the pointer starts in the
// middle of the screen with no pause and the fail-safe on, and is brought back there afterwards
// with the defaults restored.

#include <gtest/gtest.h>

#include <memory>

#include "platform/api/backend.h"
#include "x11_test_support.h"

namespace pemiko::testing {

class X11SynthAndListener : public ::testing::Test {
protected:
    explicit X11SynthAndListener(bool observe_moves = false) : observe_moves_(observe_moves) {}

    void SetUp() override {
        synth = make_input_synth(clock);
        synth->set_pause(0);
        synth->set_fail_safe(true);
        synth->move_to({500, 400}, 0);
        clock.sleeps.clear();
        listener = make_global_listener();
        listener->start(log.callbacks(observe_moves_));
    }
    void TearDown() override {
        if (listener) listener->stop();
        if (synth) {
            synth->set_fail_safe(false);
            synth->move_to({500, 400}, 0);
            synth->set_pause(0.1);
            synth->set_fail_safe(true);
        }
    }

    RecordingClock clock;
    std::unique_ptr<InputSynth> synth;
    std::unique_ptr<GlobalListener> listener;
    EventLog log;

private:
    bool observe_moves_;
};

}  // namespace pemiko::testing
