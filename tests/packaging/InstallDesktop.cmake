# cmake --install into a temporary prefix: the desktop entry passes desktop-file-validate, the MIME
# database built from the prefix maps x.lemo to the contract type and opens it with LEMO, and the
# launcher, also through a link elsewhere, starts the program from its folder.
include("${CMAKE_CURRENT_LIST_DIR}/Common.cmake")
set(work "${WORK}/install")
file(REMOVE_RECURSE "${work}")
set(prefix "${work}/prefix")
run("${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${prefix}")
expect_files("${prefix}" bin/lemo lemo/lemo lemo/lemo.ini lemo/translations/qtbase_de.qm ${shared_files})
if(EXISTS "${prefix}/opt" OR EXISTS "${prefix}/lemo/paketverwaltung.txt")
  message(FATAL_ERROR "a plain install must not carry the package's layout or marker")
endif()

run(desktop-file-validate "${prefix}/share/applications/lemo.desktop")
file(STRINGS "${prefix}/share/applications/lemo.desktop" exec REGEX "^Exec=")
expect_equal("Exec line" "${exec}" "Exec=lemo %f")

run(update-mime-database "${prefix}/share/mime")
run(update-desktop-database "${prefix}/share/applications")
file(WRITE "${work}/x.lemo" "Tischlerei\r\n")
set(desktop env "XDG_DATA_DIRS=${prefix}/share" "XDG_DATA_HOME=${work}/home-data"
                "XDG_CONFIG_HOME=${work}/home-config" "XDG_CURRENT_DESKTOP=" "HOME=${work}")
run(${desktop} gio info -a standard::content-type "${work}/x.lemo" OUTPUT info)
string(FIND "${info}" "standard::content-type: application/x-lemo-vertrag" at)
if(at EQUAL -1)
  message(FATAL_ERROR "x.lemo is not a contract to gio:\n${info}")
endif()
run(${desktop} xdg-mime query default application/x-lemo-vertrag OUTPUT handler)
expect_equal("xdg-mime default for contracts" "${handler}" "lemo.desktop")

# The launcher on the PATH, then a link to it from another folder.
expect_commands_work("${prefix}/bin")
file(MAKE_DIRECTORY "${work}/elsewhere")
file(CREATE_LINK "${prefix}/bin/lemo" "${work}/elsewhere/lemo" SYMBOLIC)
expect_commands_work("${work}/elsewhere")
file(REMOVE_RECURSE "${work}")
