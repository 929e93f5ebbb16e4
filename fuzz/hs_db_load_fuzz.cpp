// Fuzz target for the Hyperscan database loader: the input is a database
// file, tried as an in-place image and as serialised bytes. A database that
// loads is scanned over a short buffer, since that is where a damaged image
// that passed the loader would fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "scratch_file.hpp"
#include "hyperscan/hyperscan.hpp"
#include "utils/log.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static tarnwick::utils::log::CaptureForTests quiet([](std::string_view) {});
  static const tarnwick::fuzz::ScratchFile scratch("hs_php.db");
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto db = tarnwick::hyperscan::HsDb::load_from_file(scratch.write(bytes));
  if (db && *db) {
    (void)(*db)->scan("<?php eval($_POST['x']); base64_decode('abc');");
    (void)(*db)->info();
  }
  return 0;
}
