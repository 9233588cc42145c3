#!/usr/bin/env python3
"""Writes the hero's animation controller and clips: python3 tools/gen_hero_anim.py content/anim/hero.json"""
import json, sys

FAM = {1: "taykhong", 2: "kiem", 3: "chuy", 4: "gay", 5: "hammer"}
BOX = {1: ("SetEnbBoxAtk", "SetDisBoxAtk"), 2: ("EnbSword", "DisSword"), 3: ("EnbChuy", "DisChuy"),
       4: ("EnbGay", "DisGay"), 5: ("EnbHammer", "DisHammer")}
# Swing lengths (seconds at attack speed 1): the end of the swing, where EndAttack is raised.
SWING = {1: [0.28, 0.28, 0.32, 0.34, 0.38, 0.48], 2: [0.30, 0.32, 0.40, 0.36, 0.48],
         3: [0.36, 0.38, 0.42, 0.55], 4: [0.28, 0.30, 0.32, 0.64, 0.34, 0.46], 5: [0.42, 0.45, 0.48, 0.55]}
FIN_STEP = {1: 1, 2: 3, 3: 4, 4: 4, 5: 2}
LEAD_IN = {1: 0.2, 2: 0.3, 3: 0.5, 4: 0.6, 5: 0.3}
END_EFFECT = {1: "EffectTrangEnd", 3: "EffectTrangEnd_Chuy", 4: "EffectTrangEnd_Gay", 5: "EffectTrangEnd_Hammer"}
AIR = {1: "jump_atk_TayKhongXoay(135%)", 2: "jump_atk_KiemXoay(120%)", 3: "jump_atk_Chuy", 4: "jump_atk_Gay",
       5: "jump_atk_Hammer"}
LAND = {1: "jump_atk_TayKhongTiepDat", 2: "jump_atk_KiemXoayTiepDat"}
AIR_BOX = {1: "FlyPunch", 2: "FlyKiem", 3: "FlyChuy", 4: "FlyGay", 5: "FlyHammer"}

def r(x): return round(x, 3)
def ev(t, m): return {"time": r(t), "method": m}
def idle(f): return "idle_" + FAM[f]
def run(f): return "run_" + FAM[f]
def atk(f, k): return "atk_%s_%d" % (FAM[f], k)

clips, states, trans = [], [], []
def clip(name, length, events=(), loop=False):
    c = {"name": name, "length": r(length)}
    if loop: c["loop"] = True
    if events: c["events"] = sorted(events, key=lambda e: e["time"])
    clips.append(c)
def state(name, speed_param=None):
    s = {"name": name, "clip": name}
    if speed_param: s["speedParameter"] = speed_param
    states.append(s)
def tr(frm, to, conds=None, exit_time=None):
    t = {"from": frm, "to": to}
    if conds: t["conditions"] = conds
    if exit_time is not None: t["exitTime"] = exit_time
    trans.append(t)

params = [{"name": "Speed", "type": "float"}, {"name": "MySpeed", "type": "float", "default": 1},
          {"name": "Ground", "type": "bool", "default": True}, {"name": "WinAnim", "type": "int"},
          {"name": "AtkJump2", "type": "bool"}, {"name": "Jump02", "type": "trigger"},
          {"name": "JumpAttack", "type": "bool"}, {"name": "JumpAttackAir", "type": "bool"},
          {"name": "IndexAttack", "type": "int"}, {"name": "TypePlayer", "type": "int", "default": 1}]
params += [{"name": "Idle%d" % f, "type": "trigger"} for f in FAM]
params += [{"name": "LockControl", "type": "bool"}, {"name": "Fall", "type": "bool"},
           {"name": "FallRevival", "type": "bool"}, {"name": "IndexDie", "type": "int"},
           {"name": "Skill", "type": "int"}, {"name": "Appear", "type": "bool"}]

# ---- the entrance (entry state), poses, shared jump, grab, death, revival, win ----
clip("xuathien_taykhong", 1.0, [ev(0, "SetSoundAppear"), ev(1.0, "SetAppear")])
state("xuathien_taykhong")
for f in FAM:
    clip(idle(f), 1.0, loop=True); state(idle(f))
    clip(run(f), 0.6, [ev(0.15, "HeroRun1")], loop=True); state(run(f))
clip("jump1", 0.3); state("jump1")
clip("jump2", 0.5, loop=True); state("jump2")
clip("nga", 0.9, [ev(0, "SetTimeCheckUp"), ev(0.6, "DisAnimHulk"), ev(0.9, "DisHulk")]); state("nga")
clip("die", 1.0); state("die")
clip("hoisinh", 1.2, [ev(0, "SetSoundRevival"), ev(0.45, "SetCameraShake"), ev(0.9, "DisAnimHulk"),
                      ev(1.2, "DisHulk")]); state("hoisinh")
clip("win", 1.4, [ev(0.1, "SetSoundInvisible"), ev(1.4, "SetInvisible")]); state("win")

# ---- attack clips ----
for f, swings in SWING.items():
    on, off = BOX[f]
    n = len(swings)
    for k, L in enumerate(swings, 1):
        events = [ev(0, "CheckDirBody")]
        fin = FIN_STEP[f] == k
        end = L
        if (f in (1, 4)) and k == 6:  # the last strike of punch and stick: two boxes, then the end effect
            events += [ev(0.18 * L, on + "6"), ev(0.36 * L, off + "6"), ev(0.5 * L, on + "7"), ev(0.72 * L, off + "7")]
            events += [ev(0.5 * L, END_EFFECT[f]), ev(0.5 * L, "SetCameraShake")]
        else:
            t_on = 0.25 * L if not fin else min(0.25 * L, 0.1)
            t_off = 0.55 * L if not fin else min(0.55 * L, t_on + 0.12)
            events += [ev(t_on, on + str(k)), ev(t_off, off + str(k))]
            if k == n and f in END_EFFECT and f not in (1, 4):
                events += [ev(t_on, END_EFFECT[f]), ev(t_on, "SetCameraShake")]
                if f == 5: events += [ev(t_on, "SoundExplosion")]  # the hammer's last blow hits the ground
            elif k == n:
                events += [ev(t_on, "SetCameraShake")]
        length = end
        if fin:
            # The finisher step: its finisher events come right after the lead-in (this state plays at
            # speed 1 so the lead-in and the clip agree), the swing ends after them, and the frozen
            # phase plays the tail in real time.
            t_fin = LEAD_IN[f] + 0.02
            end = max(L, t_fin + 0.03)
            length = end + 0.25
            events += [ev(t_fin, "Set_Finish"), ev(length, "Delay_Normal_Finish")]
        events += [ev(end, "EndAttack")]
        clip(atk(f, k), length, events)
        state(atk(f, k), None if fin else "MySpeed")

# ---- air attacks ----
for f in FAM:
    if f in LAND:
        clip(AIR[f], 0.4, [ev(0.02, "Enb" + AIR_BOX[f])], loop=True)
        # The move event ends the landing hold; it comes last, at the end of the clip, so that no
        # physics step of this state sets the hold again after it.
        clip(LAND[f], 0.4, [ev(0, "Dis" + AIR_BOX[f]), ev(0.02, "SetCameraShake"), ev(0.35, "SetEndJumpKeyAttack"),
                            ev(0.4, "SetKeyMove")])
        state(AIR[f]); state(LAND[f])
    else:
        clip(AIR[f], 0.4, [ev(0.06, "Enb" + AIR_BOX[f]), ev(0.3, "Dis" + AIR_BOX[f]), ev(0.4, "SetEndJumpKeyAttack")])
        state(AIR[f])

# ---- skills: one clip per value of "Skill"; each holds its last pose until the skill ends ----
# (value: state, length, events). The first sword skill strikes and then ends by its event's delayed
# call; the second strikes and lets the hero go at once (its skill state lasts 5 s on).
SKILLS = {1: ("skill_taykhong_1", 2.8, [ev(0.1, "Skill_Enb_Hold")]),
          2: ("skill_taykhong_2", 2.4, [ev(0.3, "Skill_Enb_Hold_2")]),
          3: ("skill_hammer_1", 2.0, [ev(0.6, "Skill_Hammer_1")]),
          4: ("skill_hammer_2", 2.4, [ev(0.7, "Skill_Hammer_2")]),
          5: ("skill_gay_1", 2.5, [ev(0.35, "Skill_Gay_1")]),
          6: ("skill_gay_2", 1.8, [ev(0.4, "Skill_Gay_2")]),
          7: ("skill_chuy_1", 1.8, [ev(0.5, "Skill_Chuy_1")]),
          8: ("skill_kiem_1", 1.6, [ev(0.25, "Atk_Sword_1"), ev(0.45, "Skill_Sword_1")]),
          9: ("skill_kiem_2", 0.6, [ev(0.3, "Atk_Sword_2")])}
for k, (name, length, events) in SKILLS.items():
    clip(name, length, events); state(name)

# ---- transitions: any state first (death, grab, win, the skills) ----
tr("*", "die", ["IndexDie == 2"])
tr("*", "nga", ["Fall", "IndexDie < 1"])
tr("*", "win", ["WinAnim == 1"])
for k, (name, _, _) in SKILLS.items():
    tr("*", name, ["Skill == %d" % k])

def idle_triggers(frm):
    for h in FAM: tr(frm, idle(h), ["Idle%d" % h])

for f in FAM:
    n = len(SWING[f])
    # idle
    idle_triggers(idle(f))
    for k in range(1, n + 1): tr(idle(f), atk(f, k), ["IndexAttack == %d" % k, "!LockControl"])
    tr(idle(f), "jump1", ["!Ground"])
    tr(idle(f), run(f), ["Speed > 0.1"])
    # run
    idle_triggers(run(f))
    for k in range(1, n + 1): tr(run(f), atk(f, k), ["IndexAttack == %d" % k, "!LockControl"])
    tr(run(f), "jump1", ["!Ground"])
    tr(run(f), idle(f), ["Speed < 0.1"])
    # attacks: chain, restart, reset
    for k in range(1, n + 1):
        a = atk(f, k)
        for j in range(1, n + 1):
            if j != k: tr(a, atk(f, j), ["IndexAttack == %d" % j])
        idle_triggers(a)
        for h in FAM: tr(a, idle(h), ["IndexAttack < 1", "TypePlayer == %d" % h])
        tr(a, "jump1", ["!Ground"])
# the jump
for frm in ("jump1", "jump2"):
    idle_triggers(frm)
    if frm == "jump1": tr("jump1", "jump2", ["Jump02"])
    for f in FAM: tr(frm, AIR[f], ["JumpAttack", "JumpAttackAir", "TypePlayer == %d" % f])
    for f in FAM: tr(frm, idle(f), ["Ground", "TypePlayer == %d" % f])
for f in FAM:
    if f in LAND:
        tr(AIR[f], LAND[f], ["AtkJump2"])
        tr(AIR[f], LAND[f], ["Ground"])
        tr(LAND[f], idle(f), exit_time=1)
    else:
        tr(AIR[f], "jump2", ["!JumpAttack", "!Ground"])
        tr(AIR[f], idle(f), ["!JumpAttack", "Ground"])
# the end of a skill: back to the idle of the family whose moves play (the combo resumes from there
# when the attack button is held); the second sword skill lets go as soon as its strike is out
# (no idle-trigger exits: a trigger left set by an earlier release would cut the skill's clip short)
for k, (name, _, _) in SKILLS.items():
    for h in FAM: tr(name, idle(h), ["Skill == 0", "TypePlayer == %d" % h])
    if k == 9:
        for h in FAM: tr(name, idle(h), ["TypePlayer == %d" % h], exit_time=1)
# grab, death, revival, win, entrance
for f in FAM: tr("nga", idle(f), ["TypePlayer == %d" % f], exit_time=1)
tr("die", "hoisinh", ["IndexDie == 0", "FallRevival"])
for f in FAM: tr("hoisinh", idle(f), ["TypePlayer == %d" % f], exit_time=1)
tr("win", "xuathien_taykhong", ["WinAnim == 0", "!Appear"])
for f in FAM: tr("xuathien_taykhong", idle(f), ["Appear", "TypePlayer == %d" % f])

doc = {"kind": "controller", "name": "Hero", "parameters": params, "clips": clips,
       "entry": "xuathien_taykhong", "states": states, "transitions": trans}
out = sys.argv[1] if len(sys.argv) > 1 else "hero.json"
with open(out, "w") as fh:
    # One clip, state or transition per line keeps the file readable and its diffs small.
    fh.write("{\n")
    keys = list(doc)
    for i, key in enumerate(keys):
        v = doc[key]
        comma = "," if i < len(keys) - 1 else ""
        if isinstance(v, list):
            fh.write('  "%s": [\n' % key)
            for j, item in enumerate(v):
                fh.write("    " + json.dumps(item) + ("," if j < len(v) - 1 else "") + "\n")
            fh.write("  ]%s\n" % comma)
        else:
            fh.write('  "%s": %s%s\n' % (key, json.dumps(v), comma))
    fh.write("}\n")
print(len(clips), "clips", len(states), "states", len(trans), "transitions")
