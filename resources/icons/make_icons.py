#!/usr/bin/env python3
"""Draws every icon of the configuration tool as SVG, and writes icons.qrc and README.md.

The SVG files, icons.qrc and README.md in this folder are the output of this script and
are committed; the program and its tests never run it. Edit the drawings here and run

    python3 resources/icons/make_icons.py

from the source tree, then look at the contact sheet (tools/contactsheet).

Drawing rules: the viewBox equals the pixel size, every straight edge lies on a whole
pixel (filled shapes on whole coordinates, 1 px strokes on half coordinates), so the
icons stay crisp at their own size and at 2x.
"""

import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))

# Function families: frame, tint (cell background), glyph colour.
FAMILY = {
    "plain": ("#1d4ed8", "#dbeafe", "#1e3a8a"),
    "timer": ("#15803d", "#dcfce7", "#14532d"),
    "master": ("#7e22ce", "#f3e8ff", "#581c87"),
    "alarm": ("#dc2626", "#fee2e2", "#7f1d1d"),
    "blind": ("#b45309", "#fef3c7", "#78350f"),
    "analogue": ("#0e7490", "#cffafe", "#164e63"),
    "reserved": ("#475569", "#e2e8f0", "#1e293b"),
    "neutral": ("#a1a1aa", "#f4f4f5", "#71717a"),
    "blank": ("#d4d4d8", "#ffffff", "#d4d4d8"),
}
MARK = "#334155"        # report marks (print well in grey too)
CURSOR = "#2563eb"      # cursor frame of the matrix and roller-master map cells
WHITE = "#ffffff"

# 3 x 5 and 4 x 7 pixel digits, rows top to bottom.
DIGITS_3X5 = {
    "0": ["111", "101", "101", "101", "111"],
    "1": ["010", "110", "010", "010", "111"],
    "2": ["111", "001", "111", "100", "111"],
}
DIGITS_4X7 = {
    "1": ["0010", "0110", "0010", "0010", "0010", "0010", "0111"],
    "2": ["0110", "1001", "0001", "0010", "0100", "1000", "1111"],
    "3": ["1110", "0001", "0001", "0110", "0001", "0001", "1110"],
}


def fmt(v):
    """Number without trailing zeros."""
    s = f"{v:.3f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def pixels(rows, x, y, colour):
    """Pixel bitmap as merged horizontal runs of 1 x 1 rectangles."""
    out = []
    for j, row in enumerate(rows):
        i = 0
        while i < len(row):
            if row[i] == "1":
                k = i
                while k < len(row) and row[k] == "1":
                    k += 1
                out.append(rect(x + i, y + j, k - i, 1, colour))
                i = k
            else:
                i += 1
    return "".join(out)


def digits(text, font, x, y, colour, gap=1):
    out = []
    for ch in text:
        rows = font[ch]
        out.append(pixels(rows, x, y, colour))
        x += len(rows[0]) + gap
    return "".join(out)


def rect(x, y, w, h, fill, rx=0):
    r = f' rx="{fmt(rx)}"' if rx else ""
    return f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}"{r} fill="{fill}"/>'


def box(x, y, w, h, stroke, fill="none", sw=1, rx=0):
    """Outlined rectangle whose stroke covers whole pixels from (x, y) to (x + w, y + h)."""
    r = f' rx="{fmt(rx)}"' if rx else ""
    h2 = sw / 2
    return (f'<rect x="{fmt(x + h2)}" y="{fmt(y + h2)}" width="{fmt(w - sw)}" '
            f'height="{fmt(h - sw)}"{r} fill="{fill}" stroke="{stroke}" '
            f'stroke-width="{fmt(sw)}"/>')


def path(d, fill="none", stroke=None, sw=1, cap="round", join="round", extra=""):
    s = ""
    if stroke:
        s = (f' stroke="{stroke}" stroke-width="{fmt(sw)}" stroke-linecap="{cap}" '
             f'stroke-linejoin="{join}"')
    return f'<path d="{d}" fill="{fill}"{s}{extra}/>'


def circle(cx, cy, r, fill="none", stroke=None, sw=1):
    s = f' stroke="{stroke}" stroke-width="{fmt(sw)}"' if stroke else ""
    return f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="{fill}"{s}/>'


def group(x, y, body):
    return f'<g transform="translate({fmt(x)},{fmt(y)})">{body}</g>'


def arc_path(cx, cy, r, a0, a1):
    """Arc from angle a0 to a1 (degrees, 0 = right, clockwise on screen)."""
    x0 = cx + r * math.cos(math.radians(a0))
    y0 = cy + r * math.sin(math.radians(a0))
    x1 = cx + r * math.cos(math.radians(a1))
    y1 = cy + r * math.sin(math.radians(a1))
    large = 1 if (a1 - a0) % 360 > 180 else 0
    return f"M{fmt(x0)} {fmt(y0)} A{fmt(r)} {fmt(r)} 0 {large} 1 {fmt(x1)} {fmt(y1)}"


def svg(w, h, title, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n<title>{title}</title>\n{body}\n</svg>\n')


def cell(fam, body, w=20, h=20, inverted=False):
    """A type icon: family frame and tint, then the glyph."""
    frame, tint, _ = FAMILY[fam]
    fill = frame if inverted else tint
    return box(0, 0, w, h, frame, fill, 1, rx=2.5) + body


# ---------------------------------------------------------------- glyphs (20 x 20)

def g_power(c):
    """On/off output: the power sign."""
    return (path(arc_path(10, 11, 5.5, -55, 235), stroke=c, sw=2, cap="round")
            + rect(9, 3, 2, 8, c, rx=1))


def g_toggle(c):
    """Flip-flop: a toggle switch, knob to the right."""
    return (box(2, 6, 16, 9, c, WHITE, 1, rx=4.5)
            + circle(13.5, 10.5, 2.5, fill=c)
            + rect(5, 10, 3, 1, c))


def g_motion(c):
    """Motion detector: a walking figure and the sensor's field."""
    figure = (circle(7.5, 3.5, 1.8, fill=c)
              + path("M7 6.5 L6 11.5", stroke=c, sw=2)
              + path("M4 9.5 L6.5 7 L9 9", stroke=c, sw=1.4)
              + path("M6 11.5 L4 17 M6 11.5 L8.5 13.5 L9 17", stroke=c, sw=1.6))
    waves = (path(arc_path(10, 10, 4, -40, 40), stroke=c, sw=1.3)
             + path(arc_path(10, 10, 7, -40, 40), stroke=c, sw=1.3))
    return figure + waves


def g_hourglass(c, x0=5, y0=2, w=10, h=16):
    """Hourglass with its sand; (x0, y0) top left of the caps."""
    x1 = x0 + w
    y1 = y0 + h
    mx = x0 + w / 2
    my = y0 + h / 2
    glass = (f"M{fmt(x0 + 1.5)} {fmt(y0 + 2)} V{fmt(y0 + 3.5)} L{fmt(mx - 0.5)} {fmt(my)} "
             f"L{fmt(x0 + 1.5)} {fmt(y1 - 3.5)} V{fmt(y1 - 2)} "
             f"M{fmt(x1 - 1.5)} {fmt(y0 + 2)} V{fmt(y0 + 3.5)} L{fmt(mx + 0.5)} {fmt(my)} "
             f"L{fmt(x1 - 1.5)} {fmt(y1 - 3.5)} V{fmt(y1 - 2)}")
    sand_top = f"M{fmt(x0 + 2.5)} {fmt(y0 + 4)} H{fmt(x1 - 2.5)} L{fmt(mx)} {fmt(my - 1)} Z"
    sand_bot = f"M{fmt(x0 + 2)} {fmt(y1 - 2)} L{fmt(mx)} {fmt(y1 - 5)} L{fmt(x1 - 2)} {fmt(y1 - 2)} Z"
    return (rect(x0, y0, w, 2, c, rx=0.5) + rect(x0, y1 - 2, w, 2, c, rx=0.5)
            + path(glass, stroke=c, sw=1, cap="butt")
            + path(sand_top, fill=c) + path(sand_bot, fill=c))


def g_clock(c, cx=10, cy=10, r=7, face=WHITE, sw=1.5, hands=True):
    """Clock face; the hands are 2 px bars from the centre (whole coordinates)."""
    out = circle(cx, cy, r - sw / 2, fill=face, stroke=c, sw=sw)
    if hands:
        hl = max(2, round(r * 0.65))
        ml = max(2, round(r * 0.75))
        out += rect(cx - 1, cy - hl, 2, hl + 1, c) + rect(cx - 1, cy - 1, ml + 1, 2, c)
    return out


def g_fanout(c, node=None):
    """Master: one node switching three outputs."""
    lines = path("M7 10 L14 4.5 M7 10 H14 M7 10 L14 15.5", stroke=c, sw=1.3)
    outs = rect(14, 2, 4, 5, c, 0.5) + rect(14, 8, 4, 4, c, 0.5) + rect(14, 13, 4, 5, c, 0.5)
    if node is None:
        node = circle(6, 10, 3.5, fill=c)
    return lines + outs + node


# Alarm kinds, small (left column, 7 x 11 at x 2..9) and large (centred).

def k_drop(c, big=False, solid=True, sw=1.5):
    if big:
        d = ("M10 2.5 C11.5 5.5 15.5 8.5 15.5 12 A5.5 5.5 0 0 1 4.5 12 "
             "C4.5 8.5 8.5 5.5 10 2.5 Z")
    else:
        d = "M5.5 4 C6.5 6.5 9 8.5 9 11 A3.5 3.5 0 0 1 2 11 C2 8.5 4.5 6.5 5.5 4 Z"
    return path(d, fill=c) if solid else path(d, fill=WHITE, stroke=c, sw=sw)


def k_flame(c, big=False, solid=True, sw=1.5):
    if big:
        d = ("M10.5 2 C11 5 15.5 7.5 15.5 12.5 A5.5 5 0 0 1 4.5 12.5 "
             "C4.5 10 5.5 8.5 7 7 C7 9 7.5 10 8.5 10.5 C8 7.5 9 4.5 10.5 2 Z")
        inner = "M10 17.5 A2.5 2.5 0 0 1 7.5 15 C7.5 13 9.5 12.5 10 10.5 C11 12 12.5 13.5 12.5 15 A2.5 2.5 0 0 1 10 17.5 Z"
    else:
        d = ("M6 3 C6.5 5.5 9 7 9 10.5 A3.5 3.5 0 0 1 2 10.5 C2 8.8 2.5 7.5 3.5 6.5 "
             "L4.2 8.8 C4.5 6.5 5 4.8 6 3 Z")
        inner = "M5.5 13.2 A1.3 1.3 0 0 1 4.2 11.9 C4.2 11 5 10.6 5.5 9.6 C6 10.6 6.8 11 6.8 11.9 A1.3 1.3 0 0 1 5.5 13.2 Z"
    if solid:
        out = path(d, fill=c)
        if inner:
            out += path(inner, fill=WHITE)
        return out
    return path(d, fill=WHITE, stroke=c, sw=sw)


def k_shield(c, big=False, solid=True, sw=1.5):
    if big:
        d = "M10 3 L16 5.5 V10 C16 13.5 13.5 16 10 17.5 C6.5 16 4 13.5 4 10 V5.5 Z"
    else:
        d = "M5.5 3.5 L9 5 V9 C9 11.5 7.5 13.5 5.5 14.5 C3.5 13.5 2 11.5 2 9 V5 Z"
    if solid:
        return path(d, fill=c, stroke=c, sw=0.5)
    return path(d, fill=WHITE, stroke=c, sw=sw)


def k_triangle(c, big=False, solid=True, sw=1.5):
    if big:
        d = "M10 3.5 L16.5 16 H3.5 Z"
        sw = 2
        mark = rect(9, 7, 2, 4, WHITE if solid else c) + rect(9, 12, 2, 2, WHITE if solid else c)
    else:
        d = "M5.5 3.5 L9.5 13 H1.5 Z"
        mark = rect(5, 7, 1, 3, WHITE) + rect(5, 11, 1, 1, WHITE)
    if solid:
        return path(d, fill=c, stroke=c if big else None, sw=sw) + mark
    return path(d, fill=WHITE, stroke=c, sw=sw) + mark


KINDS = {"intruder": k_shield, "water": k_drop, "smoke": k_flame, "isa": k_triangle}

# Alarm roles, drawn in an 8 x 12 box that is placed at (10, 4).


def r_bell(c):
    return (path("M0 10 L1 8.5 V5.5 A3 3 0 0 1 7 5.5 V8.5 L8 10 Z", fill=c)
            + rect(3, 1.5, 2, 1.5, c, 0.5) + circle(4, 11, 1.2, fill=c))


def r_phone(c):
    # outgoing arrow above a handset
    arrow = path("M4 3.5 L7.5 0 M5 0 H7.5 V2.5", stroke=c, sw=1.2)
    grip = path("M1.5 5 C1.5 8.5 3.5 10.5 7 10.5", stroke=c, sw=2, cap="butt")
    ear = path("M-0.3 4.4 L2.6 3.4 L3.6 6.2 L0.7 7.2 Z", fill=c)
    mouth = path("M5.2 9 L8 8.2 L8.6 11.6 L5.8 12.4 Z", fill=c)
    return arrow + grip + ear + mouth


def r_reset(c):
    # three quarters of a circle, turning clockwise; the head at the top points right
    arc = path(arc_path(4, 7, 3.3, 0, 265), stroke=c, sw=1.6, cap="butt")
    head = path("M3.5 0.5 L8 3.7 L3.5 6.9 Z", fill=c)
    return arc + head


def r_key(c):
    return (circle(4, 3, 2.2, stroke=c, sw=1.6) + rect(3, 5, 2, 7, c)
            + rect(5, 8, 2, 1.5, c) + rect(5, 10.5, 2.5, 1.5, c))


def r_door(c):
    # a door with its knob, and the switch on the frame beside it
    return (rect(0, 0, 6, 12, c, 0.5) + rect(4, 6, 1, 2, WHITE)
            + rect(7, 3, 1, 6, c))


def r_keypad(c):
    out = ""
    for row in range(3):
        for col in range(3):
            out += rect(col * 3, row * 3, 2, 2, c)
    return out + rect(3, 9, 2, 2, c)


def r_check(c):
    return path("M0.8 6.5 L3 9.2 L7.5 2.5", stroke=c, sw=2)


def r_bulb(c):
    return (circle(4, 4, 3.3, fill="#fde047", stroke=c, sw=1.3)
            + rect(2, 8, 4, 1, c) + rect(2, 10, 4, 1, c) + rect(3, 11, 2, 1, c))


ROLES = {"bell": r_bell, "phone": r_phone, "reset": r_reset, "key": r_key, "door": r_door,
         "keypad": r_keypad, "check": r_check, "bulb": r_bulb}


def alarm_detector(kind, active):
    _, _, c = FAMILY["alarm"]
    return cell("alarm", KINDS[kind](c, big=True, solid=active))


def alarm_role(kind, role):
    _, _, c = FAMILY["alarm"]
    return cell("alarm", KINDS[kind](c, big=False, solid=True) + group(10, 4, ROLES[role](c)))


def common_siren():
    _, _, c = FAMILY["alarm"]
    bell = (path("M4.5 14.5 L6 12.5 V8.5 A4 4 0 0 1 14 8.5 V12.5 L15.5 14.5 Z", fill=c)
            + rect(9, 3, 2, 2, c, 0.5) + circle(10, 16, 1.6, fill=c))
    waves = (path(arc_path(10, 10, 7.5, -35, 25), stroke=c, sw=1.3)
             + path(arc_path(10, 10, 7.5, 155, 215), stroke=c, sw=1.3))
    return cell("alarm", bell + waves)


# ---------------------------------------------------------------- analogue

def g_gauge(c):
    out = path(arc_path(10, 13, 7, 180, 360), stroke=c, sw=1.6, cap="butt")
    for a in (200, 235, 270, 305, 340):
        x0 = 10 + 4.6 * math.cos(math.radians(a))
        y0 = 13 + 4.6 * math.sin(math.radians(a))
        x1 = 10 + 3.3 * math.cos(math.radians(a))
        y1 = 13 + 3.3 * math.sin(math.radians(a))
        out += path(f"M{fmt(x0)} {fmt(y0)} L{fmt(x1)} {fmt(y1)}", stroke=c, sw=1)
    out += path("M10 13 L14.5 7.5", stroke=c, sw=1.6)
    out += circle(10, 13, 1.8, fill=c)
    out += rect(3, 15, 14, 2, c, 0.5)
    return out


def g_sun(c):
    out = circle(10, 10, 3.5, fill="#fde047", stroke=c, sw=1.3)
    for i in range(8):
        a = math.radians(i * 45)
        x0, y0 = 10 + 5.3 * math.cos(a), 10 + 5.3 * math.sin(a)
        x1, y1 = 10 + 7.6 * math.cos(a), 10 + 7.6 * math.sin(a)
        out += path(f"M{fmt(x0)} {fmt(y0)} L{fmt(x1)} {fmt(y1)}", stroke=c, sw=1.5)
    return out


def g_wind(c):
    return (path("M2.5 6.5 H11 A2.5 2.5 0 1 0 8.5 4", stroke=c, sw=1.5)
            + path("M2.5 10.5 H15 A2.5 2.5 0 1 1 12.5 13", stroke=c, sw=1.5)
            + path("M2.5 14.5 H8.5 A2 2 0 1 1 6.5 16.5", stroke=c, sw=1.5))


def g_thermometer(c, x=8, scale=True):
    """Thermometer: a 4 px tube from (x, 2) with a bulb below."""
    tube = path(f"M{fmt(x + 0.75)} 12.5 V4 A1.25 1.25 0 0 1 {fmt(x + 3.25)} 4 V12.5", fill=WHITE,
                stroke=c, sw=1.5)
    bulb = circle(x + 2, 14.5, 3, fill=c)
    mercury = rect(x + 1.5, 7, 1, 7, c)
    out = tube + bulb + mercury
    if scale:
        for y in (4, 7, 10):
            out += rect(x + 5, y, 3, 1, c)
    return out


def g_thermostat(c):
    up = path("M15 3 L18 7 H12 Z", fill=c)
    down = path("M15 17 L18 13 H12 Z", fill=c)
    return g_thermometer(c, x=4, scale=False) + up + down + rect(12, 9.5, 6, 1, c)


def g_moon(c):
    moon = path("M11.5 3 A7 7 0 1 0 17 13.5 A5.5 5.5 0 0 1 11.5 3 Z", fill=c)
    star = rect(14, 4, 1, 3, c) + rect(13, 5, 3, 1, c)
    return moon + star


# ---------------------------------------------------------------- reserved channels

def g_counter(c):
    return rect(2, 5, 16, 10, c, 1) + digits("123", DIGITS_4X7, 3, 6, WHITE)


def g_bustime(c):
    clock = g_clock(c, cx=8, cy=10, r=6, sw=1.5)
    arrow = rect(14, 9, 3, 2, c) + path("M16 6.5 L19 10 L16 13.5 Z", fill=c)
    return clock + arrow


def g_mux(c):
    body = path("M7.5 3.5 L13.5 6.5 V13.5 L7.5 16.5 Z", fill=WHITE, stroke=c, sw=1)
    ins = rect(2, 6, 5, 1, c) + rect(2, 10, 5, 1, c) + rect(2, 14, 5, 1, c)
    out = rect(14, 10, 4, 1, c)
    return body + ins + out


def g_question(c):
    return (path("M7 7.5 A3 3 0 1 1 11.3 10.2 C10.5 10.6 10 11.2 10 12.2 V13", stroke=c, sw=2,
                 cap="butt")
            + rect(9, 14.5, 2, 2, c))


# ---------------------------------------------------------------- blinds

def blind_glyph(c, x, y, w, h, slats):
    """A roller blind: housing on top, fabric with slats, bottom rail."""
    out = rect(x, y, w, 3, c, 1)
    out += rect(x + 1, y + 3, w - 2, h - 5, WHITE)
    for s in range(slats):
        out += rect(x + 1, y + 5 + 2 * s, w - 2, 1, c)
    out += rect(x + 1, y + h - 2, w - 2, 2, c)
    return out


def roller_blind():
    frame, tint, c = FAMILY["blind"]
    body = blind_glyph(c, 4, 3, 14, 15, 4)
    # the pair of channels drives it up and down
    up = path("M41 3 L46 9 H36 Z", fill=c)
    down = path("M41 18 L46 12 H36 Z", fill=c)
    divider = rect(31, 4, 1, 13, frame)
    return box(0, 0, 52, 21, frame, tint, 1, rx=2.5) + body + divider + up + down


def roller_master():
    frame, tint, c = FAMILY["blind"]
    mc = FAMILY["master"][2]
    node = circle(6, 10.5, 3.5, fill=mc)
    lines = path("M9 10.5 H12.5 M12.5 4.5 V16.5", stroke=mc, sw=1.3, cap="butt")
    blinds = ""
    for bx in (14, 27, 40):
        blinds += blind_glyph(c, bx, 3, 10, 15, 4)
    feeds = path("M12.5 4.5 H14 M12.5 16.5 H14", stroke=mc, sw=1.3, cap="butt")
    return box(0, 0, 52, 21, frame, tint, 1, rx=2.5) + node + lines + feeds + blinds


def companion(master):
    frame, tint, c = FAMILY["blind"]
    arrow = path("M2.5 10 L7 5.5 V8.5 H11 V11.5 H7 V14.5 Z", fill=c)
    if master:
        mini = rect(12, 4, 6, 2, c) + rect(13, 7, 4, 1, c) + rect(13, 9, 4, 1, c) \
            + rect(12, 12, 6, 2, c) + rect(13, 15, 4, 1, c)
    else:
        mini = rect(12, 4, 6, 2, c) + rect(13, 7, 4, 1, c) + rect(13, 9, 4, 1, c) \
            + rect(13, 11, 4, 1, c) + rect(13, 13, 4, 1, c) + rect(13, 15, 4, 1, c)
    return dashed_frame(20, 20, frame, tint) + arrow + mini


def dashed_frame(w, h, colour, fill):
    """A frame of 2 px dashes on whole pixels: a cell that is never shown by itself."""
    out = rect(1, 1, w - 2, h - 2, fill)
    for x in range(1, w - 1, 4):
        out += rect(x, 0, min(2, w - 1 - x), 1, colour) + rect(x, h - 1, min(2, w - 1 - x), 1, colour)
    for y in range(1, h - 1, 4):
        out += rect(0, y, 1, min(2, h - 1 - y), colour) + rect(w - 1, y, 1, min(2, h - 1 - y), colour)
    return out


# ---------------------------------------------------------------- small state cells

def hatch(x, y, w, h, c):
    """Diagonal hatching inside a box (lines at 45 degrees, 4 px apart)."""
    out = ""
    for k in range(-h, w, 4):
        x0, y0 = x + k, y + h
        x1, y1 = x + k + h, y
        # clip to the box
        if x0 < x:
            y0 -= x - x0
            x0 = x
        if x1 > x + w:
            y1 += x1 - (x + w)
            x1 = x + w
        if x1 - x0 > 0.5:
            out += path(f"M{fmt(x0)} {fmt(y0)} L{fmt(x1)} {fmt(y1)}", stroke=c, sw=1, cap="butt")
    return out


def matrix_state(state, cursor):
    """15 x 15 master-matrix cell: 0 not usable, 1 off, 2 on, 3 not included."""
    i = 2 if cursor else 1           # inner area starts after the frame
    n = 15 - 2 * i
    if state == 0:
        body = rect(i, i, n, n, "#e4e4e7") + hatch(i, i, n, n, "#a1a1aa")
        edge = "#a1a1aa"
    elif state == 1:
        body = rect(i, i, n, n, "#3f3f46") + digits("0", DIGITS_3X5, 6, 5, WHITE)
        edge = "#18181b"
    elif state == 2:
        body = rect(i, i, n, n, "#facc15") + digits("1", DIGITS_3X5, 6, 5, "#422006")
        edge = "#a16207"
    else:
        body = rect(i, i, n, n, WHITE) + pixels(["10001", "01010", "00100", "01010", "10001"],
                                                5, 5, "#a1a1aa")
        edge = "#a1a1aa"
    frame = box(0, 0, 15, 15, CURSOR, "none", 2) if cursor else box(0, 0, 15, 15, edge)
    return body + frame


def weekday_box(marked):
    out = box(1, 1, 13, 13, "#000000", WHITE, 1)
    if marked:
        out += path("M3.8 7.5 L6.3 10.2 L11.2 4.5", stroke="#000000", sw=2)
    return out


def rm_state(state, cursor):
    """32 x 15 roller-master map cell: -1 not a roller blind, 0 not controlled, 3 controlled."""
    i = 2 if cursor else 1
    w, h = 32 - 2 * i, 15 - 2 * i
    bc = FAMILY["blind"][2]
    if state < 0:
        body = rect(i, i, w, h, "#e4e4e7") + hatch(i, i, w, h, "#a1a1aa")
        edge = "#a1a1aa"
    elif state == 0:
        body = rect(i, i, w, h, "#fffbeb") + mini_blind("#d6a461", 4)
        edge = "#d97706"
    else:
        body = (rect(i, i, w, h, "#fbbf24") + mini_blind(bc, 4)
                + path("M17.5 7.5 L20.5 10.5 L26.5 4.5", stroke=bc, sw=2))
        edge = "#92400e"
    frame = box(0, 0, 32, 15, CURSOR, "none", 2) if cursor else box(0, 0, 32, 15, edge)
    return body + frame


def mini_blind(c, x):
    return (rect(x, 3, 9, 2, c) + rect(x + 1, 6, 7, 1, c) + rect(x + 1, 8, 7, 1, c)
            + rect(x + 1, 10, 7, 1, c) + rect(x + 1, 11, 7, 1, c))


# ---------------------------------------------------------------- report marks (20 x 20)

def option_marks(bit7, bit6):
    """Event option flags: box 1 = option 1 (flag bit 7), box 2 = option 2 (flag bit 6)."""
    out = ""
    for x, on, d in ((1, bit7, "1"), (11, bit6, "2")):
        if on:
            out += rect(x, 3, 8, 14, MARK, 1) + digits(d, DIGITS_3X5, x + 3, 8, WHITE)
        else:
            out += box(x, 3, 8, 14, "#a1a1aa", WHITE, 1, rx=1) + digits(d, DIGITS_3X5, x + 3, 8,
                                                                          "#a1a1aa")
    return out


def printer_mark():
    c = MARK
    return (box(5, 2, 10, 6, c, WHITE, 1)                 # paper in
            + rect(2, 7, 16, 7, c, 1.5)                   # body
            + rect(14, 9, 2, 1, "#86efac")                # power lamp
            + box(5, 11, 10, 7, c, WHITE, 1)               # paper out
            + rect(7, 13, 6, 1, c) + rect(7, 15, 4, 1, c))


def sms_mark():
    c = MARK
    phone = (rect(2, 4, 8, 14, c, 1.5) + rect(3, 6, 6, 8, WHITE) + rect(5, 15, 2, 1, WHITE))
    bubble = (path("M10.5 1.5 H18.5 V8.5 H14 L11.5 11 V8.5 H10.5 Z", fill=WHITE, stroke=c, sw=1,
                   join="miter")
              + rect(12, 5, 1, 1, c) + rect(14, 5, 1, 1, c) + rect(16, 5, 1, 1, c))
    return phone + bubble


# ---------------------------------------------------------------- application icon and pictures

TILE_FAMILIES = ["plain", "timer", "master", "alarm", "blind", "analogue", "plain", "timer",
                 "alarm", "blank", "plain", "blind", "analogue", "master", "blank", "plain"]


def app_icon():
    """64 x 64: the module with its grid of channels."""
    out = rect(4, 2, 56, 60, "#334155", 6)
    out += rect(7, 5, 50, 10, "#1e293b", 2)
    out += rect(11, 9, 4, 2, "#22c55e") + rect(17, 9, 4, 2, "#f59e0b")
    out += rect(40, 8, 13, 4, "#94a3b8", 1)
    out += rect(7, 18, 50, 41, "#f8fafc", 3)
    for i, fam in enumerate(TILE_FAMILIES):
        col, row = i % 4, i // 4
        frame, tint, _ = FAMILY[fam]
        x, y = 10 + col * 12, 21 + row * 9
        out += box(x, y, 9, 7, frame, tint, 1, rx=1.5)
    return out


def welcome_picture():
    """300 x 150: the M2080 on its rail, for the About page."""
    w, h = 300, 150
    o = []
    o.append(rect(0, 0, w, h, "#f1f5f9"))
    o.append(rect(0, 112, w, h - 112, "#e2e8f0"))
    # DIN rail
    o.append(rect(0, 70, 160, 14, "#94a3b8"))
    o.append(rect(0, 72, 160, 2, "#cbd5e1"))
    o.append(rect(0, 80, 160, 2, "#64748b"))
    # module housing
    o.append(rect(24, 14, 128, 124, "#cbd5e1", 4))
    o.append(rect(26, 16, 124, 120, "#f8fafc", 3))
    # terminal rows
    for ty in (18, 124):
        for k in range(10):
            x = 32 + k * 11.5
            o.append(rect(x, ty, 9, 10, "#475569", 1))
            o.append(circle(x + 4.5, ty + 5, 2.6, fill="#cbd5e1"))
            o.append(path(f"M{fmt(x + 2.7)} {fmt(ty + 5)} H{fmt(x + 6.3)}", stroke="#475569",
                          sw=1, cap="butt"))
    # front panel
    o.append(rect(34, 34, 108, 86, "#1e293b", 3))
    o.append(f'<text x="40" y="49" font-family="Arial" font-size="11" font-weight="bold" '
             f'fill="#f8fafc">HALVITRON</text>')
    o.append(f'<text x="40" y="62" font-family="Arial" font-size="10" fill="#94a3b8">M2080</text>')
    # status LEDs
    for k, col in enumerate(("#22c55e", "#f59e0b", "#ef4444")):
        o.append(circle(120 + k * 8, 45, 2.5, fill=col))
    # channel grid, 16 x 8 as on the screen, transposed to fit the panel
    fam_cycle = ["plain", "timer", "master", "alarm", "blind", "analogue", "blank", "blank",
                 "plain", "blank", "timer", "plain"]
    for g in range(16):
        for p in range(8):
            fam = fam_cycle[(g * 5 + p * 3) % len(fam_cycle)]
            frame, tint, _ = FAMILY[fam]
            x, y = 40 + g * 6, 72 + p * 5.5
            o.append(rect(x, y, 5, 4.5, tint if fam != "blank" else "#334155"))
    # serial port
    o.append(rect(118, 54, 18, 10, "#64748b", 2))
    for k in range(4):
        o.append(circle(122 + k * 3.3, 59, 0.9, fill="#1e293b"))
    # product text
    o.append('<text x="168" y="52" font-family="Arial" font-size="22" font-weight="bold" '
             'fill="#1e293b">Halvitron</text>')
    o.append('<text x="168" y="80" font-family="Arial" font-size="26" font-weight="bold" '
             'fill="#2563eb">M2080</text>')
    o.append('<text x="168" y="100" font-family="Arial" font-size="10" fill="#475569">'
             'Quorlin bus master module</text>')
    o.append('<text x="168" y="114" font-family="Arial" font-size="10" fill="#475569">'
             '128 channels A1 .. P8</text>')
    return svg(w, h, "Halvitron M2080 master module", "".join(o))


# ---------------------------------------------------------------- the catalogue

# code: (family or None, title, builder)
def type_icons():
    P = FAMILY["plain"][2]
    T = FAMILY["timer"][2]
    M = FAMILY["master"][2]
    A = FAMILY["analogue"][2]
    R = FAMILY["reserved"][2]
    t = {}
    t[0] = ("mono (plain on/off output): power sign", cell("plain", g_power(P)))
    t[1] = ("blank (channel not used): empty quiet cell", cell("blank", ""))
    t[2] = ("flip-flop: toggle switch", cell("plain", g_toggle(P)))
    t[3] = ("timer, on/off delay: hourglass", cell("timer", g_hourglass(T)))
    wave4 = path("M2.5 17.5 H4.5 V14.5 H7.5 V17.5 H10.5 V14.5 H13.5 V17.5 H17.5", stroke=T,
                 sw=1, cap="butt", join="miter")
    t[4] = ("timer, impulse: hourglass over a pulse train",
            cell("timer", g_hourglass(T, 6, 2, 8, 11) + wave4))
    wave5 = path("M2.5 17.5 H7.5 V14.5 H12.5 V17.5 H17.5", stroke=T, sw=1, cap="butt",
                 join="miter")
    t[5] = ("timer, on/off delay with one pulse: hourglass over a single pulse",
            cell("timer", g_hourglass(T, 6, 2, 8, 11) + wave5))
    t[6] = ("realtime (clock-driven output): clock", cell("timer", g_clock(T)))
    t[7] = ("master function: one node switching three outputs", cell("master", g_fanout(M)))
    for code, kind in ((8, "intruder"), (14, "water"), (19, "smoke"), (32, "isa")):
        names = {"intruder": "intruder alarm: shield", "water": "water alarm: drop",
                 "smoke": "smoke alarm: flame", "isa": "ISA alarm: warning triangle"}
        t[code] = (f"{names[kind]} outline (passive detector)", alarm_detector(kind, False))
        t[code + 1] = (f"{names[kind]}, solid (active detector)", alarm_detector(kind, True))
    t[10] = ("intruder alarm, manual arming: shield and key", alarm_role("intruder", "key"))
    t[11] = ("intruder alarm, door-switch arming: shield and door", alarm_role("intruder", "door"))
    t[12] = ("intruder alarm, siren: shield and bell", alarm_role("intruder", "bell"))
    t[13] = ("intruder alarm, call-out: shield and telephone", alarm_role("intruder", "phone"))
    t[27] = ("intruder alarm, code-lock arming: shield and keypad",
             alarm_role("intruder", "keypad"))
    for base, kind, word in ((14, "water", "water alarm: drop"), (19, "smoke", "smoke alarm: flame")):
        t[base + 2] = (f"{word}, reset: circular arrow", alarm_role(kind, "reset"))
        t[base + 3] = (f"{word}, siren: bell", alarm_role(kind, "bell"))
        t[base + 4] = (f"{word}, call-out: telephone", alarm_role(kind, "phone"))
    t[24] = ("common siren: large bell sounding", common_siren())
    t[25] = ("motion detector: walking figure and sensor field", cell("plain", g_motion(P)))
    t[26] = ("counter channel (reserved by the main settings): counter display 123",
             cell("reserved", g_counter(R)))
    t[28] = ("thermostat: thermometer with up/down arrows", cell("analogue", g_thermostat(A)))
    t[29] = ("night setback: moon", cell("analogue", g_moon(A)))
    t[30] = ("bus time output channel (reserved by the main settings): clock sending out",
             cell("reserved", g_bustime(R)))
    t[31] = ("multiplexer channel (reserved by the main settings): multiplexer",
             cell("reserved", g_mux(R)))
    t[34] = ("ISA alarm: triangle, acknowledge: check mark", alarm_role("isa", "check"))
    t[35] = ("ISA alarm: triangle, reset: circular arrow", alarm_role("isa", "reset"))
    t[36] = ("ISA alarm: triangle, lamp test: bulb", alarm_role("isa", "bulb"))
    t[37] = ("ISA alarm: triangle, siren: bell", alarm_role("isa", "bell"))
    t[40] = ("roller blind over both channels of its pair: blind with slats, up/down arrows",
             roller_blind())
    t[41] = ("companion channel of a roller blind (cell hidden): arrow to its owner",
             companion(False))
    t[42] = ("roller-blind master over both channels: master node driving three blinds",
             roller_master())
    t[43] = ("companion channel of a roller-blind master (cell hidden): arrow to its owner",
             companion(True))
    t[48] = ("Mesurix setpoint, general sensor: gauge", cell("analogue", g_gauge(A)))
    t[49] = ("Mesurix setpoint, light sensor: sun", cell("analogue", g_sun(A)))
    t[50] = ("Mesurix setpoint, wind sensor: wind streaks", cell("analogue", g_wind(A)))
    t[51] = ("Mesurix setpoint, temperature sensor: thermometer with scale",
             cell("analogue", g_thermometer(A)))
    return t


def write(rel, text):
    p = os.path.join(HERE, rel)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main():
    entries = []   # (alias, file, w, h, shows, used)

    def add(alias, file, w, h, shows, used):
        entries.append((alias, file, w, h, shows, used))

    types = type_icons()
    grid_use = "grid cell (`Image2`), channel list and master/realtime reports"
    neutral = svg(20, 20, "type code without a meaning",
                  cell("neutral", g_question(FAMILY["neutral"][2])))
    write("type/unused.svg", neutral)
    for code in range(64):
        alias = f"type/{code:02d}.svg"
        if code in types:
            title, body = types[code]
            w, h = (52, 21) if code in (40, 42) else (20, 20)
            write(alias, svg(w, h, f"type {code}: {title}", body))
            use = grid_use
            if code in (40, 42):
                use = ("grid cell of the pair's first channel, covering the hidden second cell; "
                       "reports")
            if code in (41, 43):
                use = "grid (the cell stays hidden); never a report row"
            add(alias, alias, w, h, f"type {code}: {title}", use)
        else:
            add(alias, "type/unused.svg", 20, 20,
                f"type {code}: no meaning; shared neutral question mark",
                "grid cell and reports if a file or module holds the code")
    M = FAMILY["master"][2]
    write("type/00-inverted.svg",
          svg(20, 20, "type 0, inverted output: power sign reversed out of the blue cell",
              cell("plain", g_power(WHITE), inverted=True)))
    add("type/00-inverted.svg", "type/00-inverted.svg", 20, 20,
        "mono with inverted output: white power sign on a solid blue cell",
        "grid cell (`Image3(0)`) when byte 1 is 1; report icon 100")
    node = g_clock(M, cx=6, cy=10, r=5, face=WHITE, sw=1.3)
    write("type/07-realtime.svg",
          svg(20, 20, "type 7 with realtime control: master node as a clock",
              cell("master", g_fanout(M, node=node))))
    add("type/07-realtime.svg", "type/07-realtime.svg", 20, 20,
        "master function with realtime control: the master node is a clock",
        "grid cell (`Image3(7)`) when byte 21 is 1; report icon 107")

    # master matrix states (I_Master_types 0..7)
    names = {0: "not usable (hatched)", 1: "included, switched off (dark cell, 0)",
             2: "included, switched on (lit cell, 1)", 3: "not included, left alone (white, x)"}
    for s in range(4):
        for cur in (False, True):
            idx = s + (4 if cur else 0)
            title = f"master matrix state {s}: {names[s]}" + (", under the cursor" if cur else "")
            write(f"matrix/{idx}.svg", svg(15, 15, title, matrix_state(s, cur)))
            use = "master matrix, flash pattern and exchange mask cells (`I_Master_types(%d)`)" % idx
            if idx in (0, 1, 2, 3):
                use += ", legend"
            add(f"matrix/{idx}.svg", f"matrix/{idx}.svg", 15, 15,
                names[s] + (" with the blue cursor frame" if cur else ""), use)

    # roller-master map
    rm = [("rmof", -1, False, "not a roller blind (hatched)", "`RmOf`"),
          ("rmenable", 0, False, "roller blind, not controlled (pale blind)", "`RmEnable`"),
          ("rmselect", 3, False, "roller blind, controlled (amber blind with tick)", "`RmSelect`"),
          ("rmstat0", -1, True, "cursor on a pair that is not a roller blind", "`Rmstat(0)`"),
          ("rmstat1", 0, True, "cursor on a roller blind, not controlled", "`Rmstat(1)`"),
          ("rmstat2", 3, True, "cursor on a controlled roller blind", "`Rmstat(2)`")]
    for name, st, cur, text, ctl in rm:
        write(f"rollermaster/{name}.svg", svg(32, 15, "roller-master map: " + text,
                                              rm_state(st, cur)))
        add(f"rollermaster/{name}.svg", f"rollermaster/{name}.svg", 32, 15, text,
            f"roller-master map cell, {ctl}")

    # report icons 65..78
    write("report/65.svg", svg(20, 20, "event option 2 set (flag bit 6)", option_marks(False, True)))
    write("report/66.svg", svg(20, 20, "event option 1 set (flag bit 7)", option_marks(True, False)))
    write("report/67.svg", svg(20, 20, "both event options set", option_marks(True, True)))
    write("report/68.svg", svg(15, 15, "weekday box, empty", weekday_box(False)))
    write("report/69.svg", svg(15, 15, "weekday box, marked", weekday_box(True)))
    write("report/77.svg", svg(20, 20, "event output to the printer", printer_mark()))
    write("report/78.svg", svg(20, 20, "event output by SMS", sms_mark()))
    add("report/65.svg", "report/65.svg", 20, 20,
        "option flags 1 (bit 6 only): box 2 solid, box 1 pale", "channel list, option-flag column")
    add("report/66.svg", "report/66.svg", 20, 20,
        "option flags 2 (bit 7 only): box 1 solid, box 2 pale", "channel list, option-flag column")
    add("report/67.svg", "report/67.svg", 20, 20,
        "option flags 3 (both bits): both boxes solid", "channel list, option-flag column")
    add("report/68.svg", "report/68.svg", 15, 15, "empty weekday box",
        "realtime and master reports, weekday boxes")
    add("report/69.svg", "report/69.svg", 15, 15, "weekday box with a tick",
        "realtime and master reports, weekday boxes")
    for k in range(4):
        add(f"report/{70 + k}.svg", f"matrix/{k}.svg", 15, 15,
            f"master matrix state {k} (same picture as `matrix/{k}.svg`)", "master report matrix")
    add("report/74.svg", "rollermaster/rmof.svg", 32, 15,
        "pair that is not a roller blind (same as `rollermaster/rmof.svg`)",
        "master report, roller-blind master map")
    add("report/75.svg", "rollermaster/rmselect.svg", 32, 15,
        "controlled roller blind (same as `rollermaster/rmselect.svg`)",
        "master report, roller-blind master map")
    add("report/76.svg", "rollermaster/rmenable.svg", 32, 15,
        "roller blind, not controlled (same as `rollermaster/rmenable.svg`)",
        "master report, roller-blind master map")
    add("report/77.svg", "report/77.svg", 20, 20, "printer", "channel list column title, event output 0")
    add("report/78.svg", "report/78.svg", 20, 20, "mobile phone with a message",
        "channel list column title, event output 1")

    write("m2080config.svg", svg(64, 64, "M2080 configuration tool", app_icon()))
    add("m2080config.svg", "m2080config.svg", 64, 64,
        "application icon: the module with a grid of channel cells",
        "desktop entry icon; source of `oem/user.oem`")
    write("source/welcome.svg", welcome_picture())

    # icons.qrc
    q = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/icons">']
    for alias, file, *_ in entries:
        q.append(f'    <file alias="{alias}">{file}</file>')
    q += ['</qresource>', '</RCC>', '']
    write("icons.qrc", "\n".join(q))

    write("README.md", readme(entries))


def readme(entries):
    rows = "\n".join(f"| `:/icons/{a}` | {w} × {h} | {s} | {u} |" for a, f, w, h, s, u in entries)
    sw = lambda fam: f"{FAMILY[fam][0]} on {FAMILY[fam][1]}"
    return f"""# Icons

All icons are SVG files compiled into the programs through `icons.qrc` (prefix `/icons`).
Load them by the resource paths below, never by file name: several paths share one file.
Each viewBox equals the icon's pixel size and every straight edge sits on a whole pixel, so
an icon is crisp at its own size and at any whole multiple. Draw it at its listed size in
device-independent pixels (`QIcon(path).pixmap(size)` or `QSvgRenderer(path).render(...)`).

The files, `icons.qrc` and this README are written by `make_icons.py` (Python 3, no
modules): change a drawing there, run it, and check the result on the contact sheet
(`m2080icons sheet.png`, tools/contactsheet). Do not edit the generated files by hand.

## Naming

| Paths | Picture set |
| --- | --- |
| `:/icons/type/NN.svg`, NN = 00..63 | type icon of code NN (`Image2(NN)`, report icons 0..63); codes without a meaning share `type/unused.svg` |
| `:/icons/type/00-inverted.svg`, `:/icons/type/07-realtime.svg` | the alternates `Image3(0)` and `Image3(7)` (report icons 100 and 107) |
| `:/icons/report/NN.svg`, NN = 65..78 | auxiliary report icons `Image2(65..78)` (`ImageToPrinter` picture numbers) |
| `:/icons/matrix/N.svg`, N = 0..7 | master-matrix cell images `I_Master_types(N)`: 0..3 the states, 4..7 the same under the cursor |
| `:/icons/rollermaster/rmof.svg`, `rmenable.svg`, `rmselect.svg`, `rmstat0.svg`..`rmstat2.svg` | roller-master map cells `RmOf`, `RmEnable`, `RmSelect` and cursor images `Rmstat(0..2)` |
| `:/icons/m2080config.svg` | application icon |

Report icon number n maps to a path as: 0..63 → `type/NN.svg`; 65..78 → `report/NN.svg`;
100 → `type/00-inverted.svg`; 107 → `type/07-realtime.svg`; anything else has no icon.

## Visual language

Type icons are 20 × 20 cells with a rounded frame and a pale fill in the colour of the
function family, and one glyph for the role:

| Family | Frame on fill | Codes |
| --- | --- | --- |
| plain outputs | {sw("plain")} | 0 mono, 2 flip-flop, 25 motion detector |
| timers and clock | {sw("timer")} | 3, 4, 5 timers (hourglass), 6 realtime (clock) |
| masters | {sw("master")} | 7 master function (a node switching three outputs) |
| alarms | {sw("alarm")} | 8..24, 27, 32..37 |
| blinds | {sw("blind")} | 40..43 |
| analogue and climate | {sw("analogue")} | 28 thermostat, 29 night setback, 48..51 Mesurix setpoints |
| reserved by the main settings | {sw("reserved")} | 26 counter, 30 bus time output, 31 multiplexer |
| no meaning | {sw("neutral")} | every other code: a question mark |

Blank (1) is an empty white cell with a faint frame. Alarm detectors show the kind of alarm
large: shield (intruder), drop (water), flame (smoke), warning triangle (ISA); the passive
detector in outline, the active detector solid. The other alarm roles show the kind small
on the left and the role on the right: key (manual arming), door (door-switch arming),
keypad (code-lock arming), bell (siren), telephone with an outgoing arrow (call-out),
circular arrow (reset), tick (acknowledge), bulb (lamp test). The common siren is one
large bell. The roller blind (40) and roller-blind master (42) are 52 × 21: drawn on the
first cell of their pair they cover the hidden second cell (the grid's cell pitch is 32
pixels, a cell 22); their companions 41 and 43 have small dashed icons that the grid never
shows.

The channels that the main settings reserve (26, 30, 31) share one slate colour, so the
locked cells stand out in the grid.

Matrix and map cells: hatched grey = not usable, a blue 2 px frame = cursor. Master
states: dark with "0" = off, yellow with "1" = on, white with a faint x = not included
(the keys 0, 1 and X). The exchange mask shows state 2 for an exchanged channel and 3 for
one that is not. Roller-master map: pale blind = roller blind not controlled, amber blind
with a tick = controlled.

## Every icon

| Resource path | Size (px) | Shows | Used by |
| --- | --- | --- | --- |
{rows}

## Pictures outside the resources

| File | Size | Shows | Used by |
| --- | --- | --- | --- |
| `resources/oem/user.oem` | 64 × 64 PNG | the application icon | window icon of the main and options windows |
| `resources/oem/welcome.oem` | 300 × 150 PNG | the module on its rail with the product name | About page picture |
| `resources/m2080config.desktop` | | desktop entry, `Icon=m2080config` | installation |

For the desktop entry, `m2080config.svg` installs as
`share/icons/hicolor/scalable/apps/m2080config.svg` and the entry as
`share/applications/m2080config.desktop`.

The `.oem` files are PNG data under the name the program looks for. They are rendered from
`m2080config.svg` and `source/welcome.svg` with the contact-sheet tool:

    m2080icons --render resources/icons/m2080config.svg 64 64 resources/oem/user.oem
    m2080icons --render resources/icons/source/welcome.svg 300 150 resources/oem/welcome.oem
"""


if __name__ == "__main__":
    main()
