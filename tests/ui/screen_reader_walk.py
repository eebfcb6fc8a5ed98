#!/usr/bin/python3
"""Walks the wizard as a screen reader sees it, through AT-SPI.

walk: the pages by the buttons' actions, the boxes filled by keys alone, then
PREVIEW, whose form file is read line by line through the Text interface;
then the File menu by keys: Save answers as..., New, Open answers..., and a
change left unsaved, which the draft keeps.
restore: the next start, after the program was killed, offers the draft;
Restore fills the pages with the change.

Exits 0 when everything was found and read, 1 with the reason otherwise. The
program's home is $VELTRANE_WALK_HOME; it speaks $VELTRANE_WALK_LANGUAGE (en or de),
and the walk looks for the names in that language."""
import glob
import os
import sys
import time

import pyatspi
from gi.repository import GLib

TITLE = "Veltrane-Vers.2.1   by Dunmarrow"
REGISTRATION = 'Retval = CreateProcess("regsvrce.exe", "/s \\Windows\\mylib.dll"'

# The names a screen reader hears, in each language the walk is made in
# ($VELTRANE_WALK_LANGUAGE), and the access keys of the File menu and its entries.
WORDS = {
    "en": {
        "NEXT": "NEXT", "Back": "Back", "EXIT": "EXIT",
        "Select O.S.": "Select O.S.", "CPU": "CPU", "Add Runtime": "Add Runtime",
        "runtime read later": "Add Runtime is ticked. The runtime is read from its folder "
                              "once both a platform and a processor are chosen on this page.",
        "program's name": "Insert here  program's name",
        "Licence text": "Licence text", "Library name": "Library name",
        "libraries added": "DLL added to the installation program: 1",
        "New path": "New path on the device", "File name": "File name to move",
        "files to move": "Files to move: 1",
        "PREVIEW": "PREVIEW", "preview": "Preview of CREATE CODE", "Close": "Close",
        "File": "f", "Save answers as...": ("Save answers as...", "a"),
        "Open answers...": ("Open answers...", "o"),
        "save dialog": "Save answers as", "open dialog": "Open answers",
        "draft kept": "Veltrane kept these answers as a draft", "Restore": "Restore",
    },
    "de": {
        "NEXT": "WEITER", "Back": "Zurück", "EXIT": "BEENDEN",
        "Select O.S.": "B.S. wählen", "CPU": "CPU", "Add Runtime": "Runtime hinzufügen",
        "runtime read later": "Runtime hinzufügen ist angekreuzt. Die Runtime wird aus ihrem "
                              "Ordner gelesen, sobald auf dieser Seite eine Plattform und ein "
                              "Prozessor gewählt sind.",
        "program's name": "Hier den  Programmnamen eingeben",
        "Licence text": "Lizenztext", "Library name": "Bibliotheksname",
        "libraries added": "Dem Installationsprogramm hinzugefügte DLLs: 1",
        "New path": "Neuer Pfad auf dem Gerät", "File name": "Name der zu verschiebenden Datei",
        "files to move": "Zu verschiebende Dateien: 1",
        "PREVIEW": "VORSCHAU", "preview": "Vorschau von CODE ERSTELLEN", "Close": "Schließen",
        "File": "d", "Save answers as...": ("Antworten speichern unter...", "u"),
        "Open answers...": ("Antworten öffnen...", "f"),
        "save dialog": "Antworten speichern unter", "open dialog": "Antworten öffnen",
        "draft kept": "Veltrane hat diese Antworten am", "Restore": "Wiederherstellen",
    },
}
W = WORDS[os.environ.get("VELTRANE_WALK_LANGUAGE", "en")]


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
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    time.sleep(0.15)


def type_text(text):
    for ch in text:
        pyatspi.Registry.generateKeyboardEvent(0, ch, pyatspi.KEY_STRING)
        time.sleep(0.05)
    time.sleep(0.3)


def has_focus(node):
    for n in [node] + list(descendants(node)):
        try:
            if n.getState().contains(pyatspi.STATE_FOCUSED):
                return True
        except Exception:
            pass
    return False


def focus(node):
    """Tab until the control has the focus, as a keyboard user goes there."""
    for _ in range(25):
        if has_focus(node):
            return
        key(TAB)
        time.sleep(0.1)
    fail("Tab never reached " + repr(node.name))


DOWN, RETURN, TAB, SPACE, END = 0xFF54, 0xFF0D, 0xFF09, 0x20, 0xFF57
CONTROL, ALT = 1 << 2, 1 << 3  # the X modifier masks


def chord(modifiers, keysym):
    """A key pressed with modifiers held, as Ctrl+S or Alt+F."""
    pyatspi.Registry.generateKeyboardEvent(modifiers, None, pyatspi.KEY_LOCKMODIFIERS)
    key(keysym)
    pyatspi.Registry.generateKeyboardEvent(modifiers, None, pyatspi.KEY_UNLOCKMODIFIERS)
    time.sleep(0.3)


def value_of(node):
    """What a box holds: its own text, or that of the edit field inside it."""
    for n in [node] + list(descendants(node)):
        try:
            text = n.queryText()
            return text.getText(0, -1)
        except Exception:
            continue
    return ""


def activate(frame):
    """No window manager activates the window: a click on its empty bottom
    left corner does, as Qt activates a window clicked on."""
    box = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(box.x + 2, box.y + box.height - 2, pyatspi.MOUSE_B1C)
    time.sleep(0.5)


def titled(frame, title, wait=10.0):
    deadline = time.time() + wait
    while frame.name != title:
        if time.time() > deadline:
            fail("the window is titled %r, not %r" % (frame.name, title))
        time.sleep(0.2)


def file_menu(app, frame, entry, mnemonic):
    """Alt+F (in English) opens the File menu; the entry's access key chooses it."""
    chord(ALT, ord(W["File"]))
    find(app, lambda n: n.name == entry and n.getRole() == pyatspi.ROLE_MENU_ITEM,
         "the File menu's entry %r" % entry)
    key(ord(mnemonic))


def file_dialog(app, title, path):
    """The file dialog: the name box has the focus; the path replaces what it holds."""
    find(app, lambda n: n.name == title and n.getRole() == pyatspi.ROLE_DIALOG,
         "the file dialog %r" % title)
    time.sleep(0.5)
    chord(CONTROL, ord("a"))
    type_text(path)
    key(RETURN)
    time.sleep(1)


def name_box(frame):
    return named(frame, W["program's name"], pyatspi.ROLE_TEXT)


def document(app, frame):
    """Save answers as..., New and Open answers... by keys, then a change
    that is not saved."""
    home = os.environ["VELTRANE_WALK_HOME"]
    saved = os.path.join(home, "walk.veltrane.json")
    activate(frame)
    file_menu(app, frame, *W["Save answers as..."])
    file_dialog(app, W["save dialog"], saved)
    if not os.path.exists(saved):
        fail("Save answers as... wrote no %s" % saved)
    titled(frame, "walk.veltrane.json - " + TITLE)
    print("saved the answers in %s" % saved)

    # The dialog gone, nobody gives the window back its activation.
    activate(frame)
    chord(CONTROL, ord("n"))
    titled(frame, TITLE)
    if value_of(name_box(frame)) != "":
        fail("New left the program's name %r" % value_of(name_box(frame)))
    file_menu(app, frame, *W["Open answers..."])
    file_dialog(app, W["open dialog"], saved)
    titled(frame, "walk.veltrane.json - " + TITLE)
    if value_of(name_box(frame)) != "Demo":
        fail("Open answers... filled in the program's name %r" % value_of(name_box(frame)))
    print("opened them again")

    activate(frame)
    name = name_box(frame)
    focus(name)
    key(END)
    type_text("2")
    titled(frame, "walk.veltrane.json* - " + TITLE)  # the mark of changes not saved
    drafts = os.path.join(home, ".local", "state", "veltrane", "draft-*.veltrane.json")
    deadline = time.time() + 5
    while not any('"Demo2"' in open(f, encoding="utf-8").read() for f in glob.glob(drafts)):
        if time.time() > deadline:
            fail("no draft holds the change (drafts: %r)" % glob.glob(drafts))
        time.sleep(0.2)
    print("the change is in the draft")


def restore():
    """The start after the kill offers the draft; Restore brings the change back."""
    app, frame = window()
    offer = find(app, lambda n: n.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG) and
                 any(W["draft kept"] in (c.name or "")
                     for c in descendants(n)),
                 "the offer of the draft", 20)
    press(named(offer, W["Restore"], pyatspi.ROLE_PUSH_BUTTON))
    titled(frame, "walk.veltrane.json* - " + TITLE)
    deadline = time.time() + 5
    while value_of(name_box(frame)) != "Demo2":
        if time.time() > deadline:
            fail("the draft restored the program's name %r" % value_of(name_box(frame)))
        time.sleep(0.2)
    print("the draft restored the change")
    return 0


def main():
    if sys.argv[1:] == ["restore"]:
        return restore()
    app, frame = window()
    activate(frame)
    nav = {name: named(frame, W[name], pyatspi.ROLE_PUSH_BUTTON)
           for name in ("NEXT", "Back", "EXIT")}

    # Page 0: the platform and the processor chosen with the arrow keys, the name typed.
    boxes = [n for n in descendants(frame) if showing(n) and n.getRole() == pyatspi.ROLE_COMBO_BOX]
    if len(boxes) < 2:
        fail("page 0 shows %d combo boxes, not 2" % len(boxes))
    labelled = {}
    for box in boxes:
        for relation in box.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                labelled[relation.getTarget(0).name.strip()] = box
    for label in (W["Select O.S."], W["CPU"]):
        if label not in labelled:
            fail("no combo box labelled %r (labels: %s)" % (label, sorted(labelled)))
    platform = labelled[W["Select O.S."]]
    focus(platform)
    for _ in range(6):
        if value_of(platform) == "PocketPC":
            break
        key(DOWN)
    if value_of(platform) != "PocketPC":
        focused = [n.name for n in descendants(frame)
                   if n.getState().contains(pyatspi.STATE_FOCUSED)]
        fail("the arrow keys did not choose PocketPC: %r (focused: %r)"
             % (value_of(platform), focused))

    # Add Runtime before the processor: the notice comes in the status line,
    # announced as a change of its name, whole in its description too, and no
    # box takes the next key.
    announced = []

    def heard(event):
        if event.source is not None:
            announced.append(event.source.name)

    pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-name")
    runtime = named(frame, W["Add Runtime"], pyatspi.ROLE_CHECK_BOX)
    focus(runtime)
    key(SPACE)
    deadline = time.time() + 5
    while W["runtime read later"] not in announced and time.time() < deadline:
        GLib.MainContext.default().iteration(False)
        time.sleep(0.02)
    pyatspi.Registry.deregisterEventListener(heard, "object:property-change:accessible-name")
    if W["runtime read later"] not in announced:
        fail("the notice was not announced (heard: %r)" % announced)
    status = find(frame, lambda n: n.name == W["runtime read later"], "status line")
    if status.description != W["runtime read later"]:
        fail("the status line's description is %r" % status.description)
    if not has_focus(runtime):
        fail("the notice took the focus from Add Runtime")
    key(SPACE)

    focus(labelled[W["CPU"]])
    key(DOWN)
    name = name_box(frame)
    focus(name)
    type_text("Demo")
    if value_of(name) != "Demo":
        fail("the program name box holds %r" % value_of(name))

    press(nav["NEXT"])
    named(frame, W["Licence text"])
    press(nav["NEXT"])

    # Page 2: a library, added with Return.
    focus(named(frame, W["Library name"]))
    type_text("mylib.dll")
    key(RETURN)
    named(frame, W["libraries added"])
    press(nav["NEXT"])

    # Page 3: a file to move, applied with Return.
    focus(named(frame, W["New path"]))
    type_text("\\Temp\\")
    focus(named(frame, W["File name"]))
    type_text("data.txt")
    key(RETURN)
    named(frame, W["files to move"])
    press(nav["NEXT"])

    # Page 4: the preview, whose form file is read through the Text interface.
    press(named(frame, W["PREVIEW"], pyatspi.ROLE_PUSH_BUTTON))

    def holds_form(node):
        try:
            return REGISTRATION in node.queryText().getText(0, -1)
        except NotImplementedError:
            return False

    preview = find(app, lambda n: n.name == W["preview"], "preview dialog", 20)
    code = find(preview, holds_form, "text in the preview holding the form file's lines", 20)
    lines = code.queryText().getText(0, -1).splitlines()
    print("read %d lines of the form file, among them:" % len(lines))
    for line in lines:
        if "CreateProcess" in line or line.strip() in ("App.End", "End Sub"):
            print("  " + line)
    press(named(preview, W["Close"], pyatspi.ROLE_PUSH_BUTTON))

    document(app, frame)
    return 0


if __name__ == "__main__":
    sys.exit(main())
