// The kinds of trial that tools/soak runs. The number decides everything in one; a failure is an exception.
#pragma once

#include <map>
#include <string>

/// How often each thing happened.
using Tally = std::map<std::string, long>;

/// The monkey plays for `seconds`, over several launches.
void PlayTrial(int number, int seconds, Tally& tally);
/// The monkey plays in another process, which is killed within `seconds`: nothing saved may be lost.
void KillTrial(int number, int seconds, Tally& tally);
/// One step on the disk fails on the way of a purchase or of a win, and the game goes on and starts twice:
/// nothing saved goes back, and each charge is granted once.
void FailTrial(int number, int length, Tally& tally);
/// Saved files are damaged: the monkey has `seconds` in the menu and in a level, which it must be able to start.
void DamageTrial(int number, int seconds, Tally& tally);
/// After that many rounds of menu, level and menu, the game holds no more than it did after ten.
void RoundsTrial(int number, int rounds, Tally& tally);
