// Finds the shipped files under assets/ by resource path: a relative path without its ending, such as "FX/Fold".
#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace Poker::Assets {

std::filesystem::path Root();

// The resource's file with the first of these endings (".svg") that exists.
std::optional<std::filesystem::path> Find(std::string_view resourcePath,
                                          std::initializer_list<std::string_view> endings);

}  // namespace Poker::Assets
