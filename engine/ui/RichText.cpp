/*
 * Splits a tagged string into runs of one style. The parser walks the bytes once, keeping a list
 * of open tags from which the current style is worked out afresh at each tag; text gathers in a
 * current run that is stored when the style may change. A last pass joins neighbours that ended up
 * alike. Stripping the tags uses the same parser, so both agree on what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include <charconv>

namespace engine {

namespace {

struct Tag {
  std::string name;  // "color", "b", "i", "size"
  bool closing = false;
  std::optional<Color> color;
  int size = 0;
  size_t length = 0;  // bytes of the tag in the text
};

// Reads a tag at text[0] == '<'; nothing when it is not one the rich text knows.
std::optional<Tag> ReadTag(std::string_view text) {
  // The first '>' ends the tag, so a value cannot contain one.
  size_t end = text.find('>');
  if (end == std::string_view::npos) return std::nullopt;
  std::string_view body = text.substr(1, end - 1);
  Tag tag;
  // Counts both brackets: "<b>" has its '>' at 2 and a length of 3.
  tag.length = end + 1;
  if (!body.empty() && body[0] == '/') {
    tag.closing = true;
    body.remove_prefix(1);
  }
  std::string_view value;
  size_t eq = body.find('=');
  if (eq != std::string_view::npos) {
    value = body.substr(eq + 1);
    body = body.substr(0, eq);
    // Only a matching pair of quotes is taken off; the size test keeps a lone quote from counting
    // as both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
      value = value.substr(1, value.size() - 2);
  }
  tag.name = std::string(body);
  if (tag.closing) {
    if (eq != std::string_view::npos) return std::nullopt;
    if (tag.name == "color" || tag.name == "b" || tag.name == "i" || tag.name == "size") return tag;
    return std::nullopt;
  }
  if (tag.name == "b" || tag.name == "i")
    return eq == std::string_view::npos ? std::optional(tag) : std::nullopt;
  if (tag.name == "color") {
    tag.color = Color::Parse(value);
    return tag.color ? std::optional(tag) : std::nullopt;
  }
  if (tag.name == "size") {
    auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), tag.size);
    // The whole value must be a positive number: "12px" stops before its end and "-5" is not above
    // zero, so both tags stay as text.
    if (ec != std::errc() || p != value.data() + value.size() || tag.size <= 0) return std::nullopt;
    return tag;
  }
  return std::nullopt;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text) {
  std::vector<TextRun> runs;
  std::vector<Tag> open;
  TextRun cur;
  auto style = [&] {
    TextRun r;
    // Goes from the oldest open tag to the newest, so an inner colour or size overrides the outer
    // one, which returns when the inner tag closes.
    for (const Tag& t : open) {
      if (t.name == "color") r.color = t.color;
      if (t.name == "b") r.bold = true;
      if (t.name == "i") r.italic = true;
      if (t.name == "size") r.size = t.size;
    }
    return r;
  };
  auto flush = [&] {
    if (!cur.text.empty()) runs.push_back(cur);
    cur = style();
  };
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      if (auto tag = ReadTag(text.substr(i))) {
        bool applied = true;
        if (tag->closing) {
          applied = false;
          // Closes the newest open tag of this name even when others were opened after it: in
          // "<b><i>x</b>y" the y stays italic.
          for (size_t k = open.size(); k-- > 0;)
            if (open[k].name == tag->name) {
              flush();
              open.erase(open.begin() + static_cast<std::ptrdiff_t>(k));
              applied = true;
              break;
            }
        } else {
          flush();
          open.push_back(*tag);
        }
        if (applied) {
          cur = style();
          i += tag->length;
          continue;
        }
      }
    }
    // A '<' that starts no usable tag lands here as plain text, and reading goes on with the very
    // next byte.
    cur.text += text[i];
    ++i;
  }
  if (!cur.text.empty()) runs.push_back(cur);
  // Merge neighbours of one style (a tag closed and opened again, an empty tag pair).
  std::vector<TextRun> merged;
  // In "a<b></b>c" the tags split "a" from "c" though both are plain; here they become one run,
  // "ac".
  for (TextRun& r : runs) {
    if (!merged.empty()) {
      TextRun& m = merged.back();
      if (m.color == r.color && m.bold == r.bold && m.italic == r.italic && m.size == r.size) {
        m.text += r.text;
        continue;
      }
    }
    merged.push_back(std::move(r));
  }
  return merged;
}

std::string StripRichText(std::string_view text) {
  std::string out;
  for (const TextRun& r : ParseRichText(text)) out += r.text;
  return out;
}

}  // namespace engine
