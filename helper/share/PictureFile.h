// Rules for the pictures that the host asks the game to store in its writable folder: a plain
// picture name (no folder, nothing hidden, a picture's extension) and a replacement that is
// whole or does not happen, so an earlier picture stays as it was when a write fails.
#pragma once

#include <span>
#include <string>
#include <string_view>

/// True for names such as "promo_2.png": letters, digits, '_', '-' and '.', not starting with a
/// '.', ending in ".png", ".jpg" or ".jpeg" (any case). Anything else could leave the folder or
/// overwrite the player's store.
bool isPlainPictureName(std::string_view name);

/// Writes the bytes to a temporary file beside the path, then renames it over the path.
/// Empty on success, else why it failed (the path is then untouched).
std::string replaceFile(const std::string& path, std::span<const char> bytes);
