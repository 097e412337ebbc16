// Typed records as JSON text, and whole JSON files in the persistent data folder. A record takes part by declaring
// `to_json` and `from_json` beside itself; ReadField makes the latter safe for text that came from outside.
//
// This header brings in the whole JSON library: include it from source files only.
#pragma once

#include <concepts>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/Json.h"

namespace Poker {

class JSONHelper {
 public:
  // The file that the last SaveJSON or LoadJSON named.
  static inline std::string path;

  // Replaces `fileName`.json atomically. Throws when it cannot, leaving the previous content.
  static void SaveJSON(std::string_view fileName, std::string_view data);
  // Nothing when there is no such file. Throws when it is unreadable or not JSON.
  static std::optional<Json> LoadJSON(std::string_view file);

  // Throws std::invalid_argument for text that is not JSON or is nested absurdly deep.
  static Json Parse(std::string_view json);
  // Compact text. Bytes that are not UTF-8 are replaced.
  static std::string Write(const Json& json);

  template <class T>
  static std::string SerializeJSON(const T& cls) {
    return Write(Json(cls));
  }

  // Throws std::invalid_argument for text that is not a T.
  template <class T>
  static T DeSerializeJSON(std::string_view json) {
    return Convert<T>(Parse(json));
  }

  // For text from the network: nothing when it is not a T.
  template <class T>
  static std::optional<T> TryDeSerializeJSON(std::string_view json) {
    try {
      return DeSerializeJSON<T>(json);
    } catch (const std::invalid_argument&) {
      return std::nullopt;
    }
  }

  // {"array":[...]}
  template <class T>
  static std::string ArrayToJson(const std::vector<T>& array) {
    return Write(Json::object({{kArrayKey, array}}));
  }

  template <class T>
  static std::vector<T> GetJsonArray(std::string_view json) {
    std::vector<T> array;
    ReadField(Parse(json), kArrayKey, array);
    return array;
  }

  // Reads one member of a record. A missing or null member leaves `field` as it is; a member of the wrong kind, or a
  // number that does not fit, throws std::invalid_argument.
  template <class T>
  static void ReadField(const Json& record, const char* key, T& field) {
    if (!record.is_object()) throw std::invalid_argument("A JSON object was expected");
    const auto member = record.find(key);
    if (member != record.end() && !member->is_null()) field = Convert<T>(*member);
  }

  // The library's own conversion, except that whole numbers are checked instead of cut to size.
  template <class T>
  static T Convert(const Json& value) {
    if constexpr (std::is_enum_v<T>) {
      return static_cast<T>(Convert<std::underlying_type_t<T>>(value));
    } else if constexpr (std::integral<T> && !std::same_as<T, bool>) {
      const bool fits = value.is_number_unsigned()
                            ? std::in_range<T>(value.get<std::uint64_t>())
                            : value.is_number_integer() && std::in_range<T>(value.get<std::int64_t>());
      if (!fits) throw std::invalid_argument("A whole number in range was expected");
      return value.get<T>();
    } else if constexpr (requires { requires std::same_as<T, std::vector<typename T::value_type>>; }) {
      if (!value.is_array()) throw std::invalid_argument("A JSON array was expected");
      T list;
      list.reserve(value.size());
      for (const Json& element : value) list.push_back(Convert<typename T::value_type>(element));
      return list;
    } else {
      try {
        return value.get<T>();
      } catch (const Json::exception& error) {
        throw std::invalid_argument(error.what());
      }
    }
  }

 private:
  static constexpr const char* kArrayKey = "array";
};

}  // namespace Poker
