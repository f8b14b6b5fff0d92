# Gives a Windows program its version resource (file version, product name,
# description, copyright: what Explorer shows in its properties) and its
# application manifest (asInvoker, Windows 7 to 11, per-monitor DPI).
# The caller enables the RC language at file scope.
function(cardcode_windows_resources target description)
  if(NOT WIN32)
    return()
  endif()
  set(CARDCODE_DESCRIPTION "${description}")
  get_target_property(CARDCODE_FILE_NAME ${target} OUTPUT_NAME)
  if(NOT CARDCODE_FILE_NAME)
    set(CARDCODE_FILE_NAME ${target})
  endif()
  set(CARDCODE_MANIFEST ${PROJECT_SOURCE_DIR}/packaging/windows/cardcode.manifest)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/version.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_property(SOURCE ${rc} APPEND PROPERTY OBJECT_DEPENDS ${CARDCODE_MANIFEST})
endfunction()
