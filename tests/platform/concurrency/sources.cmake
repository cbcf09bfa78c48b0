quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/ManualQueueTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SerialQueueTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DispatchWorkItemTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DispatchGroupTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RepeatingTimerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OperationQueueTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QueueDispatcherTest.cpp)
