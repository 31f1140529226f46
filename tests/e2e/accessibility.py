# SPDX-License-Identifier: MIT
"""Reading the program's windows over AT-SPI (pyatspi).

Qt lists the children of a widget back to front, in the order the window
system stacks them. Of two sibling pages that share one rectangle the
program lists only the one the user sees: the covered one is left out.
"""

from waiting import E2EError


def children(accessible):
    result = []
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            result.append(child)
    return result


def find_all(root, predicate):
    found = []
    pending = [root]
    while pending:
        node = pending.pop(0)
        if predicate(node):
            found.append(node)
        pending.extend(children(node))
    return found


def find(root, predicate, what):
    matches = find_all(root, predicate)
    if not matches:
        raise E2EError(f"no {what} in the accessibility tree of {root.name!r}")
    return matches[0]


def named(name, role=None):
    def predicate(node):
        return node.name == name and (role is None or node.getRoleName() == role)
    return predicate


def application(atspi, pid):
    """The accessible application of process pid, or None while it has none."""
    desktop = atspi.Registry.getDesktop(0)
    for app in children(desktop):
        try:
            if app.get_process_id() == pid:
                return app
        except Exception:  # noqa: BLE001 - an application that is just leaving
            continue
    return None


def top_levels(app):
    return children(app)


def text_of(accessible):
    """The text of a text box or of any object with a text interface."""
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def label_text(frame, purpose):
    """The text a label shows, for the label that says what it is by purpose.

    A label that tells a screen reader what it holds ("First name number")
    must still give its text: either through a text interface, or with the
    purpose as its description and the text as its name.
    """
    label = find(frame, lambda n: n.getRoleName() == "label" and purpose in (n.name, n.description),
                 f"label {purpose!r}")
    try:
        return text_of(label)
    except NotImplementedError:
        pass
    if label.name != purpose:
        return label.name
    raise E2EError(f"the label {purpose!r} exposes only its purpose over AT-SPI, not the text it shows: "
                   "a screen reader cannot read it")


def front_child(container, names):
    """Of the children of container named in names, the one in front.

    A covered page is not listed at all; should both be, the later one is
    in front.
    """
    listed = [child.name for child in children(container) if child.name in names]
    if not listed:
        raise E2EError(f"none of {sorted(names)} inside {container.name!r}")
    return listed[-1]


def screen_center(accessible, atspi):
    extents = accessible.queryComponent().getExtents(atspi.DESKTOP_COORDS)
    return extents.x + extents.width // 2, extents.y + extents.height // 2


class EventLog:
    """What a screen reader is told: the AT-SPI events of some types, each
    with what its source said when it came.

    Events are delivered through the GLib main context of this process;
    pump() hands over those that have arrived.
    """

    def __init__(self, atspi, *types):
        from gi.repository import GLib  # noqa: PLC0415 - loaded with pyatspi
        self._context = GLib.MainContext.default()
        self._atspi = atspi
        self._types = types
        self.events = []
        atspi.Registry.registerEventListener(self._record, *types)

    def close(self):
        self._atspi.Registry.deregisterEventListener(self._record, *self._types)

    def _record(self, event):
        entry = {"type": str(event.type), "data": event.any_data, "detail": event.detail1,
                 "name": None, "role": None, "description": None}
        try:
            source = event.source
            entry.update(name=source.name, role=source.getRoleName(), description=source.description)
        except Exception:  # noqa: BLE001 - a source that is already gone
            pass
        self.events.append(entry)

    def pump(self):
        while self._context.iteration(False):
            pass
        return self.events

    def of(self, kind, **source):
        """The events of a type (a prefix such as "object:text-changed")
        whose source had the given name, role or description."""
        self.pump()
        return [event for event in self.events if event["type"].startswith(kind)
                and all(event[key] == value for key, value in source.items())]


def listen_to_keys(atspi, test):
    """Listens to every key the program gets, as a screen reader does,
    until the test ends.

    With a listener on the bus the program hands each key press and release
    to the bus first and acts on it once the listeners have let it pass, a
    little later: the order and timing a screen reader user's keys have.
    The listener lets every key pass; it answers while events are pumped
    (EventLog.pump).
    """
    def let_pass(_event):
        return False
    atspi.Registry.registerKeystrokeListener(let_pass, mask=atspi.allModifiers(),
                                             kind=(atspi.KEY_PRESSED_EVENT, atspi.KEY_RELEASED_EVENT),
                                             synchronous=True, preemptive=True)
    test.addCleanup(atspi.Registry.deregisterKeystrokeListener, let_pass, mask=atspi.allModifiers(),
                    kind=(atspi.KEY_PRESSED_EVENT, atspi.KEY_RELEASED_EVENT))
