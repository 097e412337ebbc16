// Whole-file reading and writing, and what the device keeps in the persistent data folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Poker::Files {

// The persistent data folder. It is made by the first write into it.
std::filesystem::path DataFolder();

// Makes the folder and every missing folder above it, each open to its owner alone whatever the umask. The data
// folder and the folders in it are the player's: one that already exists, belongs to this user and is open to others
// is closed to them. Throws `std::system_error` when a folder cannot be made.
void MakePrivateFolder(const std::filesystem::path& folder);

// Nothing when there is no such file. Throws `std::system_error` when there is one that cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);

// Replaces the file with one that only its owner can read. Whatever happens meanwhile, the file holds either the old
// content or all of the new. Throws `std::system_error` when it could not be replaced.
void WriteAtomically(const std::filesystem::path& path, std::string_view content);

// Moves the file to the first free name of "<file>.<mark>-1", "<file>.<mark>-2" and so on, never over another file.
// Nothing when there is no such file or it could not be moved.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file, std::string_view mark);

// The random token kept in the data folder under that name, made at first use. Throws as the two above do.
std::string KeptToken(std::string_view fileName);

// Tells this installation from every other.
inline std::string DeviceIdentifier() { return KeptToken("device-id"); }

}  // namespace Poker::Files
