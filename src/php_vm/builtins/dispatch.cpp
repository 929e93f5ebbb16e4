#include "php_vm/builtins/dispatch.hpp"

#include <string>
#include <unordered_map>
#include <vector>

namespace tarnwick::php_vm::builtins {
namespace {

// Names in the table are 3 to 26 bytes long; anything else misses at once.
constexpr size_t kShortestName = 3;
constexpr size_t kLongestName = 26;

struct Table {
  std::unordered_map<std::string_view, Handling> by_name;
  std::vector<std::string_view> names;

  Table() {
    for (const auto segment : {host_entries(), string_entries(), array_entries(), number_entries(),
                               codec_entries(), regex_entries(), serial_entries()}) {
      for (const auto& entry : segment) {
        // A name bound twice is a mistake in a segment; the first binding
        // wins and the duplicate shows up in the table's own tests.
        if (by_name.emplace(entry.name, entry.handling).second) names.push_back(entry.name);
      }
    }
  }
};

const Table& table() {
  static const Table t;
  return t;
}

}  // namespace

std::span<const std::string_view> dispatch_names() { return table().names; }

BuiltinAnswer call_direct(std::string_view lname, BuiltinArgs args) {
  if (lname.size() < kShortestName || lname.size() > kLongestName) return std::nullopt;
  const auto& by_name = table().by_name;
  const auto it = by_name.find(lname);
  if (it == by_name.end()) return std::nullopt;
  return it->second(lname, args);
}

}  // namespace tarnwick::php_vm::builtins
