#!/usr/bin/python3
"""What a screen reader says of the application: Orca itself, heard through its speech log.

Run in an X server and a D-Bus session of its own (the server first, so that
the accessibility bus generates keys in it):

    xvfb-run -a dbus-run-session -- /usr/bin/python3 ScreenReader.py BUNDLE/bin/quillmarrow BUNDLE/libexec/quillmarrow/scc

Orca runs with no speech server and its debug output going to a file, where it
writes each utterance as SPEECH OUTPUT: '...'. The application runs from a
bundle of its own (its executable linked, the counter a script that counts with
the real one, or fails for a folder holding ".fail"), on a folder of 7 lines of
Go and 3 of C. Keys go in as a user types them (AT-SPI's generated key events);
after each, the test waits until Orca has said what a user must hear, written
out below by hand, and fails naming what it said instead. It goes through the
window and the pie by Tab and the arrows, reads the legend by Orca's flat
review and the totals by its status bar command, reloads into a failing count,
switches to the languages with the picker and sorts their table from the
keyboard. Exits 77 (skipped) where Orca is not installed; QM_ORCA_LOG=<file>
keeps Orca's debug log there; QM_ORCA_LISTEN=1 prints what it says at each
step instead of checking it.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

ORCA = "/usr/bin/orca"
if not os.path.exists(ORCA):
    print("Orca is not installed: skipped")
    sys.exit(77)

# The sample folder of the accessibility tree test, beside this file: 7 lines of Go, 3 of C.
from AccessibilityTree import write_sources  # noqa: E402
import gi  # noqa: E402

gi.require_version("Gdk", "3.0")
from gi.repository import Gdk  # noqa: E402
import pyatspi  # noqa: E402

# Orca's customizations: its debug output line by line, no speech server (the
# utterances are logged all the same), no braille, sound or key echo.
CUSTOMIZATIONS = """
from orca import debug, settings
debug.debugFile.reconfigure(line_buffering=True)
settings.speechServerFactory = "none"
settings.speechFactoryModules = []
settings.enableBraille = False
settings.enableSound = False
settings.enableKeyEcho = False
"""

# The counter of the test's bundle: the real one, but for a folder holding
# ".fail", for which it fails after two seconds (as long as a count shows
# its spinner, however slow the machine), as a counter that cannot read a
# folder does.
COUNTER = """#!/bin/sh
for folder; do :; done
if [ -e "$folder/.fail" ]; then
  sleep 2
  echo "scc: the folder cannot be read" >&2
  exit 2
fi
exec {real} "$@"
"""

# The utterance, then the voice (a name, a dictionary or a list of them).
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*(?:voice=\S+\s*)?(?:\[?\{.*\}\]?)?\s*$")


class Orca:
    def __init__(self, scratch):
        self.log = os.path.join(scratch, "orca.log")
        prefs = os.path.join(scratch, "orca")
        os.makedirs(prefs)
        with open(os.path.join(prefs, "orca-customizations.py"), "w") as f:
            f.write(CUSTOMIZATIONS)
        self.process = subprocess.Popen([ORCA, "--debug-file", self.log, "-u", prefs],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.heard = 0  # utterances taken by the steps so far

    def utterances(self):
        said = []
        try:
            with open(self.log, errors="replace") as f:
                for line in f:
                    match = SPEECH.search(line)
                    if match:
                        said.append(match.group(1))
        except FileNotFoundError:
            pass
        return said

    def wait_for(self, expected, what, seconds=40, ordered=True):
        """Waits until `expected` has been said, in order (or in any order),
        among what Orca said since the step began; takes what was said up to
        the last of them."""
        end = time.monotonic() + seconds
        while True:
            said = self.utterances()
            new = said[self.heard:]
            found, at = 0, 0
            if ordered:
                for i, text in enumerate(new):
                    if found < len(expected) and text == expected[found]:
                        found += 1
                        at = i + 1
            else:
                places = [new.index(text) for text in expected if text in new]
                found, at = len(places), max(places, default=-1) + 1
            if found == len(expected):
                self.heard += at
                return new[:at]
            if time.monotonic() > end or self.process.poll() is not None:
                raise AssertionError(f"{what}: Orca was to say {expected}\n  it said {new}")
            time.sleep(0.1)

    def listen(self, what, seconds=8):
        """Prints what Orca says for a step: all it says until it has been
        quiet for a second (or `seconds` have passed)."""
        end = time.monotonic() + seconds
        count, quiet = len(self.utterances()), time.monotonic()
        while time.monotonic() < end and (count == self.heard or time.monotonic() - quiet < 1):
            time.sleep(0.1)
            now = len(self.utterances())
            if now != count:
                count, quiet = now, time.monotonic()
        said = self.utterances()[self.heard:]
        self.heard += len(said)
        print(f"{what}: {said}")
        return said

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


class Keyboard:
    """Keys as a user types them: AT-SPI generates them in the X server."""

    def __init__(self):
        self.keymap = Gdk.Keymap.get_for_display(Gdk.Display.get_default())

    def code(self, name):
        ok, keys = self.keymap.get_entries_for_keyval(Gdk.keyval_from_name(name))
        assert ok and keys, name
        return keys[0].keycode

    def press(self, *names):
        """The last key pressed and released while the others are held."""
        codes = [self.code(n) for n in names]
        for c in codes[:-1]:
            pyatspi.Registry.generateKeyboardEvent(c, None, pyatspi.KEY_PRESS)
        pyatspi.Registry.generateKeyboardEvent(codes[-1], None, pyatspi.KEY_PRESSRELEASE)
        for c in reversed(codes[:-1]):
            pyatspi.Registry.generateKeyboardEvent(c, None, pyatspi.KEY_RELEASE)

    def double(self, modifier, name):
        """`name` twice while `modifier` is held: an Orca command of a double press."""
        held, code = self.code(modifier), self.code(name)
        pyatspi.Registry.generateKeyboardEvent(held, None, pyatspi.KEY_PRESS)
        pyatspi.Registry.generateKeyboardEvent(code, None, pyatspi.KEY_PRESSRELEASE)
        pyatspi.Registry.generateKeyboardEvent(code, None, pyatspi.KEY_PRESSRELEASE)
        pyatspi.Registry.generateKeyboardEvent(held, None, pyatspi.KEY_RELEASE)


def make_bundle(scratch, application, counter):
    """A bundle of the application's own, whose counter fails where asked."""
    build = os.path.dirname(os.path.dirname(application))
    bundle = os.path.join(scratch, "bundle")
    os.makedirs(os.path.join(bundle, "bin"))
    os.makedirs(os.path.join(bundle, "libexec", "quillmarrow"))
    os.makedirs(os.path.join(bundle, "share"))
    executable = os.path.join(bundle, "bin", "quillmarrow")
    # Linked, the executable finds its bundle here, as it would copied.
    try:
        os.link(application, executable)
    except OSError:
        shutil.copy2(application, executable)
    os.symlink(os.path.join(build, "share", "quillmarrow"), os.path.join(bundle, "share", "quillmarrow"))
    script = os.path.join(bundle, "libexec", "quillmarrow", "scc")
    with open(script, "w") as f:
        f.write(COUNTER.format(real=counter))
    os.chmod(script, 0o755)
    return executable


def main():
    application, counter = sys.argv[1], sys.argv[2]
    # QM_ORCA_LISTEN=1 prints what Orca says at each step instead of checking it.
    listening = bool(os.environ.get("QM_ORCA_LISTEN"))
    steps = 0
    with tempfile.TemporaryDirectory() as scratch:
        home = os.path.join(scratch, "home")
        os.makedirs(home)
        os.environ.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                          XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                          XDG_CACHE_HOME=os.path.join(home, ".cache"))
        folder = os.path.join(scratch, "main")
        os.makedirs(folder)
        write_sources(folder)
        executable = make_bundle(scratch, application, counter)

        # The registry comes up before Orca and the application, which look for it as they start.
        pyatspi.Registry.getDesktop(0)
        orca = Orca(scratch)
        keys = Keyboard()
        app = None
        try:
            orca.wait_for(["Screen reader on."], "Orca starting")
            env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QUILLMARROW_QUIT_AFTER="240",
                       QUILLMARROW_INSTANCE_KEY="quillmarrow-orca-%d" % os.getpid())
            env.pop("QT_QPA_PLATFORM", None)
            app = subprocess.Popen([executable, folder], env=env)

            def step(what, expected, *press, ordered=True):
                nonlocal steps
                if press:
                    keys.press(*press)
                if listening:
                    orca.listen(what)
                else:
                    orca.wait_for(expected, what, ordered=ordered)
                steps += 1

            # The keyboard starts on the project list, once the folder is counted;
            # Orca's title command reads the window's title, which names the project.
            step("the project list", ["Projects.", "List with 1 item.", "main."])
            step("the window's title", ["main \u2014 Quillmarrow"], "KP_Insert", "KP_Enter")

            # The pie is one stop of the Tab chain, after the sidebar's buttons.
            step("Tab", ["Add push button."], "Tab")
            step("Tab", ["Remove push button."], "Tab")
            chart = ["Code breakdown chart.", "By language. Pie chart of 2 slices, the largest Go at 70.0 %"]
            step("Tab to the pie", chart, "Tab")
            go, c = "Go, 7 lines, 70.0 % image.", "C, 3 lines, 30.0 % image."
            step("Right", [go], "Right")
            step("Right", [c], "Right")
            step("Left", [go], "Left")
            step("End", [c], "End")
            step("Home", [go], "Home")
            step("Escape", chart, "Escape")

            # Flat review reads the slices, then the legend's rows.
            step("flat review: the current line", ["Go, 7 lines, 70.0 %"], "KP_8")
            step("flat review: the next line", ["C, 3 lines, 30.0 %"], "KP_9")
            step("flat review: the legend", ["Go C"], "KP_9")

            # Orca's status bar command reads the totals with what they count.
            keys.double("KP_Insert", "KP_Enter")
            step("the status bar", ["statusbar.", "10 lines.", "0 blank lines.", "0 comments.", "10 lines of code."])

            # A reload whose count fails: the keyboard goes to the stop button
            # while it runs, the failure is said at once, the keyboard is back
            # on Reload once it is over.
            step("Tab", ["Settings push button."], "Tab")
            step("Tab", ["Reload push button."], "Tab")
            with open(os.path.join(folder, ".fail"), "w"):
                pass
            step("Space on Reload", ["Stop Counting push button."], "space")
            failure = ("Could not count \u201Cmain\u201D: The counter stopped with status 2: "
                       "scc: the folder cannot be read.")
            step("the failed count, and the keyboard back", [failure, "Reload push button."], ordered=False)
            os.remove(os.path.join(folder, ".fail"))

            # The picker is a group of two radio buttons, one stop of the Tab
            # chain; Right chooses Analytics, and Shift+Tab comes back to it.
            step("Tab", ["Toggle Sidebar push button."], "Tab")
            step("Tab to the picker", ["Picker panel.", "Overview.", "selected radio button"], "Tab")
            step("Right", ["Analytics.", "selected radio button"], "Right")
            step("Tab", ["Projects.", "List with 1 item."], "Tab")
            step("Shift+Tab", ["Analytics.", "selected radio button"], "Shift_L", "Tab")

            # The languages' headers: one stop, the arrows go along them, Space sorts.
            step("Tab", ["Projects.", "List with 1 item."], "Tab")
            step("Tab", ["Add push button."], "Tab")
            step("Tab", ["Remove push button."], "Tab")
            # The failure stays in the status line until dismissed.
            step("Tab", ["Status statusbar", "Dismiss push button."], "Tab")
            step("Space dismisses it", ["Filter by language text."], "space")
            step("Tab to the headers", ["Language table column header."], "Tab")
            step("End", ["Code table column header.", "sorted descending."], "End")
            step("Space sorts", ["Code table column header.", "sorted ascending."], "space")
            step("Left", ["Comments table column header."], "Left")

            keys.press("Control_L", "q")
            status = app.wait(timeout=60)
            assert status == 0, status
            steps += 1
        finally:
            if app is not None and app.poll() is None:
                app.kill()
                app.wait()
            orca.stop()
            # QM_ORCA_LOG=<file> keeps Orca's debug log there, to look into a failure.
            if os.environ.get("QM_ORCA_LOG"):
                shutil.copy(orca.log, os.environ["QM_ORCA_LOG"])
    print(f"{steps} passed, 0 failed")


if __name__ == "__main__":
    main()
