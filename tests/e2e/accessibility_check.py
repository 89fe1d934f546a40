#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader finds in the running Lumora, through AT-SPI.

usage: accessibility_check.py windows      # after `Lumora 讼`
       accessibility_check.py about        # the logo's press opens the about box
       accessibility_check.py unmatched TEXT
       accessibility_check.py walk TITLE…  # every control of those windows named
       accessibility_check.py dialogs TITLE… # the same of dialogs and message boxes
       accessibility_check.py table        # 六十四卦's cells are named buttons
       accessibility_check.py moving TITLE # 动爻's name follows its caption
       accessibility_check.py press WINDOW ROLE NAME      # the control's first action
       accessibility_check.py cells WINDOW TABLE NAME…    # the table holds cells so named
       accessibility_check.py study TITLE  # 研读's text without marks, its
                                           # links found and pressed
Each check waits for its condition for a few seconds and exits 1 when it
never holds. The program is Lumora, or the one ACCESSIBLE_APPLICATION names.
"""
import os
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# Debian 12's AT-SPI calls its action names deprecated but has no other.
warnings.filterwarnings("ignore", category=DeprecationWarning)


def wait_for(what, find, seconds=10):
    deadline = time.monotonic() + seconds
    while True:
        found = find()
        if found:
            return found
        if time.monotonic() > deadline:
            sys.exit(f"FAIL: {what}")
        time.sleep(0.05)


APPLICATION = os.environ.get("ACCESSIBLE_APPLICATION", "Lumora")


def lumora():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == APPLICATION:
            return app
    return None


def descendants(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def children(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child


def named(node, role, name):
    for child in descendants(node):
        if child.get_role_name() == role and child.get_name() == name:
            return child
    return None


def frame(name):
    app = lumora()
    if app is None:
        return None
    for i in range(app.get_child_count()):
        window = app.get_child_at_index(i)
        if window is not None and window.get_name() == name:
            return window
    return None


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def expect(condition, what):
    if not condition:
        sys.exit(f"FAIL: {what}")


def check_windows():
    main = wait_for("main window", lambda: frame("Lumora工具"))
    expect(main.get_role_name() == "frame", f"main window is a {main.get_role_name()}")
    for role, name in [("push button", "关于 Lumora工具"), ("text", "卦名"),
                       ("push button", "确定"), ("list", "搜索到的卦")]:
        expect(named(main, role, name), f"main window: no {role} {name!r}")
    logo = named(main, "push button", "关于 Lumora工具")
    actions = [logo.get_action_name(i) for i in range(logo.get_n_actions())]
    expect("Press" in actions, f"logo actions {actions}")

    # 讼: 初六 九二 六三 九四 九五 上九, bottom line first.
    primary = wait_for("primary window", lambda: frame("本卦：讼"))
    expect(primary.get_role_name() == "frame", f"primary window is a {primary.get_role_name()}")
    lines = [("初六", False), ("九二", True), ("六三", False), ("九四", True), ("九五", True),
             ("上九", True)]
    for name, yang in lines:
        picture = f"{name} {'阳爻' if yang else '阴爻'}"
        expect(named(primary, "image", picture), f"no line picture {picture!r}")
        expect(named(primary, "check box", f"{name} 动爻"), f"no check box {name} 动爻")
        expect(named(primary, "page tab", name), f"no tab {name!r}")
        expect(named(primary, "text", f"{name} 爻辞"), f"no text box {name} 爻辞")
    expect(named(primary, "page tab", "卦辞"), "no tab 卦辞")
    for button in ["动爻", "综卦", "错卦"]:
        expect(named(primary, "push button", button), f"no button {button}")


def check_about():
    main = wait_for("main window", lambda: frame("Lumora工具"))
    logo = named(main, "push button", "关于 Lumora工具")
    Atspi.Action.do_action(logo, 0)
    box = wait_for("about box", lambda: frame("关于："))
    # Qt's own buttons in Chinese.
    ok = wait_for("确定 in the about box", lambda: named(box, "push button", "确定"))
    Atspi.Action.do_action(ok, 0)
    wait_for("about box closed", lambda: frame("关于：") is None)


def check_unmatched(text):
    main = wait_for("main window", lambda: frame("Lumora工具"))

    def written():
        box = named(main, "text", "卦名")
        return box is not None and box.get_text(0, -1) == text

    wait_for(f"search box holding {text!r}", written)
    expect(not showing(named(main, "list", "搜索到的卦")), "list shown for an unmatched name")
    app = lumora()
    titles = [app.get_child_at_index(i).get_name() for i in range(app.get_child_count())]
    expect(not any(t.startswith("本卦") for t in titles), f"a hexagram window opened: {titles}")


# Controls a screen reader announces by their name: one without a name is a
# control the reader cannot tell from its neighbours.
CONTROLS = {"link", "push button", "toggle button", "check box", "radio button", "combo box", "text",
            "entry", "password text", "list", "table", "tree", "tree table", "page tab",
            "page tab list", "spin button", "slider"}
# Roles that say nothing of what a focusable object is.
GENERIC = {"filler", "panel", "unknown", "redundant object", "frame", "window", "invalid"}


def problems_of(window):
    found = []
    for node in descendants(window):
        role = node.get_role_name()
        name = node.get_name() or ""
        states = node.get_state_set()
        # A tab widget hands its focus to its tabs.
        tabs = any(c.get_role_name() == "page tab list" for c in children(node))
        if states.contains(Atspi.StateType.FOCUSABLE) and role in GENERIC and not tabs:
            found.append(f"a focusable {role} named {name!r}")
        elif role in CONTROLS and not name.strip():
            found.append(f"a {role} without a name")
    return found


def check_walk(titles, roles=("frame",)):
    failed = False
    for title in titles:
        window = wait_for(f"window {title!r}", lambda: frame(title))
        expect(window.get_role_name() in roles, f"{title} is a {window.get_role_name()}")
        found = problems_of(window)
        for problem in found:
            print(f"{title}: {problem}", file=sys.stderr)
        failed = failed or bool(found)
        print(f"{title}: {sum(1 for _ in descendants(window))} objects")
    expect(not failed, "controls without a name or with a generic role")


def check_table():
    table = wait_for("六十四卦", lambda: frame("六十四卦"))
    cells = [n for n in descendants(table)
             if n.get_role_name() == "push button" and n.get_name()[:1].isdigit()]
    names = {c.get_name() for c in cells}
    expect(len(names) == 64, f"{len(names)} named cells: {sorted(names)[:5]}")
    for name in ["1 乾 乾为天", "2 坤 坤为地", "6 讼 天水讼", "64 未济 火水未济"]:
        expect(name in names, f"no cell {name!r}")
    cell = next(c for c in cells if c.get_name() == "6 讼 天水讼")
    actions = [cell.get_action_name(i) for i in range(cell.get_n_actions())]
    expect("Press" in actions, f"cell actions {actions}")
    Atspi.Action.do_action(cell, actions.index("Press"))
    wait_for("讼 opened from its cell", lambda: frame("本卦：讼"))


def check_moving(title):
    """The button's caption turns between 动爻 and 确定; its name with it."""
    primary = wait_for(title, lambda: frame(title))
    captions = {"动爻": "确定", "确定": "动爻"}

    def button():
        for node in descendants(primary):
            if node.get_role_name() == "push button" and node.get_name() in captions:
                return node
        return None

    first = wait_for("the 动爻 button", button)
    before = first.get_name()
    Atspi.Action.do_action(first, 0)
    wait_for(f"the button named {captions[before]} after a press",
             lambda: named(primary, "push button", captions[before]))


def check_press(title, role, name):
    window = wait_for(f"window {title!r}", lambda: frame(title))
    # Only what is shown can be pressed, as by a person.
    control = wait_for(f"{role} {name!r} shown in {title!r}",
                       lambda: next((c for c in descendants(window) if c.get_role_name() == role
                                     and c.get_name() == name and showing(c)), None))
    expect(control.get_n_actions() > 0, f"{role} {name!r} has no action")
    Atspi.Action.do_action(control, 0)


def check_cells(title, table_name, names):
    window = wait_for(f"window {title!r}", lambda: frame(title))

    def cells():
        table = named(window, "table", table_name)
        if table is None or not showing(table):
            return None
        found = {child.get_name() for child in descendants(table)
                 if child.get_role_name() == "table cell"}
        return found if all(name in found for name in names) else None

    found = wait_for(f"table {table_name!r} with the cells {names}", cells)
    expect(found, f"table {table_name!r}")
# What the document keeps in its text and a reader must never hear: the
# object replacement character and the noncharacters of frames and cells.
def marks_in(text):
    return sorted({f"U+{ord(c):04X}" for c in text
                   if c == "\ufffc" or 0xFDD0 <= ord(c) <= 0xFDEF or ord(c) & 0xFFFE == 0xFFFE})


def check_study(title):
    """研读's page reads without marks; its links are children that a press follows."""
    window = wait_for(title, lambda: frame(title))
    page = wait_for("the page", lambda: named(window, "text", "研读"))
    text = page.get_text_iface()
    expect(text is not None, "the page has no text")
    content = Atspi.Text.get_text(text, 0, Atspi.Text.get_character_count(text))
    expect(content and not marks_in(content), f"the page's text holds {marks_in(content)}")
    expect("阳爻 上九" in content, "the line pictures are not read by their titles")
    links = [c for c in children(page) if c.get_role_name() == "link"]
    names = [link.get_name() for link in links]
    expect(len(links) > 10, f"links of the page: {names}")
    expect(all(name.strip() for name in names), f"a link without a name: {names}")
    target = next((link for link in links if link.get_name() == "䷄ 需"), None)
    expect(target is not None, f"no link ䷄ 需 among {names}")
    actions = [target.get_action_name(i) for i in range(target.get_n_actions())]
    expect("Press" in actions, f"the link's actions {actions}")

    # What the page says of its change of text holds no marks either.
    heard = []
    listener = Atspi.EventListener.new(lambda event: heard.append(event.any_data))
    listener.register("object:text-changed")
    Atspi.Action.do_action(target, actions.index("Press"))

    def followed():
        while GLib.MainContext.default().iteration(False):
            pass
        return frame("研读：需")

    wait_for("研读：需 after the link's press", followed)
    for _ in range(20):
        followed()
        time.sleep(0.05)
    listener.deregister("object:text-changed")
    changed = [t for t in heard if isinstance(t, str)]
    expect(changed, "no change of text was heard")
    for said in changed:
        expect(not marks_in(said), f"a change of text holds {marks_in(said)}")
    page = wait_for("the page of 需", lambda: named(frame("研读：需"), "text", "研读"))
    text = page.get_text_iface()
    content = Atspi.Text.get_text(text, 0, Atspi.Text.get_character_count(text))
    expect("需于郊" in content and not marks_in(content), "the page of 需 after the press")
    print(f"{title}: {len(content)} characters, {len(links)} links; "
          f"{len(changed)} changes of text heard after a press")


if __name__ == "__main__":
    command = sys.argv[1]
    if command == "windows":
        check_windows()
    elif command == "about":
        check_about()
    elif command == "unmatched":
        check_unmatched(sys.argv[2])
    elif command == "walk":
        check_walk(sys.argv[2:])
    elif command == "dialogs":
        check_walk(sys.argv[2:], ("dialog", "alert"))
    elif command == "table":
        check_table()
    elif command == "moving":
        check_moving(sys.argv[2])
    elif command == "press":
        check_press(*sys.argv[2:5])
    elif command == "cells":
        check_cells(sys.argv[2], sys.argv[3], sys.argv[4:])
    elif command == "study":
        check_study(sys.argv[2])
    else:
        sys.exit(__doc__)
