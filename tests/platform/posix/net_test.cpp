#include "platform/api/net.h"

#include <gtest/gtest.h>

#include "core/web_addresses.h"
#include "local_http_server.h"

namespace pemiko {
namespace {

using testing::LocalHttpServer;

TEST(InternetCheck, SendsHeadForTheRootAndTellsWhetherTheServerAnswered) {
    LocalHttpServer server(LocalHttpServer::ok_response(""));
    EXPECT_TRUE(check_internet_connection(server.url("/")));
    ASSERT_EQ(server.request_lines().size(), 1u);
    EXPECT_EQ(server.request_lines()[0], "HEAD / HTTP/1.1");

    // An error status still proves the connection works.
    LocalHttpServer not_found("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    EXPECT_TRUE(check_internet_connection(not_found.url("/")));
}

TEST(InternetCheck, FailsForAClosedPortAClosedConnectionAndASlowServer) {
    EXPECT_FALSE(check_internet_connection(
        "http://127.0.0.1:" + std::to_string(LocalHttpServer::closed_port()) + "/"));
    LocalHttpServer hangs_up("");
    EXPECT_FALSE(check_internet_connection(hangs_up.url("/")));
    // Answering after 1 s is too late for the 0.2 s time-out, in time for a 3 s one.
    LocalHttpServer slow(LocalHttpServer::ok_response(""), 1.0);
    EXPECT_FALSE(check_internet_connection(slow.url("/")));
    EXPECT_TRUE(check_internet_connection(slow.url("/"), 3.0));
}

TEST(InternetCheck, RefusesProtocolsOtherThanHttp) {
    EXPECT_FALSE(check_internet_connection("file:///etc/hostname"));
    EXPECT_FALSE(fetch_page("file:///etc/hostname", 1.0).has_value());
}

TEST(FetchPage, ReturnsTheBodyOfASuccessfulGetOnly) {
    LocalHttpServer server(LocalHttpServer::ok_response("<p>Grüße</p>"));
    EXPECT_EQ(fetch_page(server.url("/pages/download/"), 2.0), "<p>Grüße</p>");
    EXPECT_EQ(server.request_lines().at(0), "GET /pages/download/ HTTP/1.1");

    LocalHttpServer missing("HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\nConnection: close\r\n\r\nnope");
    EXPECT_FALSE(fetch_page(missing.url(), 2.0).has_value());
    LocalHttpServer slow(LocalHttpServer::ok_response("late"), 1.0);
    EXPECT_FALSE(fetch_page(slow.url(), 0.3).has_value());
}

TEST(FetchPage, RefusesOversizedAndCompressedAnswers) {
    const std::string almost_a_megabyte(1000 * 1000, 'x');
    LocalHttpServer fits(LocalHttpServer::ok_response(almost_a_megabyte));
    EXPECT_EQ(fetch_page(fits.url(), 5.0), almost_a_megabyte);
    LocalHttpServer huge(LocalHttpServer::ok_response(std::string(3 << 20, 'x')));
    EXPECT_FALSE(fetch_page(huge.url(), 5.0).has_value());

    // No encoding is asked for, so none is unpacked: a "compressed" body comes back as it is.
    LocalHttpServer packed(
        "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 8\r\nConnection: close\r\n\r\nnot "
        "gzip");
    EXPECT_EQ(fetch_page(packed.url(), 5.0), "not gzip");
}

TEST(WebAddresses, UseReservedExampleHosts) {
    for (const std::string url : {web::kInternetCheckUrl, web::kDownloadSectionUrl, web::kDownloadPageUrl})
        EXPECT_NE(url.find(".example."), std::string::npos) << url;
}

}  // namespace
}  // namespace pemiko
