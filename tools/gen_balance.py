#!/usr/bin/env python3
"""Generates the balance sheets of the game from the curves described in content/README.md.

    python3 tools/gen_balance.py            # rewrites content/sheets/*.csv and content/sheets/hand/*.json

The expected hero (the campaign road and the reference hero the enemies are sized for) is the game's
own function, content/ExpectedHero.cpp; this script reads it from the tool `expected_hero` of a build
(build/ or build-tests/, or the path in BRAWLER_EXPECTED_HERO), so the soak of the headless driver
and these sheets can never disagree about it.

The sheets it writes are the source the import reads (build/import_sheets content/sheets content/data);
this script only saves typing them by hand. Everything is deterministic: the same script gives the same
files byte for byte.
"""

import json
import os
import random
import subprocess

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SHEETS = os.path.join(ROOT, "content", "sheets")
HAND = os.path.join(SHEETS, "hand")


def load_expected_hero():
    """The road, the reference rules and the expected hero of every level, from the game's code."""
    candidates = [os.environ.get("BRAWLER_EXPECTED_HERO", "")] + [
        os.path.join(ROOT, folder, "expected_hero") for folder in ("build", "build-tests")]
    for exe in candidates:
        if exe and os.path.isfile(exe):
            out = subprocess.run([exe, "--content-dir", os.path.join(ROOT, "content")], check=True,
                                 capture_output=True, text=True).stdout
            return json.loads(out)
    raise SystemExit("gen_balance: build the tool expected_hero first (cmake --build build --target "
                     "expected_hero), or set BRAWLER_EXPECTED_HERO to its path")


EXPECTED = load_expected_hero()
ROAD = EXPECTED["road"]
REFERENCE = EXPECTED["reference"]
ROAD_LEVEL = {(e["difficulty"], e["level"]): e["road"] for e in EXPECTED["levels"]}

DIFFICULTIES = ["Easy", "Normal", "Hard"]
LEVELS = 60
ENEMY_ROWS = 80  # rows of every enemy table fed by the spawner (the validation test checks the need)


def r1(x):
    return round(x, 1)


def r2(x):
    return round(x, 2)


def num(x):
    """A number as a sheet cell: integers without a decimal point, others in their shortest form."""
    if isinstance(x, int):
        return str(x)
    if float(x).is_integer():
        return str(int(x))
    return repr(float(x))


# ---------------------------------------------------------------------------------------------
# Hero: base statistics per hero level k (0..99) and the reference hero the enemies are sized for.

def hero(k):
    """Continuous hero curves; the sheet holds them at whole levels."""
    return {
        "hp": 400 + 40 * k + 0.8 * k * k,
        "dame": 20 + 2.2 * k + 0.022 * k * k,
        "def": 3 + 0.6 * k + 0.008 * k * k,
        "crit": 1 + 0.015 * k,
        "speed": 4.5 + 0.01 * k,
        "attackTime": 1 + 0.003 * k,
    }


def exp_at(x):
    """Total experience at which hero level x begins (x may be fractional)."""
    return ROAD["expPerLevel"] * x * (x + ROAD["expOffset"])


def upgrade_sum(per_row, steps):
    total, r = 0.0, 0
    while r + 1 <= steps:
        total += per_row(r)
        r += 1
    total += per_row(r) * (steps - r)  # the fraction of the next step, so the curve stays smooth
    return total


HP_PLUS = lambda r: 12 + 0.6 * r
ATK_PLUS = lambda r: 0.6 + 0.03 * r
DEF_PLUS = lambda r: 0.15 + 0.008 * r
SPEED_PLUS = lambda r: 0.02


def sword_trang(level):
    n = level - 1
    return 6 + 4 * n + 0.4 * n * n


def reference(h):
    """The hero an enemy row is built against (the reference rules of content/ExpectedHero.h): base
    row at level h, stat upgrades bought to 80 % of the level, a white sword raised one level every
    five hero levels, and a few percent of health and defence from the accessories."""
    b = hero(h)
    u = REFERENCE["upgradeShare"] * h
    weapon = sword_trang(min(float(REFERENCE["weaponLevelMax"]), 1 + h / REFERENCE["weaponLevelEvery"]))
    return {
        "dame": b["dame"] + upgrade_sum(ATK_PLUS, u) + weapon,
        "hp": (b["hp"] + upgrade_sum(HP_PLUS, u)) * (1 + REFERENCE["hpSharePerLevel"] * h),
        "def": (b["def"] + upgrade_sum(DEF_PLUS, u)) * (1 + REFERENCE["defSharePerLevel"] * h),
    }


# ---------------------------------------------------------------------------------------------
# Enemy rows: row r of every table is built for a hero of level design_level(r).

def design_level(r):
    if r <= 2:
        return 2.0 * r  # the capped ranges of the first Easy map: rows 0..2
    if r < 10:
        return 4 + (r - 2) / 16  # reachable only through the capped offsets; kept rising
    return 4.5 + 0.75 * (r - 10)


def row_for(h):
    """The (fractional) row built for hero level h, on the rows from 10 up."""
    return 10 + (h - 4.5) / 0.75


# The fight locks the hero's second skill below hero level 9, and the Easy road reaches it only at
# Easy 32. Rows built for a hero up to ONE_SKILL_FULL (row 17, the last areas of Easy 31) are sized
# for a hero with one skill; the share falls to 0 over the next ONE_SKILL_RAMP levels (rows 17-19),
# so that neighbouring rows stay close. Those rows serve Easy alone (Normal starts at row 24).
SKILL2_LEVEL = 9
ONE_SKILL_HITS = 0.7    # hits to fell the enemy, times
ONE_SKILL_KILLS = 1.4   # hits it needs to fell the hero, times
ONE_SKILL_FULL = 9.75
ONE_SKILL_RAMP = 1.5


def one_skill_share(h):
    """1 for a row built for a hero who still fights with one skill, falling to 0 above it."""
    return min(1.0, max(0.0, (ONE_SKILL_FULL + ONE_SKILL_RAMP - h) / ONE_SKILL_RAMP))


def sized(h, hits, kills, one_skill=True):
    """Health that takes `hits` reference hits, damage that fells the reference hero in `kills` hits.
    A campaign row built for a hero below SKILL2_LEVEL is sized for a hero with one skill: it takes
    fewer hits and needs more to fell the hero."""
    if one_skill:
        w = one_skill_share(h)
        hits *= 1 + (ONE_SKILL_HITS - 1) * w
        kills *= 1 + (ONE_SKILL_KILLS - 1) * w
    ref = reference(h)
    return ref["dame"] * hits, ref["def"] + ref["hp"] / kills


def attack_delay(base, r):
    return r2(base * max(0.7, 1 - 0.004 * r))


# Per type: hits to kill it, hits it needs to fell the hero, speed, attack delay, stagger delay.
BASIC = {
    "A1": (6, 20, 2.2, 1.6, 0.5), "A2": (7, 24, 3.0, 2.0, 0.5), "A3": (6, 28, 2.4, 1.4, 0.45),
    "A4": (6, 36, 2.6, 1.8, 0.5),
    "C1": (6, 20, 2.4, 1.6, 0.5), "C2": (7, 18, 2.5, 1.7, 0.5), "C3": (9, 20, 2.0, 1.8, 0.6),
    "C4": (5, 22, 2.2, 2.0, 0.4), "C5": (7, 18, 3.2, 1.6, 0.5), "C6": (7, 50, 2.6, 1.6, 0.5),
    "C7": (5, 22, 2.2, 2.0, 0.4),
    "E1": (6, 20, 2.4, 1.6, 0.5), "E2": (6, 20, 2.6, 1.8, 0.5), "E3": (8, 18, 2.4, 1.6, 0.5),
    "E4": (8, 16, 3.0, 1.8, 0.5), "E5": (5, 0, 0.0, 2.0, 0.5), "E6": (6, 20, 2.2, 2.0, 0.5),
    "E7": (7, 18, 2.8, 1.6, 0.5), "E8": (9, 16, 2.6, 1.8, 0.6),
}
SURVIVAL_KILLS = {"A5": 40, "A6": 12, "A7": 14, "A8": 18, "C8": 18}
SURVIVAL_HITS = {"A5": 4, "A6": 4, "A7": 7, "A8": 7, "C8": 9}


def basic_rows(code):
    hits, kills, speed, delay, stagger = BASIC[code]
    rows = []
    for r in range(ENEMY_ROWS):
        h = design_level(r)
        hp, dmg = sized(h, hits, kills if kills else 20)
        if code == "E5":
            # Its burst hurts at every physics step: a blow at or under the hero's defence still
            # takes 1 per step, so its damage stays just under the reference defence.
            dmg = 0.9 * reference(h)["def"]
        rows.append([round(hp), r1(dmg), speed, attack_delay(delay, r), stagger])
    return rows


def table_a5():
    out = []
    for r in range(ENEMY_ROWS):
        hp, dmg = sized(design_level(r), 4, 40)
        out.append([round(hp), r1(dmg), 2.0, 3, 0.35])
    return out


def table_a6():
    out = []
    for r in range(ENEMY_ROWS):
        hp, dmg = sized(design_level(r), 4, 12)
        out.append([round(hp), r1(dmg), 3.2])
    return out


def table_a7():
    out = []
    for r in range(ENEMY_ROWS):
        h = design_level(r)
        hp, boom = sized(h, 5, 22)
        _, melee = sized(h, 5, 26)
        out.append([round(hp), r1(boom), r1(melee), 2.0, attack_delay(2.2, r), 0.5])
    return out


def table_a8():
    out = []
    for r in range(ENEMY_ROWS):
        hp, dmg = sized(design_level(r), 5, 30)
        out.append([round(hp), r1(dmg), 2.3, 9, attack_delay(1.8, r), 0.5])
    return out


def table_c8():
    out = []
    for r in range(ENEMY_ROWS):
        hp, dmg = sized(design_level(r), 9, 46)
        out.append([round(hp), r1(dmg), 2.6, attack_delay(1.8, r), 0.55])
    return out


# The charge box of C8 takes one value for all rows (the import copies it from the table's scratch
# row): sized for the middle of the map-2 levels of every difficulty.
C8_KNIFE = 60


def boss_rows(fields, hits, kills, fixed):
    """Rows of a hand-edited boss table. `kills` maps a damage field to its hits-to-fell; `fixed`
    gives the other fields (constants or functions of the row)."""
    rows = []
    for r in range(ENEMY_ROWS):
        h = design_level(r)
        row = {}
        for f in fields:
            if f == "hp":
                row[f] = round(sized(h, hits, 20)[0])
            elif f in kills:
                row[f] = r1(sized(h, 1, kills[f])[1])
            else:
                v = fixed[f]
                row[f] = v(r) if callable(v) else v
        rows.append(row)
    return rows


def hand_boss_tables():
    tables = {}
    # Map-1 mini-boss. The hero takes the hook damage of row "Mode" (1..3): those three rows carry
    # the hook damage of the map-1 mini-boss fights of Easy, Normal and Hard.
    a9 = boss_rows(["hp", "dmgDaoMoc", "dmgQuangXich", "dmgCua", "speedMove", "timeDelayAttack", "timeDelayHit"],
                   45, {"dmgDaoMoc": 14, "dmgQuangXich": 12, "dmgCua": 16},
                   {"speedMove": 2.4, "timeDelayAttack": lambda r: attack_delay(1.5, r), "timeDelayHit": 0.6})
    for mode, level_h in ((1, level_hero(0, 10)), (2, level_hero(1, 10)), (3, level_hero(2, 10))):
        a9[mode]["dmgQuangXich"] = r1(sized(level_h, 1, 12)[1])
    a9[0]["dmgQuangXich"] = a9[1]["dmgQuangXich"]
    # Rows 0-2 are the first Easy map's mini-boss (Easy 10), the first one a player meets, with one
    # skill, no accessories and what the level's three areas left of its health: 70 % of the health
    # and of the blade and claw blows.
    for r in range(3):
        a9[r]["hp"] = round(a9[r]["hp"] * 0.7)
        for f in ("dmgDaoMoc", "dmgCua"):
            a9[r][f] = r1(a9[r][f] * 0.7)
    tables["DA9"] = {"Level": a9}
    tables["DA10"] = {"Level": boss_rows(
        ["hp", "speedMove", "dmgBullet", "dmgPunch", "dmgDam", "speedPhiThan", "dmgLaze", "dmgChemLoanXa",
         "dmgDamXuong", "dmgChem_Teleport", "timeDelayAttack", "timeDelayHit", "attackTimeGun"],
        80, {"dmgBullet": 40, "dmgPunch": 12, "dmgDam": 16, "dmgLaze": 30, "dmgChemLoanXa": 50,
             "dmgDamXuong": 14, "dmgChem_Teleport": 16},
        {"speedMove": 2.6, "speedPhiThan": 10, "timeDelayAttack": lambda r: attack_delay(1.4, r),
         "timeDelayHit": 0.8, "attackTimeGun": 1.0})}
    tables["DC9"] = {"Level": boss_rows(
        ["hp", "dmg", "dmg_Dam", "dmg_TenLua", "dmg_Bullet_Tail", "speedMove", "timeDelayAttack", "timeDelayHit"],
        50, {"dmg": 14, "dmg_Dam": 12, "dmg_TenLua": 24, "dmg_Bullet_Tail": 20},
        {"speedMove": 2.5, "timeDelayAttack": lambda r: attack_delay(1.5, r), "timeDelayHit": 0.6})}
    # The map-2 boss closes level 30 and the mixed map's 60, both after a full last area and the
    # mini-boss, strikes in combos of three or four blows within a second and leaps away every 15 s:
    # it takes 65 hits and needs 24 (its sword) and 22 (its smash) to fell the hero.
    tables["DC10"] = {"Level": boss_rows(
        ["hp", "dmg", "dmg_DapDat", "speedMove", "timeDelayAttack", "timeDelayHit"],
        65, {"dmg": 24, "dmg_DapDat": 22},
        {"speedMove": 2.6, "timeDelayAttack": lambda r: attack_delay(1.4, r), "timeDelayHit": 0.8})}
    # The map-3 mini-boss's and boss's swings strike three times each: a swing is sized as one blow.
    # The mini-boss's skills come every 5 s from out of reach (its rockets four at a time): the
    # mildest of the boss blows, and the rockets as repeating fire.
    tables["DE9"] = {"Level": boss_rows(
        ["hp", "dmg", "dmg_dash", "dmg_jump", "dmg_shoot", "speedMove", "timeDelayAttack", "timeDelayHit"],
        55, {"dmg": 3 * 14, "dmg_dash": 14, "dmg_jump": 14, "dmg_shoot": 24},
        {"speedMove": 2.8, "timeDelayAttack": lambda r: attack_delay(1.5, r), "timeDelayHit": 0.6})}
    tables["DE10"] = {"Level": boss_rows(
        ["hp", "dmg", "dmg_Toxic", "dmg_shoot", "speedMove", "timeDelayAttack", "timeDelayHit"],
        100, {"dmg": 3 * 12, "dmg_Toxic": 16, "dmg_shoot": 16},
        {"speedMove": 2.6, "timeDelayAttack": lambda r: attack_delay(1.4, r), "timeDelayHit": 0.8})}
    # The boss's minions take row "Mode" + 1 whatever the level: rows 2, 3, 4 are sized for the
    # map-3 boss fights (level 45) of Easy, Normal and Hard; rows 0 and 1 sit just below.
    e11 = []
    for r, h in enumerate([level_hero(0, 45) - 4, level_hero(0, 45) - 2, level_hero(0, 45),
                           level_hero(1, 45), level_hero(2, 45)]):
        hp, dmg = sized(h, 4, 22)
        e11.append({"hp": round(hp), "dmg": r1(dmg), "speedMove": 2.8, "timeDelayAttack": 1.8, "timeDelayHit": 0.5})
    tables["DE11"] = {"Level": e11, "design": zero_row(["hp", "dmg", "speedMove", "timeDelayAttack", "timeDelayHit"])}
    return tables


def zero_row(fields):
    return {f: 0 for f in fields}


# ---------------------------------------------------------------------------------------------
# Campaign progression: the hero level a player is expected to have before level l of difficulty d.

# Experience per level rises by the same step from Easy 1 to Hard 60 (the order of play), and the
# whole campaign's first-time stars take the hero to level 50 (the road of content/ExpectedHero.h).
FIRST_LEVEL_EXP = ROAD["firstLevelExp"]
EXP_STEP = ROAD["expStep"]


def level_exp(n):
    """Star experience of the n-th level in play order (0 = Easy 1, 179 = Hard 60)."""
    return FIRST_LEVEL_EXP + EXP_STEP * n


def level_hero(d, level):
    """The hero level a player is expected to have before level `level` of difficulty d (0 = Easy),
    having earned the first-time stars of every level before it in play order."""
    return ROAD_LEVEL[(d, level)]


MAP_TAGS = {
    1: ["A%d" % i for i in range(1, 11)],
    2: ["C%d" % i for i in range(1, 11)],
    3: ["E%d" % i for i in range(1, 11)],
    4: ["A2", "C3", "E4", "A8", "C5", "E6", "E7", "E8", "C10", "E9"],
}
# The row rule: offset always, plain always, or plain when the range starts above 10.
PLAIN_ALWAYS = {(1, 9), (1, 10)}
PLAIN_WHEN_HIGH = {(1, 2), (1, 8), (2, 3), (2, 5), (3, 4), (3, 6), (3, 7), (3, 8)}
MODE_OFFSET = [0, 3, 5]


def uses_offset(map_index, index_type, min_level):
    if map_index == 4 or (map_index, index_type) in PLAIN_ALWAYS:
        return False
    if (map_index, index_type) in PLAIN_WHEN_HIGH and min_level > 10:
        return False
    return True


AREAS_FIRST_EASY_MAP = [3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 3, 4, 4]
AREAS = [1, 2, 2, 2, 3, 3, 2, 3, 3, 3, 3, 4, 3, 4, 4]
MINI_BOSS_AT = 9   # band position of the mini-boss level (levels 10, 25, 40, 55)
BOSS_AT = 14       # band position of the boss level (levels 15, 30, 45, 60)


def enemy_range(d, map_index, index_type, h):
    """minLevel, maxLevel for a run built for hero level h."""
    if d == 0 and map_index == 1:
        row = min(2, int(h / 2 + 0.5))  # the capped rows 0..2, single digits for the stage sheet
        low = max(1, row)
        return low, min(3, row + 1)
    row = int(row_for(h))
    pick = row + 1
    if uses_offset(map_index, index_type, 11):
        pick -= MODE_OFFSET[d]
    pick = max(11, pick)
    return pick, pick + 1


def make_level(d, level):
    rng = random.Random(1000 * d + level)
    band, p = divmod(level - 1, 15)
    map_index = band + 1
    first_easy = d == 0 and map_index == 1
    areas = (AREAS_FIRST_EASY_MAP if first_easy else AREAS)[p]
    if first_easy:
        roster = list(range(1, min(8, p + 1) + 1))
    else:
        roster = list(range(1, min(8, p + 2) + 1))
    h0 = level_hero(d, level)
    # One enemy more at once from the ninth level of a map, but not for a hero still fighting with one
    # skill (Easy up to 31).
    late = p >= 8 and not (d == 0 and level_hero(d, level) < SKILL2_LEVEL)
    slots = min(6, 2 + band // 2 + d + (1 if late else 0))
    per_area = 3 + p // 3 + band + d
    waves = []
    for a in range(areas):
        h = h0 + 0.4 * a  # later areas a little stronger
        count = per_area + (1 if a == areas - 1 else 0)
        runs = []
        left = count
        while left > 0:
            t = rng.choice(roster[-3:] if rng.random() < 0.6 and len(roster) > 3 else roster)
            amount = min(left, rng.randint(1, 3))
            lo, hi = enemy_range(d, map_index, t, h)
            runs.append({"indexType": t, "amount": amount, "minLevel": lo, "maxLevel": hi})
            left -= amount
        last = a == areas - 1
        # A mini-boss closes the band's tenth level, the boss (after the mini-boss) its last.
        mini = 10 if map_index == 4 else 9
        boss = 9 if map_index == 4 else 10
        special = []
        if last and p == MINI_BOSS_AT:
            special = [mini]
        if last and p == BOSS_AT:
            special = [mini, boss] if not first_easy else [boss]
        for t in special:
            lo, hi = enemy_range(d, map_index, t, h)
            runs.append({"indexType": t, "amount": 1, "minLevel": lo, "maxLevel": lo})
        # One group, or two when the area has many runs (the second keeps the first's slot count).
        if len(runs) >= 4 and not (first_easy and a == 2):
            cut = len(runs) // 2
            groups = [runs[:cut], runs[cut:]]
        else:
            groups = [runs]
        waves.append([{"controlAmount": slots, "AmountEnemy": g} for g in groups])
    while len(waves) < 4:
        waves.append([])
    return {"timerDelayWave": 4, "wave1": waves[0], "wave2": waves[1], "wave3": waves[2], "wave4": waves[3],
            "design": {"controlAmount": 0, "AmountEnemy": []},
            "inforEne": {"indexType": 0, "amount": 0, "minLevel": 0, "maxLevel": 0}}


def all_levels():
    return [[make_level(d, l) for l in range(1, LEVELS + 1)] for d in range(3)]


def enemy_count(level):
    return sum(run["amount"] for w in ("wave1", "wave2", "wave3", "wave4") for g in level[w] for run in g["AmountEnemy"])


# ---------------------------------------------------------------------------------------------
# Level rewards.

def star_exp(d, level):
    total = level_exp(60 * d + level - 1)
    return [round(total * 0.5), round(total * 0.25), round(total * 0.25)]


GIFT_ACCESSORY = [1, 6, 11, 16]  # ring, necklace, belt, glasses (Thuong); + grade - 1
GIFT_WEAPON = [21, 25, 23, 27]   # sword, mace, stick, hammer (Trang); + 1 for Luc


def reward_row(d, level, enemies):
    band, p = divmod(level - 1, 15)
    mult = [1.0, 1.8, 2.6][d]
    boss = p == BOSS_AT
    mini = p == MINI_BOSS_AT
    coin = round((40 + 8 * level) * mult)
    stars_coin = [round((100 + 15 * level) * mult), round((60 + 10 * level) * mult), round((80 + 12 * level) * mult)]
    gems = [2 + level // 15 + d, 2 + level // 20 + d, 3 + level // 15 + d]
    if boss or mini:
        gems = [g * 2 for g in gems]
    grade = min(5, 1 + band // 2 + d + (1 if boss else 0))
    accessory = GIFT_ACCESSORY[level % 4] + grade - 1
    weapon = GIFT_WEAPON[(level // 4) % 4] + (1 if d == 2 or boss else 0)
    return [coin, round(coin * 0.6)] + stars_coin + gems + star_exp(d, level) + [
        accessory, 1 + p // 5, 40 if boss else (20 if mini else 8),
        weapon, 1 + p // 7 + (1 if d else 0), 25 if boss else (10 if mini else 4)]


# ---------------------------------------------------------------------------------------------
# Star texts (the star rules of the battle), one row per level for every difficulty.

STAR_RULES = {
    (1, 2, 11, 12): ("time120", "hp20"), (3, 13, 33, 48): ("hp30", "norevive"), (4, 10, 14): ("hp40", "time120"),
    (5, 21, 35, 50): ("hp20", "hp40"), (6, 16, 36, 51): ("hp40", "combo5"), (7, 17): ("time90", "combo5"),
    (8,): ("crit3", "hp20"), (9, 19, 22, 23, 24, 26, 27, 28, 29): ("hp30", "weapon10"),
    (15, 30, 45, 60): ("hp10", "nobossrevive"), (18,): ("crit3", "norevive"), (20,): ("hp10", "norevive"),
    (25, 40, 55): ("hp20", "norevive"), (31, 32, 46, 47): ("time90", "hp20"), (34, 49): ("hp40", "time90"),
    (37, 52): ("time90", "hp30"), (38, 39, 53, 54): ("hp30", "hp50"), (41, 56): ("time120", "hp30"),
    (42, 57): ("hp30", "time90"), (43, 58): ("hp30", "combo6"), (44, 59): ("hp30", "combo5"),
}
STAR_TEXT = {
    "time120": "Win within 120 seconds", "time90": "Win within 90 seconds",
    "hp10": "Finish with at least 10% health", "hp20": "Finish with at least 20% health",
    "hp30": "Finish with at least 30% health", "hp40": "Finish with at least 40% health",
    "hp50": "Finish with at least 50% health", "norevive": "Win without reviving",
    "nobossrevive": "Do not revive while a boss is fighting", "combo5": "Reach a 5-hit combo",
    "combo6": "Reach a 6-hit combo", "crit3": "Land 3 critical hits",
    "weapon10": "Defeat 10 enemies with a weapon of level 2 or higher",
}


def star_texts():
    rows = []
    for level in range(1, LEVELS + 1):
        rule = next(v for k, v in STAR_RULES.items() if level in k)
        rows.append({"c1": "Complete the level", "c2": STAR_TEXT[rule[0]], "c3": STAR_TEXT[rule[1]]})
    return rows


# ---------------------------------------------------------------------------------------------
# Writers.

def write_sheet(name, header, columns):
    """A sheet in the import's layout: one record per column, cell k of a record on data line k."""
    lines = max(len(c) for c in columns)
    text = header + "\n"
    for k in range(lines):
        cells = [str(c[k]) if not isinstance(c[k], (int, float)) else num(c[k]) for c in columns]
        for cell in cells:
            assert "," not in cell and "\n" not in cell and "\r" not in cell, (name, cell)
        text += ",".join(cells) + "\n"
    with open(os.path.join(SHEETS, name), "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def dump(value, indent=0):
    """JSON like the data files: plain records on one line."""
    pad = " " * indent
    plain = lambda v: not isinstance(v, (dict, list))
    if plain(value):
        if isinstance(value, float) and value.is_integer():
            return str(int(value))
        return json.dumps(value, ensure_ascii=False)
    items = list(value.items()) if isinstance(value, dict) else list(enumerate(value))
    o, c = ("{", "}") if isinstance(value, dict) else ("[", "]")
    if not items:
        return o + c
    key = (lambda k: json.dumps(k) + ": ") if isinstance(value, dict) else (lambda k: "")
    if all(plain(v) for _, v in items) and (isinstance(value, dict) or len(items) <= 8):
        return o + ", ".join(key(k) + dump(v) for k, v in items) + c
    inner = ",\n".join(pad + "  " + key(k) + dump(v, indent + 2) for k, v in items)
    return o + "\n" + inner + "\n" + pad + c


def write_hand(name, value):
    with open(os.path.join(HAND, name + ".json"), "w", encoding="utf-8", newline="\n") as f:
        f.write(dump(value) + "\n")


# ---------------------------------------------------------------------------------------------

def main():
    os.makedirs(HAND, exist_ok=True)
    for folder in (SHEETS, HAND):
        for f in os.listdir(folder):
            if f.endswith(".csv") or f.endswith(".json"):
                os.remove(os.path.join(folder, f))

    # Hero levels.
    cols = []
    for k in range(100):
        h = hero(k)
        cols.append([round(h["hp"]), r1(h["dame"]), r1(h["def"]), round(h["crit"], 3), r2(h["speed"]),
                     round(h["attackTime"], 3), exp_at(k)])
    write_sheet("Player.csv", "Hero level 0..99 per column; lines: hp dame def crit speed attackTime exp", cols)

    # Stat upgrades: row r raises the stat from level r + 1 to r + 2.
    def price(r, scale):
        return int(round((100 + 40 * r + 2 * r * r) * scale / 10.0)) * 10
    for name, plus, scale, digits in (("Hp", HP_PLUS, 1.0, 1), ("Atk", ATK_PLUS, 1.1, 2),
                                      ("Def", DEF_PLUS, 1.0, 3), ("Speed", SPEED_PLUS, 0.75, 2)):
        write_sheet("Upgrade_%s.csv" % name, "Upgrade step r (level r+1 to r+2) per column; lines: coin valuePlus",
                    [[price(r, scale), round(plus(r), digits)] for r in range(99)])

    # Enemy tables of the import.
    header = "Enemy level row per column; lines: hp dmg speedMove timeDelayAttack timeDelayHit"
    for code in ["A1", "A2", "A3", "A4", "C1", "C2", "C3", "C4", "C5", "C6", "C7",
                 "E1", "E2", "E3", "E4", "E5", "E6", "E7", "E8"]:
        write_sheet(code + ".csv", header, basic_rows(code))
    write_sheet("A5.csv", "Enemy level row per column; lines: hp dmg speedMove amount_Time_Bullet attack_Time_Bullet",
                table_a5())
    write_sheet("A6.csv", "Enemy level row per column; lines: hp dmg speedMove", table_a6())
    write_sheet("A7.csv", "Enemy level row per column; lines: hp dmgBoom dmgAttack speedMove timeDelayAttack "
                "timeDelayHit", table_a7())
    write_sheet("A8.csv", "Enemy level row per column; lines: hp dmg speedMove knifeSpeed timeDelayAttack "
                "timeDelayHit", table_a8())
    write_sheet("C8.csv", "Enemy level row per column; lines: hp dmg speedMove timeDelayAttack timeDelayHit "
                "(dmg_Knife comes from hand/DC8.json)", table_c8())
    write_hand("DC8", {"Level": [], "design": {"hp": 0, "dmg": 0, "dmg_Knife": C8_KNIFE, "speedMove": 0,
                                               "timeDelayAttack": 0, "timeDelayHit": 0}})
    for name, table in hand_boss_tables().items():
        write_hand(name, table)

    # Weapons: sword 1.0, mace 1.1, stick 0.9, hammer 1.25 of the sword's damage.
    for file, factor, speed_factor in (("Kiem", 1.0, 1.2), ("SongChuy", 1.1, 0.9), ("Gay", 0.9, 1.1),
                                       ("Riu", 1.25, 0.7)):
        trang = [[r1(factor * sword_trang(L))] for L in range(1, 11)]
        luc = [[r1(1.6 * factor * sword_trang(L)), r1(speed_factor * (5 + 3 * (L - 1)))] for L in range(1, 11)]
        write_sheet(file + "_Trang.csv", "Weapon level 1..10 per column; line: dame", trang)
        write_sheet(file + "_Luc.csv", "Weapon level 1..10 per column; lines: dame speed", luc)
    for key, asset in (("Kiem", "DDataWeapon_Kiem"), ("SongChuy", "DDataWeapon_SongChuy"), ("Gay", "DDataWeapon_Gay"),
                       ("Riu", "DDataWeapon_Riu")):
        write_hand(asset, {"level": 10, "LevelTrang": [], "LevelLuc": [], "design_Trang": {"dame": 0},
                           "design_Luc": {"dame": 0, "speed": 0}})

    # Accessories: grade multipliers, level factor 1 + 0.25 (L - 1).
    grades = [("Thuong", 1.0), ("Bac", 1.5), ("Vang", 2.2), ("BachLong", 3.1), ("PhuongHoang", 4.2)]
    for grade, g in grades:
        ring, neck, belt, glasses = [], [], [], []
        for L in range(1, 11):
            l = 1 + 0.25 * (L - 1)
            ring.append([round(40 * g * l), r1(g * (1 + 0.2 * (L - 1))), r2(0.2 * g * (1 + 0.1 * (L - 1)))])
            neck.append([round(50 * g * l), r2(0.5 * g * (1 + 0.15 * (L - 1))), r2(0.15 * g * (1 + 0.1 * (L - 1)))])
            belt.append([r1(3 * g * l), r1(5 * g * (1 + 0.15 * (L - 1))), r1(2 * g * (1 + 0.2 * (L - 1)))])
            glasses.append([r1(2 * g * l), r1(6 * g * (1 + 0.15 * (L - 1))), r1(2 * g * (1 + 0.2 * (L - 1)))])
        write_sheet("Nhan_%s.csv" % grade, "Ring level 1..10 per column; lines: hp hapThu hoiPhuc", ring)
        write_sheet("VongCo_%s.csv" % grade, "Necklace level 1..10 per column; lines: hp phanHoi hoiPhuc", neck)
        write_sheet("DaiLung_%s.csv" % grade, "Belt level 1..10 per column; lines: def crit giamSatThuong", belt)
        write_sheet("Kinh_%s.csv" % grade, "Glasses level 1..10 per column; lines: def crit tangSuc", glasses)

    # Blacksmith: stones and base percent for the upgrade from level L (row L - 1) to L + 1.
    stones = [1, 2, 3, 4, 5, 6, 8, 10, 12]
    percents = [90, 80, 70, 60, 50, 40, 30, 25, 20]
    write_hand("DUpgrade", {"Weapon_Stone": [{"lam": s, "percent": p} for s, p in zip(stones, percents)],
                            "Item_Stone": [{"luc": s, "percent": min(100, p + 5)} for s, p in zip(stones, percents)]})

    # Campaign levels. The third area of Easy 1..15 comes from the stage sheet.
    levels = all_levels()
    map_cols = [["controlAmount", "indexType", "amount", "minLevel", "maxLevel"], [""] * 5]
    for k in range(15):
        lvl = levels[0][k]
        assert len(lvl["wave3"]) == 1
        group = lvl["wave3"][0]
        runs = group["AmountEnemy"]
        for run in runs:
            assert all(0 <= run[f] <= 9 for f in ("indexType", "amount", "minLevel", "maxLevel")), (k, run)
        col = [group["controlAmount"]] + ["".join(str(run[f]) for run in runs)
                                          for f in ("indexType", "amount", "minLevel", "maxLevel")]
        map_cols.append(col)
        map_cols.append(["Easy %d" % (k + 1), "", "", "", ""])
        if k < 14:
            map_cols.append([""] * 5)
        lvl["wave3"] = []
    write_sheet("Map1.csv", "Stage map: third area of Easy levels 1-15 (level k in column 3k; one run per "
                "character position)", map_cols)
    for d, name in enumerate(DIFFICULTIES):
        write_hand("DLevel_" + name, levels[d])
    levels = all_levels()  # again with the third areas, for the reward and drop sizes

    # Level rewards, stone drops, finisher counts.
    for d, name in enumerate(DIFFICULTIES):
        cols = [reward_row(d, l, enemy_count(levels[d][l - 1])) for l in range(1, LEVELS + 1)]
        write_sheet("Complete_%s.csv" % name, "Level 1..60 per column; lines: coin coinEnemy coinStar1-3 dolaStar1-3 "
                    "expStar1-3 typeItem1 levelItem1 percent1 typeItem2 levelItem2 percent2", cols)
    drops = {}
    for d, name in enumerate(DIFFICULTIES):
        rows = []
        for l in range(1, LEVELS + 1):
            band, p = divmod(l - 1, 15)
            low = 1 + band // 2 + d
            high = low + 2 + (2 if p == BOSS_AT else 0)
            assert high - 1 <= enemy_count(levels[d][l - 1])
            rows.append({"min": low, "max": high})
        drops[name + "_Level"] = rows
    write_hand("DItemDrop", {"Easy_Level": drops["Easy_Level"], "Normal_Level": drops["Normal_Level"],
                             "Hard_Level": drops["Hard_Level"], "easy_Win": {"min": 0, "max": 0},
                             "normal_Win": {"min": 0, "max": 0}, "hard_Win": {"min": 0, "max": 0}})
    write_hand("DFinish", {"Level": [{"amount": 0 if l <= 2 else min(6, 1 + l // 10)} for l in range(1, LEVELS + 1)]})
    write_hand("DInfoComplete", {"Level": star_texts()})
    write_hand("DManager", {"level": 1, "timeMoveHit": 0.15, "speedMoveHit": 0.05})
    write_hand("DControlData", {"reset": False, "unlockLevel": False, "ignoreTutorial": False})
    write_hand("DPlayer", {"indexTypeWeapon": 1, "LevelPlayer": [],
                           "design": {"hp": 0, "dame": 0, "def": 0, "crit": 0, "speed": 0, "attackTime": 0, "exp": 0},
                           "avatar_Player": "avatar_hero"})

    write_survival()
    write_menu()
    print("sheets written to", SHEETS)


# ---------------------------------------------------------------------------------------------
# Survival.

SURVIVAL_POOLS = [
    ["A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8"],
    ["C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8"],
    ["E1", "E2", "E3", "E4", "E6", "E7", "E8"],
    ["A2", "C3", "E4", "A8", "C5", "E6", "E7", "E8"],
]
SURVIVAL_ROWS = 300


def survival_hero(r):
    """Hero level a survival row is built for: wave w reads rows w-1 .. w+2."""
    return 4 + 0.9 * r


def write_survival():
    cols = []
    for r in range(SURVIVAL_ROWS):
        pool = SURVIVAL_POOLS[(r // 20) % 4]
        code = pool[(3 * r + r // 20) % len(pool)]
        h = survival_hero(r)
        hits = SURVIVAL_HITS.get(code, BASIC.get(code, (6,))[0])
        kills = SURVIVAL_KILLS.get(code, BASIC.get(code, (0, 20))[1])
        hp, atk = sized(h, 0.75 * hits, kills, one_skill=False)
        cols.append([code, r1(h), round(hp), r1(atk)])
    write_sheet("Survival.csv", "Survival row per column; lines: nameEne level hp atk", cols)

    cols = []
    for w in range(1, 101):
        cols.append([w, 40 + 8 * w, (2 + w // 10) if w % 5 == 0 else 0])
    write_sheet("RewardSurvival.csv", "Paid for every wave passed; lines: crrwave gold diamond", cols)

    thresholds = [0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 31, 35]
    items = {4: (21, 9), 9: (22, 3), 14: (5, 1), 16: (10, 1), 18: (20, 1), 19: (15, 1)}
    cols = []
    for i, t in enumerate(thresholds):
        typ, lvl = items.get(i, (0, 0))
        cols.append([t, 5 + 5 * (i // 4), 300 + 250 * i, 5 + 5 * (i // 2), 1 + i // 3, 1 + i // 4, typ, lvl])
    write_sheet("MilesRewardSurvival.csv", "Milestone 1..20 per column; lines: crrwave stamina gold diamond daluc "
                "dalam typeItem levelItem", cols)


# ---------------------------------------------------------------------------------------------
# Menu data: missions, the mega chest, names, tutorials, skill tree, survival introduction.

def mission(amount, text, reward, value, heso=0):
    fields = {"daCam": 0, "daXanh": 0, "stamina": 0, "coin": 0, "dola": 0, "exp": 0}
    fields[reward] = value
    return [amount, text, fields["daCam"], fields["daXanh"], fields["stamina"], fields["coin"], fields["dola"],
            fields["exp"], heso if reward == "coin" else 0, heso if reward == "exp" else 0]


def write_menu():
    header = "Variant per column; lines: amount text daCam daXanh stamina coin dola exp hesoCoin hesoExp"
    missions = {
        "PlayCampain_N": [mission(1, "Play Easy level %d" % (v + 1), "coin", 300) for v in range(5)],
        "PlayCampain_H": [mission(1, "Play Normal level %d" % (v + 1), "dola", 5) for v in range(5)],
        "PlayCampain_C": [mission(1, "Play Hard level %d" % (v + 1), "dola", 10) for v in range(5)],
        "LevelUp": [mission(1, "Gain a hero level", "coin", 100, 1), mission(2, "Gain 2 hero levels", "dola", 10)],
        "KillEnemy": [mission(30, "Defeat 30 enemies", "coin", 20, 1), mission(60, "Defeat 60 enemies", "exp", 40, 1),
                      mission(100, "Defeat 100 enemies", "daXanh", 3)],
        "Collect_Coin": [mission(1000, "Earn 1000 coins", "dola", 5), mission(3000, "Earn 3000 coins", "exp", 50, 1),
                         mission(6000, "Earn 6000 coins", "daCam", 3)],
        "UseCoin": [mission(1000, "Spend 1000 coins", "stamina", 10), mission(3000, "Spend 3000 coins", "dola", 8),
                    mission(8000, "Spend 8000 coins", "daXanh", 4)],
        "LuckyWheel": [mission(1, "Spin the lucky wheel", "coin", 200), mission(3, "Spin the lucky wheel 3 times",
                                                                              "stamina", 15)],
        "Special_Box": [mission(1, "Open a chest", "coin", 30, 1), mission(3, "Open 3 chests", "daCam", 2)],
        "UpgradeHero": [mission(1, "Upgrade a hero stat", "coin", 150), mission(3, "Upgrade hero stats 3 times",
                                                                               "exp", 30, 1),
                        mission(5, "Upgrade hero stats 5 times", "dola", 10)],
        "KillBoss": [mission(1, "Defeat a boss", "dola", 15)],
        "Video": [mission(1, "Watch a video", "stamina", 10), mission(2, "Watch 2 videos", "coin", 500),
                  mission(3, "Watch 3 videos", "dola", 10)],
        "Share": [mission(1, "Share the game with a friend", "dola", 5)],
    }
    for name, rows in missions.items():
        write_sheet("Mission_%s.csv" % name, header, rows)

    chest = [(20, 8), (50, 3), (1000, 15), (2000, 10), (5000, 4), (10, 12), (25, 6), (5, 8), (5, 8),
             (500, 10), (1000, 6), (2000, 3), (1, 2), (1, 2), (1, 2), (1, 1)]
    assert sum(p for _, p in chest) == 100
    write_hand("DChest", {"Level": [{"amount": a, "pecent": p} for a, p in chest]})

    firsts = ["Al", "Bran", "Cor", "Dar", "El", "Fen", "Gar", "Hal", "Is", "Jor", "Kel", "Lor", "Mar", "Nor", "Or",
              "Per", "Quin", "Ros", "Sar", "Tor"]
    first_ends = ["a", "an", "en", "ic", "in", "io", "is", "on", "or", "us", "wyn", "ric", "mir", "dan", "eth", "ian"]
    lasts = ["Stone", "Iron", "Storm", "Wolf", "Ash", "Thorn", "Frost", "Hawk", "Oak", "Swift", "River", "Steel",
             "Ember", "Raven", "Moon", "Shadow", "Brook", "Fire", "Gold", "Wind"]
    last_ends = ["fist", "blade", "heart", "brook", "field", "fall", "crest", "wood", "ridge", "hammer", "guard",
                 "born", "strike", "mane", "song", "veil"]
    first_names = [a + b for b in first_ends for a in firsts]
    last_names = [a + b for b in last_ends for a in lasts]
    assert len(set(first_names)) == len(first_names) == 320 and len(set(last_names)) == 320
    write_sheet("Name.csv", "Name word pair per column; lines: FirstName LastName",
                [[f, l] for f, l in zip(first_names, last_names)])

    write_hand("DGifCode", {"Level": [{"code": "WELCOME"}, {"code": "FIGHTER"}, {"code": "CHAMPION"}],
                            "code_Design": {"code": ""}})

    # Skill tree: node n at row n - 1, five levels each (value in percent, coin = gem price).
    nodes = [
        ("damage to your first skill", [10, 20, 30, 45, 60], [10, 20, 30, 50, 80]),
        ("experience from battles", [5, 10, 15, 20, 25], [15, 25, 40, 60, 90]),
        ("gold from battles", [5, 10, 15, 20, 25], [15, 25, 40, 60, 90]),
        ("damage to your second skill", [10, 20, 30, 45, 60], [20, 35, 55, 80, 120]),
        ("damage to your second skill", [10, 20, 30, 45, 60], [20, 35, 55, 80, 120]),
        ("health", [4, 8, 12, 16, 20], [25, 45, 70, 100, 150]),
        ("defence", [4, 8, 12, 16, 20], [25, 45, 70, 100, 150]),
        ("attack", [4, 8, 12, 16, 20], [25, 45, 70, 100, 150]),
        ("attack speed", [2, 4, 6, 8, 10], [25, 45, 70, 100, 150]),
        ("health, counted twice", [3, 6, 9, 12, 15], [30, 55, 85, 125, 180]),
        ("defence, counted twice", [3, 6, 9, 12, 15], [30, 55, 85, 125, 180]),
        ("attack", [3, 6, 9, 12, 15], [30, 55, 85, 125, 180]),
        ("attack speed", [2, 4, 6, 8, 10], [30, 55, 85, 125, 180]),
    ]
    write_hand("Info_Tree_Skill", {"Tree": [{"benefit": b, "valueLevel": [{"value": v, "coin": c}
                                                                            for v, c in zip(vals, coins)]}
                                            for b, vals, coins in nodes]})

    write_hand("IntroductionSurvival", {
        "VietNam": [
            "Sinh tồn: kẻ địch kéo đến không ngừng. Trụ lại càng lâu, phần thưởng càng lớn.",
            "Mỗi đợt gồm 15 kẻ địch; hết mỗi đợt bạn được hồi 10% máu.",
            "Cứ 20 đợt chiến trường đổi sang bản đồ mới.",
            "Trận đấu kết thúc khi có 45 kẻ địch cùng lúc hoặc khi bạn gục ngã.",
        ],
        "Anh": [
            "Survival: the enemies never stop coming. The longer you last, the bigger the reward.",
            "Each wave brings 15 enemies; you heal 10% of your health after every wave.",
            "Every 20 waves the fight moves to a new map.",
            "The run ends when 45 enemies are on the field at once or when you fall.",
        ],
    })

    menu_en = [
        "Welcome, fighter! Let me show you around.",
        "Coins buy upgrades; gems buy skills and better odds at the blacksmith.",
        "Every fight costs stamina. It refills over time.",
        "Win stars in each level to earn extra rewards.",
        "Your journey starts on the campaign map.",
        "Tap Campaign to open the map.",
        "Level 1 is open. Choose it.",
        "Pick Easy for your first fight.",
        "Here you see what the level pays for each star.",
        "Tap Start and show them what you can do!",
        "Hold the attack button to keep your combo going.",
        "Jump and attack in the air to hit enemies from above.",
        "Skills need time to recharge; use them on crowds.",
        "Pick up the stones enemies drop: the blacksmith needs them.",
        "Marked enemies can be finished off with one strike.",
        "Tap Upgrade to raise your health, attack, defence and speed.",
        "This skill button opens your skill tree.",
        "Spend gems here to learn new skills.",
        "That fight was hard, but you are stronger now.",
        "Stronger now? Go back and win!",
    ]
    menu_vn = [
        "Chào mừng chiến binh! Để ta dẫn bạn đi một vòng.",
        "Vàng dùng để nâng cấp; kim cương để học kỹ năng và tăng tỉ lệ ở lò rèn.",
        "Mỗi trận đấu tốn thể lực. Thể lực sẽ hồi dần theo thời gian.",
        "Giành sao ở mỗi màn để nhận thêm phần thưởng.",
        "Hành trình của bạn bắt đầu trên bản đồ chiến dịch.",
        "Nhấn Chiến dịch để mở bản đồ.",
        "Màn 1 đã mở. Hãy chọn nó.",
        "Chọn Dễ cho trận đầu tiên.",
        "Đây là phần thưởng của màn cho từng ngôi sao.",
        "Nhấn Bắt đầu và cho chúng thấy sức mạnh của bạn!",
        "Giữ nút tấn công để nối dài chuỗi đòn.",
        "Nhảy lên và tấn công trên không để đánh từ trên xuống.",
        "Kỹ năng cần thời gian hồi; hãy dùng khi địch đông.",
        "Nhặt đá mà kẻ địch đánh rơi: lò rèn cần chúng.",
        "Kẻ địch được đánh dấu có thể bị kết liễu chỉ với một đòn.",
        "Nhấn Nâng cấp để tăng máu, tấn công, phòng thủ và tốc độ.",
        "Nút kỹ năng này mở cây kỹ năng của bạn.",
        "Dùng kim cương ở đây để học kỹ năng mới.",
        "Trận vừa rồi thật khó, nhưng giờ bạn đã mạnh hơn.",
        "Mạnh hơn rồi chứ? Quay lại và chiến thắng!",
    ]
    write_hand("DTutorial", {"VietNam": menu_vn, "Anh": menu_en})
    dialogues = {
        "DTutorial_MiniBoss": (
            ["Ngươi đi xa quá rồi, nhóc.", "Sợi xích của ta sẽ kéo ngươi lại!", "Tránh xa khi ta vung xích!"],
            ["You have come far enough, kid.", "My chain will drag you back!", "Stay clear when I swing the chain!"]),
        "DTutorial_Boss1": (
            ["Vậy ra ngươi là kẻ đã hạ lính của ta.", "Súng và tia laser của ta đang chờ.",
             "Đánh ta khi ta nạp đạn!"],
            ["So you are the one who beat my men.", "My gun and my laser are waiting.",
             "Strike while I reload!"]),
        "DTutorial_MiniBoss2": (
            ["Thành phố này là của bọn ta.", "Tên lửa của ta không bao giờ trượt.", "Di chuyển liên tục để né!"],
            ["This city belongs to us.", "My rockets never miss.", "Keep moving to dodge them!"]),
        "DTutorial_Boss2": (
            ["Cuối cùng cũng có đối thủ xứng tầm.", "Mỗi cú dậm của ta làm rung chuyển mặt đất.",
             "Nhảy lên khi ta dậm đất!"],
            ["At last, a worthy opponent.", "Every stomp of mine shakes the ground.", "Jump when I slam the ground!"]),
        "DTutorial_MiniBoss3": (
            ["Ngươi không thấy ta đâu.", "Ta lao tới nhanh hơn ngươi nghĩ.", "Hãy để ý khi ta biến mất!"],
            ["You will not see me coming.", "I dash faster than you think.", "Watch out when I vanish!"]),
        "DTutorial_Boss3": (
            ["Chất độc của ta sẽ nuốt chửng ngươi.", "Đàn em của ta sẽ lo phần còn lại.",
             "Đừng đứng trong vũng độc!"],
            ["My poison will swallow you whole.", "My minions will do the rest.", "Never stand in the poison!"]),
    }
    for name, (vn, en) in dialogues.items():
        write_hand(name, {"VietNam": vn, "Anh": en})


if __name__ == "__main__":
    main()
