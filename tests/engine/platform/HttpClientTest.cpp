/*
 * Runs the curl client against a small server on the local machine and checks how each kind of
 * answer is sorted into success, error status or network error. Fetch turns the callback interface
 * into a plain call: it starts a request, polls until the callback has run and returns the result.
 * The server's handlers run on other threads, so the slow route watches a shared atomic flag that
 * teardown sets. The last test covers the scripted client, which answers from prepared replies
 * without any network.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/platform/CurlHttpClient.h"
#include "engine/platform/ScriptedHttpClient.h"
#include "tests/engine/platform/LoopbackServer.h"

namespace engine {
namespace {

using test::LoopbackServer;
using test::ClosedPort;
using test::PumpUntil;
using Kind = HttpResult::Kind;

class HttpClientLoopback : public ::testing::Test {
 protected:
  static void Routes(httplib::Server& s) {
    s.Get("/ok", [](const httplib::Request&, httplib::Response& r) { r.set_content("hello", "text/plain"); });
    s.Get("/fail", [](const httplib::Request&, httplib::Response& r) {
      r.status = 500;
      r.set_content("broken", "text/plain");
    });
    s.Get("/busy", [](const httplib::Request&, httplib::Response& r) {
      r.status = 429;
      r.set_header("Retry-After", "120");
    });
    s.Get("/slow", [](const httplib::Request&, httplib::Response& r) {
      // Holds the answer for up to 500 x 10 ms = 5 s, but leaves early once release is set so that
      // a finished test need not wait for it.
      for (int i = 0; i < 500 && !release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      r.set_content("late", "text/plain");
    });
    s.Get("/truncated", [](const httplib::Request&, httplib::Response& r) {
      r.set_content_provider(1000, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
        sink.write("only a little", 13);
        return false;  // the connection drops after 13 of 1000 promised bytes
      });
    });
    // 5000 bytes exceed the 4096 that Fetch allows by default.
    s.Get("/big", [](const httplib::Request&, httplib::Response& r) { r.set_content(std::string(5000, 'x'), "text/plain"); });
    // The same size without a length announced up front, so the client can only notice the excess
    // by counting bytes as they arrive.
    s.Get("/big-chunked", [](const httplib::Request&, httplib::Response& r) {
      r.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
        // Ten chunks of 500 bytes go out at offsets 0 to 4500; at 5000 the body is finished.
        if (offset >= 5000) {
          sink.done();
          return true;
        }
        std::string chunk(500, 'y');
        sink.write(chunk.data(), chunk.size());
        return true;
      });
    });
    s.Get("/loop", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/loop"); });
    s.Get("/hop", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/ok"); });
    // Leads from http to a local file, which the client must refuse even though the first address
    // was fine.
    s.Get("/to-file", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("file:///etc/hostname"); });
  }

  // The flag is static and the previous test's TearDown left it true, which would make /slow
  // answer immediately.
  void SetUp() override { release = false; }
  // TearDown runs before the fixture's members are destroyed, so a handler still sleeping in /slow
  // is let go before the server shuts down.
  void TearDown() override { release = true; }

  HttpResult Fetch(const std::string& url, std::size_t maxBody = 4096, double totalTimeout = 5) {
    HttpRequest request;
    request.url = url;
    request.maxBodyBytes = maxBody;
    request.totalTimeoutSeconds = totalTimeout;
    std::optional<HttpResult> result;
    client.Get(request, [&](const HttpResult& r) { result = r; });
    EXPECT_FALSE(result) << "completions come from Poll, never from Get";
    EXPECT_TRUE(PumpUntil(client, [&] { return result.has_value(); }));
    // If no answer came in time, an empty result is returned, so the caller's checks fail normally
    // instead of reading an empty optional.
    return result.value_or(HttpResult{});
  }

  // Atomic because the test thread writes it while server threads read it.
  static inline std::atomic<bool> release{false};
  // Declared before the client, so it is destroyed after it: the server is still there while the
  // client drops its connections.
  LoopbackServer server{Routes};
  CurlHttpClient client;
};

TEST_F(HttpClientLoopback, AnswersAreClassifiedAndCarryBodyStatusAndRetryAfter) {
  struct Case {
    const char* path;
    Kind kind;
    int status;
    const char* body;
    const char* retryAfter;
  };
  // /hop must report the status and body of /ok, which shows that redirects are followed. An error
  // status keeps its body, and Retry-After is passed on as the text the server sent.
  const Case cases[] = {
      {"/ok", Kind::Success, 200, "hello", ""},
      {"/hop", Kind::Success, 200, "hello", ""},
      {"/fail", Kind::ErrorStatus, 500, "broken", ""},
      {"/busy", Kind::ErrorStatus, 429, "", "120"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    HttpResult r = Fetch(server.Url(c.path));
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.body, c.body);
    EXPECT_EQ(r.retryAfter, c.retryAfter);
  }
}

TEST_F(HttpClientLoopback, UnusableAnswersAreNetworkErrors) {
  struct Case {
    const char* name;
    std::string url;
    double totalTimeout;
    const char* errorFragment;
  };
  const Case cases[] = {
      {"refused", "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", 5, ""},
      {"timeout", server.Url("/slow"), 0.3, ""},
      {"truncated", server.Url("/truncated"), 5, ""},
      {"over the cap", server.Url("/big"), 5, "larger than"},
      {"over the cap, chunked", server.Url("/big-chunked"), 5, "larger than"},
      {"redirect loop", server.Url("/loop"), 5, ""},
      {"redirect to file", server.Url("/to-file"), 5, ""},
      {"file scheme", "file:///etc/hostname", 5, ""},
      {"ftp scheme", "ftp://127.0.0.1:" + std::to_string(ClosedPort()) + "/", 5, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HttpResult r = Fetch(c.url, 4096, c.totalTimeout);
    EXPECT_EQ(r.kind, Kind::NetworkError);
    // The truncated and oversized answers did deliver some bytes, but a partial body must not
    // reach the caller.
    EXPECT_TRUE(r.body.empty());
    EXPECT_FALSE(r.error.empty());
    // An empty fragment is found in any string, so only the two size-cap rows demand particular
    // wording.
    EXPECT_NE(r.error.find(c.errorFragment), std::string::npos) << r.error;
  }
}

TEST_F(HttpClientLoopback, CancelledAndDestroyedRequestsNeverCallBack) {
  int calls = 0;
  HttpRequest slow;
  slow.url = server.Url("/slow");
  HttpRequestId id = client.Get(slow, [&](const HttpResult&) { ++calls; });
  // Cancelled before any Poll, so its callback must stay silent while the same client serves the
  // next request.
  client.Cancel(id);
  {
    // This client is destroyed with its request still open; the single Poll gives the transfer a
    // chance to start first.
    CurlHttpClient shortLived;
    shortLived.Get(slow, [&](const HttpResult&) { ++calls; });
    shortLived.Poll();
  }
  std::optional<HttpResult> ok;
  HttpRequest fine;
  fine.url = server.Url("/ok");
  // Waiting for a good answer keeps the client polling, which gives a wrongly kept callback the
  // time to fire.
  client.Get(fine, [&](const HttpResult& r) { ok = r; });
  ASSERT_TRUE(PumpUntil(client, [&] { return ok.has_value(); }));
  EXPECT_EQ(calls, 0);
  // Zero also shows that a cancelled request no longer counts as pending.
  EXPECT_EQ(client.PendingCount(), 0u);
}

TEST(ScriptedHttpClient, ScriptsRepeatTheirLastAnswerAndUnscriptedAddressesFail) {
  ScriptedHttpClient client;
  // Answers to one address queue up in order: the first request gets 500, the second 200, and the
  // third gets 200 again because the last answer repeats.
  client.Script("http://a/", ScriptedHttpClient::Answer(500, "no"));
  client.Script("http://a/", ScriptedHttpClient::Answer(200, "yes"));
  std::vector<HttpResult> got;
  for (const char* url : {"http://a/", "http://a/", "http://a/", "http://b/"})
    client.Get({url}, [&](const HttpResult& r) { got.push_back(r); });
  EXPECT_TRUE(got.empty());
  // One Poll delivers all four answers in the order they were asked for, which the indexes below
  // rely on.
  client.Poll();
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[0].kind, Kind::ErrorStatus);
  EXPECT_EQ(got[1].body, "yes");
  EXPECT_EQ(got[2].body, "yes");
  EXPECT_EQ(got[3].kind, Kind::NetworkError);
  // The log of requests includes the unscripted address too, so a test can see calls it did not
  // prepare for.
  EXPECT_EQ(client.Requests().size(), 4u);
}

}  // namespace
}  // namespace engine
