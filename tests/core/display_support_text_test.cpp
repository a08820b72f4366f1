/*
 * Checks the text missing_display_facilities_text gives for an X display that lacks the XTEST or
 * RECORD extension. With nothing missing the text is empty. Otherwise it names the display, the
 * missing extensions, the server option and the start flag that enable them, and tells the user to
 * start again.
 */
#include "core/display_support_text.h"

#include <gtest/gtest.h>

namespace pemiko {
namespace {

TEST(DisplaySupportText, NamesWhatIsMissingAndHowToGetIt) {
    EXPECT_EQ(missing_display_facilities_text(":0", {}), "");

    // Judging by the cases, the second flag is XTEST being available and the third is RECORD being
    // available; here only RECORD is missing.
    const std::string record = missing_display_facilities_text(":1", {true, true, false});
    EXPECT_NE(record.find("\":1\" does not offer the RECORD extension that"), std::string::npos) << record;
    EXPECT_NE(record.find("(Option \"RECORD\" \"Enable\")"), std::string::npos) << record;
    EXPECT_NE(record.find("+extension RECORD"), std::string::npos) << record;

    const std::string both = missing_display_facilities_text(":0", {true, false, false});
    EXPECT_NE(both.find("the XTEST and RECORD extensions that"), std::string::npos) << both;
    EXPECT_NE(both.find("Option \"XTEST\" \"Enable\" and Option \"RECORD\" \"Enable\""), std::string::npos);

    const std::string xtest = missing_display_facilities_text(":0", {true, false, true});
    EXPECT_NE(xtest.find("the XTEST extension that"), std::string::npos) << xtest;

    // Every non-empty text, including the one built from the single false flag, avoids mentioning
    // Windows and ends with the same restart advice.
    for (const std::string& text : {record, both, xtest, missing_display_facilities_text("", {false})}) {
        EXPECT_EQ(text.find("Windows"), std::string::npos) << text;
        EXPECT_NE(text.find("start Pemiko again."), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace pemiko
