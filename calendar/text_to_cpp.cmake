cmake_minimum_required(VERSION 3.25)
# Carries a text file in the program as a string_view constant.
#   cmake -DINPUT=file -DOUTPUT=file.cpp -DNAME=kName -DNAMESPACE=lunova::calendar -P text_to_cpp.cmake
file(READ "${INPUT}" text)
if(text MATCHES "\\)carried\"")
  message(FATAL_ERROR "${INPUT} holds the literal's closing mark")
endif()
file(WRITE "${OUTPUT}" "// Made at build time from ${INPUT}; edit that file instead.\n#include <string_view>\nnamespace ${NAMESPACE} {\nextern const std::string_view ${NAME};\nconst std::string_view ${NAME} = R\"carried(${text})carried\";\n}\n")
