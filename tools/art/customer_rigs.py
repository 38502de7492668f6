"""Puppet rigs of the six customer kinds: bones at the part pivots, slots in
the draw order, and the animations the customer table names ("Walk" and
every mood list entry), all looping.

Bones are in art pixels, y up, with the root at the hip (the figure's node).
The back arm and leg reuse the front parts, darkened by their slot colour.
Draw order: back arm (forearm under the upper arm), back leg, front leg,
torso, head, face, hair, front arm.
"""

import json

from customers import KINDS

ATLAS = "Assets/GameRes/Sprites/Atlas/Scene/Customer.spriteatlas"
BACK = "#D6CCC4FF"

# every animation any kind may be asked for; each kind carries them all, so
# a table row can name any of them and the fallback "Normal1" always exists
ANIMATIONS = ["Walk", "Normal1", "Normal2", "Happy1", "Happy2", "Sad1", "Sad2", "Angry1", "Angry2"]


def bones(short):
    k = 0.82 if short else 1.0
    out = [
        {"name": "root"},
        {"name": "torso", "parent": "root"},
        {"name": "neck", "parent": "torso", "x": 0, "y": 206},
        {"name": "head", "parent": "neck"},
        {"name": "shoulder_b", "parent": "torso", "x": -60, "y": 176},
        {"name": "elbow_b", "parent": "shoulder_b", "x": 0, "y": -70},
        {"name": "shoulder_f", "parent": "torso", "x": 60, "y": 176},
        {"name": "elbow_f", "parent": "shoulder_f", "x": 0, "y": -70},
        {"name": "hip_b", "parent": "root", "x": -28, "y": 6},
        {"name": "hip_f", "parent": "root", "x": 28, "y": 6},
    ]
    if short:
        # a shorter body under a head of the same size
        out[1].update(scaleX=k, scaleY=k)
        out[2].update(scaleX=round(1 / k, 4), scaleY=round(1 / k, 4))
        out[8].update(scaleX=k, scaleY=k, y=6 * k)
        out[9].update(scaleX=k, scaleY=k, y=6 * k)
    return out


def slots(name, stick):
    s = [
        {"name": "farm_b", "bone": "elbow_b", "attachment": name + "_farm", "color": BACK},
        {"name": "uarm_b", "bone": "shoulder_b", "attachment": name + "_uarm", "color": BACK},
        {"name": "leg_b", "bone": "hip_b", "attachment": name + "_leg", "color": BACK},
        {"name": "leg_f", "bone": "hip_f", "attachment": name + "_leg"},
        {"name": "torso", "bone": "torso", "attachment": name + "_torso"},
        {"name": "head", "bone": "head", "attachment": name + "_head"},
        {"name": "face", "bone": "head", "attachment": "cus_face_normal"},
        {"name": "hair", "bone": "head", "attachment": name + "_hair"},
    ]
    if stick:
        s.append({"name": "stick", "bone": "elbow_f", "attachment": "stick"})
    s += [
        {"name": "farm_f", "bone": "elbow_f", "attachment": name + "_farm"},
        {"name": "uarm_f", "bone": "shoulder_f", "attachment": name + "_uarm"},
    ]
    return s


def rot(*keys):
    return [{"time": t, "angle": a} for t, a in keys]


def tr(*keys):
    return [{"time": t, "x": x, "y": y} for t, x, y in keys]


def sc(*keys):
    return [{"time": t, "x": x, "y": y} for t, x, y in keys]


def face(mood):
    return {"face": {"attachment": [{"time": 0, "name": "cus_face_" + mood}]}}


def animations():
    a = {}
    a["Walk"] = {"duration": 0.6, "bones": {
        "hip_f": {"rotate": rot((0, 20), (0.3, -20), (0.6, 20))},
        "hip_b": {"rotate": rot((0, -20), (0.3, 20), (0.6, -20))},
        "shoulder_f": {"rotate": rot((0, -15), (0.3, 15), (0.6, -15))},
        "shoulder_b": {"rotate": rot((0, 15), (0.3, -15), (0.6, 15))},
        "elbow_f": {"rotate": rot((0, 8), (0.3, 14), (0.6, 8))},
        "elbow_b": {"rotate": rot((0, -14), (0.3, -8), (0.6, -14))},
        "root": {"translate": tr((0, 0, 0), (0.15, 0, 6), (0.3, 0, 0), (0.45, 0, 6), (0.6, 0, 0))},
    }, "slots": face("normal")}
    a["Normal1"] = {"duration": 2.4, "bones": {
        "torso": {"scale": sc((0, 1, 1), (1.2, 1.0, 1.02), (2.4, 1, 1))},
        "head": {"rotate": rot((0, 0), (0.6, 6), (1.2, 0), (1.8, -6), (2.4, 0))},
        "shoulder_f": {"rotate": rot((0, 0), (1.2, 3), (2.4, 0))},
        "shoulder_b": {"rotate": rot((0, 0), (1.2, -3), (2.4, 0))},
    }, "slots": face("normal")}
    a["Normal2"] = {"duration": 3.0, "bones": {
        "head": {"rotate": rot((0, 0), (0.8, -8), (1.6, -8), (2.2, 5), (3.0, 0))},
        "torso": {"rotate": rot((0, 0), (1.5, 2), (3.0, 0)), "scale": sc((0, 1, 1), (1.5, 1, 1.015), (3.0, 1, 1))},
        "shoulder_f": {"rotate": rot((0, 0), (1.5, 8), (3.0, 0))},
        "elbow_f": {"rotate": rot((0, 0), (1.5, 20), (3.0, 0))},
    }, "slots": face("normal")}
    a["Happy1"] = {"duration": 0.8, "bones": {
        "root": {"translate": tr((0, 0, 0), (0.2, 0, 14), (0.4, 0, 0), (0.6, 0, 14), (0.8, 0, 0))},
        "shoulder_f": {"rotate": rot((0, 10), (0.8, 10))},
        "shoulder_b": {"rotate": rot((0, -10), (0.8, -10))},
        "elbow_f": {"rotate": rot((0, -50), (0.2, -80), (0.4, -50), (0.6, -80), (0.8, -50))},
        "elbow_b": {"rotate": rot((0, 50), (0.2, 80), (0.4, 50), (0.6, 80), (0.8, 50))},
        "head": {"rotate": rot((0, 0), (0.4, 4), (0.8, 0))},
    }, "slots": face("happy")}
    a["Happy2"] = {"duration": 1.0, "bones": {
        "root": {"translate": tr((0, 0, 0), (0.25, 0, 8), (0.5, 0, 0), (0.75, 0, 8), (1.0, 0, 0))},
        "shoulder_f": {"rotate": rot((0, 110), (1.0, 110))},
        "elbow_f": {"rotate": rot((0, 30), (0.25, 60), (0.5, 30), (0.75, 60), (1.0, 30))},
        "head": {"rotate": rot((0, -4), (0.5, 4), (1.0, -4))},
    }, "slots": face("happy")}
    a["Sad1"] = {"duration": 2.0, "bones": {
        "head": {"rotate": rot((0, -8), (1.0, -6), (2.0, -8)), "translate": tr((0, 0, -4), (2.0, 0, -4))},
        "shoulder_f": {"translate": tr((0, 0, -6), (1.0, 0, -8), (2.0, 0, -6))},
        "shoulder_b": {"translate": tr((0, 0, -6), (1.0, 0, -8), (2.0, 0, -6))},
        "torso": {"scale": sc((0, 1, 0.98), (1.0, 1, 0.97), (2.0, 1, 0.98))},
    }, "slots": face("sad")}
    a["Sad2"] = {"duration": 2.4, "bones": {
        "head": {"rotate": rot((0, -6), (0.6, 4), (1.2, -6), (1.8, 4), (2.4, -6))},
        "shoulder_f": {"translate": tr((0, 0, -6), (2.4, 0, -6)), "rotate": rot((0, 4), (2.4, 4))},
        "shoulder_b": {"translate": tr((0, 0, -6), (2.4, 0, -6)), "rotate": rot((0, -4), (2.4, -4))},
        "root": {"translate": tr((0, 0, 0), (1.2, 0, -4), (2.4, 0, 0))},
    }, "slots": face("sad")}
    a["Angry1"] = {"duration": 0.6, "bones": {
        "torso": {"rotate": rot((0, -4), (0.6, -4))},
        "head": {"rotate": rot((0, -6), (0.15, 6), (0.3, -6), (0.45, 6), (0.6, -6))},
        "shoulder_f": {"rotate": rot((0, 30), (0.6, 30))},
        "elbow_f": {"rotate": rot((0, 100), (0.15, 88), (0.3, 100), (0.45, 88), (0.6, 100))},
        "shoulder_b": {"rotate": rot((0, -30), (0.6, -30))},
        "elbow_b": {"rotate": rot((0, -100), (0.15, -88), (0.3, -100), (0.45, -88), (0.6, -100))},
    }, "slots": face("angry")}
    a["Angry2"] = {"duration": 0.8, "bones": {
        "hip_f": {"rotate": rot((0, 0), (0.2, 15), (0.4, 0), (0.8, 0))},
        "root": {"translate": tr((0, 0, 0), (0.2, 0, 4), (0.4, 0, -3), (0.5, 0, 0), (0.8, 0, 0))},
        "shoulder_f": {"rotate": rot((0, 35), (0.8, 35))},
        "elbow_f": {"rotate": rot((0, -110), (0.8, -110))},
        "shoulder_b": {"rotate": rot((0, -35), (0.8, -35))},
        "elbow_b": {"rotate": rot((0, 110), (0.8, 110))},
        "head": {"rotate": rot((0, -5), (0.4, 5), (0.8, -5))},
    }, "slots": face("angry")}
    assert list(a) == ANIMATIONS
    return a


def rig(name, short=False, stick=False):
    doc = {
        "pixelsPerUnit": 100,
        "atlas": ATLAS,
        "bones": bones(short),
        "slots": slots(name, stick),
        "attachments": {},
        "animations": animations(),
    }
    if stick:
        # the walking stick hangs from the front hand
        doc["attachments"]["stick"] = {"sprite": name + "_stick", "x": 0, "y": -84}
    return doc


def puppets():
    """[(kind id, art name, puppet document text)]"""
    out = []
    for kid, (name, look) in sorted(KINDS.items()):
        k = look()
        doc = rig(name, short=(name == "cus_schoolgirl"), stick=bool(k.get("stick")))
        out.append((kid, name, json.dumps(doc, indent=1) + "\n"))
    return out
