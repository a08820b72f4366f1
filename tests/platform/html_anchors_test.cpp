/*
 * Checks anchor_targets against a table of markup and against very deep nesting: only the href
 * values of a elements count, in the order they appear, with character references decoded and
 * broken markup recovered.
 */
#include <gtest/gtest.h>

#include "platform/api/net.h"

namespace pemiko {

TEST(HtmlAnchors, LinkTargetsOfAnchorsInDocumentOrder) {
    using Targets = std::vector<std::string>;
    // Each case pairs markup with the exact targets expected: an anchor without href adds nothing,
    // an empty href adds an empty string, only the first of two hrefs counts, and comments,
    // scripts and other elements carrying href add none.
    const struct {
        const char* html;
        Targets targets;
    } cases[] = {
        {"<ul><li><a href=\"../../downloads/pemiko-setup-2021-5.exe\">2021.5</a></li>"
         "<li><a href=\"../../downloads/pemiko-setup-2021-4.exe\">2021.4</a></li></ul>",
         {"../../downloads/pemiko-setup-2021-5.exe", "../../downloads/pemiko-setup-2021-4.exe"}},
        {"<A HREF='single'>x</A><a\nclass=x\thref=bare>y</a>", {"single", "bare"}},
        {"<a name=\"top\">no target</a><a href=\"\">empty</a>", {""}},
        {"<a href=\"x?a=1&amp;b=2&#38;c=&#x33;&lt;\">", {"x?a=1&b=2&c=3<"}},
        {"<a class=\"d\" href=\"first\" href=\"second\">", {"first"}},
        {"<!-- <a href=\"commented\"> --><a href=\"kept\">", {"kept"}},
        {"<script>var s = '<a href=\"in-script\">';</script><style>a{}</style><a href=\"after\">", {"after"}},
        {"<abbr href=\"not-an-anchor\"><link href=\"style.css\"><area href=\"map\">", {}},
        {"<a href=\"unterminated", {"unterminated"}},
        {"", {}},
        {"<p>no links</p>", {}},
        // Broken markup is recovered rather than rejected.
        {"<a href=one><b>unclosed<a href=two>", {"one", "two"}},
        {"<ul><li><a href='é.html'>é</a></ul>", {"é.html"}},
    };
    for (const auto& c : cases) EXPECT_EQ(anchor_targets(c.html), c.targets) << c.html;
}

TEST(HtmlAnchors, SurvivesDeepNesting) {
    std::string html;
    // Twenty thousand unclosed divs; the anchor may be dropped, so either no target or exactly
    // "deep" passes.
    for (int i = 0; i < 20000; ++i) html += "<div>";
    html += "<a href='deep'>x</a>";
    // The parser may stop at its depth limit; it must neither crash nor invent links.
    const auto targets = anchor_targets(html);
    EXPECT_LE(targets.size(), 1u);
    if (!targets.empty()) {
        EXPECT_EQ(targets.front(), "deep");
    }
}

}  // namespace pemiko
