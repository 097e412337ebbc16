// Whole-file reading and writing, and what the device keeps in the persistent data folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Poker::Files {

// The persistent data folder. It is made by the first write into it.
std::filesystem::path DataFolder();

// Nothing when there is no such file. Throws `std::system_error` when there is one that cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);

// Replaces the file with one that only its owner can read. Whatever happens meanwhile, the file holds either the old
// content or all of the new. Throws `std::system_error` when it could not be replaced.
void WriteAtomically(const std::filesystem::path& path, std::string_view content);

// The random token kept in the data folder under that name, made at first use. Throws as the two above do.
std::string KeptToken(std::string_view fileName);

// Tells this installation from every other.
inline std::string DeviceIdentifier() { return KeptToken("device-id"); }

}  // namespace Poker::Files
