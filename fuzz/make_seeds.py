#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into fuzz/corpus/<target>/.

Each seed is a small input in the format the target's reader expects (see
fuzz_support.h: a text is a length byte followed by its bytes). Findings that
scripts/fuzz keeps are added to the same folders under their own names."""

import pathlib

root = pathlib.Path(__file__).resolve().parent
templates = root.parent / "templates"


def text(b: bytes) -> bytes:
    assert len(b) < 256
    return bytes([len(b)]) + b


def write(target: str, name: str, data: bytes) -> None:
    folder = root / "corpus" / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


# Line splitting.
write("split_lines", "mixed_line_ends", b"a\r\nb\rc\nd\n\r\r\n")
write("split_lines", "no_line_end", b"last line")
write("split_lines", "template", (templates / "SetInstalP.ebp").read_bytes())

# The code page both ways.
write("code_page", "every_byte", bytes(range(256)))
write("code_page", "utf8_text", "Café ✓ € \u0081".encode())
write("code_page", "broken_utf8", b"\xc3\x28 \xe2\x82 \xf0\x9f\x98 \xed\xa0\x80")

# Template loading: the project template as a text, then the form template.
form = (templates / "SetInstalP.ebf").read_bytes()
write("template_loading", "bundled", text(b"Form=a.ebf\r\nTitle=\"a\"") + form)
write("template_loading", "one_line", text(b"") + b'Testo = "only"')
write("template_loading", "escaped_licence",
      text(b"x") + b'Testo = "a ""b""" & vbCrLf & "c" & Chr(7) & ""\r\nx\r\ny')
write("template_loading", "short_licence_line", text(b"") + b"Testo\r\nTesto = \"\r\nx\r\ny\r\n")


# Code assembly: name, other-language flag, extension, project, form and
# statements (a count byte, then texts), then the licence.
def lines(*ls: bytes) -> bytes:
    return bytes([len(ls)]) + b"".join(text(line) for line in ls)


project = lines(b"Type=Exe", b"Form=x.ebf", b"Title=\"x\"", b"ExeName32=\"x.vb\"")
form_lines = lines(b'Testo = "old"', b'Ext = "nsb"', b'File1.Open IntPath & "x.lnk", fsModeInput',
                   b'File1.Open IntPath & "x.lnk", fsModeOutput')
statements = lines(b'Retval = CreateProcess("regsvrce.exe", "/s \\Windows\\a.dll", 0)')
write("code_assembly", "typical",
      text(b"Demo") + b"\x01" + text(b"n'b") + project + form_lines + statements +
      b'He said "hi"\r\non two lines')
write("code_assembly", "quote_in_name",
      text(b'a"b') + b"\x01" + text(b'"') + project + form_lines + lines() + b"\r\n\"\x00")
write("code_assembly", "licence_ends_in_open_mode",
      text(b"Demo") + b"\x00" + text(b"") + lines() + form_lines + lines() + b"x, fsModeInput")

# Program names.
for name, data in {
    "plain": b"Demo",
    "device": b"CON.txt",
    "superscript_device": b"com\xb9",
    "separator": b"a\\b",
    "dots": b"..",
    "trailing_blank": b"Demo ",
    "longest": b"a" * 241,
    "long_in_bytes": b"\xe9" * 130,
}.items():
    write("program_name", name, data)

# Wizard steps: an operation byte, then its answers (see wizard_steps.cpp).
PLATFORM, PROCESSOR, NAME, LICENCE, EXTENSION, NSBASIC, OTHERS, ADD, CANCEL_LIB, APPLY, \
    CANCEL_FILE, KEY, TICK, _, NEXT, BACK, CREATE = range(17)
TYPED = b"\xff"  # an item number past the list: the text follows
write("wizard_steps", "typical_run",
      bytes([PLATFORM, 0, PROCESSOR, 0, TICK]) +
      bytes([ADD]) + TYPED + text(b"my lib.dll") +
      bytes([APPLY, 1]) + TYPED + text(b"data.txt") +
      bytes([APPLY]) + TYPED + text(b"\\Temp") + TYPED + text(b"b.txt") +
      bytes([LICENCE]) + text(b'Free "as is"\r\nsecond line') +
      bytes([NAME]) + text(b"Demo") + bytes([OTHERS, EXTENSION]) + text(b"n'b") +
      bytes([NEXT, NEXT, NEXT, NEXT, CREATE]))
write("wizard_steps", "cancel_and_untick",
      bytes([PLATFORM, 2, PLATFORM, 0, TICK, ADD]) + TYPED + text(b"a.dll") +
      bytes([CANCEL_LIB, 0, CANCEL_FILE, 0, TICK, TICK, CANCEL_LIB]) + TYPED + text(b"zz") +
      bytes([NAME]) + text(b"x") + bytes([CREATE, BACK, KEY]) + text(b""))
# The runtime where the user put it, less a library the user cancelled, and
# read again for another processor: the answers must give it all back.
write("wizard_steps", "runtime_round_trip",
      bytes([PLATFORM, 0, PROCESSOR, 0, ADD]) + TYPED + text(b"mine.dll") +
      bytes([APPLY, 1]) + TYPED + text(b"x.txt") +
      bytes([TICK, CANCEL_LIB, 1, PROCESSOR, 1, NAME]) + text(b"Demo") +
      bytes([CREATE, CANCEL_FILE, 0, TICK, TICK, CREATE]))
# Read back from the files: two template sets alike and two runtime folders
# that each make a library of the user's, so that the import must ask for the
# platform and the processor; and a runtime that makes nothing.
write("wizard_steps", "import_asks",
      bytes([PLATFORM, 2, PROCESSOR, 2, TICK, ADD]) + TYPED + text(b"a.dll") +
      bytes([ADD]) + TYPED + text(b"m.dll") + bytes([NAME]) + text(b"Set up") +
      bytes([CREATE]))
write("wizard_steps", "import_runtime_left_out",
      bytes([PLATFORM, 0, PROCESSOR, 0, ADD]) + TYPED + text(b"a.dll") +
      bytes([TICK, CANCEL_LIB, 1, CANCEL_FILE]) + TYPED + text(b"Basic.exe") +
      bytes([APPLY, 0]) + TYPED + text(b"Basic.exe") + bytes([NAME]) + text(b"Demo") +
      bytes([CREATE]))
write("wizard_steps", "refusals",
      bytes([ADD]) + TYPED + text(b'a"b.dll') + bytes([ADD]) + TYPED + text(b"setup.exe") +
      bytes([APPLY]) + TYPED + text(b"\\a|b\\") + TYPED + text(b"x.txt") +
      bytes([NAME]) + text(b"CON") + bytes([CREATE, PLATFORM, 3, NAME]) + text(b"a:b") +
      bytes([PLATFORM, 0, CREATE, EXTENSION]) + text(b"abcd") + bytes([EXTENSION]) + text(b"*"))
