cmake_minimum_required(VERSION 3.25)
# Turns the classical month table (a TSV of month branch, day stem-branch and
# the four texts) into the engine's constant table. Rows must come month by
# month from 寅 to 丑, each month in the order of the sixty-day cycle; the
# engine indexes the table by that order, so any other order stops the build.
#   cmake -DINPUT=month_table.tsv -DOUTPUT=MonthTableData.cpp -P month_table_to_cpp.cmake

set(stems 甲 乙 丙 丁 戊 己 庚 辛 壬 癸)
set(branches 子 丑 寅 卯 辰 巳 午 未 申 酉 戌 亥)
set(months 寅 卯 辰 巳 午 未 申 酉 戌 亥 子 丑)

file(STRINGS "${INPUT}" lines ENCODING UTF-8)
list(POP_FRONT lines header)
list(LENGTH lines count)
if(NOT count EQUAL 720)
  message(FATAL_ERROR "${INPUT}: expected 720 rows, found ${count}")
endif()

function(cpp_literal text out)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

set(body "")
set(row 0)
foreach(line IN LISTS lines)
  string(REPLACE "\t" ";" fields "${line}")
  list(LENGTH fields n)
  if(NOT n EQUAL 6)
    message(FATAL_ERROR "${INPUT}: row ${row} has ${n} fields")
  endif()
  math(EXPR month_index "${row} / 60")
  math(EXPR cycle "${row} % 60")
  math(EXPR stem_index "${cycle} % 10")
  math(EXPR branch_index "${cycle} % 12")
  list(GET months ${month_index} want_month)
  list(GET stems ${stem_index} want_stem)
  list(GET branches ${branch_index} want_branch)
  list(GET fields 0 month)
  list(GET fields 1 day)
  if(NOT month STREQUAL want_month OR NOT day STREQUAL "${want_stem}${want_branch}")
    message(FATAL_ERROR "${INPUT}: row ${row} is ${month} ${day}, expected ${want_month} ${want_stem}${want_branch}")
  endif()
  set(texts "")
  foreach(i 2 3 4 5)
    list(GET fields ${i} text)
    cpp_literal("${text}" literal)
    list(APPEND texts "${literal}")
  endforeach()
  list(JOIN texts ", " joined)
  string(APPEND body "    {${joined}},  // ${month} ${day}\n")
  math(EXPR row "${row} + 1")
endforeach()

file(WRITE "${OUTPUT}.tmp" "// Generated from the month table at build time; do not edit.
#include \"MonthTable.h\"

namespace lunova::calendar {

const std::array<MonthTableEntry, 720> kMonthTableRows = {{
${body}}};

}  // namespace lunova::calendar
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
