#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "platform/api/backend.h"
#include "platform/api/clock.h"

namespace pemiko {
namespace {

// Without a usable display every factory says what is wrong and what to do about it.
TEST(X11Backend, MissingDisplayIsReportedClearly) {
    const char* saved = std::getenv("DISPLAY");
    const std::string previous = saved ? saved : "";
    setenv("DISPLAY", ":9999", 1);
    VirtualClock clock;
    const std::function<void()> factories[] = {
        [&] { make_input_synth(clock); },
        [] { make_global_listener(); },
        [] { make_system_info(); },
    };
    for (const auto& make : factories) {
        try {
            make();
            ADD_FAILURE() << "expected an error";
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("\":9999\""), std::string::npos) << message;
            EXPECT_NE(message.find("set DISPLAY"), std::string::npos) << message;
        }
    }
    if (saved)
        setenv("DISPLAY", previous.c_str(), 1);
    else
        unsetenv("DISPLAY");
}

}  // namespace
}  // namespace pemiko
