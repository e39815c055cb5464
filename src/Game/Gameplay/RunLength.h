#pragma once

/// The objects of one kind that merge when they stand side by side in the bar. A kind's count over field and bar
/// stays a multiple of it, so that every object can end in a run: the levels hold whole runs, the merge and the magnet
/// take a run away, and the snowball brings one back. Only a fish that finds fewer than a run free leaves less.
inline constexpr int kRunLength = 3;
