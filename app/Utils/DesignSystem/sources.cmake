list(APPEND APP_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ZNTTextStyle.h
  ${CMAKE_CURRENT_LIST_DIR}/ZNTTextStyle.cpp)
list(APPEND APP_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ResourceLookup.h
  ${CMAKE_CURRENT_LIST_DIR}/ResourceLookup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AttributedString.h
  ${CMAKE_CURRENT_LIST_DIR}/AttributedString.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZNTAttributedText.h
  ${CMAKE_CURRENT_LIST_DIR}/ZNTAttributedText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HtmlFormatter.h
  ${CMAKE_CURRENT_LIST_DIR}/HtmlFormatter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZNTTextField.h
  ${CMAKE_CURRENT_LIST_DIR}/ZNTTextField.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ViewHelpers.h
  ${CMAKE_CURRENT_LIST_DIR}/ViewHelpers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EdgePinningLayout.h
  ${CMAKE_CURRENT_LIST_DIR}/EdgePinningLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShadowEffect.h
  ${CMAKE_CURRENT_LIST_DIR}/ShadowEffect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppearanceSwitch.h
  ${CMAKE_CURRENT_LIST_DIR}/AppearanceSwitch.cpp)
