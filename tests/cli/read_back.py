#!/usr/bin/python3
"""Reads lunova's json, jsonl or ics output from standard input with a real parser and
prints each day as one tab-separated line, for the command-line tests to compare:

  json: date, lunar, wuxing, chong, pengzu, then yi, ji, jishen, xiongshen with
        their names joined by "|"
  jsonl: the same, from one day object a line
  day-json: the further facts of one day object (see read_day_json)
  ics:  uid, dtstart, dtend, summary, description with its lines joined by "|"
  feed: a calendar feed's events (see read_feed)
  alarms: each all-day event with its reminders (see read_alarms)

Exits 1, naming the fault, when the input is not well-formed."""
import json
import sys


def read_json(data):
    days = json.loads(data.decode("utf-8"))
    assert isinstance(days, list), "not an array"
    print_days(days)


def read_jsonl(data):
    text = data.decode("utf-8")
    assert text == "" or text.endswith("\n"), "the last line does not end in a newline"
    days = [json.loads(line) for line in text.split("\n")[:-1]]
    assert all(isinstance(day, dict) for day in days), "a line is not one object"
    print_days(days)


def print_days(days):
    for day in days:
        texts = [day[key] for key in ("date", "lunar", "wuxing", "chong", "pengzu")]
        names = ["|".join(day[key]) for key in ("yi", "ji", "jishen", "xiongshen")]
        assert all(isinstance(t, str) for t in texts), "a text is not a string"
        print("\t".join(texts + names))


def read_day_json(data):
    """One day object, its further facts: weekday, the four stem-branch keys,
    solar_term and solar_term_time ("" for null), festivals, the gods and the
    mansion, the three directions as xi/fu/cai, the hours as
    "ganzhi god luck chong sha" parted by "|", and the next festivals as
    "date days_left names" with the names parted by "|" ("" for null)."""
    day = json.loads(data.decode("utf-8"))
    assert isinstance(day, dict), "not an object"
    hours = day["hours"]
    assert [h["branch"] for h in hours] == list("子丑寅卯辰巳午未申酉戌亥"), "the hours are not 子 to 亥"
    assert hours[0]["start"] == "23:00" and hours[0]["end"] == "00:59", "子 does not run from 23:00 to 00:59"
    assert hours[11]["start"] == "21:00" and hours[11]["end"] == "22:59", "亥 does not run from 21:00 to 22:59"
    directions = day["directions"]
    fields = [str(day["weekday"]), day["year_ganzhi"], day["zodiac"], day["month_ganzhi"], day["day_ganzhi"],
              day["solar_term"] or "", day["solar_term_time"] or "", "|".join(day["festivals"]),
              day["day_god"], day["day_god_kind"], day["mansion"], day["mansion_luck"], day["fetal_god"],
              "/".join([directions["xi"], directions["fu"], directions["cai"]]),
              "|".join(" ".join([h["ganzhi"], h["god"], h["luck"], h["chong"], h["sha"]]) for h in hours)]
    coming = day["next_festival"]
    if coming is not None:
        assert isinstance(coming["days_left"], int), "days_left is not a number"
        coming = " ".join([coming["date"], str(coming["days_left"]), "|".join(coming["names"])])
    print("\t".join(fields + [coming or ""]))


def read_calendar(data):
    """The calendar, once its lines are checked: CRLF, folded at 75 octets,
    never inside a character; VERSION, PRODID and each event's DTSTAMP."""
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
    return calendar


def read_ics(data):
    for event in read_calendar(data).walk("VEVENT"):
        start = event.decoded("DTSTART")
        end = event.decoded("DTEND")
        assert not hasattr(start, "hour"), "DTSTART is not a date"
        print("\t".join([str(event["UID"]), start.isoformat(), end.isoformat(), str(event["SUMMARY"]),
                         str(event["DESCRIPTION"]).replace("\n", "|")]))


def read_feed(data):
    """A calendar feed, each event as uid, category, start, end, summary and
    zone: a timed event's start is its instant in UTC+8 (ISO), its end its
    length in seconds and its zone its TZID, or UTC; an all-day event's start
    and end are dates and its zone is empty. Every UID must be unique, and
    every TZID that a property names must have its VTIMEZONE."""
    import datetime

    calendar = read_calendar(data)
    defined = {str(zone["TZID"]) for zone in calendar.walk("VTIMEZONE")}
    china = datetime.timezone(datetime.timedelta(hours=8))
    uids = set()
    for event in calendar.walk("VEVENT"):
        uid = str(event["UID"])
        assert uid not in uids, "the UID %s twice" % uid
        uids.add(uid)
        start = event.decoded("DTSTART")
        zone = event["DTSTART"].params.get("TZID", "")
        assert not zone or zone in defined, "TZID %s has no VTIMEZONE" % zone
        if hasattr(start, "hour"):
            assert start.tzinfo is not None, "a floating time"
            zone = zone or "UTC"
            assert event.get("DTEND") is None, "a timed event with DTEND"
            fields = [start.astimezone(china).isoformat(), str(int(event.decoded("DURATION").total_seconds()))]
        else:
            fields = [start.isoformat(), event.decoded("DTEND").isoformat()]
        category = event["CATEGORIES"].to_ical().decode("utf-8")
        print("\t".join([uid, category] + fields + [str(event["SUMMARY"]), zone]))


def read_alarms(data):
    """Each event as uid, start, end, summary and its alarms' triggers (as
    timedeltas, "-3 days, 0:00:00|0:00:00"), each alarm a DISPLAY with a
    description; every UID unique, every event all day."""
    uids = set()
    for event in read_calendar(data).walk("VEVENT"):
        uid = str(event["UID"])
        assert uid not in uids, "the UID %s twice" % uid
        uids.add(uid)
        start = event.decoded("DTSTART")
        assert not hasattr(start, "hour"), "DTSTART is not a date"
        triggers = []
        for alarm in event.walk("VALARM"):
            assert str(alarm["ACTION"]) == "DISPLAY", "an alarm that is not DISPLAY"
            assert str(alarm["DESCRIPTION"]), "an alarm without a description"
            triggers.append(str(alarm.decoded("TRIGGER")))
        print("\t".join([uid, start.isoformat(), event.decoded("DTEND").isoformat(), str(event["SUMMARY"]),
                         "|".join(triggers)]))


def main():
    data = sys.stdin.buffer.read()
    try:
        {"json": read_json, "jsonl": read_jsonl, "day-json": read_day_json, "ics": read_ics,
         "feed": read_feed, "alarms": read_alarms}[sys.argv[1]](data)
    except (AssertionError, ValueError, KeyError) as fault:
        print("%s: %s" % (sys.argv[1], fault), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
