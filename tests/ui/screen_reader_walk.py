#!/usr/bin/python3
"""Walks the wizard as a screen reader sees it, through AT-SPI: the pages by
the buttons' actions, the boxes filled by keys alone, then PREVIEW, whose
form file is read line by line through the Text interface. Exits 0 when
everything was found and read, 1 with the reason otherwise."""
import sys
import time

import pyatspi

TITLE = "Veltrane-Vers.2.1   by Dunmarrow"
REGISTRATION = 'Retval = CreateProcess("regsvrce.exe", "/s \\Windows\\mylib.dll"'


def fail(reason):
    print("screen reader walk: " + reason, file=sys.stderr)
    sys.exit(1)


def descendants(node):
    try:
        count = node.childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        if child is None:
            continue
        yield child
        yield from descendants(child)


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def find(root, test, what, wait=10.0):
    deadline = time.time() + wait
    while True:
        for node in descendants(root):
            try:
                if showing(node) and test(node):
                    return node
            except Exception:
                pass
        if time.time() > deadline:
            fail("found no " + what)
        time.sleep(0.2)


def named(root, name, role=None):
    return find(root, lambda n: n.name == name and (role is None or n.getRole() == role),
                repr(name))


def window():
    deadline = time.time() + 30
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            for frame in app:
                if frame is not None and frame.name == TITLE:
                    return app, frame
        time.sleep(0.5)
    fail("the wizard's window never appeared on the accessibility bus")


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click"):
            action.doAction(i)
            time.sleep(0.5)
            return
    fail("no press action on " + repr(node.name))


def key(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_PRESSRELEASE)
    time.sleep(0.15)


def type_text(text):
    for ch in text:
        pyatspi.Registry.generateKeyboardEvent(0, ch, pyatspi.KEY_STRING)
        time.sleep(0.05)
    time.sleep(0.3)


def focus(node):
    node.queryComponent().grabFocus()
    time.sleep(0.3)


DOWN, RETURN = 0xFF54, 0xFF0D


def value_of(node):
    """What a box holds: its own text, or that of the edit field inside it."""
    for n in [node] + list(descendants(node)):
        try:
            text = n.queryText()
            return text.getText(0, -1)
        except Exception:
            continue
    return ""


def main():
    app, frame = window()
    nav = {name: named(frame, name, pyatspi.ROLE_PUSH_BUTTON) for name in ("NEXT", "Back", "EXIT")}

    # Page 0: the platform and the processor chosen with the arrow keys, the name typed.
    boxes = [n for n in descendants(frame) if showing(n) and n.getRole() == pyatspi.ROLE_COMBO_BOX]
    if len(boxes) < 2:
        fail("page 0 shows %d combo boxes, not 2" % len(boxes))
    labelled = {}
    for box in boxes:
        for relation in box.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                labelled[relation.getTarget(0).name.strip()] = box
    for label in ("Select O.S.", "CPU"):
        if label not in labelled:
            fail("no combo box labelled %r (labels: %s)" % (label, sorted(labelled)))
    platform = labelled["Select O.S."]
    focus(platform)
    for _ in range(6):
        if value_of(platform) == "PocketPC":
            break
        key(DOWN)
    if value_of(platform) != "PocketPC":
        fail("the arrow keys did not choose PocketPC: %r" % value_of(platform))
    focus(labelled["CPU"])
    key(DOWN)
    name = named(frame, "Insert here  program's name", pyatspi.ROLE_TEXT)
    focus(name)
    type_text("Demo")
    if value_of(name) != "Demo":
        fail("the program name box holds %r" % value_of(name))

    press(nav["NEXT"])
    named(frame, "Licence text")
    press(nav["NEXT"])

    # Page 2: a library, added with Return.
    focus(named(frame, "Library name"))
    type_text("mylib.dll")
    key(RETURN)
    named(frame, "DLL added to the installation program: 1")
    press(nav["NEXT"])

    # Page 3: a file to move, applied with Return.
    focus(named(frame, "New path on the device"))
    type_text("\\Temp\\")
    focus(named(frame, "File name to move"))
    type_text("data.txt")
    key(RETURN)
    named(frame, "Files to move: 1")
    press(nav["NEXT"])

    # Page 4: the preview, whose form file is read through the Text interface.
    press(named(frame, "PREVIEW", pyatspi.ROLE_PUSH_BUTTON))

    def holds_form(node):
        try:
            return REGISTRATION in node.queryText().getText(0, -1)
        except NotImplementedError:
            return False

    code = find(app, holds_form, "text in the preview holding the form file's lines", 20)
    lines = code.queryText().getText(0, -1).splitlines()
    print("read %d lines of the form file, among them:" % len(lines))
    for line in lines:
        if "CreateProcess" in line or line.strip() in ("App.End", "End Sub"):
            print("  " + line)
    return 0


if __name__ == "__main__":
    sys.exit(main())
