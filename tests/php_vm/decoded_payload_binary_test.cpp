// Droppers whose payload only shows once the interpreter runs their decoder,
// scanned by the built executable with deobfuscation on and a database of
// one signature written for the decoded payload: each dropper is reported.
// The decoders lean on PHP behaviour the interpreter must follow: an explode
// into more pieces than the array cap, integer keys from array_flip, a
// dispatcher loop left with continue 2 from inside a switch, a heredoc body,
// and an AES key made by md5 with raw output.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <string>
#include <vector>

#include "main/run_binary.hpp"
#include "main/test_env.hpp"
#include "tools/sigdb_writer.hpp"

namespace tarnwick::php_vm {
namespace {

namespace tt = tarnwick::test_tools;
using ::testing::HasSubstr;

constexpr const char* kSignature = "SMW-PHP-9901-decoded.marker-1";
// The payload each dropper carries; the signature matches it, and none of
// the droppers holds it in the clear.
const std::string kPayload = "echo 'tw-decoded-marker-qzvx';";

std::string base64(std::string_view bytes) {
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()),
                                static_cast<int>(bytes.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

std::string hex(std::string_view bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (const unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

std::string rot13(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>('a' + (c - 'a' + 13) % 26);
    if (c >= 'A' && c <= 'Z') c = static_cast<char>('A' + (c - 'A' + 13) % 26);
  }
  return s;
}

std::string md5_raw(std::string_view text) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_Digest(text.data(), text.size(), out, &n, EVP_md5(), nullptr);
  return std::string(reinterpret_cast<char*>(out), n);
}

// AES-128-CBC with PKCS#7 padding and a zero IV.
std::string aes128_cbc(std::string_view plain, std::string_view key) {
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  const unsigned char iv[16] = {};
  std::string out(plain.size() + 32, '\0');
  int n1 = 0;
  int n2 = 0;
  EVP_EncryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.data()), iv);
  EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &n1,
                    reinterpret_cast<const unsigned char*>(plain.data()), static_cast<int>(plain.size()));
  EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + n1, &n2);
  EVP_CIPHER_CTX_free(ctx);
  out.resize(static_cast<size_t>(n1 + n2));
  return out;
}

struct Dropper {
  const char* what;
  std::string source;
};

std::vector<Dropper> droppers() {
  std::vector<Dropper> d;
  {
    // 10,001 character codes: one more piece than the array cap.
    std::string padded = "/*" + std::string(10001 - 4 - kPayload.size(), ' ') + "*/" + kPayload;
    std::string codes;
    for (size_t i = 0; i < padded.size(); ++i) {
      if (i > 0) codes += ',';
      codes += std::to_string(static_cast<unsigned char>(padded[i]));
    }
    d.push_back({"explode into 10,001 pieces",
                 "<?php\n$d = '" + codes + "';\n$s = '';\nforeach (explode(',', $d) as $c) { $s .= chr($c); }\n"
                 "eval($s);\n"});
  }
  d.push_back({"array_flip hex table",
               "<?php\n$t = array_flip(str_split('0123456789abcdef'));\n$h = '" + hex(kPayload) +
                   "';\n$s = '';\nfor ($i = 0; $i < strlen($h); $i += 2) { $s .= chr($t[$h[$i]] * 16 + "
                   "$t[$h[$i + 1]]); }\neval($s);\n"});
  {
    const std::string half1 = kPayload.substr(0, kPayload.size() / 2);
    const std::string half2 = kPayload.substr(kPayload.size() / 2);
    d.push_back({"continue 2 out of a switch",
                 "<?php\n$state = 1;\n$code = '';\nwhile (true) {\n  switch ($state) {\n    case 1: $code .= "
                 "base64_decode('" + base64(half1) + "'); $state = 2; continue 2;\n    case 2: $code .= "
                 "base64_decode('" + base64(half2) + "'); $state = 3; continue 2;\n    case 3: break 2;\n  }\n"
                 "  $code = '';\n}\neval($code);\n"});
  }
  d.push_back({"heredoc-wrapped rot13",
               "<?php\n$p = <<< EOT\n  " + rot13(kPayload) + "\n  EOT;\neval(str_rot13($p));\n"});
  d.push_back({"AES key from md5 with raw output",
               "<?php\n$k = md5('tw-key-material', true);\n$c = '" + base64(aes128_cbc(kPayload, md5_raw("tw-key-material"))) +
                   "';\neval(openssl_decrypt($c, 'aes-128-cbc', $k, 0, str_repeat(\"\\0\", 16)));\n"});
  return d;
}

TEST(DecodedPayloadBinary, EachDropperIsReportedOnItsDecodedPayload) {
  testing::TempDir tmp;
  tt::SigDb db;
  db.add(tt::SigList::FlexDbShe, "tw-decoded-marker-[a-z]{4}", kSignature);
  db.version = "2024.06.01";
  const auto avdb = tmp.path() / "sigs.db";
  ASSERT_TRUE(tt::write_sigdb(avdb, db));
  const auto all = droppers();
  for (size_t i = 0; i < all.size(); ++i) {
    const auto& dropper = all[i];
    ASSERT_EQ(dropper.source.find("tw-decoded-marker"), std::string::npos) << dropper.what;
    const auto site = tmp.dir("site-" + std::to_string(i));
    tmp.file("site-" + std::to_string(i) + "/dropper.php", dropper.source);
    const auto r = testing::run_tarnwick(
        {"--path", site.string(), "--avdb", avdb.string(), "-y", "--json-stdout"}, {"NO_COLOR=1"});
    EXPECT_EQ(r.status, 2) << dropper.what << "\n" << r.err;
    EXPECT_THAT(r.out, HasSubstr(kSignature)) << dropper.what;
    // Without deobfuscation the payload stays hidden.
    const auto plain = testing::run_tarnwick({"--path", site.string(), "--avdb", avdb.string(), "--json-stdout"},
                                             {"NO_COLOR=1"});
    EXPECT_THAT(plain.out, ::testing::Not(HasSubstr(kSignature))) << dropper.what;
  }
}

}  // namespace
}  // namespace tarnwick::php_vm
