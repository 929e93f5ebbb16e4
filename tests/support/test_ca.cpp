#include "support/test_ca.hpp"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <stdlib.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace tarnwick::test_support {
namespace {

void check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("test CA: ") + what + " failed");
}

struct KeyFree {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CertFree {
  void operator()(X509* c) const { X509_free(c); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;

Key make_key() {
  Key k(EVP_EC_gen("P-256"));
  check(k != nullptr, "EVP_EC_gen");
  return k;
}

void add_ext(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  check(ext != nullptr, "X509V3_EXT_conf_nid");
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

Cert make_cert(EVP_PKEY* key, const char* cn, long serial, X509* issuer, EVP_PKEY* issuer_key) {
  Cert c(X509_new());
  check(c != nullptr, "X509_new");
  X509_set_version(c.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(c.get()), serial);
  X509_gmtime_adj(X509_getm_notBefore(c.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(c.get()), 86400L * 30);
  X509_set_pubkey(c.get(), key);
  X509_NAME* name = X509_get_subject_name(c.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(cn),
                             -1, -1, 0);
  X509* signer = issuer != nullptr ? issuer : c.get();
  X509_set_issuer_name(c.get(), X509_get_subject_name(signer));
  if (issuer == nullptr) {
    add_ext(c.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
    add_ext(c.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
  } else {
    add_ext(c.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
    add_ext(c.get(), signer, NID_subject_alt_name, "IP:127.0.0.1,IP:::1,DNS:localhost");
    add_ext(c.get(), signer, NID_ext_key_usage, "serverAuth");
  }
  add_ext(c.get(), signer, NID_subject_key_identifier, "hash");
  check(X509_sign(c.get(), issuer_key != nullptr ? issuer_key : key, EVP_sha256()) > 0,
        "X509_sign");
  return c;
}

}  // namespace

TestCa::TestCa() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "tw-test-ca-XXXXXX").string();
  check(::mkdtemp(tmpl.data()) != nullptr, "mkdtemp");
  dir_ = tmpl;
  ca_file_ = dir_ / "ca.pem";

  // Each CA has a name of its own, so a client trusting another test CA
  // fails at finding the issuer, as with any unknown CA.
  static std::atomic<long> made{0};
  const long n = ++made;
  const std::string ca_name = "tarnwick test CA " + std::to_string(::getpid()) + "-" + std::to_string(n);
  Key ca_key = make_key();
  Cert ca = make_cert(ca_key.get(), ca_name.c_str(), 2 * n, nullptr, nullptr);
  Key server_key = make_key();
  Cert server = make_cert(server_key.get(), "127.0.0.1", 2 * n + 1, ca.get(), ca_key.get());

  FILE* f = std::fopen(ca_file_.c_str(), "w");
  check(f != nullptr, "fopen");
  const bool written = PEM_write_X509(f, ca.get()) == 1;
  std::fclose(f);
  check(written, "PEM_write_X509");

  ctx_ = SSL_CTX_new(TLS_server_method());
  check(ctx_ != nullptr, "SSL_CTX_new");
  check(SSL_CTX_use_certificate(ctx_, server.get()) == 1, "SSL_CTX_use_certificate");
  check(SSL_CTX_use_PrivateKey(ctx_, server_key.get()) == 1, "SSL_CTX_use_PrivateKey");
  check(SSL_CTX_add1_chain_cert(ctx_, ca.get()) == 1, "SSL_CTX_add1_chain_cert");
}

TestCa::~TestCa() {
  SSL_CTX_free(ctx_);
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

}  // namespace tarnwick::test_support
