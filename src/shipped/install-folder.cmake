# Install step: the desktop entry for the folder being installed, and the
# password store of a new installation (an existing one is left alone).
# Expects ORDIVO_TEMPLATE and ORDIVO_INSTALL_STORE from the install code before it.
set(folder "${CMAKE_INSTALL_PREFIX}")
set(target "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

# Exec takes the path quoted; inside the quotes \ " ` $ are escaped with a
# backslash, and every backslash is doubled once more by the file's own rules.
set(quoted "${folder}/Ordivo")
string(REPLACE "\\" "\\\\\\\\" quoted "${quoted}")
foreach(c "\"" "`" "$")
  string(REPLACE "${c}" "\\\\${c}" quoted "${quoted}")
endforeach()
set(ORDIVO_EXEC "\"${quoted}\"")
string(REPLACE "\\" "\\\\" ORDIVO_FOLDER "${folder}")
set(ORDIVO_ICON "${ORDIVO_FOLDER}/icons/hicolor/256x256/apps/ordivo.png")
message(STATUS "Installing: ${target}/ordivo.desktop")
configure_file("${ORDIVO_TEMPLATE}" "${target}/ordivo.desktop" @ONLY)

if(EXISTS "${target}/unins000.dll")
  message(STATUS "Up-to-date: ${target}/unins000.dll (the password store is kept)")
else()
  message(STATUS "Installing: ${target}/unins000.dll (initial password)")
  execute_process(COMMAND "${ORDIVO_INSTALL_STORE}" "${target}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "The password store could not be written in ${target}")
  endif()
endif()
