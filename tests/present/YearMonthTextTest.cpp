/*
 * Checks how typed text becomes a year and month, or a full date. Each reader returns a value
 * together with a fault: on success the value is there and the fault is None, otherwise the value
 * is empty and the fault says what was wrong. The tests run tables of accepted and refused texts,
 * written as UTF-16 so that fullwidth digits and ideographic blanks can stand among them.
 */
#include "YearMonthText.h"

#include <gtest/gtest.h>

using namespace std::chrono;
using lunova::present::DateFault;
using lunova::present::ReadDate;
using lunova::present::ReadYearMonth;
using lunova::present::YearMonthFault;

namespace {

TEST(ReadYearMonth, ReadsWhatPeopleType) {
    struct Case {
        const char16_t* year;
        const char16_t* month;
        year_month expected;
    };
    // Fullwidth digits count as digits, and blanks around a number are dropped, the ideographic
    // U+3000 included. Year 1 is read as well: the reader judges the form, not whether the almanac
    // covers the year.
    const Case cases[] = {
        {u"2013", u"1", 2013y / 1},          {u"2013", u"01", 2013y / 1},
        {u"２０１３", u"１０", 2013y / 10},  {u" 2013 ", u"\u300010\u3000", 2013y / 10},
        {u"1900", u"12", 1900y / 12},        {u"1", u"12", 1y / 12},
    };
    for (const auto& c : cases) {
        const auto reading = ReadYearMonth(QString::fromUtf16(c.year), QString::fromUtf16(c.month));
        ASSERT_TRUE(reading.month) << QString::fromUtf16(c.year).toStdString();
        EXPECT_EQ(*reading.month, c.expected) << QString::fromUtf16(c.year).toStdString();
        EXPECT_EQ(reading.fault, YearMonthFault::None);
    }
}

TEST(ReadYearMonth, NamesWhatIsNoYearOrMonth) {
    struct Case {
        const char16_t* year;
        const char16_t* month;
        YearMonthFault fault;
    };
    // Just one of the two texts is wrong in each case, so the fault must name that one. A field is
    // refused whole instead of being read up to the first bad character: 2013' is not taken as
    // 2013. Chinese numerals are no digits here, and a blank inside a number is not dropped.
    const Case cases[] = {
        {u"", u"1", YearMonthFault::NotAYear},      {u"abc", u"1", YearMonthFault::NotAYear},
        {u"20 13", u"1", YearMonthFault::NotAYear}, {u"20%", u"1", YearMonthFault::NotAYear},
        {u"12345", u"1", YearMonthFault::NotAYear}, {u"2013'", u"1", YearMonthFault::NotAYear},
        {u"二〇一三", u"1", YearMonthFault::NotAYear}, {u"2013", u"", YearMonthFault::NotAMonth},
        {u"2013", u"0", YearMonthFault::NotAMonth}, {u"2013", u"13", YearMonthFault::NotAMonth},
        {u"2013", u"一", YearMonthFault::NotAMonth}, {u"2013", u"1' OR '1'='1", YearMonthFault::NotAMonth},
        {u"2013", u"100", YearMonthFault::NotAMonth},
    };
    for (const auto& c : cases) {
        const auto reading = ReadYearMonth(QString::fromUtf16(c.year), QString::fromUtf16(c.month));
        EXPECT_FALSE(reading.month) << QString::fromUtf16(c.year).toStdString() << "/" << QString::fromUtf16(c.month).toStdString();
        EXPECT_EQ(reading.fault, c.fault) << QString::fromUtf16(c.year).toStdString() << "/" << QString::fromUtf16(c.month).toStdString();
    }
}

// The digits and blanks that a typed year and month may have, a date has too.
TEST(ReadDate, ReadsWhatPeopleType) {
    struct Case {
        const char16_t* text;
        year_month_day expected;
    };
    // The fullwidth hyphen is accepted along with the fullwidth digits, and 29 February passes
    // because 2016 is a leap year.
    const Case cases[] = {
        {u"2013-01-05", 2013y / 1 / 5},
        {u"２０１３-０１-０５", 2013y / 1 / 5},
        {u"２０１３－０１－０５", 2013y / 1 / 5},
        {u" 2016-02-29\t", 2016y / 2 / 29},
        {u"\u30002050-12-31\u3000", 2050y / 12 / 31},
    };
    for (const auto& c : cases) {
        const auto reading = ReadDate(QString::fromUtf16(c.text));
        ASSERT_TRUE(reading.day) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(*reading.day, c.expected) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(reading.fault, DateFault::None);
    }
}

TEST(ReadDate, NamesWhatIsNoDate) {
    struct Case {
        const char16_t* text;
        DateFault fault;
    };
    // NotADate is for a text without the shape of four, two and two digits joined by hyphens;
    // NoSuchDay is for one that has the shape but names no real day. The fullwidth 2013-13-01 gets
    // NoSuchDay, so its digits are understood before the month is judged.
    const Case cases[] = {
        {u"", DateFault::NotADate},           {u"2013-1-5", DateFault::NotADate},
        {u"2013/01/05", DateFault::NotADate}, {u"20130105", DateFault::NotADate},
        {u"2013 -01-05", DateFault::NotADate}, {u"二〇一三-01-05", DateFault::NotADate},
        {u"-2013-01-05", DateFault::NotADate}, {u"2013-01-05T00:00", DateFault::NotADate},
        {u"2013-02-29", DateFault::NoSuchDay}, {u"２０１３-１３-０１", DateFault::NoSuchDay},
        {u"2013-01-00", DateFault::NoSuchDay},
    };
    for (const auto& c : cases) {
        const auto reading = ReadDate(QString::fromUtf16(c.text));
        // A refused text must leave no day behind, not even a nearby one such as 1 March for 29
        // February 2013.
        EXPECT_FALSE(reading.day) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(reading.fault, c.fault) << QString::fromUtf16(c.text).toStdString();
    }
}

}  // namespace
