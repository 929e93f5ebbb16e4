// Requests per second through the HTTP layer to the in-process fake cloud,
// over a kept-alive clear-text connection and over kept-alive TLS, and the
// same requests made with bare libcurl (curl_easy_perform on one reused
// handle), so the difference is the layer's own cost per call (URL check,
// header list, multi loop with bound checks, answer capture).
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <chrono>

#include "http/http.hpp"
#include "support/fake_cloud.hpp"

namespace {

using namespace std::chrono_literals;
namespace http = tarnwick::http;
namespace ts = tarnwick::test_support;

ts::FakeCloud& fake(bool tls) {
  static auto* plain = [] {
    auto* f = new ts::FakeCloud(ts::FakeCloudOptions{false});
    f->play(ts::FakeAction::reply(200, R"({"results":[]})"));
    return f;
  }();
  static auto* secure = [] {
    auto* f = new ts::FakeCloud(ts::FakeCloudOptions{true});
    f->play(ts::FakeAction::reply(200, R"({"results":[]})"));
    return f;
  }();
  return tls ? *secure : *plain;
}

void BM_Layer(benchmark::State& state) {
  const bool tls = state.range(0) != 0;
  ts::FakeCloud& f = fake(tls);
  http::ClientOptions o;
  if (tls) o.ca_file = f.ca_file();
  auto client = http::Client::create(o);
  http::Request r;
  r.method = "POST";
  r.url = f.url("/api/v1/check?server_id=bench");
  r.headers = {{"Content-Type", "application/json"}, {"X-Server-ID", "bench"}};
  r.body = R"({"hashes":["00"]})";
  r.bounds = http::Bounds{2000ms, 5000ms, 2000ms};
  for (auto _ : state) {
    auto resp = client->perform(r);
    if (!resp || resp->status != 200) state.SkipWithError("call failed");
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Layer)->Arg(0)->Arg(1)->ArgName("tls")->UseRealTime();

size_t discard(char*, size_t size, size_t n, void*) { return size * n; }

void BM_BareCurl(benchmark::State& state) {
  const bool tls = state.range(0) != 0;
  ts::FakeCloud& f = fake(tls);
  http::check_url(f.url()).value();  // global libcurl set-up
  CURL* e = curl_easy_init();
  const std::string url = f.url("/api/v1/check?server_id=bench");
  const std::string body = R"({"hashes":["00"]})";
  const std::string ca = f.ca_file().string();
  curl_slist* h = curl_slist_append(nullptr, "Content-Type: application/json");
  h = curl_slist_append(h, "X-Server-ID: bench");
  for (auto _ : state) {
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, h);
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, discard);
    if (tls) curl_easy_setopt(e, CURLOPT_CAINFO, ca.c_str());
    if (curl_easy_perform(e) != CURLE_OK) state.SkipWithError("call failed");
  }
  curl_slist_free_all(h);
  curl_easy_cleanup(e);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BareCurl)->Arg(0)->Arg(1)->ArgName("tls")->UseRealTime();

}  // namespace
