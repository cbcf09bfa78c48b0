quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/CrashReporter.h
  ${CMAKE_CURRENT_LIST_DIR}/CrashReporter.cpp)
