# SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Quendorla as screen readers and switch access meet it: through AT-SPI, the desktop's own bridge.

The program runs on a private X server with a private session bus and accessibility bus. Its
buttons are pressed through AT-SPI's actions, as switch access presses them: the intro is ended,
the simple exercises are chosen in the settings, and "S T A R T" is pressed, which must be named
"Start". The exercise must then be one text in words, with no digit standing alone, and that text
alone must be enough to answer it right.

    screen_reader_test.py QUENDORLA SETTINGS_FILE
"""

import ctypes
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
STEP_SECONDS = 30
READING = re.compile(r"(\d+) (plus|minus) (\d+) gleich")
PR_SET_PDEATHSIG = 1


class Failure(Exception):
    pass


def start(command, **options):
    # libatspi aborts this script when it cannot reach the accessibility bus: what it started ends with it.
    return subprocess.Popen(command, preexec_fn=lambda: ctypes.CDLL(None).prctl(PR_SET_PDEATHSIG, signal.SIGTERM),
                            **options)


def first_line(command, what):
    """Starts command and returns it with the first line it prints, such as a display or a bus address."""
    try:
        process = start(command, stdout=subprocess.PIPE, text=True)
    except FileNotFoundError:
        raise Failure(f"{command[0]} is missing: scripts/install-deps installs it")
    ready, _, _ = select.select([process.stdout], [], [], STEP_SECONDS)
    line = process.stdout.readline().strip() if ready else ""
    if not line:
        process.kill()
        raise Failure(f"{what} did not start")
    return process, line


class Desktop:
    """The program on a desktop of its own, read through AT-SPI."""

    def __init__(self):
        self.program = self.bus = self.launcher = self.xserver = None
        self.app = None

    def start(self, program, settings, folder):
        # Without -noreset the server resets when its last client leaves, such as the bus launcher's
        # passing one, and refuses the program's first connection meanwhile.
        self.xserver, number = first_line(
            ["Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"], "the X server")
        self.bus, address = first_line(["dbus-daemon", "--session", "--nofork", "--print-address=1"], "the session bus")
        os.environ.update(DISPLAY=":" + number, DBUS_SESSION_BUS_ADDRESS=address, XDG_RUNTIME_DIR=folder)
        for name in ("AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
            os.environ.pop(name, None)
        if not os.access(LAUNCHER, os.X_OK):
            raise Failure(f"{LAUNCHER} is missing: scripts/install-deps installs at-spi2-core")
        self.launcher = start([LAUNCHER, "--launch-immediately"])

        # A fresh program folder: the start count and the settings chosen here stay out of the build.
        program_folder = os.path.join(folder, "program")
        os.mkdir(program_folder)
        shutil.copy(settings, program_folder)
        self.program = start([program], cwd=program_folder, env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))

        try:
            import gi
            gi.require_version("Atspi", "2.0")
            from gi.repository import GLib
            import pyatspi
        except (ImportError, ValueError) as error:
            raise Failure(f"{error}: scripts/install-deps installs python3-pyatspi")
        self.pyatspi = pyatspi
        self.errors = (GLib.GError,)
        self.app = self.wait_for("Quendorla at the AT-SPI registry", self.find_application)

    def close(self):
        # The bus launcher ends its own bus and the registry once the session bus is gone.
        for process in (self.program, self.bus, self.launcher, self.xserver):
            if process is None:
                continue
            if process is not self.launcher:
                process.terminate()
            try:
                process.wait(STEP_SECONDS)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()

    def find_application(self):
        for app in self.pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.program.pid:
                return app
        return None

    def wait_for(self, what, find):
        """What find() returns once it is something; fails naming what was awaited and what is shown."""
        deadline = time.monotonic() + STEP_SECONDS
        while True:
            for name, process in (("Quendorla", self.program), ("the X server", self.xserver)):
                if process.poll() is not None:
                    raise Failure(f"{name} ended with {process.returncode} while awaiting {what}")
            try:
                found = find()
            except self.errors:
                found = None  # the program sleeps through a pause of its film or its frogs: ask again
            if found:
                return found
            if time.monotonic() > deadline:
                raise Failure(f"no {what} within {STEP_SECONDS} s; shown:\n" + "\n".join(self.shown()))
            time.sleep(0.2)

    def nodes(self, root=None):
        """Every node below root (the program), read anew."""
        root = root or self.app
        root.clearCache()
        pending = [root]
        while pending:
            node = pending.pop()
            children = [child for child in node if child is not None]
            yield from children
            pending.extend(reversed(children))

    def is_showing(self, node):
        return node.getState().contains(self.pyatspi.STATE_SHOWING)

    def shown(self):
        if self.app is None:
            return ["  nothing"]
        return [f"  {node.getRoleName()} {node.name!r}" for node in self.nodes() if self.is_showing(node) and node.name]

    def showing(self, role, name, root=None):
        """The first shown node of role whose name is name, or whose name name matches when it is a pattern."""
        matches = name.fullmatch if isinstance(name, re.Pattern) else name.__eq__
        for node in self.nodes(root):
            if node.getRole() == role and matches(node.name) and self.is_showing(node):
                return node
        return None

    def button(self, name, root=None):
        return self.wait_for(f"button {name!r}", lambda: self.showing(self.pyatspi.ROLE_PUSH_BUTTON, name, root))

    def press(self, name, root=None):
        action = self.button(name, root).queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if "Press" not in names:
            raise Failure(f"button {name!r} offers no press action, only {names}")
        action.doAction(names.index("Press"))

    def window_of(self, node):
        while node.parent.getRole() != self.pyatspi.ROLE_APPLICATION:
            node = node.parent
        return node


def answer_first_exercise(desktop):
    pyatspi = desktop.pyatspi
    desktop.press("Intro beenden")
    window = desktop.window_of(desktop.button("Start"))

    # The first settings begin with counting blocks; the simple exercises begin with numbers.
    desktop.press("Einstellungen", window)
    desktop.press("einfache Rechenübungen")
    desktop.press("Einstellungen speichern und beenden")
    desktop.wait_for("the settings closed",
                     lambda: not desktop.showing(pyatspi.ROLE_PUSH_BUTTON, "einfache Rechenübungen"))

    desktop.press("Start", window)
    exercise = desktop.wait_for("exercise read as one text in words",
                                lambda: desktop.showing(pyatspi.ROLE_LABEL, READING, window))
    reading = exercise.name
    digits = [node.name for node in desktop.nodes(window)
              if node.getRole() == pyatspi.ROLE_LABEL and re.fullmatch(r"\d", node.name)]
    if digits:
        raise Failure(f"digits read one by one beside {reading!r}: {digits}")

    # A pupil who hears the exercise can answer it.
    first, operation, second = READING.fullmatch(reading).groups()
    result = int(first) + int(second) if operation == "plus" else int(first) - int(second)
    field = desktop.wait_for("answer field 'Ergebnis'", lambda: desktop.showing(pyatspi.ROLE_TEXT, "Ergebnis", window))
    field.queryEditableText().setTextContents(str(result))
    desktop.press("Fertig", window)
    desktop.wait_for(f"{reading!r} answered with {result}",
                     lambda: desktop.showing(pyatspi.ROLE_LABEL, f"{reading} {result}", window))
    desktop.button("Nächste Aufgabe", window)
    print(f"PASS: 'Start', then {reading!r}, answered {result}")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    # Stopped by CTest's time limit, it still ends what it started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("FAIL: stopped"))
    with tempfile.TemporaryDirectory(prefix="quendorla-screen-reader-") as folder:
        desktop = Desktop()
        try:
            desktop.start(sys.argv[1], sys.argv[2], folder)
            answer_first_exercise(desktop)
        except Failure as failure:
            print(f"FAIL: {failure}", file=sys.stderr)
            return 1
        finally:
            desktop.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
