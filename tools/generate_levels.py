#!/usr/bin/env python3
"""Writes assets/LevelDataJson.json. The same models, seed and measurements always give the same list.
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
# How a run under a fixed seed draws a level's start, which a pile's fingerprint holds, so that the runs measured
# before it changed are dropped: 2 draws it from a stream of the seed and the level's number (1 drew it after what the
# way to the level had drawn, which was much the same on every level).
STARTS = 2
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

# Creature id: its first level and the most that one level has of it. A player taps those that bring goal objects
# into the bar (the mushroom, 10, and the chicken, 15) and leaves the rest alone; those left alone stand in the pile
# and push objects aside, and the fish (12) turns board objects into others. What each costs or saves in taps is
# fitted (fit_taps).
CREATURES = {10: (33, 2), 15: (38, 2), 12: (43, 2), 13: (49, 1), 14: (55, 1), 11: (63, 1)}


class Label(NamedTuple):
    """A level's label, which the level list names for the menu and tools/sweep."""
    term: str  # the menu's text for it, a translation term
    most_goals: int  # a level with more goal objects than the label before it, and at most this many, earns it
    goal_counts: tuple  # the numbers that such a level is made with
    pile_shares: tuple  # of the largest pile so far that such a level gets, on the first ten levels and after them
    spares: tuple  # of its time that a player at PACE has left on the median, on level 11 and on the last level
    # The most that a run at PACE may be lost: by how the runs of all the label's levels spread (spread_of), and by
    # the level's own runs (seconds_measured). Three runs in a row are lost at the cube of that.
    losses: float
    level_losses: float
    # From level 11 on, the chance that the goal objects lie at the bottom of the pile, under most of the board, as the
    # game draws it at each start; otherwise they lie at its top. None scatters them through the pile.
    buried: float = None


EASY = Label("Easy", 7, (6,), (0.5, 0.8), (0.5, 0.48), 1 / 10, 1 / 10)
MEDIUM = Label("Medium", 14, (9, 12, 12), (0.68, 0.9), (0.29, 0.27), 1 / 8, 1 / 6)
# After the first ten, a hard level hides its goal objects in a smaller pile than a medium one: the deeper the pile,
# the more a run's time depends on how deep the last goal objects lie, and a level whose runs spread that much can't
# leave a player little time and still be won. A hard level lays them on top, where its runs spread little, and leaves
# 18% of its time: a run at a tap every 2.5 s takes about 1.24 times as long, so it is won only where the run at PACE
# leaves over about 19%, and with less to spare a slower player would lose most hard levels three times. A run is
# mostly a tap for each goal object, so a very hard level, which leaves little, is won at a slower pace only on a start
# that takes much less digging than the median: it buries its goal objects in a pile of 0.9 of the largest on 3 starts
# in 4 and leaves them on top on the rest, which then take about two thirds of a buried start's time. A first try on top
# leaves much, so the label's median is that of the buried first tries won, and it lets a third of its runs be lost.
HARD = Label("Hard", 21, (15, 18, 21), (0.86, 0.62), (0.18, 0.18), 1 / 17, 1 / 4, 0)
VERY_HARD = Label("VeryHard", float("inf"), (24, 27, 30, 36, 42), (1.0, 0.9), (0.04, 0.02), 1 / 3, 2 / 5, 0.75)
LABELS = {label.term: label for label in (EASY, MEDIUM, HARD, VERY_HARD)}
# Of ten levels, two hard and a very hard one, each after easier ones. A win pays 20 coins and the seconds left, so
# hard levels, which leave little, pay least: with more of them the median win would pay under 35.
RHYTHM = [EASY, MEDIUM, MEDIUM, HARD, MEDIUM, MEDIUM, EASY, MEDIUM, HARD, VERY_HARD]

# A player's pace: seconds from one tap to the next. tools/sweep measures the levels at it.
PACE = 2
# A level lost on a measured run needs more than it had then: where the longest runs were lost, this much more than
# the longest time that a run was lost at, until it is measured again.
SHORT_BY = 1.3
# The top of the pile, which holds about this many objects: the goal objects under it take digging to reach.
TOP_OF_PILE = 60
# About the share of their time that the first ten levels leave, from which levels 11 on ease down to their label's
# over this many levels.
FIRST_SPARE = 0.6
EASING_LEVELS = 30

# The share of the field's height in which the game lays goal objects that lie at the bottom or the top of the pile
# (kGoalBand in the game manager).
GOAL_BAND = float(re.search(r"kGoalBand = ([\d.]+)f;", (ASSETS.parent / "src/Game/Gameplay/GameManager.cpp").read_text())[1])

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


def under_the_top(goal_objects, objects, bottom, top):
    """How many of the goal objects lie under the top of the pile where the game lays them through the band from
    `bottom` to `top` of the field's height and the other objects through all of it, as layers by height.

    >>> [round(under_the_top(12, 120, *band), 3) for band in ((0, 1), (0, 0.3), (0.7, 1))]
    [6.0, 12.0, 0.0]
    """
    others = objects - goal_objects

    def above(height):
        overlap = max(0.0, top - max(height, bottom)) / (top - bottom)
        return others * (1 - height) + goal_objects * overlap

    low, high = 0.0, 1.0
    for _ in range(50):
        middle = (low + high) / 2
        low, high = (low, middle) if above(middle) < TOP_OF_PILE else (middle, high)
    return goal_objects * (1 - max(0.0, top - max(low, bottom)) / (top - bottom))


def features_of(level):
    """What a level's taps at PACE grow with: its goal objects, those that lie under the top of the pile where the
    level lays them (buriedGoals: at the bottom on that share of its starts, else at the top; without it, through the
    pile), the rest of the pile, its goal kinds, each kind of creature, and once.

    >>> level = {"goals": [{"id": "A", "count": 12}], "board": [{"id": "B", "count": 108}], "floorBoosters": []}
    >>> [round(features_of(dict(level, **lay))[1], 3) for lay in ({}, {"buriedGoals": 0}, {"buriedGoals": 0.75})]
    [6.0, 0.0, 9.0]
    """
    goals, board, creatures = (counts_of(level, key) for key in ("goals", "board", "floorBoosters"))
    goal_objects = sum(goals.values())
    objects = goal_objects + sum(board.values())
    buried = level.get("buriedGoals")
    under = (under_the_top(goal_objects, objects, 0, 1) if buried is None else
             buried * under_the_top(goal_objects, objects, 0, GOAL_BAND)
             + (1 - buried) * under_the_top(goal_objects, objects, 1 - GOAL_BAND, 1))
    return ([goal_objects, under, objects - goal_objects, len(goals)]
            + [creatures.get(creature, 0) for creature in CREATURES] + [1])


def solve(matrix, vector):
    """x such that matrix x = vector, by Gaussian elimination with partial pivoting.

    >>> solve([[2, 1], [1, 3]], [3, 5])
    [0.8, 1.4]
    """
    size = len(vector)
    rows = [list(map(float, row)) + [float(value)] for row, value in zip(matrix, vector)]
    for column in range(size):
        pivot = max(range(column, size), key=lambda row: abs(rows[row][column]))
        rows[column], rows[pivot] = rows[pivot], rows[column]
        for row in range(column + 1, size):
            factor = rows[row][column] / rows[column][column]
            rows[row] = [value - factor * top for value, top in zip(rows[row], rows[column])]
    solution = [0.0] * size
    for row in reversed(range(size)):
        solution[row] = (rows[row][size] - sum(rows[row][k] * solution[k] for k in range(row + 1, size))) / rows[row][row]
    return [round(value, 12) for value in solution]


def fit_taps(levels, measured):
    """The taps at PACE that each of a level's features_of asks, fitted by least squares to the medians measured of
    the levels from 11 on that were won on more than half their runs. A feature that no such level has costs nothing.

    >>> def level(goal_kinds, goals, board):
    ...     return {"goals": [{"id": str(kind), "count": goals // goal_kinds} for kind in range(goal_kinds)],
    ...             "board": [{"id": "B", "count": board}], "floorBoosters": []}
    >>> levels = [level(1, 6, 30), level(2, 12, 40), level(2, 12, 90), level(3, 18, 120), level(1, 9, 20),
    ...           level(3, 9, 100)]
    >>> truth = [1, 0.5, 0.1, 2, 0, 0, 0, 0, 0, 0, -3]
    >>> taps = lambda level: sum(tap * feature for tap, feature in zip(truth, features_of(level)))
    >>> measured = [[{"duration": 999, "used": [PACE * taps(level), None, PACE * taps(level)]}] for level in levels]
    >>> [round(tap, 6) for tap in fit_taps(levels, measured)] == truth
    True
    """
    rows, medians = [], []
    for level, measurements in zip(levels, measured):
        median = median_of(runs_of(measurements)) if measurements else float("inf")
        if median < float("inf"):
            rows.append(features_of(level))
            medians.append(median / PACE)
    used = [any(row[k] for row in rows) for k in range(len(features_of(levels[0])))]
    if sum(used) > len(rows):
        raise SystemExit(f"{len(rows)} measured levels are too few to fit the taps that a level asks")
    kept = [k for k in range(len(used)) if used[k]]
    normal = [[sum(row[i] * row[j] for row in rows) for j in kept] for i in kept]
    fitted = dict(zip(kept, solve(normal, [sum(row[i] * median for row, median in zip(rows, medians)) for i in kept])))
    return [fitted.get(k, 0.0) for k in range(len(used))]


def seconds_needed(level, taps):
    """What a level asks of a player, in seconds at PACE, by the taps fitted for each of its features."""
    return PACE * sum(tap * feature for tap, feature in zip(taps, features_of(level)))


def pile_of(level):
    """What tells one level's content from another's: a fingerprint of its goals, board and creatures, of how its
    goal objects lie where the level says, and of how a seeded run draws its start.

    >>> level = {"duration": 30, "goals": [{"id": "A", "categoryName": "C", "count": 3}], "board": [],
    ...          "floorBoosters": []}
    >>> pile_of(level), pile_of(dict(level, duration=40)) == pile_of(level)
    ('e7560a8b93a6', True)
    >>> len({pile_of(level), pile_of(dict(level, buriedGoals=0)), pile_of(dict(level, buriedGoals=0.5))})
    3
    """
    items = {key: [{"id": item["id"], "count": item["count"]} for item in level[key]]
             for key in ("goals", "board", "floorBoosters")}
    items.update({key: level[key] for key in ("buriedGoals",) if key in level})
    items["starts"] = STARTS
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


def lost_thrice(measurements, duration):
    """The chance that a level of that duration is lost on three runs in a row, as its measured runs say.

    >>> lost_thrice([{"duration": 50, "used": [30, 40, None, 45]}], 44)
    0.125
    """
    runs = runs_of(measurements)
    return (sum(lost or seconds > duration for seconds, lost in runs) / len(runs)) ** 3


def seconds_for(number, label, objects, needed, long_run):
    """Enough for what the level takes a player, with a share to spare that shrinks from level 11 to the last, and
    never less than the long run measured. Just after the first ten the share eases down from theirs."""
    if number <= 10:
        return first_seconds_for(number, objects)
    first, last = label.spares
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
    met = [creature for creature, (first, _) in CREATURES.items() if first <= number]
    for creature in met:
        if number - CREATURES[creature][0] < 2:
            return {creature: 1}
    # More often and more of them as the levels go on.
    if not met or rng.random() < 0.5 - 0.3 * max(0, number - 70) / LEVELS:
        return {}
    chosen = rng.sample(met, rng.randint(1, 1 if number <= 70 else 2 if number <= 400 else 3))
    return {creature: rng.randint(1, CREATURES[creature][1]) for creature in chosen}


def labelled(goals):
    """The label that a level earns by the number of its goal objects.

    >>> [labelled({"A": objects}).term for objects in (0, 7, 8, 14, 15, 21, 22, 99)]
    ['Easy', 'Easy', 'Medium', 'Medium', 'Hard', 'Hard', 'VeryHard', 'VeryHard']
    """
    return next(label for label in LABELS.values() if sum(goals.values()) <= label.most_goals)


def label_of(level):
    """The label that the level list names."""
    return LABELS[level["difficulty"]]


def make_level(number, categories):
    """The level's goals, board, creatures and label, and its time where that was made by hand (or None)."""
    rng = random.Random(SEED * LEVELS + number)
    goals, board, seconds = FIXED.get(number) or make_pile(rng, number, list(categories)[:4 + number * 5 // 4])
    met = pick_creatures(rng, number)

    def items(counts):
        return [{"id": kind, "categoryName": categories[kind], "count": count} for kind, count in counts.items()]

    label = labelled(goals)
    level = {"level": number, "duration": seconds, "goals": items(goals), "board": items(board),
             "floorBoosters": [{"id": creature, "count": count} for creature, count in met.items()],
             "difficulty": label.term}
    if number > 10 and label.buried is not None:
        level["buriedGoals"] = label.buried
    return level


def counts_of(level, key):
    return {item["id"]: item["count"] for item in level[key]}


def time_level(level, measurements, spreads, taps, estimated):
    """Times the level by what the bot used of it where this pile was measured, its long run the larger of what its
    label's spread and its own runs say, and otherwise by the estimate with time for a tap on every object, in which
    case its number joins those estimated. Either way a player needs at least a tap for each goal object, though
    creatures bring some.

    >>> level = {"level": 500, "duration": None, "goals": [{"id": "A", "count": 24}],
    ...          "board": [{"id": "B", "count": 96}], "floorBoosters": [], "difficulty": "VeryHard"}
    >>> estimated = []
    >>> time_level(level, [], {}, [1] + [0] * 10, estimated)
    >>> level["duration"], estimated
    (240, [500])
    """
    if level["duration"]:
        return
    number, label = level["level"], label_of(level)
    goal_objects = sum(counts_of(level, "goals").values())
    objects = goal_objects + sum(counts_of(level, "board").values())
    if measurements:
        needed, long_run = seconds_measured(measurements, label.level_losses)
        long_run = max(long_run, needed * spreads[label])
    else:
        # A run lost at the estimate would say only that the level needs more, so its first runs have a tap at PACE
        # for every object of the pile, in which they are won.
        needed, long_run = seconds_needed(level, taps), PACE * objects
        if number > 10:
            estimated.append(number)
    needed = max(needed, PACE * goal_objects)
    level["duration"] = seconds_for(number, label, objects, needed, long_run)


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
                                 if measurements and label_of(level) == label], label.losses)
               for label in LABELS.values()}
    taps = fit_taps(levels, measured)
    estimated = []
    for level, measurements in zip(levels, measured):
        time_level(level, measurements, spreads, taps, estimated)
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
    print("Taps that a level asks, fitted to the medians measured: "
          + ", ".join(f"{name} {tap:.3f}" for name, tap in zip(
              ["a goal object", "one under the top of the pile", "another object", "a goal kind"]
              + [f"creature {creature}" for creature in CREATURES] + ["once"], taps)))
    print("Levels measured, and those that their runs say are lost on three tries in a row: " + ", ".join(
              f"{name} {len(rows)}, {sum(lost_thrice(m, level['duration']) for level, m in rows):.1f}"
              for name, label in LABELS.items()
              for rows in [[(level, m) for level, m in zip(levels, measured) if m and label_of(level) == label]]))
    if estimated:
        print(f"{len(estimated)} levels have no measure of their pile and are timed by the estimate, from level "
              f"{estimated[0]}: measure them with tools/sweep --measure tools/{MEASURED.name} FIRST LAST")


if __name__ == "__main__":
    if sys.argv[1:] == ["--piles"]:
        print("\n".join(pile_of(level) for level in json.loads((ASSETS / "LevelDataJson.json").read_text())))
    else:
        main(check=sys.argv[1:] == ["--check"])
