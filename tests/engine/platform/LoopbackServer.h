#pragma once
// A real HTTP server on 127.0.0.1 and an ephemeral port, serving the routes the
// test installs, for as long as the object lives. Also the small pump that
// drives a client until a condition holds (bounded by rounds, not by a clock).
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/platform/CurlHttpClient.h"

namespace engine::test {

class LoopbackServer {
 public:
  explicit LoopbackServer(const std::function<void(httplib::Server&)>& routes) {
    routes(server);
    server.set_keep_alive_max_count(1);  // one answer per connection, so Stop() never waits on an idle client
    server.set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
      ++hits;
      return httplib::Server::HandlerResponse::Unhandled;
    });
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    for (int i = 0; i < 500 && !server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ~LoopbackServer() { Stop(); }
  void Stop() {
    if (!thread.joinable()) return;
    server.stop();
    thread.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
  int Hits() const { return hits; }

 private:
  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::atomic<int> hits{0};
};

// A port on 127.0.0.1 that nothing listens on.
inline int ClosedPort() {
  int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
  close(s);
  return ntohs(a.sin_port);
}

// Polls until `done()` holds; false if it never did within the rounds allowed.
inline bool PumpUntil(CurlHttpClient& client, const std::function<bool()>& done,
                      const std::function<void()>& alsoPoll = {}) {
  for (int round = 0; round < 1000; ++round) {
    client.Poll();
    if (alsoPoll) alsoPoll();
    if (done()) return true;
    client.Wait(10);
  }
  return false;
}

}  // namespace engine::test
