/*
 * Checks how the machine's setup is summarised. identity_text writes all left edges, then all top
 * edges, then all widths, then all heights, each in display enumeration order, and ends with the
 * decimal hardware address. configuration_id_of maps that text into 0 to 17833.
 * system_parameters_from also gives the x and y ranges covering every display.
 * get_system_parameters reads the same inputs through the SystemInfo interface.
 */
#include "core/configuration_id.h"

#include <gtest/gtest.h>

namespace pemiko {
namespace {

constexpr std::uint64_t kAddress = 0x0A1B2C3D4E5FULL;

TEST(ConfigurationId, WorkedExample) {
    const std::vector<DisplayRect> one = {{0, 0, 1920, 1080}};
    EXPECT_EQ(kAddress, 11111822610015ULL);
    // Traced: left "0", top "0", width "1920", height "1080", then the address in decimal,
    // "11111822610015".
    EXPECT_EQ(identity_text(one, kAddress), "001920108011111822610015");
    const auto p = system_parameters_from(one, kAddress);
    EXPECT_EQ(p.configuration_id, 17757);
    EXPECT_EQ(p.x_range, (CoordinateRange{0, 1920}));
    EXPECT_EQ(p.y_range, (CoordinateRange{0, 1080}));
}

TEST(ConfigurationId, SeveralDisplaysInEnumerationOrder) {
    const std::vector<DisplayRect> two = {{0, 0, 1920, 1080}, {-1280, -200, 1280, 1024}};
    // Traced: lefts "0" and "-1280", tops "0" and "-200", widths "1920" and "1280", heights "1080"
    // and "1024", then "7". The second display spans x -1280 to 0, so the x range widens to -1280.
    EXPECT_EQ(identity_text(two, 7), "0-12800-20019201280108010247");
    const auto p = system_parameters_from(two, 7);
    EXPECT_EQ(p.x_range, (CoordinateRange{-1280, 1920}));
    EXPECT_EQ(p.y_range, (CoordinateRange{-200, 1080}));
    EXPECT_EQ(p.configuration_id, configuration_id_of("0-12800-20019201280108010247"));
    // Order matters: the same displays enumerated the other way are another configuration text.
    EXPECT_EQ(identity_text({two[1], two[0]}, 7), "-12800-200012801920102410807");
}

TEST(ConfigurationId, AlwaysWithinItsRange) {
    for (int i = 0; i < 200; ++i) {
        const int id = configuration_id_of("machine " + std::to_string(i));
        EXPECT_GE(id, 0);
        EXPECT_LE(id, 17833);
    }
}

TEST(ConfigurationId, NoDisplays) {
    // With no displays the identity text is only the decimal address, and the ranges collapse to 0
    // to 0.
    const auto p = system_parameters_from({}, kAddress);
    EXPECT_EQ(p.x_range, (CoordinateRange{0, 0}));
    EXPECT_EQ(p.configuration_id, configuration_id_of("11111822610015"));
}

// A SystemInfo with fixed answers. Its display and address match the worked example, so
// get_system_parameters must give the same id, 17757.
class FixedSystem : public SystemInfo {
public:
    std::vector<DisplayRect> displays() override { return {{0, 0, 1920, 1080}}; }
    std::uint64_t hardware_address() override { return kAddress; }
    bool caps_lock_on() override { return false; }
    std::optional<std::string> clipboard_text() override { return std::nullopt; }
    std::string os_name() override { return "Linux"; }
};

TEST(ConfigurationId, ReadsTheMachineThroughTheInterface) {
    FixedSystem system;
    EXPECT_EQ(get_system_parameters(system).configuration_id, 17757);
}

}  // namespace
}  // namespace pemiko
