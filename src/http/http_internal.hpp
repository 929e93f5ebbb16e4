#pragma once
// Private to the http module: libcurl set-up shared by its files.
#include <curl/curl.h>

#include "http/http.hpp"

namespace tarnwick::http {

// curl_global_init, once per process (thread-safe).
void global_init();

namespace detail {
struct CheckedUrl {
  Endpoint endpoint;
  CURLU* handle;  // owned by the receiver (curl_url_cleanup)
};
// The checks of `check_url`, keeping libcurl's parse for the transfer.
utils::Result<CheckedUrl> parse_checked_url(std::string_view url);
}  // namespace detail

}  // namespace tarnwick::http
