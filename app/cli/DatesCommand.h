// What `lunova dates` does with the dates the user keeps (store::KeptDates):
// adds one, lists them, forgets one.
#pragma once

#include "Commands.h"
#include "DayStream.h"

#include "KeptDate.h"

#include <cstddef>
#include <string>
#include <vector>

namespace lunova::cli {

// The actions `dates` takes, as its first argument: add, list, remove.
QStringList DatesActions();

// The formats of `dates list`.
std::vector<FormatChoice> DatesFormats();

// Keeps the date in the user's file and gives 1. Throws UsageError when its
// name is kept already, store::KeptDatesFailure when the file cannot be read
// or written.
std::size_t RunDatesAdd(const calendar::KeptDate& date);

// Writes every date kept to `out` in the format named (one of DatesFormats)
// and gives how many; with none, the format's empty document. Throws
// store::KeptDatesFailure.
std::size_t RunDatesList(std::string_view format, const present::ByteSink& out);

// Forgets the date of that name and gives 1. Throws NotFound when no date has
// it, store::KeptDatesFailure when the file cannot be read or written.
std::size_t RunDatesRemove(const std::string& name);

}  // namespace lunova::cli
