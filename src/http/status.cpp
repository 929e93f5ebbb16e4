// Reason phrases of the HTTP statuses the cloud services answer with.
#include "http/http.hpp"

namespace tarnwick::http {

// Each result views a string literal, which has static storage, so callers may keep it without
// copying and nothing is allocated. A new case must also return a literal, since a view of a local
// string would dangle.
std::string_view reason_phrase(long status) {
  switch (status) {
    case 300: return "Multiple Choices";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 304: return "Not Modified";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 410: return "Gone";
    case 413: return "Payload Too Large";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    // Takes each status without its own case, such as 200, 305 or 418, and also zero or negative
    // values, so no input leaves the function without a result.
    default: return "";
  }
}

}  // namespace tarnwick::http
