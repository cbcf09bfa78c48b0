list(APPEND PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CachePolicy.h
  ${CMAKE_CURRENT_LIST_DIR}/ClientIdentity.h
  ${CMAKE_CURRENT_LIST_DIR}/CurlHttpTransport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CurlHttpTransport.h
  ${CMAKE_CURRENT_LIST_DIR}/CurlHttpTransportConfiguration.h
  ${CMAKE_CURRENT_LIST_DIR}/HttpError.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HttpError.h
  ${CMAKE_CURRENT_LIST_DIR}/HttpErrorCode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HttpErrorCode.h
  ${CMAKE_CURRENT_LIST_DIR}/HttpHeaders.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HttpHeaders.h
  ${CMAKE_CURRENT_LIST_DIR}/HttpMethod.h
  ${CMAKE_CURRENT_LIST_DIR}/HttpRequest.h
  ${CMAKE_CURRENT_LIST_DIR}/HttpResponse.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HttpResponse.h
  ${CMAKE_CURRENT_LIST_DIR}/HttpTask.h
  ${CMAKE_CURRENT_LIST_DIR}/HttpTransportProtocol.h)
