// Instant-scan activation and the two URL tests behind it.
//
// The endpoint reading follows the WHATWG URL rules as far as the scheme,
// host and port go: the scheme and host are case folded, tabs and line
// breaks vanish, "\" ends the authority like "/", the last "@" ends the
// user part, the host is percent-decoded, a host that ends in a number is
// an IPv4 address written in any of its forms (0x7f.1, 2130706433, 0177.1)
// and a scheme's default port counts as none. A host that would need IDNA
// mapping (any non-ASCII byte) is not read at all: no host of ours needs
// it, and refusing is the safe side.
//
// That reading is then held against the HTTP layer's (`http::check_url`,
// libcurl's parse, the one the client connects with): the URL is only
// usable or trusted when both name the same scheme, host and port. A form
// both read alike keeps the answer of the rules below; a form they read
// apart is refused. The HTTP layer takes clear-text http only to a
// loopback host, so such a URL to any other host is neither usable nor
// trusted.
#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "cis/cis.hpp"
#include "utils/debug_form.hpp"
#include "utils/digits.hpp"
#include "utils/text.hpp"

namespace tarnwick::cis {
namespace {

// What the endpoint reading takes from a URL.
struct Reading {
  std::string scheme;  // lower case
  std::string host;    // lower case; IPv4 dotted; IPv6 "[...]" compressed
  uint16_t port = 0;   // the scheme's default when the URL names none
};

constexpr uint32_t kMaxPort = 65535;

std::optional<uint16_t> default_port(std::string_view scheme) {
  if (scheme == "http" || scheme == "ws") return 80;
  if (scheme == "https" || scheme == "wss") return 443;
  if (scheme == "ftp") return 21;
  return std::nullopt;  // not a scheme with a host reading here
}

bool is_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Percent-decoding as WHATWG does it: a "%" not followed by two hex
// digits stays as it is.
std::string percent_decode(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size() && hex_value(s[i + 1]) >= 0 && hex_value(s[i + 2]) >= 0) {
      out.push_back(static_cast<char>(hex_value(s[i + 1]) * 16 + hex_value(s[i + 2])));
      i += 2;
    } else {
      out.push_back(s[i]);
    }
  }
  return out;
}

bool forbidden_domain_char(unsigned char c) {
  if (c <= 0x20 || c == 0x7F) return true;
  return std::strchr("#%/:<>?@[\\]^|", c) != nullptr;
}

// One part of an IPv4 host: decimal, "0x" hex or leading-zero octal.
std::optional<uint64_t> ipv4_number(std::string_view part) {
  if (part.empty()) return std::nullopt;
  unsigned radix = 10;
  if (part.size() >= 2 && part[0] == '0' && (part[1] == 'x' || part[1] == 'X')) {
    radix = 16;
    part.remove_prefix(2);
  } else if (part.size() >= 2 && part[0] == '0') {
    radix = 8;
    part.remove_prefix(1);
  }
  uint64_t value = 0;
  for (const char c : part) {
    const int d = hex_value(c);
    if (d < 0 || static_cast<unsigned>(d) >= radix) return std::nullopt;
    value = value * radix + static_cast<unsigned>(d);
    if (value > 0xFFFFFFFFull) return std::nullopt;  // past any address
  }
  return value;
}

// Whether the host's last label (after one trailing dot) is a number, so
// that the host must be read as an IPv4 address.
bool ends_in_number(std::string_view host) {
  if (!host.empty() && host.back() == '.') host.remove_suffix(1);
  const auto dot = host.rfind('.');
  const std::string_view last = dot == std::string_view::npos ? host : host.substr(dot + 1);
  if (last.empty()) return false;
  if (std::all_of(last.begin(), last.end(), is_digit)) return true;
  if (last.size() >= 2 && last[0] == '0' && (last[1] == 'x' || last[1] == 'X')) {
    return std::all_of(last.begin() + 2, last.end(), [](char c) { return hex_value(c) >= 0; });
  }
  return false;
}

std::optional<std::string> ipv4_host(std::string_view host) {
  std::vector<std::string_view> parts;
  size_t from = 0;
  while (true) {
    const auto dot = host.find('.', from);
    parts.push_back(host.substr(from, dot == std::string_view::npos ? std::string_view::npos
                                                                    : dot - from));
    if (dot == std::string_view::npos) break;
    from = dot + 1;
  }
  if (parts.size() > 1 && parts.back().empty()) parts.pop_back();
  if (parts.empty() || parts.size() > 4) return std::nullopt;
  std::vector<uint64_t> numbers;
  for (const auto p : parts) {
    const auto n = ipv4_number(p);
    if (!n) return std::nullopt;
    numbers.push_back(*n);
  }
  for (size_t i = 0; i + 1 < numbers.size(); ++i) {
    if (numbers[i] > 255) return std::nullopt;
  }
  const unsigned rest_bits = 8 * static_cast<unsigned>(5 - numbers.size());
  if (numbers.back() >= (uint64_t{1} << rest_bits)) return std::nullopt;
  uint64_t address = numbers.back();
  for (size_t i = 0; i + 1 < numbers.size(); ++i) address += numbers[i] << (8 * (3 - i));
  return std::to_string((address >> 24) & 255) + "." + std::to_string((address >> 16) & 255) + "." +
         std::to_string((address >> 8) & 255) + "." + std::to_string(address & 255);
}

std::optional<std::string> ipv6_host(std::string_view inside) {
  in6_addr a{};
  if (::inet_pton(AF_INET6, std::string(inside).c_str(), &a) != 1) return std::nullopt;
  char text[INET6_ADDRSTRLEN] = {};
  if (::inet_ntop(AF_INET6, &a, text, sizeof text) == nullptr) return std::nullopt;
  return "[" + std::string(text) + "]";
}

std::optional<std::string> read_host(std::string_view raw) {
  if (raw.empty()) return std::nullopt;
  if (raw.front() == '[') {
    if (raw.size() < 2 || raw.back() != ']') return std::nullopt;
    return ipv6_host(raw.substr(1, raw.size() - 2));
  }
  std::string host = percent_decode(raw);
  for (const char c : host) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x80) return std::nullopt;  // would need IDNA mapping
    if (forbidden_domain_char(b)) return std::nullopt;
  }
  host = utils::ascii_lower(host);
  if (host.empty()) return std::nullopt;
  if (ends_in_number(host)) return ipv4_host(host);
  return host;
}

// The endpoint reading of `url` (scheme, host, port); none when the URL
// does not parse or names no host.
std::optional<Reading> endpoint_reading(std::string_view input) {
  while (!input.empty() && static_cast<unsigned char>(input.front()) <= 0x20) input.remove_prefix(1);
  while (!input.empty() && static_cast<unsigned char>(input.back()) <= 0x20) input.remove_suffix(1);
  std::string url;
  for (const char c : input) {
    if (c != '\t' && c != '\n' && c != '\r') url.push_back(c);
  }
  if (url.empty() || !is_alpha(url.front())) return std::nullopt;
  size_t colon = 0;
  while (colon < url.size() && (is_alpha(url[colon]) || is_digit(url[colon]) ||
                                url[colon] == '+' || url[colon] == '-' || url[colon] == '.')) {
    ++colon;
  }
  if (colon >= url.size() || url[colon] != ':') return std::nullopt;
  Reading r;
  r.scheme = utils::ascii_lower(std::string_view(url).substr(0, colon));
  const auto fallback_port = default_port(r.scheme);
  if (!fallback_port) return std::nullopt;
  std::string_view rest = std::string_view(url).substr(colon + 1);
  while (!rest.empty() && (rest.front() == '/' || rest.front() == '\\')) rest.remove_prefix(1);
  std::string_view authority = rest.substr(0, rest.find_first_of("/\\?#"));
  if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
    authority.remove_prefix(at + 1);
  }
  std::string_view host = authority;
  std::string_view port;
  bool has_port = false;
  if (authority.starts_with("[")) {
    const auto close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    host = authority.substr(0, close + 1);
    const std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return std::nullopt;
      port = after.substr(1);
      has_port = true;
    }
  } else if (const auto c = authority.find(':'); c != std::string_view::npos) {
    host = authority.substr(0, c);
    port = authority.substr(c + 1);
    has_port = true;
  }
  auto read = read_host(host);
  if (!read) return std::nullopt;
  r.host = std::move(*read);
  r.port = *fallback_port;
  if (has_port && !port.empty()) {
    if (!std::all_of(port.begin(), port.end(), is_digit)) return std::nullopt;
    const auto value = utils::parse_plus_digits_u64(port);
    if (!value || *value > kMaxPort) return std::nullopt;
    r.port = static_cast<uint16_t>(*value);
  }
  return r;
}

bool same_host(const std::string& ours, const std::string& curl) {
  if (ours.starts_with("[") && curl.starts_with("[") && curl.ends_with("]")) {
    const auto theirs = ipv6_host(std::string_view(curl).substr(1, curl.size() - 2));
    return theirs && *theirs == ours;
  }
  return utils::ascii_lower(curl) == ours;
}

// The endpoint reading, when the HTTP layer reads the same scheme, host
// and port.
std::optional<Reading> one_reading(std::string_view url) {
  auto ours = endpoint_reading(url);
  if (!ours) return std::nullopt;
  const auto curl = http::check_url(url);
  if (!curl || curl->scheme != ours->scheme || !same_host(ours->host, curl->host) ||
      curl->port != ours->port) {
    return std::nullopt;
  }
  return ours;
}

bool is_loopback_host(std::string_view host) {
  while (!host.empty() && host.front() == '[') host.remove_prefix(1);
  while (!host.empty() && host.back() == ']') host.remove_suffix(1);
  const std::string bare(host);
  in_addr v4{};
  if (::inet_pton(AF_INET, bare.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  if (::inet_pton(AF_INET6, bare.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
  return false;
}

struct CurlUrlFree {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};

// libcurl's serialisation of the URL with its host in lower case and a
// default port left out; none when libcurl cannot read it.
std::optional<std::string> normalised_url(std::string_view text) {
  const std::unique_ptr<CURLU, CurlUrlFree> u(curl_url());
  const std::string url(text);
  if (!u || curl_url_set(u.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::nullopt;
  char* host = nullptr;
  if (curl_url_get(u.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK && host != nullptr) {
    const std::string lower = utils::ascii_lower(host);
    curl_free(host);
    if (curl_url_set(u.get(), CURLUPART_HOST, lower.c_str(), 0) != CURLUE_OK) return std::nullopt;
  }
  char* out = nullptr;
  if (curl_url_get(u.get(), CURLUPART_URL, &out, CURLU_NO_DEFAULT_PORT) != CURLUE_OK ||
      out == nullptr) {
    return std::nullopt;
  }
  std::string serialised(out);
  curl_free(out);
  return serialised;
}

std::string_view name_of(CisActivation::Kind k) {
  switch (k) {
    case CisActivation::Kind::FlagDisabled: return "FlagDisabled";
    case CisActivation::Kind::UrlKillSwitch: return "UrlKillSwitch";
    case CisActivation::Kind::InvalidUrl: return "InvalidUrl";
    case CisActivation::Kind::MissingToken: return "MissingToken";
    case CisActivation::Kind::Enabled: return "Enabled";
  }
  return "?";
}

}  // namespace

std::string CisActivation::debug() const {
  switch (kind) {
    case Kind::InvalidUrl: return "InvalidUrl { value: " + utils::debug_quote(value) + " }";
    case Kind::Enabled: return "Enabled { url: " + utils::debug_quote(value) + " }";
    default: return std::string(name_of(kind));
  }
}

bool is_usable_cis_url(std::string_view url) {
  const auto r = one_reading(url);
  if (!r) return false;
  if (r->scheme == "https") return true;
  if (r->scheme != "http") return false;
  return r->host == "localhost" || is_loopback_host(r->host);
}

bool is_trusted_flag_origin(std::string_view url) {
  const auto r = one_reading(url);
  if (!r) return false;
  if (r->host == "localhost" || is_loopback_host(r->host)) return true;
  for (const std::string_view suffix : cloudonly::kTrustedDomainSuffixes) {
    if (r->host.size() >= suffix.size() && r->host.ends_with(suffix)) return true;
  }
  return false;
}

CisActivation decide_activation(bool flag_enabled, const std::vector<std::string>& flag_params,
                                const std::optional<std::string>& override_url,
                                const std::optional<std::string>& server_id) {
  using Kind = CisActivation::Kind;
  const bool has_identity = server_id.has_value();
  const auto chosen = [has_identity](std::string_view url) {
    if (!has_identity) return CisActivation{Kind::MissingToken, {}};
    return CisActivation{Kind::Enabled, std::string(url)};
  };
  if (override_url) {
    const std::string_view u = utils::trim_unicode_whitespace(*override_url);
    if (!u.empty()) {
      if (is_usable_cis_url(u)) return chosen(u);
      return CisActivation{Kind::InvalidUrl, std::string(u)};
    }
  }
  if (!flag_enabled) return CisActivation{Kind::FlagDisabled, {}};
  if (flag_params.empty()) return chosen(kDefaultEndpoint);
  const std::string_view p = utils::trim_unicode_whitespace(flag_params.front());
  if (p.empty()) return CisActivation{Kind::UrlKillSwitch, {}};
  if (is_usable_cis_url(p) && is_trusted_flag_origin(p)) return chosen(p);
  return CisActivation{Kind::InvalidUrl, std::string(p)};
}

EsusRouting decide_esus_routing(bool flag_enabled, const std::vector<std::string>& flag_params,
                                std::string_view main_url) {
  using Kind = EsusRouting::Kind;
  if (!flag_enabled) return {Kind::Off, {}};
  if (flag_params.empty()) return {Kind::MainEndpoint, {}};
  const std::string_view p = utils::trim_unicode_whitespace(flag_params.front());
  if (p.empty()) return {Kind::Invalid, {}};
  if (!is_usable_cis_url(p) || !is_trusted_flag_origin(p)) return {Kind::Invalid, std::string(p)};
  const auto a = normalised_url(p);
  const auto b = normalised_url(main_url);
  const bool same = (a && b) ? *a == *b : p == main_url;
  if (same) return {Kind::MainEndpoint, {}};
  return {Kind::DedicatedEndpoint, std::string(p)};
}

EsusCapDecision decide_esus_cap(bool flag_enabled, const std::vector<std::string>& flag_params) {
  using Kind = EsusCapDecision::Kind;
  if (!flag_enabled || flag_params.empty()) return {Kind::Unset, 0, {}};
  const std::string& raw = flag_params.front();
  const std::string_view p = utils::trim_unicode_whitespace(raw);
  if (p.empty()) return {Kind::Unset, 0, {}};
  if (const auto n = utils::parse_plus_digits_u64(p)) return {Kind::Cap, *n, {}};
  return {Kind::Invalid, 0, raw};
}

}  // namespace tarnwick::cis
