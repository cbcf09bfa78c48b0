quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/CancellableTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CurrentValueSubjectTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PassthroughSubjectTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PublisherTest.cpp)
