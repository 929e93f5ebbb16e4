#pragma once
// Choosing the one capture of a run that best shows what the script finally
// runs: the innermost eval payload that is not itself a wrapper, unless a
// much longer capture or a create_function body says more, and the echoed
// output as the last resort.
//
// Results are views into the lists and output given; nothing is copied.
// Identical captures are counted through a hash of each capture, so the
// work is linear in the captured bytes.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::php_vm {

// What a run left for the selection to choose from.
struct CaptureSet {
  const std::vector<std::string>& eval_results;
  const std::vector<std::string>& create_function_bodies;
  std::string_view output;  // written while no output buffer was open
};

// The innermost telling eval capture, or none.
[[nodiscard]] std::optional<std::string_view> find_leaf_eval_result(
    const std::vector<std::string>& captures);

// The choice among eval captures, create_function bodies and output.
[[nodiscard]] std::optional<std::string_view> best_deobfuscation_result(const CaptureSet& set);

// Echoed "{${eval(X)}}" gives X; any other text comes back unchanged.
[[nodiscard]] std::string_view strip_output_eval_wrapper(std::string_view text);

}  // namespace tarnwick::php_vm
