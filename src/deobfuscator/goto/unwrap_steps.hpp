#pragma once
// The steps of unwrap_goto, in the order it runs them on its working text.
#include <cstddef>
#include <string>
#include <string_view>

namespace tarnwick::deobfuscator::goto_ {

// Hands out "tmp_spec_label1", "tmp_spec_label2", ... for one unwrap call.
class LabelCounter {
 public:
  std::string next();

 private:
  std::size_t n_ = 0;
};

// Lexer whitespace: TAB, LF, FF, CR, SPACE.
bool is_lexer_space(unsigned char c);
// ASCII letter or digit, "_", or any byte of 0x80 or more.
bool is_word_byte(unsigned char c);

// Gives every label made of non-word bytes ("goto <bytes>;") a synthetic
// name, in its gotos and its definitions.
void rename_labels(std::string& working, LabelCounter& counter);

// `if (C) goto X;` becomes `if (C)  { goto X; } `.
void wrap_bare_conditionals(std::string& working);

// The text before the first goto or label, trimmed, and a LF; "" without one.
std::string head_of(std::string_view working);

// Removes "<?php " + P wherever P, the text before a label that precedes an
// open tag, is repeated right after an open tag.
void drop_repeated_prefix(std::string& working);

// Puts a synthetic label before each "}" that a goto follows.
void mark_block_ends(std::string& working, LabelCounter& counter);

// Label removal, unescaping and the hex2bin / pack("H*") folds.
std::string finish_output(std::string_view out);

}  // namespace tarnwick::deobfuscator::goto_
