#!/usr/bin/env python3
"""Writes assets/LevelDataJson.json. The same models and seed always give the same list.
With --piles, prints instead the fingerprint of each level's pile in that list, a line a level, as tools/sweep
records it with a measurement. With --check, writes nothing and fails if the list is not what it would write."""

import hashlib
import json
import random
import re
import sys
from pathlib import Path
from typing import NamedTuple

ASSETS = Path(__file__).resolve().parent.parent / "assets"
# The objects alike that merge, as the game has it: a level holds each kind in whole runs.
RUN = int(re.search(r"kRunLength = (\d+);", (ASSETS.parent / "src/Game/Gameplay/RunLength.h").read_text())[1])
# What the playtest's bot used of the levels at PACE, on seeds other than those that tools/sweep judges by, written by
# tools/sweep --measure: a line a measurement, each with the level's pile and duration then, and the seconds that each
# run used (null where it was lost).
MEASURED = Path(__file__).resolve().parent / "measured_levels.json"
SEED = 1
LEVELS = 1000
MOST_KINDS = 14
# The largest pile: the piles grow quickly over the first levels, then slowly up to this on the last.
MOST_OBJECTS = 180

# No level holds two kinds of one group.
LOOK_ALIKES = [
    {"Apple", "Cherries", "Strawberry"},
    {"Carrot", "TrafficCone"},
    {"Grapes", "Eggplant"},
    {"Plane", "Rocket", "BowlingPin"},
    {"Football", "Dice"},
    {"Cheese", "Pizza"},
    {"LightBulb", "Duck"},
    {"Bus", "Submarine", "Pencil"},
    {"BeachBall", "Parasol"},
    {"Crown", "Drum"},
    {"Bucket", "Teapot"},
]

# A new player meets these first, in this order; the rest follow, one or two a level.
FAVOURITES = ["BeachBall", "Duck", "Donut", "Apple", "IceCream", "Suitcase", "Lifebuoy", "Camera", "Plane",
              "Watermelon", "Burger", "Car", "TeddyBear", "Pineapple", "Rocket", "Cupcake", "Crab", "Gift"]

# Creature id: its first level, the most that one level has of it, and the taps that it costs a player at PACE, who
# taps those that bring goal objects into the bar (the mushroom, 10, and the chicken, 15) and leaves the rest alone.
# Those left alone stand in the pile and push objects aside, and the fish (12) turns board objects into others. The
# two that help bring two goal objects for a tap, often from under the pile, but less when they come late.
CREATURES = {10: (33, 2, -1.5), 15: (38, 2, -1.5), 12: (43, 2, 1), 13: (49, 1, 2), 14: (55, 1, 2), 11: (63, 1, 2)}


class Label(NamedTuple):
    """The menu labels a level by its number of goal objects."""
    goal_counts: tuple  # the numbers that earn the label
    pile_shares: tuple  # of the largest pile so far that such a level gets, on the first ten levels and after them
    spares: tuple  # of its time that a player at PACE has left on the median, on level 11 and on the last level
    # The most that a run at PACE may be lost: by how the runs of all the label's levels spread (spread_of), and by
    # the level's own runs (seconds_measured). Three runs in a row are lost at the cube of that.
    losses: float
    level_losses: float


EASY = Label((6,), (0.5, 0.8), (0.52, 0.5), 1 / 10, 1 / 10)
MEDIUM = Label((9, 12, 12), (0.68, 0.9), (0.3, 0.28), 1 / 10, 1 / 10)
# After the first ten, a hard level hides its goal objects in a smaller pile than a medium one: the deeper the pile,
# the more a run's time depends on how deep the last goal objects lie, and a level whose runs spread that much can't
# leave a player little time and still be won.
HARD = Label((15, 18, 21), (0.86, 0.62), (0.1, 0.08), 1 / 14, 1 / 4)
VERY_HARD = Label((24, 27, 30, 36, 42), (1.0, 0.65), (0.04, 0.02), 1 / 17, 1 / 4)
LABELS = {"easy": EASY, "medium": MEDIUM, "hard": HARD, "very hard": VERY_HARD}
# Of ten levels, two hard and a very hard one, each after easier ones. A win pays 20 coins and the seconds left, so
# hard levels, which leave little, pay least: with more of them the median win would pay under 35.
RHYTHM = [EASY, MEDIUM, MEDIUM, HARD, MEDIUM, MEDIUM, EASY, MEDIUM, HARD, VERY_HARD]

# A player's pace: seconds from one tap to the next. tools/sweep measures the levels at it.
PACE = 2
# A level lost on a measured run needs more than it had then: where the longest runs were lost, this much more than
# the longest time that a run was lost at, until it is measured again.
SHORT_BY = 1.3
# Taps that a level asks at PACE for each goal object, each one under the top of the pile, each other object, each
# goal kind, and once (seconds_needed).
GOAL_TAPS, BURIED_TAPS, REST_TAPS, KIND_TAPS, BASE_TAPS = 0.92, 0.47, 0.14, 1.73, -11.5
# About the share of their time that the first ten levels leave, from which levels 11 on ease down to their label's
# over this many levels.
FIRST_SPARE = 0.6
EASING_LEVELS = 30

# Made by hand: goals, board, and seconds, or None for the time that the level asks.
FIXED = {
    1: ({"Duck": 3, "Donut": 3}, {"BeachBall": 3}, 120),
    2: ({"Apple": 3, "IceCream": 3}, {"Duck": 6, "Suitcase": 3}, 90),
    24: ({"Duck": 6, "Camera": 6, "Donut": 9},
         {"BeachBall": 12, "Apple": 9, "Suitcase": 9, "IceCream": 6, "Lifebuoy": 6, "Plane": 6}, None),
}


def find_kinds():
    """Each kind's category, in the order in which the kinds join the game."""
    files = [file for file in sorted((ASSETS / "Models/Items").glob("*/*.json"))
             if file.parent.name not in ("Event", "Special")]
    random.Random(SEED).shuffle(files)
    files.sort(key=lambda file: FAVOURITES.index(file.stem) if file.stem in FAVOURITES else len(FAVOURITES))
    return {file.stem: file.parent.name for file in files}


def pick_kinds(rng, known, count):
    picked = []
    for kind in rng.sample(known, len(known)):
        if not any(kind in group and group.intersection(picked) for group in LOOK_ALIKES):
            picked.append(kind)
    return picked[:count]


def share_out(rng, kinds, objects):
    """Nearly even counts, in runs."""
    counts = dict.fromkeys(kinds, RUN)
    for _ in range(objects // RUN - len(kinds)):
        counts[min(rng.choices(kinds, k=3), key=counts.get)] += RUN
    return counts


def largest_pile(number):
    return min(12 + 4 * number, 50 + number, 130 + (MOST_OBJECTS - 130) * number // LEVELS)


def first_seconds_for(number, objects):
    """The first levels leave time to clear the whole pile, and more."""
    seconds = 30 + objects * max(1.6, 2 - number / 500) + (20 if number <= 10 else 0)
    return max(60, 10 * round(seconds / 10))


def seconds_needed(goal_objects, objects, goal_kinds, creatures):
    """What a level asks of a player, in seconds at PACE: a tap for each goal object, the digging for those that lie
    under the top of the pile (which holds about 60), the taps that keep the bar clear, which grow with the rest of
    the pile and with the goal kinds, and what the creatures cost or save. Fitted to what tools/sweep measures."""
    buried = goal_objects * max(0.0, 1 - 60 / objects)
    taps = (GOAL_TAPS * goal_objects + BURIED_TAPS * buried + REST_TAPS * (objects - goal_objects)
            + KIND_TAPS * goal_kinds + sum(CREATURES[creature][2] * count for creature, count in creatures.items())
            + BASE_TAPS)
    return PACE * max(taps, goal_objects - 0.5)


def pile_of(level):
    """What tells one level's content from another's: a fingerprint of its goals, board and creatures."""
    items = {key: [{"id": item["id"], "count": item["count"]} for item in level[key]]
             for key in ("goals", "board", "floorBoosters")}
    return hashlib.sha1(json.dumps(items, separators=(",", ":")).encode()).hexdigest()[:12]


def runs_of(measurements):
    """Each measured run as the seconds that it used, or the time that it had where it was lost, and whether it was."""
    return [(measurement["duration"] if seconds is None else seconds, seconds is None)
            for measurement in measurements for seconds in measurement["used"]]


def long_run_of(runs, losses):
    """The shortest time in which all runs but the share `losses` end, or None where too many of the longest were lost
    to tell. A lost run says only that it needed more than the time it had, so it leaves the runs still going at its
    time, and the long run is what the share of runs still going after each win says (the product-limit estimate)."""
    going, chance = len(runs), 1.0
    # At a tie a win comes first: a run lost at a time needed more than it.
    for seconds, lost in sorted(runs):
        if not lost:
            chance *= 1 - 1 / going
            if chance <= losses + 1e-9:
                return seconds
        going -= 1
    return None


def median_of(runs):
    """The median of the seconds that the runs used, a lost run counting as longer than any won."""
    used = sorted(float("inf") if lost else seconds for seconds, lost in runs)
    return (used[(len(used) - 1) // 2] + used[len(used) // 2]) / 2


def seconds_measured(measurements, losses):
    """The median of the seconds that the measured runs used, and the long run, in which all but the share `losses` of
    them end. A lost run counts as longer than any won in the median. Where too many of the longest runs were lost for
    that share, the long run is SHORT_BY times the longest time at which one was lost.

    >>> seconds_measured([{"duration": 60, "used": [30, 40, 50, 58]}], 1 / 4)
    (45.0, 50)
    >>> seconds_measured([{"duration": 40, "used": [30, None, None, 38]}, {"duration": 80, "used": [31, 45, 47, 50]}],
    ...                  1 / 4)
    (46.0, 47)
    >>> seconds_measured([{"duration": 50, "used": [30, 40, None, None]}], 1 / 4)
    (65.0, 65.0)
    """
    runs = runs_of(measurements)
    longest = max(SHORT_BY * seconds if lost else seconds for seconds, lost in runs)
    return min(median_of(runs), longest), long_run_of(runs, losses) or longest


def spread_of(measured, losses):
    """The long run of a label's levels as a multiple of their median, from the runs of all of them, each as a multiple
    of its level's median. A level's own few runs tell its median well but its long run poorly, and the levels of a
    label spread much alike. Levels lost on half their runs or more have no median to tell by.

    >>> spread_of([[{"duration": 20, "used": [10, 10, 10, 12]}], [{"duration": 30, "used": [20, 20, 20, None]}],
    ...            [{"duration": 30, "used": [5, None, 5, None]}]], 1 / 8)
    1.2
    """
    ratios = []
    for measurements in measured:
        runs = runs_of(measurements)
        if 2 * sum(lost for _, lost in runs) < len(runs):
            median = median_of(runs)
            ratios += [(seconds / median, lost) for seconds, lost in runs]
    return long_run_of(ratios, losses) or SHORT_BY


def seconds_for(number, goals, board, needed, long_run):
    """Enough for what the level takes a player, with a share to spare that shrinks from level 11 to the last, and
    never less than the long run measured. Just after the first ten the share eases down from theirs."""
    if number <= 10:
        return first_seconds_for(number, sum(goals.values()) + sum(board.values()))
    first, last = labelled(goals).spares
    spare = first + (last - first) * (number - 11) / (LEVELS - 11)
    spare += (FIRST_SPARE - spare) * max(0.0, 1 - (number - 11) / EASING_LEVELS)
    return round(max(needed / (1 - spare), long_run))


def make_pile(rng, number, known):
    label = RHYTHM[(number - 1) % len(RHYTHM)]
    goal_counts = label.goal_counts
    share = label.pile_shares[0 if number <= 10 else 1]
    goal_objects = rng.choice(goal_counts[:1 + number // 10])
    if number > 70:
        # Later levels lean to the larger counts of their label.
        goal_objects = max(goal_objects, rng.choice(goal_counts[len(goal_counts) * number // (2 * LEVELS):]))
    objects = RUN * round(largest_pile(number) * share * rng.uniform(0.94, 1.08) / RUN)
    objects = min(max(objects, goal_objects + 3 * RUN), MOST_OBJECTS)

    goal_kinds = max(1, round(goal_objects / 6) + rng.randint(0, 1))
    if number > 70 and rng.random() < number / LEVELS:
        goal_kinds += 1
    goal_kinds = min(goal_kinds, goal_objects // RUN, 4)
    board_kinds = min(2 + objects // 14, (objects - goal_objects) // RUN, MOST_KINDS - goal_kinds)
    kinds = pick_kinds(rng, known, goal_kinds + board_kinds)
    goal_kinds = min(goal_kinds, len(kinds) - 1)
    return (share_out(rng, kinds[:goal_kinds], goal_objects),
            share_out(rng, kinds[goal_kinds:], objects - goal_objects), None)


def pick_creatures(rng, number):
    """A new creature has its first two levels to itself; later about half of the levels have some."""
    met = [creature for creature, (first, _, _) in CREATURES.items() if first <= number]
    for creature in met:
        if number - CREATURES[creature][0] < 2:
            return {creature: 1}
    # More often and more of them as the levels go on.
    if not met or rng.random() < 0.5 - 0.3 * max(0, number - 70) / LEVELS:
        return {}
    chosen = rng.sample(met, rng.randint(1, 1 if number <= 70 else 2 if number <= 400 else 3))
    return {creature: rng.randint(1, CREATURES[creature][1]) for creature in chosen}


def labelled(goals):
    """The menu's label, by the number of goal objects."""
    objects = sum(goals.values())
    return EASY if objects <= 7 else MEDIUM if objects <= 14 else HARD if objects <= 21 else VERY_HARD


def make_level(number, categories):
    """The level's goals, board and creatures, and its time where that was made by hand (or None)."""
    rng = random.Random(SEED * LEVELS + number)
    goals, board, seconds = FIXED.get(number) or make_pile(rng, number, list(categories)[:4 + number * 5 // 4])
    met = pick_creatures(rng, number)

    def items(counts):
        return [{"id": kind, "categoryName": categories[kind], "count": count} for kind, count in counts.items()]

    return {"level": number, "duration": seconds, "goals": items(goals), "board": items(board),
            "floorBoosters": [{"id": creature, "count": count} for creature, count in met.items()]}


def counts_of(level, key):
    return {item["id"]: item["count"] for item in level[key]}


def time_level(level, measurements, spreads, estimated):
    """Times the level by what the bot used of it where this pile was measured, its long run the larger of what its
    label's spread and its own runs say, and otherwise by the estimate, in which case its number joins those
    estimated."""
    if level["duration"]:
        return
    number, goals, board = level["level"], counts_of(level, "goals"), counts_of(level, "board")
    label = labelled(goals)
    if measurements:
        needed, long_run = seconds_measured(measurements, label.level_losses)
        long_run = max(long_run, needed * spreads[label])
    else:
        needed = seconds_needed(sum(goals.values()), sum(goals.values()) + sum(board.values()), len(goals),
                                counts_of(level, "floorBoosters"))
        long_run = 0
        if number > 10:
            estimated.append(number)
    level["duration"] = seconds_for(number, goals, board, needed, long_run)


def main(check=False):
    categories = find_kinds()
    by_level = {}
    for measurement in json.loads(MEASURED.read_text()) if MEASURED.exists() else []:
        by_level.setdefault(measurement["level"], []).append(measurement)
    levels = [make_level(number, categories) for number in range(1, LEVELS + 1)]
    # What was measured of each level's pile as it is now, from level 11 on.
    measured = [[measurement for measurement in by_level.get(level["level"], []) if measurement["pile"] == pile]
                if level["level"] > 10 else [] for level, pile in zip(levels, map(pile_of, levels))]
    spreads = {label: spread_of([measurements for level, measurements in zip(levels, measured)
                                 if measurements and labelled(counts_of(level, "goals")) == label], label.losses)
               for label in LABELS.values()}
    estimated = []
    for level, measurements in zip(levels, measured):
        time_level(level, measurements, spreads, estimated)
    lines = [json.dumps(level, separators=(",", ":")) for level in levels]
    text = "[\n" + ",\n".join(lines) + "\n]\n"
    if check:
        if (ASSETS / "LevelDataJson.json").read_text() != text:
            sys.exit("assets/LevelDataJson.json is not what tools/generate_levels.py makes of the models and the "
                     "measurements: run it")
        return
    (ASSETS / "LevelDataJson.json").write_text(text)
    print("Long runs as a multiple of the median: "
          + ", ".join(f"{name} {spreads[label]:.3f}" for name, label in LABELS.items()))
    if estimated:
        print(f"{len(estimated)} levels have no measure of their pile and are timed by the estimate, from level "
              f"{estimated[0]}: measure them with tools/sweep --measure tools/{MEASURED.name} FIRST LAST")


if __name__ == "__main__":
    if sys.argv[1:] == ["--piles"]:
        print("\n".join(pile_of(level) for level in json.loads((ASSETS / "LevelDataJson.json").read_text())))
    else:
        main(check=sys.argv[1:] == ["--check"])
