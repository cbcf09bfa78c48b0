quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/CartOrigin.h
  ${CMAKE_CURRENT_LIST_DIR}/DematCloseObserver.h
  ${CMAKE_CURRENT_LIST_DIR}/DematObserving.h
  ${CMAKE_CURRENT_LIST_DIR}/LockedPush.h
  ${CMAKE_CURRENT_LIST_DIR}/LockedPush.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Scrollable.h)
