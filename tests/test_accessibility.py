# SPDX-FileCopyrightText: 2026 The Orvinel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The program over the accessibility bus, as test_accessibility.sh starts it: names in each
language, then a keyboard-only run (key events only): a reading, house 7's text read through the
bus, the analysis with a house chosen, the report saved, and every window closed by keys."""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

PROGRAM, WORK = sys.argv[1], sys.argv[2]
failures = []

CHECKED_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_MENU,
    pyatspi.ROLE_CHECK_MENU_ITEM,
    pyatspi.ROLE_RADIO_MENU_ITEM,
    pyatspi.ROLE_TEXT,
    pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_SLIDER,
}
HOUSE_7 = {"engl": "House 7, Libra", "germ": "Haus 7, Waage", "hrv": "Kuća 7, Vaga"}


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what, flush=True)
    return ok


def poll(fn, what, timeout=20):
    end = time.time() + timeout
    while time.time() < end:
        while GLib.MainContext.default().iteration(False):  # events to the listeners
            pass
        try:
            value = fn()
            if value:
                return value
        except Exception:  # the tree changes under us while windows come and go
            pass
        time.sleep(0.05)
    raise TimeoutError(what)


def key(combo):
    """One key, with its modifiers held down around it ("alt+f", "ctrl+s", "Tab")."""
    *modifiers, last = combo.split("+")
    command = ["xdotool"]
    if modifiers:
        command += ["keydown", *modifiers]
    command += ["key", last]
    if modifiers:
        command += ["keyup", *modifiers]
    subprocess.run(command, check=True)


def fresh(obj):
    Atspi.Accessible.clear_cache(obj)
    return obj


def walk(obj):
    yield fresh(obj)  # the bindings keep what they read; the program changes it
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "orvinel":
            return fresh(app)
    return None


def windows(app):
    return [fresh(app).getChildAtIndex(i) for i in range(fresh(app).childCount)]


def showing(obj):
    return obj.getState().contains(pyatspi.STATE_SHOWING)


def active_window(app):
    for w in windows(app):
        if w.getState().contains(pyatspi.STATE_ACTIVE):
            return w
    return None


def focused(app):
    w = active_window(app)
    if w is None:
        return None
    for obj in walk(w):
        if obj.getState().contains(pyatspi.STATE_FOCUSED):
            return obj
    return None


def binding(obj):
    """The key of a menu bar entry or button as xdotool names it: its shortcut where it has
    one (Qt then gives only that), else its Alt+letter."""
    action = obj.queryAction()
    for i in range(action.nActions):
        for part in action.getKeyBinding(i).split(";"):
            if part:
                return part.lower() if "+" in part else part
    return None


def names_of(window, where):
    """Every control of the window that a user meets has a name, without a mnemonic's mark."""
    for obj in walk(window):
        if obj.getRole() not in CHECKED_ROLES or not showing(obj):
            continue
        name = obj.name
        check(bool(name.strip()), f"{where}: a {obj.getRoleName()} without a name")
        check("&" not in name.replace("&&", ""), f"{where}: '{name}' carries its mark")


def start(language):
    home = os.path.join(WORK, language)
    config = os.path.join(home, "config", "geomancija")
    os.makedirs(config, exist_ok=True)
    os.makedirs(os.path.join(home, "runtime"), mode=0o700, exist_ok=True)
    with open(os.path.join(config, "geomancija.ini"), "w", encoding="utf-8") as f:
        f.write(f"[Opcije]\njezik={language}\ninterval=1\n")
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_DATA_HOME=os.path.join(home, "data"), XDG_CACHE_HOME=os.path.join(home, "cache"),
               XDG_RUNTIME_DIR=os.path.join(home, "runtime"), QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               QT_ACCESSIBILITY="1", LANG="C.UTF-8")
    process = subprocess.Popen([PROGRAM], env=env, cwd=home)
    app = poll(application, "the program on the accessibility bus")
    # The intro gives way to a key.
    def main_window():
        for w in windows(app):
            if w.name == "Orvinel" and w.getRole() == pyatspi.ROLE_FRAME and showing(w):
                return w
        key("Escape")
        return None
    main = poll(main_window, "the main window", timeout=30)
    poll(lambda: fresh(main).getState().contains(pyatspi.STATE_ACTIVE), "the main window active")
    return process, app, main


def menu_bar_entries(main):
    for obj in walk(main):
        if obj.getRole() == pyatspi.ROLE_MENU_BAR:
            return [obj.getChildAtIndex(i) for i in range(obj.childCount)]
    return []


def new_window(app, before):
    """A window on the screen now that was not there before."""
    paths = {w.path for w in before}
    for w in windows(app):
        if w.path not in paths and showing(w):
            return w
    return None


def gone(app, window):
    return not any(w.path == window.path and showing(w) for w in windows(app))


def focused_named(app, prefix):
    f = focused(app)
    return f if f is not None and f.name.startswith(prefix) else None


def names_in_every_window(language):
    process, app, main = start(language)
    names_of(main, f"{language} main window")
    houses = [o.name for o in walk(main) if o.name.startswith(HOUSE_7[language].split(",")[0])]
    check(any(n.startswith(HOUSE_7[language]) for n in houses),
          f"{language}: house 7 is called {houses}")
    # Every window the menu bar opens, read, then closed with Escape.
    entries = menu_bar_entries(main)
    for index in (1, 2, 6, 7, 8, 10, 11):  # viewer, document, settings, help, info, chart menu (by hand), journal
        # Keys go to the active window: the main window comes back after each one closes.
        poll(lambda: fresh(main).getState().contains(pyatspi.STATE_ACTIVE), "the main window")
        before = windows(app)
        entry = entries[index]
        what = f"{language} {entry.name}"
        letter = binding(entry)
        if not check(letter, f"{what}: no Alt+letter"):
            continue
        key(letter)
        if index == 10:
            # The chart menu: its first entry, cast by hand.
            time.sleep(0.3)
            key("Return")
        window = poll(lambda: new_window(app, before), f"{what}: a window")
        time.sleep(0.2)
        names_of(window, what)
        key("Escape")
        poll(lambda: gone(app, window), f"{what}: Escape closes it")
    key("ctrl+q")
    check(process.wait(timeout=20) == 0, f"{language}: Exit ends the program")


def keyboard_only_run():
    process, app, main = start("engl")
    # The reading buttons top to bottom (the captioned ones): the dragon's, then the situation.
    buttons = [o for o in walk(main) if o.getRole() == pyatspi.ROLE_PUSH_BUTTON and showing(o)
               and (binding(o) or "").startswith("alt+")]
    buttons.sort(key=lambda b: b.queryComponent().getExtents(0).y)
    # What a screen reader is told while the chart is revealed: each house as it completes.
    announced = []

    def heard(event):
        name = fresh(event.source).name
        if ": " in name:
            announced.append(name)

    pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-name")
    key(binding(buttons[1]))
    # The end of the reveal shows the texts and puts the keyboard on house 1.
    house1 = poll(lambda: (lambda f: f if f and f.description else None)(
        focused_named(app, "House 1,")), "the reveal ends on house 1", 40)
    check(":" in house1.name, f"house 1 is called {house1.name}")
    pyatspi.Registry.deregisterEventListener(heard, "object:property-change:accessible-name")
    houses = {name.split(",")[0] for name in announced if name.startswith("House ")}
    check(houses == {f"House {n}" for n in range(1, 13)} and len(set(announced)) >= 15,
          f"every house announced as it completes: {announced}")
    for number in range(2, 8):
        key("Tab")
        poll(lambda: focused_named(app, f"House {number},"), f"Tab reaches house {number}")
    house7 = focused(app)
    print(f"house 7: {house7.name}\n  {house7.description[:160]}...", flush=True)
    check(house7.name.startswith("House 7, Libra: "), f"house 7 is called {house7.name}")
    check(len(house7.description) > 20, "house 7's text is its description")

    # The analysis from the menu bar, a house chosen with the arrows.
    entries = menu_bar_entries(main)
    before = windows(app)
    key(binding(entries[4]))
    analysis = poll(lambda: new_window(app, before), "the analysis window")
    combo = poll(lambda: next(o for o in walk(analysis) if o.getRole() == pyatspi.ROLE_COMBO_BOX),
                 "the house choice")
    for _ in range(8):
        if fresh(combo).getState().contains(pyatspi.STATE_FOCUSED):
            break
        key("Tab")
        time.sleep(0.1)
    check(fresh(combo).getState().contains(pyatspi.STATE_FOCUSED), "Tab reaches the house choice")
    key("Down")
    report = next(o for o in walk(analysis) if o.getRole() == pyatspi.ROLE_PUSH_BUTTON)
    before = windows(app)
    key(binding(report))
    question = poll(lambda: new_window(app, before), "the report's question")
    subprocess.run(["xdotool", "type", "--delay", "10", "Keys only"], check=True)
    key("Return")
    poll(lambda: gone(app, question), "the question answered")
    document = poll(lambda: new_window(app, before), "the document window")
    saved = os.path.join(WORK, "report.rtf")
    before = windows(app)
    key("ctrl+s")
    dialog = poll(lambda: new_window(app, before), "the save dialog")
    time.sleep(0.3)
    subprocess.run(["xdotool", "type", "--delay", "10", saved], check=True)
    key("Return")
    poll(lambda: os.path.exists(saved) and os.path.getsize(saved) > 0, "the report saved")
    poll(lambda: gone(app, dialog), "the save dialog closed")
    # Escape closes the document window; the analysis comes forward again and closes too.
    key("Escape")
    poll(lambda: gone(app, document), "Escape closes the document window")
    key(binding(entries[4]))
    poll(lambda: fresh(analysis).getState().contains(pyatspi.STATE_ACTIVE), "the analysis again")
    key("Escape")
    poll(lambda: gone(app, analysis), "Escape closes the analysis")
    key("ctrl+q")
    check(process.wait(timeout=20) == 0, "Exit ends the program")


def main():
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    try:
        for language in ("engl", "germ", "hrv"):
            names_in_every_window(language)
        keyboard_only_run()
    finally:
        launcher.terminate()
    if failures:
        print(f"{len(failures)} failures", flush=True)
        return 1
    print("accessibility: all well", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
