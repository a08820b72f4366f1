/*
 * Builds the start-up refusal from the facility flags. A display that is not X11 gets its own
 * message, and the extension flags are then not looked at. Otherwise the missing ones among XTEST
 * and RECORD are named in one sentence with the configuration options that switch them on. An
 * empty string means nothing is missing.
 */
#include "core/display_support_text.h"

#include <vector>

namespace pemiko {

std::string missing_display_facilities_text(const std::string& display_name,
                                            const DisplayFacilities& facilities) {
    if (!facilities.x11) {
        return "Pemiko replays and records keyboard and mouse input through an X11 display, and it was "
               "started "
               "on another kind of display.\nLog in to an X11 (Xorg) session, then start Pemiko again.";
    }
    std::vector<std::string> missing;
    if (!facilities.xtest) missing.push_back("XTEST");
    if (!facilities.record) missing.push_back("RECORD");
    if (missing.empty()) return {};

    // With only RECORD missing this reads "RECORD extension" with Option "RECORD" "Enable"; with
    // both, it reads "XTEST and RECORD extensions" with both options joined by "and".
    std::string names = missing[0];
    std::string options = "Option \"" + missing[0] + "\" \"Enable\"";
    if (missing.size() > 1) {
        names += " and " + missing[1] + " extensions";
        options += " and Option \"" + missing[1] + "\" \"Enable\"";
    } else {
        names += " extension";
    }
    return "The X display \"" + display_name + "\" does not offer the " + names +
           " that Pemiko needs: XTEST replays keyboard and mouse input, and RECORD watches them while Pemiko "
           "records and executes.\n"
           "The Xorg server comes with both. Where they are switched off, enable them in the \"Extensions\" "
           "section of its configuration (" +
           options +
           "); a virtual display started with Xvfb needs \"+extension RECORD\". Then start Pemiko "
           "again.";
}

}  // namespace pemiko
