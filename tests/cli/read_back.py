#!/usr/bin/python3
"""Reads lunova's json or ics output from standard input with a real parser and
prints each day as one tab-separated line, for the command-line tests to compare:

  json: date, lunar, wuxing, chong, pengzu, then yi, ji, jishen, xiongshen with
        their names joined by "|"
  ics:  uid, dtstart, dtend, summary, description with its lines joined by "|"

Exits 1, naming the fault, when the input is not well-formed."""
import json
import sys


def read_json(data):
    days = json.loads(data.decode("utf-8"))
    assert isinstance(days, list), "not an array"
    for day in days:
        texts = [day[key] for key in ("date", "lunar", "wuxing", "chong", "pengzu")]
        names = ["|".join(day[key]) for key in ("yi", "ji", "jishen", "xiongshen")]
        assert all(isinstance(t, str) for t in texts), "a text is not a string"
        print("\t".join(texts + names))


def read_ics(data):
    import icalendar

    assert data.endswith(b"\r\n"), "the last line does not end in CRLF"
    for line in data.split(b"\r\n")[:-1]:
        assert b"\n" not in line and b"\r" not in line, "a line ends in a bare LF or CR"
        assert len(line) <= 75, "a line of %d octets" % len(line)
        line.decode("utf-8")  # a fold inside a character would not decode
    calendar = icalendar.Calendar.from_ical(data)
    assert calendar.get("VERSION") == "2.0", "no VERSION:2.0"
    assert calendar.get("PRODID"), "no PRODID"
    for event in calendar.walk("VEVENT"):
        assert event.get("DTSTAMP") is not None, "an event without DTSTAMP"
        start = event.decoded("DTSTART")
        end = event.decoded("DTEND")
        assert not hasattr(start, "hour"), "DTSTART is not a date"
        print("\t".join([str(event["UID"]), start.isoformat(), end.isoformat(), str(event["SUMMARY"]),
                         str(event["DESCRIPTION"]).replace("\n", "|")]))


def main():
    data = sys.stdin.buffer.read()
    try:
        {"json": read_json, "ics": read_ics}[sys.argv[1]](data)
    except (AssertionError, ValueError, KeyError) as fault:
        print("%s: %s" % (sys.argv[1], fault), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
