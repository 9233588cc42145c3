#pragma once
// UTF-8 helpers: the game's texts are Vietnamese, so lengths, limits and typewriters count
// characters (code points), never bytes. A byte that does not start a valid sequence counts as one
// character of its own, so no input makes these fail.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Utf8 {

/// Number of characters.
size_t Length(std::string_view text);
/// The first `count` characters (all of them when there are fewer).
std::string_view Prefix(std::string_view text, size_t count);
/// The text without its last character (empty stays empty).
std::string_view DropLast(std::string_view text);
/// Byte length of the character that starts at `text[0]` (1 for an invalid byte, 0 for empty).
size_t CharBytes(std::string_view text);
/// Code points; an invalid byte decodes as U+FFFD.
std::vector<char32_t> Decode(std::string_view text);
void Append(std::string& out, char32_t codePoint);

}  // namespace engine::Utf8
