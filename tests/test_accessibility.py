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
NEXT_FIGURE = {"engl": "Next figure", "germ": "Nächste Figur", "hrv": "Sljedeća figura"}
WINDOW_ROLES = {pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG}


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


def expect(fn, what, timeout=20):
    """poll(), a failure of the check rather than the end of the run when it never comes."""
    try:
        return poll(fn, what, timeout)
    except TimeoutError:
        check(False, what)
        return None


def spoken(what, obj):
    """What a screen reader says of the element: its name, role and description."""
    said = f"{obj.name}, {obj.getRoleName()}" + (f", {obj.description}" if obj.description else "")
    print(f"HEARD {what}: {said}", flush=True)
    return said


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
    # The intro gives way to a key; the main window is the frame with the menu bar.
    def main_window():
        for w in windows(app):
            if w.name == "Orvinel" and w.getRole() == pyatspi.ROLE_FRAME and showing(w) \
                    and menu_bar_entries(w):
                return w
        key("Escape")
        return None
    main = poll(main_window, "the main window", timeout=30)
    poll(lambda: fresh(main).getState().contains(pyatspi.STATE_ACTIVE), "the main window active")
    # The intro has gone from the bus, not only from the screen: Escape would announce it as a
    # second window.
    try:
        poll(lambda: [w.path for w in windows(app)] == [main.path], "one window", 5)
    except TimeoutError:
        check(False, f"{language}: windows besides the main one after the intro: "
              f"{[(w.getRoleName(), w.name, showing(w)) for w in windows(app)]}")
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


def cave_and_viewer(language, app, main):
    """The cave focuses its first control and its answer is read as it appears; the viewer
    keeps the keyboard on the move button pressed and says the new figure."""
    before = windows(app)
    key(binding(reading_buttons(main)[0]))
    cave = poll(lambda: new_window(app, before), f"{language}: the cave")
    check(cave.getRole() in WINDOW_ROLES, f"{language}: the cave is a {cave.getRoleName()}")
    expect(lambda: focused(app), f"{language}: the cave opens with something focused", 5)
    answer = expect(lambda: (lambda f: f if f is not None and f.getRole() == pyatspi.ROLE_TEXT
                             and f.description else None)(focused(app)),
                    f"{language}: the cave's answer focused and read")
    if answer:
        spoken(f"{language} cave's answer", answer)
    key("Escape")
    poll(lambda: gone(app, cave), f"{language}: Escape closes the cave")

    poll(lambda: fresh(main).getState().contains(pyatspi.STATE_ACTIVE), "the main window")
    before = windows(app)
    key(binding(menu_bar_entries(main)[1]))
    viewer = poll(lambda: new_window(app, before), f"{language}: the viewer")
    for _ in range(30):  # the buttons are greyed while the first figure appears
        if (lambda f: f is not None and f.name == NEXT_FIGURE[language])(focused(app)):
            break
        key("Tab")
        time.sleep(0.2)
    step = focused(app)
    if check(step is not None and step.name == NEXT_FIGURE[language],
             f"{language}: Tab reaches the viewer's next figure"):
        for n in range(2):  # two steps: the second Space must work as well
            was = fresh(step).description
            key("space")
            told = expect(lambda: (lambda f: f if f is not None and f.name == NEXT_FIGURE[language]
                                   and f.description and f.description != was else None)(
                focused(app)), f"{language}: step {n + 1} of the viewer keeps the focus and "
                               f"says the figure (now {focused(app) and focused(app).name})")
            if told is None:
                break
        if told:
            spoken(f"{language} viewer step", told)
    key("Escape")
    poll(lambda: gone(app, viewer), f"{language}: Escape closes the viewer")


def all_figures(language, app, viewer):
    before = windows(app)
    key(binding(menu_bar_entries(viewer)[2]))
    figures = poll(lambda: new_window(app, before), f"{language}: all figures")
    check(figures.getRole() in WINDOW_ROLES, f"{language}: all figures is a {figures.getRoleName()}")
    names = [o.name for o in walk(figures) if o.getState().contains(pyatspi.STATE_FOCUSABLE)]
    check(len(names) == 16 and any(n.startswith("Fortuna maior,") for n in names)
          and any(n.startswith("Amissio,") for n in names),
          f"{language}: all figures focusable and named in full: {names}")
    key("Escape")
    poll(lambda: gone(app, figures), f"{language}: Escape closes all figures")


def reading_buttons(main):
    """The reading buttons top to bottom (the wide captioned ones): the dragon's, then the
    situation; the picture buttons above them are small squares."""
    def wide(o):
        box = o.queryComponent().getExtents(0)
        return box.width > 3 * box.height
    buttons = [o for o in walk(main) if o.getRole() == pyatspi.ROLE_PUSH_BUTTON and showing(o)
               and (binding(o) or "").startswith("alt+") and wide(o)]
    return sorted(buttons, key=lambda b: b.queryComponent().getExtents(0).y)


def names_in_every_window(language):
    process, app, main = start(language)
    names_of(main, f"{language} main window")
    houses = [o for o in walk(main) if o.name.startswith(HOUSE_7[language].split(",")[0])]
    check(any(o.name.startswith(HOUSE_7[language]) for o in houses),
          f"{language}: house 7 is called {[o.name for o in houses]}")
    # A house that Space toggles is a button; empty, it is no stop for Tab.
    house7 = [o for o in houses if o.name.startswith(HOUSE_7[language])
              and o.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    check(house7 and not house7[0].getState().contains(pyatspi.STATE_FOCUSABLE),
          f"{language}: house 7 is a button and no Tab stop while empty: "
          f"{[(o.name, o.getRoleName()) for o in houses]}")
    cave_and_viewer(language, app, main)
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
        check(window.getRole() in WINDOW_ROLES, f"{what}: the window is a {window.getRoleName()}")
        if index == 10:  # cast by hand: each row says its value as a value
            rows = [o for o in walk(window) if o.getRole() == pyatspi.ROLE_SPIN_BUTTON]
            check(len(rows) == 16, f"{what}: {len(rows)} rows with a value")
            if rows:
                check(rows[0].queryValue().currentValue == 0, f"{what}: an empty row's value")
        if index == 1:  # the viewer's all figures: each a stop, named in full
            all_figures(language, app, window)
        key("Escape")
        poll(lambda: gone(app, window), f"{what}: Escape closes it")
    key("ctrl+q")
    check(process.wait(timeout=20) == 0, f"{language}: Exit ends the program")


def keyboard_only_run():
    process, app, main = start("engl")
    buttons = reading_buttons(main)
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
    # Space swaps text and figure, and says so.
    text7 = house7.description
    key("space")
    expect(lambda: fresh(house7).description != text7, "Space on house 7 is heard")
    key("space")
    expect(lambda: fresh(house7).description == text7, "Space again brings house 7's text")

    # Ctrl+P asks for the question as Ctrl+S does. The document window waiting behind the
    # question is not yet on the screen, nor on the bus as a window showing there.
    before = windows(app)
    key("ctrl+p")
    question = poll(lambda: new_window(app, before), "Ctrl+P: a window")
    check(question.getRole() == pyatspi.ROLE_DIALOG, f"Ctrl+P asks first: {question.getRoleName()}")
    shown = [(w.getRoleName(), w.name) for w in windows(app) if showing(w)]
    check(len(shown) == 2, f"only the main window and the question are showing: {shown}")
    subprocess.run(["xdotool", "type", "--delay", "10", "Keys only"], check=True)
    key("Return")
    poll(lambda: gone(app, question), "the question answered")
    document = poll(lambda: new_window(app, before), "the document window")
    key("Escape")
    poll(lambda: gone(app, document), "Escape closes the document window")
    poll(lambda: fresh(main).getState().contains(pyatspi.STATE_ACTIVE), "the main window again")

    # The analysis from the menu bar, a house chosen with the arrows.
    entries = menu_bar_entries(main)
    before = windows(app)
    key(binding(entries[4]))
    analysis = poll(lambda: new_window(app, before), "the analysis window")
    check(analysis.getRole() in WINDOW_ROLES, f"the analysis is a {analysis.getRoleName()}")
    combo = poll(lambda: next(o for o in walk(analysis) if o.getRole() == pyatspi.ROLE_COMBO_BOX),
                 "the house choice")
    for _ in range(8):
        if fresh(combo).getState().contains(pyatspi.STATE_FOCUSED):
            break
        key("Tab")
        time.sleep(0.1)
    check(fresh(combo).getState().contains(pyatspi.STATE_FOCUSED), "Tab reaches the house choice")
    key("Down")
    # The verdict for the house chosen is heard.
    told = expect(lambda: fresh(combo).description, "the analysis heard as a house is chosen")
    if told:
        spoken("analysis, house 1 chosen", fresh(combo))
    # The shield is a stop for Tab; the arrows go through its figures, each said.
    for _ in range(6):
        f = focused(app)
        if f is not None and f.getRole() == pyatspi.ROLE_IMAGE:
            break
        key("Tab")
        time.sleep(0.1)
    shield = focused(app)
    if check(shield is not None and shield.getRole() == pyatspi.ROLE_IMAGE, "Tab reaches the shield"):
        first = fresh(shield).description
        key("Right")
        expect(lambda: fresh(shield).description not in ("", first),
               f"the arrows go to the shield's next figure (from {first})")
        spoken("shield, Right", fresh(shield))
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
    # Escape closes the document window; the analysis it came from comes back, and closes too.
    key("Escape")
    poll(lambda: gone(app, document), "Escape closes the document window")
    if not expect(lambda: fresh(analysis).getState().contains(pyatspi.STATE_ACTIVE),
                  "the report closed, the analysis is active again", 10):
        key(binding(entries[4]))
        poll(lambda: fresh(analysis).getState().contains(pyatspi.STATE_ACTIVE), "the analysis")
    key("Escape")
    poll(lambda: gone(app, analysis), "Escape closes the analysis")
    poll(lambda: fresh(main).getState().contains(pyatspi.STATE_ACTIVE), "the main window again")
    journal_by_keys(app, main)
    key("ctrl+q")
    check(process.wait(timeout=20) == 0, "Exit ends the program")


def journal_by_keys(app, main):
    """Each row says its date, reading, question and judge; the pane of the entry has a name;
    Tab leaves the note, and a saved note is confirmed where a screen reader hears it."""
    before = windows(app)
    key(binding(menu_bar_entries(main)[11]))
    journal = poll(lambda: new_window(app, before), "the journal")
    def current_row():
        # A screen reader reads the list's current cell (its active descendant).
        f = focused(app)
        if f is None or f.getRole() not in (pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TABLE,
                                            pyatspi.ROLE_TREE, pyatspi.ROLE_LIST):
            return None
        for cell in walk(f):
            state = cell.getState()
            if cell is not f and cell.getRole() != pyatspi.ROLE_COLUMN_HEADER and \
                    (state.contains(pyatspi.STATE_FOCUSED) or state.contains(pyatspi.STATE_SELECTED)):
                return cell
        return None
    row = expect(current_row, "a journal row focused")
    if row is not None:
        spoken("journal row", row)
        check("Keys only" in row.name and "My situation" in row.name
              and row.name.count(", ") >= 3, f"the journal row says it all: {row.name}")
    texts = [o for o in walk(journal) if o.getRole() == pyatspi.ROLE_TEXT and showing(o)]
    check(all(o.name for o in texts), f"the journal's texts have names: {[o.name for o in texts]}")
    note = next((o for o in texts if o.name.startswith("Note")), None)
    for _ in range(8):
        f = focused(app)
        if f is not None and note is not None and f.path == note.path:
            break
        key("Tab")
        time.sleep(0.1)
    if check(note is not None and focused(app) is not None and focused(app).path == note.path,
             "Tab reaches the note"):
        subprocess.run(["xdotool", "type", "--delay", "10", "seen"], check=True)
        key("Tab")
        expect(lambda: focused(app) is not None and focused(app).path != note.path,
               "Tab leaves the note")
        check("\t" not in fresh(note).queryText().getText(0, -1), "no tab in the note")
        save = next(o for o in walk(journal) if o.getRole() == pyatspi.ROLE_PUSH_BUTTON
                    and o.name == "Save note")
        key(binding(save))
        told = expect(lambda: (lambda f: f if f is not None and "saved" in f.description
                               else None)(focused(app)), "the saved note is heard")
        if told:
            spoken("note saved", told)
    key("Escape")
    poll(lambda: gone(app, journal), "Escape closes the journal")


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
