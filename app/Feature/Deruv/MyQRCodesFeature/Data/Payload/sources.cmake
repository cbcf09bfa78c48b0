list(APPEND APP_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BetSlipDataMatrixError.h
  ${CMAKE_CURRENT_LIST_DIR}/BetSlipDataMatrixMapping.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BetSlipDataMatrixMapping.h
  ${CMAKE_CURRENT_LIST_DIR}/DataMatrix.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataMatrix.h
  ${CMAKE_CURRENT_LIST_DIR}/DataMatrixDecimal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataMatrixDecimal.h
  ${CMAKE_CURRENT_LIST_DIR}/Iso8601DateFormatter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Iso8601DateFormatter.h)
