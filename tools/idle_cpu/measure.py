#!/usr/bin/env python3
"""Idle CPU of the game binary on a still screen, under Xvfb.

Starts Xvfb (or uses --display), runs the game with a fresh data folder per
run, drives it to a screen with real X input (XTest), lets it settle, then
counts the CPU the game process spends over a window of wall time. With
--compare every screen is run twice in the same invocation: as is, and with
--always-draw, and the two are put side by side.

Python 3 standard library only; X is reached through ctypes over libX11 and
libXtst.
"""

import argparse
import ctypes
import ctypes.util
import hashlib
import json
import mmap
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
DEFAULT_BINARY = os.path.join(REPO, "build-measure", "bin", "chaatara")
REF_W, REF_H = 1080, 1920
WINDOW_TITLE = b"Chaatara"
FRAME_LINE = re.compile(r"frames: run=\d+ drawn=\d+ cpu_ms=\d+ wall_ms=\d+")
SCREENS = ("main", "settings", "outside", "outside-guide")
CLK_TCK = os.sysconf("SC_CLK_TCK")


def log(msg):
    print("[idle_cpu %s] %s" % (time.strftime("%H:%M:%S"), msg), file=sys.stderr, flush=True)


class MeasureError(Exception):
    pass


# ---------------------------------------------------------------- X11 / XTest

class XImage(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int),
        ("data", ctypes.c_void_p),
        ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int),
        ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int),
        ("red_mask", ctypes.c_ulong),
        ("green_mask", ctypes.c_ulong),
        ("blue_mask", ctypes.c_ulong),
    ]


def _load(name, fallback):
    path = ctypes.util.find_library(name) or fallback
    return ctypes.CDLL(path)


class Frame:
    """One grab of a window's pixels."""

    def __init__(self, width, height, data, bpl, bpp, byte_order, masks):
        self.width, self.height = width, height
        self.data, self.bpl, self.bpp = data, bpl, bpp
        self.byte_order = byte_order
        self.masks = masks
        self.digest = hashlib.sha1(data).hexdigest()

    def pixel(self, x, y):
        """(r, g, b) at window pixel (x, y)."""
        x = min(max(int(x), 0), self.width - 1)
        y = min(max(int(y), 0), self.height - 1)
        step = self.bpp // 8
        off = y * self.bpl + x * step
        raw = int.from_bytes(self.data[off:off + step], "little" if self.byte_order == 0 else "big")
        out = []
        for mask in self.masks:
            shift = (mask & -mask).bit_length() - 1
            value = (raw & mask) >> shift
            top = mask >> shift
            out.append(value * 255 // top if top else 0)
        return tuple(out)


class X:
    """The few Xlib and XTest calls the tool needs."""

    def __init__(self, display):
        self.xlib = _load("X11", "/usr/lib/x86_64-linux-gnu/libX11.so.6")
        self.xtst = _load("Xtst", "/usr/lib/x86_64-linux-gnu/libXtst.so.6")
        x, t = self.xlib, self.xtst
        vp, ul, ui, ci = ctypes.c_void_p, ctypes.c_ulong, ctypes.c_uint, ctypes.c_int
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XOpenDisplay.restype = vp
        x.XCloseDisplay.argtypes = [vp]
        x.XDefaultRootWindow.argtypes = [vp]
        x.XDefaultRootWindow.restype = ul
        x.XDefaultScreen.argtypes = [vp]
        x.XDefaultScreen.restype = ci
        x.XQueryTree.argtypes = [vp, ul, ctypes.POINTER(ul), ctypes.POINTER(ul),
                                 ctypes.POINTER(ctypes.POINTER(ul)), ctypes.POINTER(ui)]
        x.XFetchName.argtypes = [vp, ul, ctypes.POINTER(ctypes.c_char_p)]
        x.XFree.argtypes = [vp]
        x.XGetGeometry.argtypes = [vp, ul, ctypes.POINTER(ul), ctypes.POINTER(ci), ctypes.POINTER(ci),
                                   ctypes.POINTER(ui), ctypes.POINTER(ui), ctypes.POINTER(ui),
                                   ctypes.POINTER(ui)]
        x.XTranslateCoordinates.argtypes = [vp, ul, ul, ci, ci, ctypes.POINTER(ci), ctypes.POINTER(ci),
                                            ctypes.POINTER(ul)]
        x.XInternAtom.argtypes = [vp, ctypes.c_char_p, ci]
        x.XInternAtom.restype = ul
        x.XGetWindowProperty.argtypes = [vp, ul, ul, ctypes.c_long, ctypes.c_long, ci, ul,
                                         ctypes.POINTER(ul), ctypes.POINTER(ci), ctypes.POINTER(ul),
                                         ctypes.POINTER(ul), ctypes.POINTER(ctypes.c_void_p)]
        x.XGetImage.argtypes = [vp, ul, ci, ci, ui, ui, ul, ci]
        x.XGetImage.restype = ctypes.POINTER(XImage)
        x.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
        x.XSync.argtypes = [vp, ci]
        x.XFlush.argtypes = [vp]
        x.XSetErrorHandler.argtypes = [vp]
        x.XSetErrorHandler.restype = vp
        t.XTestFakeMotionEvent.argtypes = [vp, ci, ci, ci, ul]
        t.XTestFakeButtonEvent.argtypes = [vp, ui, ci, ul]
        # A window that goes away between two calls must not end the tool.
        handler_type = ctypes.CFUNCTYPE(ci, vp, vp)
        self._handler = handler_type(lambda d, e: 0)
        x.XSetErrorHandler(ctypes.cast(self._handler, vp))
        self.dpy = x.XOpenDisplay(display.encode())
        if not self.dpy:
            raise MeasureError("cannot open X display %s" % display)
        self.root = x.XDefaultRootWindow(self.dpy)
        self.screen = x.XDefaultScreen(self.dpy)
        self.pid_atom = x.XInternAtom(self.dpy, b"_NET_WM_PID", 0)

    def close(self):
        if self.dpy:
            self.xlib.XCloseDisplay(self.dpy)
            self.dpy = None

    def children(self, window):
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        kids = ctypes.POINTER(ctypes.c_ulong)()
        n = ctypes.c_uint()
        if not self.xlib.XQueryTree(self.dpy, window, ctypes.byref(root), ctypes.byref(parent),
                                    ctypes.byref(kids), ctypes.byref(n)):
            return []
        out = [kids[i] for i in range(n.value)]
        if kids:
            self.xlib.XFree(kids)
        return out

    def name(self, window):
        p = ctypes.c_char_p()
        if not self.xlib.XFetchName(self.dpy, window, ctypes.byref(p)) or not p.value:
            return b""
        value = p.value
        self.xlib.XFree(p)
        return value

    def pid(self, window):
        actual_type, actual_format = ctypes.c_ulong(), ctypes.c_int()
        nitems, after = ctypes.c_ulong(), ctypes.c_ulong()
        prop = ctypes.c_void_p()
        ok = self.xlib.XGetWindowProperty(self.dpy, window, self.pid_atom, 0, 1, 0, 6,  # XA_CARDINAL
                                          ctypes.byref(actual_type), ctypes.byref(actual_format),
                                          ctypes.byref(nitems), ctypes.byref(after), ctypes.byref(prop))
        if ok != 0 or not prop.value:
            return None
        value = None
        if actual_format.value == 32 and nitems.value >= 1:
            value = ctypes.cast(prop, ctypes.POINTER(ctypes.c_ulong))[0]
        self.xlib.XFree(prop)
        return value

    def geometry(self, window):
        """(x, y, width, height) of the window on the root, or None."""
        root = ctypes.c_ulong()
        gx, gy = ctypes.c_int(), ctypes.c_int()
        w, h, b, d = ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint()
        if not self.xlib.XGetGeometry(self.dpy, window, ctypes.byref(root), ctypes.byref(gx), ctypes.byref(gy),
                                      ctypes.byref(w), ctypes.byref(h), ctypes.byref(b), ctypes.byref(d)):
            return None
        rx, ry, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        if not self.xlib.XTranslateCoordinates(self.dpy, window, self.root, 0, 0, ctypes.byref(rx),
                                               ctypes.byref(ry), ctypes.byref(child)):
            return None
        return rx.value, ry.value, w.value, h.value

    def find_game_window(self, pid):
        """The game's window: the one whose _NET_WM_PID is the game's, else the one named Chaatara."""
        named = None
        stack = [(w, 0) for w in self.children(self.root)]
        while stack:
            w, depth = stack.pop()
            geo = self.geometry(w)
            if geo and geo[2] > 1 and geo[3] > 1:
                wpid = self.pid(w)
                if wpid == pid:
                    return w, geo
                if wpid is None and self.name(w) == WINDOW_TITLE:
                    named = (w, geo)
            if depth < 2:
                stack.extend((c, depth + 1) for c in self.children(w))
        return named

    def grab(self, window, geo):
        _, _, w, h = geo
        img = self.xlib.XGetImage(self.dpy, window, 0, 0, w, h, ctypes.c_ulong(-1).value, 2)  # ZPixmap
        if not img:
            return None
        im = img.contents
        data = ctypes.string_at(im.data, im.bytes_per_line * im.height)
        frame = Frame(im.width, im.height, data, im.bytes_per_line, im.bits_per_pixel, im.byte_order,
                      (im.red_mask, im.green_mask, im.blue_mask))
        self.xlib.XDestroyImage(img)
        return frame

    def tap(self, x, y):
        """Press and release the left button at root pixel (x, y)."""
        t = self.xtst
        t.XTestFakeMotionEvent(self.dpy, self.screen, int(x), int(y), 0)
        self.xlib.XSync(self.dpy, 0)
        time.sleep(0.08)
        t.XTestFakeButtonEvent(self.dpy, 1, 1, 0)
        self.xlib.XSync(self.dpy, 0)
        time.sleep(0.08)
        t.XTestFakeButtonEvent(self.dpy, 1, 0, 0)
        self.xlib.XSync(self.dpy, 0)

    def park_pointer(self):
        """Pointer to the screen's corner, off the game's window."""
        self.xtst.XTestFakeMotionEvent(self.dpy, self.screen, 0, 0, 0)
        self.xlib.XSync(self.dpy, 0)


# ------------------------------------------------------------- templates

class Templates:
    """Reference-space rectangles of nodes in the UI templates (1080x1920, y up, like the engine)."""

    def __init__(self, roots):
        self.roots = roots

    def _file(self, view):
        for root in self.roots:
            path = os.path.join(root, "GameRes", "Prefabs", "UI", view + ".prefab")
            if os.path.exists(path):
                return path
        raise MeasureError("no template for %s under %s" % (view, ", ".join(self.roots)))

    @staticmethod
    def _place(rect, parent):
        px, py, pw, ph = parent
        amin, amax = rect.get("anchorMin", [0.5, 0.5]), rect.get("anchorMax", [0.5, 0.5])
        pivot = rect.get("pivot", [0.5, 0.5])
        pos = rect.get("anchoredPosition", [0, 0])
        delta = rect.get("sizeDelta", [0, 0])
        lo = (px + amin[0] * pw, py + amin[1] * ph)
        hi = (px + amax[0] * pw, py + amax[1] * ph)
        w = hi[0] - lo[0] + delta[0]
        h = hi[1] - lo[1] + delta[1]
        pivot_x = lo[0] + (hi[0] - lo[0]) * pivot[0] + pos[0]
        pivot_y = lo[1] + (hi[1] - lo[1]) * pivot[1] + pos[1]
        return (pivot_x - w * pivot[0], pivot_y - h * pivot[1], w, h)

    def centre(self, path):
        """Centre of the node at 'View/Child/...' in reference pixels from the top left."""
        parts = path.split("/")
        with open(self._file(parts[0]), encoding="utf-8") as f:
            doc = json.load(f)
        nodes = doc.get("nodes", [])
        rect = (0.0, 0.0, float(REF_W), float(REF_H))
        for i, part in enumerate(parts):
            node = next((n for n in nodes if n.get("name") == part), None)
            if node is None:
                raise MeasureError("no node %s in template %s" % ("/".join(parts[:i + 1]), parts[0]))
            rect = self._place(node.get("rect", {}), rect)
            nodes = node.get("children", [])
        x, y, w, h = rect
        return x + w / 2, REF_H - (y + h / 2)


def ref_to_window(geo, rx, ry):
    """Reference pixel to root pixel: the picture is letterboxed into the window at the reference aspect."""
    wx, wy, w, h = geo
    scale = min(w / REF_W, h / REF_H)
    ox = (w - REF_W * scale) / 2
    oy = (h - REF_H * scale) / 2
    return wx + ox + rx * scale, wy + oy + ry * scale


def ref_to_local(geo, rx, ry):
    x, y = ref_to_window(geo, rx, ry)
    return x - geo[0], y - geo[1]


# ------------------------------------------------------------- /proc

def proc_cpu(pid):
    """utime+stime of the whole process in seconds (exited threads included)."""
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLK_TCK


def threads_snapshot(pid):
    """Per live thread: (ticks of utime+stime, ns on CPU from schedstat, voluntary+involuntary switches, name)."""
    out = {}
    base = "/proc/%d/task" % pid
    for tid in os.listdir(base):
        try:
            with open(os.path.join(base, tid, "stat")) as f:
                fields = f.read().rsplit(")", 1)[1].split()
            ticks = int(fields[11]) + int(fields[12])
            with open(os.path.join(base, tid, "schedstat")) as f:
                ns = int(f.read().split()[0])
            switches = 0
            with open(os.path.join(base, tid, "status")) as f:
                for line in f:
                    if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                        switches += int(line.split()[1])
            with open(os.path.join(base, tid, "comm")) as f:
                name = f.read().strip()
            out[tid] = (ticks, ns, switches, name)
        except (OSError, ValueError, IndexError):
            continue
    return out


def binary_knows(binary, flag):
    """Whether the flag's text is in the binary at all (a game that never heard of it ignores or refuses it)."""
    try:
        with open(binary, "rb") as f, mmap.mmap(f.fileno(), 0, access=mmap.ACCESS_READ) as m:
            return m.find(flag.encode() + b"\0") >= 0
    except (OSError, ValueError):
        return False


# ------------------------------------------------------------- Xvfb

class Xvfb:
    def __init__(self, size):
        r, w = os.pipe()
        self.log = tempfile.TemporaryFile()
        self.proc = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", size, "-nolisten", "tcp"],
                                     pass_fds=(w,), stdout=self.log, stderr=self.log)
        os.close(w)
        got = b""
        deadline = time.monotonic() + 20
        os.set_blocking(r, False)
        while b"\n" not in got and time.monotonic() < deadline and self.proc.poll() is None:
            try:
                chunk = os.read(r, 64)
                if not chunk:
                    break
                got += chunk
            except BlockingIOError:
                time.sleep(0.05)
        os.close(r)
        if b"\n" not in got:
            self.stop()
            raise MeasureError("Xvfb did not start")
        self.display = ":" + got.decode().strip()
        log("Xvfb %s on %s (pid %d)" % (size, self.display, self.proc.pid))

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()


# ------------------------------------------------------------- one run

class Run:
    def __init__(self, args, x, display, screen, mode, extra, xvfb_pid, templates):
        self.args, self.x, self.display = args, x, display
        self.screen, self.mode, self.extra = screen, mode, extra
        self.xvfb_pid = xvfb_pid
        self.templates = templates
        self.dir = os.path.join(args.out, "%s-%s" % (screen, mode))
        os.makedirs(self.dir, exist_ok=True)
        self.proc = None
        self.window = None
        self.geo = None
        self.notes = []
        self.settled = None

    # The game

    def start(self):
        self.home = tempfile.mkdtemp(prefix="chaatara-idle-")
        env = dict(os.environ)
        for key in ("WAYLAND_DISPLAY", "SDL_VIDEODRIVER"):
            env.pop(key, None)
        env.update({
            "DISPLAY": self.display,
            "SDL_AUDIODRIVER": "dummy",
            "HOME": self.home,
            "XDG_DATA_HOME": os.path.join(self.home, "data"),
            "XDG_CONFIG_HOME": os.path.join(self.home, "config"),
            "XDG_CACHE_HOME": os.path.join(self.home, "cache"),
        })
        if self.args.render_driver:
            env["SDL_RENDER_DRIVER"] = self.args.render_driver
        for item in self.args.env:
            key, _, value = item.partition("=")
            env[key] = value
        cmd = [self.args.binary] + self.extra
        self.cmd = cmd
        log("%s/%s: %s" % (self.screen, self.mode, " ".join(cmd)))
        self.stdout_path = os.path.join(self.dir, "stdout.txt")
        self.stderr_path = os.path.join(self.dir, "stderr.txt")
        self._out = open(self.stdout_path, "wb")
        self._err = open(self.stderr_path, "wb")
        self.proc = subprocess.Popen(cmd, env=env, stdout=self._out, stderr=self._err,
                                     cwd=os.path.dirname(self.args.binary))

    def stop(self):
        """SIGTERM (the game saves and quits), then what it printed."""
        code = None
        if self.proc and self.proc.poll() is None:
            self.proc.send_signal(signal.SIGTERM)
            try:
                code = self.proc.wait(self.args.quit_timeout)
            except subprocess.TimeoutExpired:
                self.notes.append("did not quit within %ss of SIGTERM; killed" % self.args.quit_timeout)
                self.proc.kill()
                code = self.proc.wait()
        elif self.proc:
            code = self.proc.returncode
        self._out.close()
        self._err.close()
        if not self.args.keep_data:
            shutil.rmtree(self.home, ignore_errors=True)
        with open(self.stdout_path, encoding="utf-8", errors="replace") as f:
            out = f.read()
        with open(self.stderr_path, encoding="utf-8", errors="replace") as f:
            err = f.read()
        found = FRAME_LINE.findall(out + "\n" + err)
        return code, (found[-1] if found else "")

    def alive(self):
        return self.proc.poll() is None

    def _check_alive(self):
        if not self.alive():
            raise MeasureError("the game ended early (exit %s); see %s" % (self.proc.returncode, self.stderr_path))

    # Looking at it

    def wait_window(self, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self._check_alive()
            found = self.x.find_game_window(self.proc.pid)
            if found:
                self.window, self.geo = found
                return
            time.sleep(0.1)
        raise MeasureError("no game window after %ss" % timeout)

    def frame(self):
        self._check_alive()
        # The window may have been resized or moved; follow it.
        geo = self.x.geometry(self.window)
        if geo:
            self.geo = geo
        return self.x.grab(self.window, self.geo)

    def wait_still(self, timeout, still_for, accept=None, differs_from=None, what="the screen"):
        """Until the picture has not changed for still_for seconds (and passes accept / differs)."""
        deadline = time.monotonic() + timeout
        last, since = None, time.monotonic()
        while time.monotonic() < deadline:
            f = self.frame()
            now = time.monotonic()
            if f is None:
                time.sleep(0.1)
                continue
            if last is None or f.digest != last.digest:
                last, since = f, now
            ok = (accept is None or accept(f)) and (differs_from is None or f.digest != differs_from)
            if ok and now - since >= still_for:
                return f
            time.sleep(0.1)
        raise MeasureError("%s did not come and stay still within %ss" % (what, timeout))

    def shot(self, name):
        path = os.path.join(self.dir, name)
        x, y, w, h = self.geo
        env = dict(os.environ, DISPLAY=self.display)
        subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage", path],
                       env=env, check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return path

    def ref_pixel(self, f, rx, ry):
        lx, ly = ref_to_local(self.geo, rx, ry)
        return f.pixel(lx, ly)

    def tap_node(self, path):
        rx, ry = self.templates.centre(path)
        px, py = ref_to_window(self.geo, rx, ry)
        log("  tap %s: reference (%.0f, %.0f) -> screen (%.0f, %.0f)" % (path, rx, ry, px, py))
        self.x.tap(px, py)
        self.x.park_pointer()

    def stdout_has(self, text):
        try:
            with open(self.stdout_path, "rb") as f:
                return text.encode() in f.read()
        except OSError:
            return False

    # Screens

    def is_main(self, f):
        # The main screen's own background (#FFF2D6) in the margin beside the stats panel,
        # not dimmed by a window over it.
        return near(self.ref_pixel(f, 18, 1000), (0xFF, 0xF2, 0xD6))

    def reach_main(self):
        deadline = time.monotonic() + self.args.boot_timeout
        while not self.stdout_has("ProcedureMain"):
            self._check_alive()
            if time.monotonic() > deadline:
                raise MeasureError("the game did not reach its main procedure in %ss" % self.args.boot_timeout)
            time.sleep(0.2)
        return self.wait_still(max(5, deadline - time.monotonic()), 1.5, accept=self.is_main,
                               what="the main screen")

    def reach(self):
        main = self.reach_main()
        if self.screen == "main":
            return main
        if self.screen == "settings":
            self.tap_node("MainView/BtnSetting")
            return self.wait_still(15, 1.5, accept=self.is_settings, differs_from=main.digest,
                                   what="the settings window")
        if self.screen in ("outside", "outside-guide"):
            self.tap_node("MainView/BtnGoToManage")
            # A new save greets its first visit outside with a guide (a dark mask with a hole over the
            # upgrade button and a Skip button); it is skipped so that the outside scene itself is measured.
            f = self.wait_still(30, 2.0, accept=lambda f: not self.is_main(f), differs_from=main.digest,
                                what="the outside scene")
            if self.screen == "outside-guide":
                if not self.guide_shown(f):
                    raise MeasureError("no first-visit guide outside")
                return f
            if self.guide_shown(f):
                self.shot("guide.png")
                self.notes.append("first-visit guide outside: skipped")
                self.tap_node("GuideView/BtnSkip")
                f = self.wait_still(15, 1.5, accept=lambda g: not self.guide_shown(g), differs_from=f.digest,
                                    what="the outside scene after the guide")
            return f
        raise MeasureError("unknown screen %s" % self.screen)

    def guide_shown(self, f):
        # The guide's mask darkens the whole screen but its hole over one button: the sky above the
        # street (left of the Skip button, above the guide's text) and the houses on the left are
        # bright without it.
        sky = sum(self.ref_pixel(f, 400, 250))
        houses = sum(self.ref_pixel(f, 30, 600))
        return sky < 400 and houses < 250

    def is_settings(self, f):
        # The main screen dimmed behind the window, and the window's own cream panel.
        return (not self.is_main(f) and near(self.ref_pixel(f, 100, 960), (0xFF, 0xF2, 0xD6)))

    # Measuring

    def measure(self):
        self.start()
        try:
            self.wait_window(self.args.boot_timeout)
            self.reach()
            self.x.park_pointer()
            time.sleep(self.args.settle)
            settled = self.frame()
            self.settled = settled
            self.shot("settled.png")
            pid = self.proc.pid
            x0 = proc_cpu(self.xvfb_pid) if self.xvfb_pid else None
            t0 = threads_snapshot(pid)
            c0, w0 = proc_cpu(pid), time.monotonic()
            time.sleep(self.args.seconds)
            c1, w1 = proc_cpu(pid), time.monotonic()
            t1 = threads_snapshot(pid)
            x1 = proc_cpu(self.xvfb_pid) if self.xvfb_pid else None
            end = self.frame()
            self.shot("end.png")
            if end is not None and settled is not None and end.digest != settled.digest:
                self.notes.append("the picture changed during the window (see settled.png, end.png)")
        except BaseException:
            self.stop()
            raise
        code, frames = self.stop()
        wall = w1 - w0
        cpu = c1 - c0
        live = set(t0) & set(t1)
        sched_ns = sum(t1[t][1] - t0[t][1] for t in live)
        switches = sum(t1[t][2] - t0[t][2] for t in live)
        per_thread = sorted(((t1[t][1] - t0[t][1]) / 1e9, t1[t][2] - t0[t][2], t, t1[t][3]) for t in live)
        busy = [t for t in per_thread if t[0] > 0 or t[1] > 0][-5:]
        result = {
            "screen": self.screen,
            "mode": self.mode,
            "command": self.cmd,
            "wall_s": round(wall, 3),
            "cpu_s": round(cpu, 3),
            "core_percent": round(100.0 * cpu / wall, 2),
            "threads": len(t1),
            "sched_cpu_s": round(sched_ns / 1e9, 4),
            "switches_per_s": round(switches / wall, 1),
            # The threads that ran in the window, busiest first: name, CPU seconds, wake-ups per second.
            "busiest_threads": [[name, round(sec, 4), round(sw / wall, 1)] for sec, sw, _, name in reversed(busy)],
            "xvfb_cpu_s": round(x1 - x0, 3) if x0 is not None else None,
            "exit_code": code,
            "frame_report": frames,
            "notes": self.notes,
            "dir": self.dir,
        }
        if code not in (0, None):
            self.notes.append("exit code %s" % code)
        with open(os.path.join(self.dir, "result.json"), "w") as f:
            json.dump(result, f, indent=1)
        return result


def near(a, b, tol=12):
    return all(abs(p - q) <= tol for p, q in zip(a, b))


def picture_difference(a, geo_a, b, geo_b):
    """How two settled pictures differ: None when the same, else (pixels, box in reference pixels)."""
    if a is None or b is None:
        return "not grabbed"
    if (a.width, a.height) != (b.width, b.height):
        return "windows of different sizes"
    if a.digest == b.digest:
        return None
    step = a.bpp // 8
    count, x0, y0, x1, y1 = 0, a.width, a.height, -1, -1
    for y in range(a.height):
        ra = a.data[y * a.bpl:y * a.bpl + a.width * step]
        rb = b.data[y * b.bpl:y * b.bpl + b.width * step]
        if ra == rb:
            continue
        for x in range(a.width):
            if a.pixel(x, y) != b.pixel(x, y):
                count += 1
                x0, y0, x1, y1 = min(x0, x), min(y0, y), max(x1, x), max(y1, y)
    if count == 0:
        return None
    _, _, w, h = geo_a
    scale = min(w / REF_W, h / REF_H)
    ox, oy = (w - REF_W * scale) / 2, (h - REF_H * scale) / 2
    box = tuple(int(round(v)) for v in ((x0 - ox) / scale, (y0 - oy) / scale, (x1 + 1 - ox) / scale,
                                         (y1 + 1 - oy) / scale))
    return "%d window pixels differ, in reference (%d,%d)-(%d,%d)" % ((count,) + box)


# ------------------------------------------------------------- table

def table(results, compare):
    """One row a run. ratio: on-change CPU over always-draw CPU of the same screen; goal: at most 2% of a
    core and, against always-draw, at most a tenth of it."""
    rows = [("screen", "mode", "cpu s", "% core", "ratio", "goal", "xvfb s", "threads", "wake/s", "frame report")]
    always = {r["screen"]: r for r in results if r["mode"] == "always-draw"}
    for r in results:
        ratio, goal = "", ""
        a = always.get(r["screen"])
        if r["mode"] != "always-draw":
            met = r["core_percent"] <= 2.0
            if compare and a:
                if a["cpu_s"] > 0:
                    ratio = "%.3f" % (r["cpu_s"] / a["cpu_s"])
                    met = met and r["cpu_s"] <= a["cpu_s"] / 10
                else:
                    ratio, met = "n/a", False
            goal = "met" if met else "NOT met"
        rows.append((r["screen"], r["mode"], "%.2f" % r["cpu_s"], "%.2f" % r["core_percent"], ratio, goal,
                     "" if r["xvfb_cpu_s"] is None else "%.2f" % r["xvfb_cpu_s"], str(r["threads"]),
                     "%.0f" % r["switches_per_s"], r["frame_report"] or "-"))
    widths = [max(len(row[i]) for row in rows) for i in range(len(rows[0]) - 1)]
    lines = []
    for row in rows:
        lines.append("  ".join(c.ljust(w) for c, w in zip(row, widths)) + "  " + row[-1])
    return "\n".join(lines)


# ------------------------------------------------------------- main

def parse_args(argv):
    p = argparse.ArgumentParser(
        description="CPU the game spends on a still screen under Xvfb. Arguments after -- go to the game.")
    p.add_argument("--binary", default=DEFAULT_BINARY, help="the game binary (default: %(default)s)")
    p.add_argument("--screens", default="main,settings,outside",
                   help="comma-separated, from: %s (default: %%(default)s; outside-guide: the outside "
                        "scene with its first-visit guide left on)" % ",".join(SCREENS))
    p.add_argument("--seconds", type=float, default=20.0, help="measuring window per run (default: 20)")
    p.add_argument("--settle", type=float, default=3.0, help="wait on the screen before measuring (default: 3)")
    p.add_argument("--compare", action="store_true",
                   help="run each screen as is and with --always-draw, and compare")
    p.add_argument("--frame-report", choices=("auto", "on", "off"), default="auto",
                   help="pass --frame-report to the game: auto = when the binary knows it (default)")
    p.add_argument("--out", default=None, help="folder for screenshots, logs and results (default: a new one in /tmp)")
    p.add_argument("--display", default=None, help="use this X display instead of starting Xvfb")
    p.add_argument("--screen-size", default="1280x1024x24", help="Xvfb screen (default: %(default)s)")
    p.add_argument("--render-driver", default=None,
                   help="SDL_RENDER_DRIVER for the game, e.g. software or opengl (default: SDL's choice)")
    p.add_argument("--env", action="append", default=[], metavar="KEY=VALUE",
                   help="one more variable for the game's environment (repeatable), e.g. "
                        "SDL_FRAMEBUFFER_ACCELERATION=0")
    p.add_argument("--boot-timeout", type=float, default=90.0)
    p.add_argument("--quit-timeout", type=float, default=20.0)
    p.add_argument("--keep-data", action="store_true", help="keep each run's temporary HOME")
    if "--" in argv:
        i = argv.index("--")
        args, extra = p.parse_args(argv[:i]), argv[i + 1:]
    else:
        args, extra = p.parse_args(argv), []
    args.extra = extra
    for item in args.env:
        if "=" not in item or item.startswith("="):
            p.error("--env wants KEY=VALUE, not %r" % item)
    args.screen_list = [s.strip() for s in args.screens.split(",") if s.strip()]
    for s in args.screen_list:
        if s not in SCREENS:
            p.error("unknown screen %r (choose from %s)" % (s, ", ".join(SCREENS)))
    if args.seconds <= 0:
        p.error("--seconds must be above 0")
    args.binary = os.path.abspath(args.binary)
    if not os.access(args.binary, os.X_OK):
        p.error("no game binary at %s" % args.binary)
    if args.out is None:
        args.out = tempfile.mkdtemp(prefix="idle-cpu-")
    args.out = os.path.abspath(args.out)
    os.makedirs(args.out, exist_ok=True)
    return args


def main(argv):
    args = parse_args(argv)
    extra = list(args.extra)
    if args.frame_report == "on" or (args.frame_report == "auto" and binary_knows(args.binary, "--frame-report")):
        if "--frame-report" not in extra:
            extra.append("--frame-report")
    warnings = []
    if args.compare or "--always-draw" in extra:
        if not binary_knows(args.binary, "--always-draw"):
            warnings.append("the binary does not know --always-draw: the always-draw runs drew as the others")
            log("warning: " + warnings[-1])
    if args.compare:
        base = [a for a in extra if a != "--always-draw"]
        modes = [("on-change", base), ("always-draw", base + ["--always-draw"])]
    else:
        modes = [("always-draw" if "--always-draw" in extra else "as-given", extra)]

    xvfb = None
    results = []
    failed = []
    settled = {}
    x = None
    try:
        if args.display:
            display, xvfb_pid = args.display, None
        else:
            xvfb = Xvfb(args.screen_size)
            display, xvfb_pid = xvfb.display, xvfb.proc.pid
        x = X(display)
        roots = [os.path.join(os.path.dirname(args.binary), "Assets"), os.path.join(REPO, "Assets")]
        templates = Templates(roots)
        for screen in args.screen_list:
            for mode, game_args in modes:
                run = Run(args, x, display, screen, mode, game_args, xvfb_pid, templates)
                try:
                    r = run.measure()
                except MeasureError as e:
                    log("%s/%s failed: %s" % (screen, mode, e))
                    failed.append("%s/%s: %s" % (screen, mode, e))
                    continue
                results.append(r)
                settled[(screen, mode)] = (run.settled, run.geo)
                log("  %s/%s: %.2f s CPU in %.1f s = %.2f%% of a core %s"
                    % (screen, mode, r["cpu_s"], r["wall_s"], r["core_percent"], r["frame_report"]))
                log("  threads that ran (name, cpu s, wake-ups/s): %s" % r["busiest_threads"])
    finally:
        if x:
            x.close()
        if xvfb:
            xvfb.stop()

    text = table(results, args.compare)
    notes = ["%s/%s: %s" % (r["screen"], r["mode"], n) for r in results for n in r["notes"]]
    if args.compare:
        # The same screen drawn on change and drawn every frame should look the same once settled
        # (a new save's random player ID aside).
        for screen in args.screen_list:
            a, b = settled.get((screen, "on-change")), settled.get((screen, "always-draw"))
            if a and b:
                diff = picture_difference(a[0], a[1], b[0], b[1])
                notes.append("%s: settled pictures of the two modes %s"
                             % (screen, "are identical" if diff is None else "differ: " + diff))
    report = [text, ""]
    report += ["binary: %s" % args.binary, "window: %.0f s after %.0f s settle; results in %s"
               % (args.seconds, args.settle, args.out)]
    report += ["WARNING " + w for w in warnings]
    report += ["note " + n for n in notes] + ["FAILED " + f for f in failed]
    print("\n".join(report))
    with open(os.path.join(args.out, "results.json"), "w") as f:
        json.dump({"results": results, "failed": failed, "warnings": warnings}, f, indent=1)
    with open(os.path.join(args.out, "results.txt"), "w") as f:
        f.write("\n".join(report) + "\n")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
