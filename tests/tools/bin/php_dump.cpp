// Dumps what the interpreter's front end makes of a PHP file.
//
//   php_dump --tokens FILE   one token debug form per line
//   php_dump --ast FILE      one statement debug form per line
//   php_dump --run FILE      runs the file with the default limits and
//                            writes its output; an error of the run goes
//                            to standard error as "php_dump: <message>"
//
// Exit status: 0 on success, 1 when the file cannot be read or the front
// end fails, 2 on a usage error.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "php_vm/debug_writer.hpp"
#include "php_vm/php_vm.hpp"
#include "php_vm/tokenizer/tokenizer.hpp"
#include "tools/php_ast_dump.hpp"

namespace pv = tarnwick::php_vm;

namespace {

int usage() {
  std::fprintf(stderr, "usage: php_dump --tokens FILE | --ast FILE | --run FILE\n");
  return 2;
}

int dump_tokens(const std::string& text) {
  pv::tokenizer::Tokenizer tokenizer(text);
  auto tokens = tokenizer.tokenize_with_deadline(pv::VmDeadline::none());
  if (!tokens) {
    std::fprintf(stderr, "php_dump: %s\n", tokens.error().message().c_str());
    return 1;
  }
  std::string out;
  for (const auto& token : *tokens) {
    pv::DebugWriter line(SIZE_MAX);  // a dump shows every byte
    token.write_debug(line);
    out += line.str();
    out += '\n';
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}

int dump_ast(const std::string& text) {
  auto out = tarnwick::test_tools::php_ast_dump(text);
  if (!out) {
    std::fprintf(stderr, "php_dump: %s\n", out.error().message().c_str());
    return 1;
  }
  std::fwrite(out->data(), 1, out->size(), stdout);
  return 0;
}

int run(const std::string& text) {
  pv::PhpVm vm;
  auto outcome = vm.execute(text);
  std::fwrite(vm.output.data(), 1, vm.output.size(), stdout);
  if (!outcome) {
    std::fprintf(stderr, "php_dump: %s\n", outcome.error().message().c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return usage();
  const bool tokens = std::strcmp(argv[1], "--tokens") == 0;
  const bool running = std::strcmp(argv[1], "--run") == 0;
  if (!tokens && !running && std::strcmp(argv[1], "--ast") != 0) return usage();
  std::ifstream in(argv[2], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "php_dump: cannot read %s\n", argv[2]);
    return 1;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (running) return run(text);
  return tokens ? dump_tokens(text) : dump_ast(text);
}
