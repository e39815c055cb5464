// How a profile found after a kill is judged against the saves of an unharmed run.
#pragma once

#include <string>
#include <vector>

/// Throws unless every value of the first save is, in `found`, its value in one of `saves` (as saved before the
/// frame of the kill, during it, and after it, in that order), or a number between the first and the last.
void CheckProfile(const std::string& found, const std::vector<std::string>& saves);
