#!/usr/bin/python3
"""Walks LEMO through the accessibility interface, as a screen reader reads it.

Started by run-atspi.sh inside a session bus on an X display of its own:
    atspi-walk.py LEMO_PROGRAM AT_SPI_BUS_LAUNCHER
It starts the accessibility bus and the program, opens contract page 1, presses "Weiter"
with the page empty and checks what assistive technology is told; then ends both.
"""
import os
import signal
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402

PROGRAM, LAUNCHER = sys.argv[1], sys.argv[2]
TIMEOUT = float(os.environ.get("LEMO_ATSPI_TIMEOUT", "60"))
PAGE_TITLE = "LEMO – Seite 1 von 6: Betrieb"
ALERT_TITLE = "Fehlende Angaben – Betrieb"
# Page 1's fields by accessible name: mandatory or not.
MANDATORY = ["Firma / Betrieb", "verantwortlicher Ausbilder: Name, Vorname", "Straße", "Hausnr.", "PLZ", "Ort"]
OPTIONAL = ["Telefon / FAX", "E-Mail", "Ausbildungsstätte: Straße, Hausnr.", "Ausbildungsstätte: PLZ",
            "Ausbildungsstätte: Ort"]
FIRST_MISSING = "Firma / Betrieb"

# A text box is an "entry" or a "text", depending on the toolkit's version.
TEXT_ROLES = (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


def wait_for(find, what):
    """Polls find() until it returns something true; None after the time limit."""
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        try:
            found = find()
        except Exception:  # an object that went away while it was read
            found = None
        if found:
            return found
        time.sleep(0.2)
    print("timed out waiting for " + what, flush=True)
    return None


def accessibility_bus_up():
    """The launcher has taken its name on the session bus: programs started now find it."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = session.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                              "NameHasOwner", GLib.Variant("(s)", ("org.a11y.Bus",)),
                              GLib.VariantType("(b)"), Gio.DBusCallFlags.NONE, -1, None)
    return reply.unpack()[0]


def lemo_application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "LEMO":
            app.set_cache_mask(Atspi.Cache.NONE)
            return app
    return None


def states(acc):
    return acc.getState()


def showing(acc):
    return states(acc).contains(pyatspi.STATE_SHOWING)


def descendant(root, predicate):
    return pyatspi.findDescendant(root, lambda a: a is not None and predicate(a))


def named(root, role, name):
    roles = TEXT_ROLES if role in TEXT_ROLES else (role,)
    return descendant(root, lambda a: a.getRole() in roles and a.name == name and showing(a))


def press(button):
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() in ("press", "click"):
            return action.doAction(i)
    return action.doAction(0)


def top_windows(app):
    return [app.getChildAtIndex(i) for i in range(app.childCount)]


def main():
    bus = subprocess.Popen([LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, start_new_session=True)
    lemo = None
    try:
        wait_for(accessibility_bus_up, "the accessibility bus")
        lemo = subprocess.Popen([PROGRAM], start_new_session=True)
        app = wait_for(lemo_application, "LEMO on the accessibility bus")
        if not check(app is not None, "LEMO is on the accessibility bus"):
            return
        start = wait_for(lambda: named(app, pyatspi.ROLE_PUSH_BUTTON, "Neuer Vertrag"), "the main menu")
        if not check(start is not None, "the main menu offers \"Neuer Vertrag\""):
            return
        press(start)
        window = wait_for(lambda: next((w for w in top_windows(app) if w.name == PAGE_TITLE), None),
                          "page 1")
        if not check(window is not None, "the window's title announces the page: " + PAGE_TITLE):
            print("windows: " + repr([w.name for w in top_windows(app)]))
            return

        # Every mandatory field says so; the others do not.
        for name in MANDATORY + OPTIONAL:
            field = wait_for(lambda: named(window, pyatspi.ROLE_TEXT, name), "the field " + name)
            if not check(field is not None, "page 1 shows the field " + name):
                continue
            required = "Pflichtfeld" in field.description or states(field).contains(pyatspi.STATE_REQUIRED)
            check(required == (name in MANDATORY),
                  "'%s' %s mandatory (description %r)" % (name, "is" if name in MANDATORY else "is not",
                                                          field.description))

        forward = named(window, pyatspi.ROLE_PUSH_BUTTON, "Weiter")
        if not check(forward is not None, "page 1 has \"Weiter\""):
            return
        press(forward)

        def alert():
            for w in top_windows(app):
                if w.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG) and showing(w):
                    return w
            return None

        shown = wait_for(alert, "the error window")
        if not check(shown is not None, "\"Weiter\" on the empty page opens an alert or dialog"):
            print("windows: " + repr([(w.name, w.getRoleName()) for w in top_windows(app)]))
            return
        check(shown.getRole() == pyatspi.ROLE_ALERT, "the error window has the alert role")
        check(shown.name == ALERT_TITLE, "the error window's title names the page: %r" % shown.name)
        for name in MANDATORY:
            check("'%s' fehlt" % name in shown.description,
                  "the error window's description names '%s'" % name)
        check(wait_for(lambda: states(shown).contains(pyatspi.STATE_ACTIVE), "the error window active")
              is not None, "the error window is active (has the keyboard)")

        pyatspi.Registry.generateKeyboardEvent(0xFF0D, None, pyatspi.KEY_SYM)  # Return
        check(wait_for(lambda: not showing(shown), "the error window to close") is not None,
              "Return closes the error window")
        first = named(window, pyatspi.ROLE_TEXT, FIRST_MISSING)
        check(wait_for(lambda: states(first).contains(pyatspi.STATE_FOCUSED), "the focus in the field")
              is not None, "after Return the focus is in the first missing field, " + FIRST_MISSING)
        check("'%s' fehlt" % FIRST_MISSING in first.description,
              "the field's description carries its message: %r" % first.description)
        invalid = states(first).contains(pyatspi.STATE_INVALID_ENTRY) or first.description.startswith("Fehler:")
        check(invalid, "the first missing field is marked invalid")
    finally:
        for process in (lemo, bus):
            if process is not None and process.poll() is None:
                os.killpg(process.pid, signal.SIGTERM)
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    os.killpg(process.pid, signal.SIGKILL)
                    process.wait()


main()
if failures:
    print("%d check(s) failed" % len(failures))
    sys.exit(1)
print("all checks passed")
