#pragma once

#include "game/data/profile_names.h"

#include <string>
#include <string_view>

/// The shapes in which the profile keeps its numbers and its lists of names.
namespace hk::stored {

/// A stored int that counts something: never negative, and with room to add to.
int Count(std::string_view key, int fallback = 0);
/// Adds one to a count, and returns the new count.
int Increase(std::string_view key);
/// These two saturate.
void Add(std::string_view key, int amount);
void Subtract(std::string_view key, int amount);

/// Whether a comma-separated list, such as "bomb,money,", has exactly this name.
bool ListHas(std::string_view list, StoredName name);
/// The list with the name and a comma at its end.
std::string Appended(std::string list, StoredName name);

} // namespace hk::stored
