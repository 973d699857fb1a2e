// Whole files as bytes, by wide path, in both builds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

std::optional<std::vector<uint8_t>> DateiBytesLesen(const std::wstring& pfad);
// Creates or replaces the file.
bool DateiBytesSchreiben(const std::wstring& pfad, const std::vector<uint8_t>& daten);
