#pragma once
// Strict reading of animation files: every object lists only the keys its format knows, so a
// misspelt key is an error instead of a value that silently keeps its default.
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A controller or skeleton file that cannot be used; the message names the file and the fault.
class AnimationLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace animjson {

using Json = nlohmann::json;

/// Throws AnimationLoadError("<where>: <what>").
[[noreturn]] void Fail(const std::string& where, const std::string& what);
/// Parses text; syntax errors become AnimationLoadError naming `source`.
Json Parse(std::string_view text, const std::string& source);
/// Reads a whole file; a missing or unreadable file is an AnimationLoadError.
std::string ReadFile(const std::string& path);
void ExpectObject(const Json& j, const std::string& where);
void CheckKeys(const Json& obj, std::initializer_list<std::string_view> allowed, const std::string& where);
bool Has(const Json& obj, const char* key);
std::string String(const Json& obj, const char* key, const std::string& where);
std::string String(const Json& obj, const char* key, const std::string& where, const std::string& fallback);
float Number(const Json& obj, const char* key, const std::string& where);
float Number(const Json& obj, const char* key, const std::string& where, float fallback);
int Integer(const Json& obj, const char* key, const std::string& where, int fallback);
bool Bool(const Json& obj, const char* key, const std::string& where, bool fallback);
const Json& Array(const Json& obj, const char* key, const std::string& where);
/// Checks the optional "kind" key against the expected kind of file.
void CheckKind(const Json& root, std::string_view kind, const std::string& where);

}  // namespace animjson
}  // namespace engine
