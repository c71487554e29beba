// How documents are fetched through a proxy for web servers.

#include "platform/qt/ProxyFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>

namespace korvane {
namespace {

    using namespace std::chrono_literals;
    using test::answering;
    using test::Certificate;
    using test::FetcherFixture;
    using test::httpAnswer;
    using test::ourName;
    using test::plainAddress;
    using test::proxyFor;
    using test::secureAddress;
    using test::tunnellingTo;
    using test::waitUntil;
    using test::WebServer;
    using Schemes = QtDocumentFetcher::Schemes;

    /// The address of a server, with a name and a password in it.
    std::string withPassword(const WebServer& proxy)
    {
        return "http://a:b@127.0.0.1:" + std::to_string(proxy.port());
    }

    TEST(ProxyFetchTest, AProxyIsAskedForAPlainDocument)
    {
        FetcherFixture f;
        WebServer proxy(answering(httpAnswer("200 OK", "by proxy")));
        const auto environment = proxyFor("http_proxy", withPassword(proxy));

        EXPECT_EQ(f.fetch(plainAddress), "by proxy");

        ASSERT_EQ(proxy.questions.size(), 1U);
        EXPECT_TRUE(proxy.questions[0].starts_with(
            "GET http://korvane.example/korvane/version.json HTTP/1.1\r\n"
            "Host: korvane.example\r\n"));
        EXPECT_NE(
            proxy.questions[0].find("\r\nProxy-Authorization: Basic YTpi\r\n"), std::string::npos);
    }

    TEST(ProxyFetchTest, ASecureDocumentComesByTheWayThatAProxyOpens)
    {
        const test::Trust trust(ourName());
        FetcherFixture f(Schemes::https);
        WebServer server(ourName(), answering(httpAnswer("200 OK", "{}")));
        WebServer proxy(tunnellingTo(server.port()));
        const auto environment = proxyFor("https_proxy", withPassword(proxy));

        EXPECT_EQ(f.fetch(secureAddress), "{}");

        EXPECT_TRUE(f.log.lines.empty());
        ASSERT_EQ(proxy.questions.size(), 1U);
        EXPECT_EQ(proxy.questions[0],
            "CONNECT korvane.example:443 HTTP/1.1\r\nHost: korvane.example:443\r\n"
            "Proxy-Authorization: Basic YTpi\r\n\r\n");
        ASSERT_EQ(server.questions.size(), 1U);
        EXPECT_TRUE(server.questions[0].starts_with(
            "GET /korvane/version.json HTTP/1.1\r\nHost: korvane.example\r\n"));
        EXPECT_EQ(server.questions[0].find("Proxy"), std::string::npos); // the password is not his
    }

    TEST(ProxyFetchTest, ARedirectIsFollowedByAWayOfItsOwn)
    {
        const test::Trust trust(ourName());
        FetcherFixture f(Schemes::https);
        int asked = 0;
        WebServer server(ourName(), [&asked](QTcpSocket& socket) {
            const auto answer = ++asked == 1
                ? test::redirectTo("https://korvane.example:8443/there")
                : httpAnswer("200 OK", "{}");
            answering(answer)(socket);
        });
        WebServer proxy(tunnellingTo(server.port()));
        const auto environment = proxyFor("https_proxy", proxy.address(""));

        EXPECT_EQ(f.fetch(secureAddress), "{}");

        ASSERT_EQ(proxy.questions.size(), 2U);
        EXPECT_TRUE(proxy.questions[1].starts_with("CONNECT korvane.example:8443 HTTP/1.1\r\n"));
    }

    TEST(ProxyFetchTest, TheCertificateIsHeldAgainstTheServersNameAndNotTheProxys)
    {
        const Certificate proxys("IP:127.0.0.1");
        const test::Trust trust(proxys);
        FetcherFixture f(Schemes::https);
        WebServer server(proxys, answering(httpAnswer("200 OK", "{}")));
        WebServer proxy(tunnellingTo(server.port()));
        const auto environment = proxyFor("https_proxy", proxy.address(""));

        f.expectNone(secureAddress);

        EXPECT_EQ(proxy.questions.size(), 1U);
        EXPECT_TRUE(server.questions.empty());
    }

    TEST(ProxyFetchTest, ACertificateThatNobodyVouchesForIsRefusedBehindAProxyToo)
    {
        FetcherFixture f(Schemes::https);
        WebServer server(ourName(), answering(httpAnswer("200 OK", "{}")));
        WebServer proxy(tunnellingTo(server.port()));
        const auto environment = proxyFor("https_proxy", proxy.address(""));

        f.expectNone(secureAddress);

        EXPECT_TRUE(server.questions.empty());
    }

    TEST(ProxyFetchTest, AnAddressOfIpV6StandsInBrackets)
    {
        const Certificate numbered("IP:::1");
        const test::Trust trust(numbered);
        const std::map<std::string, std::string> ways { { "[::1]", "[::1]:443" },
            { "[::1]:8443", "[::1]:8443" } };
        for (const auto& [host, way] : ways) {
            FetcherFixture f(Schemes::https);
            WebServer server(numbered, answering(httpAnswer("200 OK", "{}")));
            WebServer proxy(tunnellingTo(server.port()));
            const auto environment = proxyFor("https_proxy", proxy.address(""));

            EXPECT_EQ(f.fetch("https://" + host + "/a"), "{}");

            ASSERT_EQ(proxy.questions.size(), 1U);
            EXPECT_TRUE(proxy.questions[0].starts_with("CONNECT " + way + " HTTP/1.1\r\n"));
            EXPECT_TRUE(proxy.questions[0].ends_with("\r\nHost: " + way + "\r\n\r\n"));
            ASSERT_EQ(server.questions.size(), 1U);
            EXPECT_TRUE(
                server.questions[0].starts_with("GET /a HTTP/1.1\r\nHost: " + host + "\r\n"));
        }
    }

    TEST(ProxyFetchTest, AProxyThatOpensNoWayToASecureServerIsLeft)
    {
        for (const auto* status : { "403 Forbidden", "407 Proxy Authentication Required",
                 "302 Found", "500 Internal Server Error" }) {
            FetcherFixture f;
            WebServer proxy(answering(httpAnswer(status, "{}")));
            const auto environment = proxyFor("https_proxy", proxy.address(""));

            f.expectNone(secureAddress);

            EXPECT_EQ(proxy.questions.size(), 1U);
        }
    }

    TEST(ProxyFetchTest, WhatAProxySaysItselfIsNoDocument)
    {
        FetcherFixture f;
        WebServer proxy(answering("HTTP/1.1 200 OK\r\n\r\n" + httpAnswer("200 OK", "{}")));
        const auto environment = proxyFor("https_proxy", proxy.address(""));

        f.expectNone(secureAddress);
    }

    TEST(ProxyFetchTest, AProxyThatNeverAnswersIsLeftAfterTheLimit)
    {
        FetcherFixture f(Schemes::https, 300ms);
        WebServer proxy([](QTcpSocket&) {});
        const auto environment = proxyFor("https_proxy", proxy.address(""));

        f.expectNone(secureAddress);

        EXPECT_EQ(proxy.questions.size(), 1U);
        EXPECT_NE(f.log.lines.at(0).find("it takes too long"), std::string::npos);
        EXPECT_TRUE(waitUntil([&] { return proxy.connections() == 0; }));
    }

    TEST(ProxyFetchTest, AProxyWhoseHeadNeverEndsIsLeftLongBeforeTheLimit)
    {
        FetcherFixture f(Schemes::https, 30s); // longer than the test waits for an answer
        WebServer proxy([](QTcpSocket& socket) {
            const std::string much = "X: " + std::string(8000, 'a') + "\r\n";
            QObject::connect(&socket, &QTcpSocket::bytesWritten, &socket,
                [&socket, much] { test::send(socket, much); });
            test::send(socket, "HTTP/1.1 200 OK\r\n");
        });
        const auto environment = proxyFor("https_proxy", proxy.address(""));

        f.expectNone(secureAddress);

        EXPECT_TRUE(waitUntil([&] { return proxy.connections() == 0; }));
    }

    TEST(ProxyFetchTest, AProxyWhoseHeadComesSlowlyIsLeftAfterTheLimit)
    {
        FetcherFixture f(Schemes::https, 400ms);
        QTimer drops;
        WebServer proxy([&](QTcpSocket& socket) {
            test::send(socket, "HTTP/1.1 200 OK\r\n");
            QObject::connect(
                &drops, &QTimer::timeout, &socket, [&] { test::send(socket, "X: y\r\n"); });
            drops.start(10ms);
        });
        const auto environment = proxyFor("https_proxy", proxy.address(""));

        f.expectNone(secureAddress);
        drops.stop();

        EXPECT_NE(f.log.lines.at(0).find("it takes too long"), std::string::npos);
        EXPECT_TRUE(waitUntil([&] { return proxy.connections() == 0; }));
    }

    TEST(ProxyFetchTest, AProxyThatAsksToBeSpokenToInCipherIsNotSpokenToInPlain)
    {
        const test::Trust trust(ourName());
        for (const auto* variable : { "https_proxy", "http_proxy" }) {
            FetcherFixture f;
            WebServer server(ourName(), answering(httpAnswer("200 OK", "{}")));
            WebServer proxy(tunnellingTo(server.port()));
            const auto environment
                = proxyFor(variable, "https://a:secret@127.0.0.1:" + std::to_string(proxy.port()));

            f.expectNone(variable == std::string("https_proxy") ? secureAddress : plainAddress);

            EXPECT_TRUE(proxy.questions.empty());
            EXPECT_NE(f.log.lines.at(0).find("proxy"), std::string::npos);
            EXPECT_EQ(f.log.lines.at(0).find("secret"), std::string::npos);
        }
    }

} // namespace
} // namespace korvane
