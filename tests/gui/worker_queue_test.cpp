// How worker threads reach a window: in order, on the GUI thread, and never once it closed.

#include "gui/worker_queue.h"

#include <thread>
#include <vector>

#include "gui_test_support.h"

namespace pemiko::test {
namespace {

TEST(WorkerQueue, MessagesArriveInOrderOnTheGuiThreadAndNoneAfterClosing) {
    wxEvtHandler window;
    WorkerQueue queue(&window);
    const std::thread::id gui_thread = std::this_thread::get_id();
    std::vector<int> received;
    bool all_on_gui_thread = true;
    const auto post = queue.poster<int>([&](const int& n) {
        all_on_gui_thread = all_on_gui_thread && std::this_thread::get_id() == gui_thread;
        received.push_back(n);
    });

    std::thread worker([&] {
        for (int n = 1; n <= 100; ++n) EXPECT_TRUE(post(n));
    });
    worker.join();
    EXPECT_TRUE(received.empty()) << "handled on the worker's thread";
    settle();
    std::vector<int> expected;
    for (int n = 1; n <= 100; ++n) expected.push_back(n);
    EXPECT_EQ(received, expected);
    EXPECT_TRUE(all_on_gui_thread);

    EXPECT_TRUE(post(101));  // on its way when the window closes
    queue.close();
    EXPECT_FALSE(post(102));
    settle();
    EXPECT_EQ(received.size(), 100u) << "a message reached a closed window";
}

}  // namespace
}  // namespace pemiko::test
