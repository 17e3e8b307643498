#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The built-in resources, which the packer bakes to "resources/PATH.EXTENSION" in the application's own folder.
/// A path may come from outside: one that would leave the folder finds nothing. Extensions include their dot.
namespace engine::resources {

/// The file that holds the resource.
std::optional<std::string> Locate(std::string_view path, std::string_view extension);
std::optional<std::string> Read(std::string_view path, std::string_view extension);
/// The sorted paths of every resource of one kind below a folder ("" for all).
std::vector<std::string> List(std::string_view folder, std::string_view extension);

/// Searches this folder before the others until the engine shuts down. Tests bring their fixtures in this way.
void AddRoot(std::string folder);

}  // namespace engine::resources
