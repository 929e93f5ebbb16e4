// The identity record loader over arbitrary file contents: JSON of any
// shape and depth, byte-order marks and text that is not UTF-8.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "identity/identity.hpp"
#include "scratch_file.hpp"
#include "utils/debug_form.hpp"
#include "utils/log.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static tarnwick::utils::log::CaptureForTests quiet([](std::string_view) {});
  static const tarnwick::fuzz::ScratchFile scratch("identity.json");
  const std::string_view in(reinterpret_cast<const char*>(data), size);

  const auto record = tarnwick::identity::IdentityRecord::load_from(scratch.write(in));
  if (!record) return 0;
  // Only an object in UTF-8 text without a byte-order mark loads.
  if (!record->json().is_object()) std::abort();
  if (!tarnwick::utils::is_valid_utf8(in) || in.starts_with("\xEF\xBB\xBF")) std::abort();
  // What the cloud client asks of it.
  const auto* id = record->find("id");
  if (id != nullptr && id->is_string()) (void)id->get_ref<const std::string&>().size();
  return 0;
}
