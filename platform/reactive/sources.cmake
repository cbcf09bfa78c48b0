list(APPEND PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Cancellable.h
  ${CMAKE_CURRENT_LIST_DIR}/Cancellable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CancellableBag.h
  ${CMAKE_CURRENT_LIST_DIR}/CancellableBag.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Publisher.h
  ${CMAKE_CURRENT_LIST_DIR}/SubjectCore.h
  ${CMAKE_CURRENT_LIST_DIR}/CurrentValueSubject.h
  ${CMAKE_CURRENT_LIST_DIR}/PassthroughSubject.h)
