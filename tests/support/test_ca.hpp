#pragma once
// A certificate authority made at test time with the OpenSSL API, and a
// server certificate it signs for 127.0.0.1, ::1 and localhost. Keys are
// EC P-256 (quick to make). The CA certificate is written as PEM to a file
// of a private temporary directory, for clients to trust; the directory is
// removed with the object.
#include <openssl/ssl.h>

#include <filesystem>
#include <memory>
#include <string>

namespace tarnwick::test_support {

class TestCa {
 public:
  // Throws std::runtime_error when OpenSSL fails (tests cannot go on).
  TestCa();
  ~TestCa();
  TestCa(const TestCa&) = delete;
  TestCa& operator=(const TestCa&) = delete;

  // PEM file holding the CA certificate only.
  [[nodiscard]] const std::filesystem::path& ca_file() const { return ca_file_; }
  // A server context presenting the signed certificate (shared; the
  // caller takes a reference with SSL_CTX_up_ref when it keeps it).
  [[nodiscard]] SSL_CTX* server_context() const { return ctx_; }

 private:
  std::filesystem::path dir_;
  std::filesystem::path ca_file_;
  SSL_CTX* ctx_ = nullptr;
};

}  // namespace tarnwick::test_support
