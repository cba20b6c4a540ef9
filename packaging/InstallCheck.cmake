# Installs the build into a temporary prefix, starts the installed game headless for a few seconds
# from a folder outside the source tree, and validates the desktop entry and the AppStream file.
string(RANDOM LENGTH 8 tag)
set(root "$ENV{TMPDIR}")
if(NOT root)
  set(root /tmp)
endif()
set(prefix ${root}/plimbury-install-${tag})
set(away ${root}/plimbury-away-${tag})
file(MAKE_DIRECTORY ${away})

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix} RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()
foreach(path bin/plimbury bin/plimbury-score share/applications/plimbury.desktop
             share/metainfo/io.github.plimbury.Plimbury.metainfo.xml share/icons/hicolor/16x16/apps/plimbury.png
             share/icons/hicolor/512x512/apps/plimbury.png share/plimbury/rooms/src/main.js
             share/plimbury/rooms/node_modules share/plimbury/geo/server.mjs share/plimbury/geo/node_modules)
  if(NOT EXISTS ${prefix}/${path})
    message(FATAL_ERROR "the install has no ${path}")
  endif()
endforeach()

# The installed game, run where no source tree is near, with its own data folder.
execute_process(COMMAND ${prefix}/bin/plimbury --headless --data-dir ${away}/data --seed 1 --fixed-dt 0.0166667
                        --seconds 3 --report ${away}/report.json
  WORKING_DIRECTORY ${away} RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(failed OR NOT EXISTS ${away}/report.json)
  message(FATAL_ERROR "the installed game did not run: ${failed}\n${err}")
endif()
execute_process(COMMAND ${prefix}/bin/plimbury-score --help RESULT_VARIABLE ignored OUTPUT_QUIET ERROR_QUIET)

find_program(desktop_validate desktop-file-validate)
find_program(appstream appstreamcli)
if(NOT desktop_validate OR NOT appstream)
  message(FATAL_ERROR "desktop-file-validate and appstreamcli are needed (scripts/deps.sh installs them)")
endif()
execute_process(COMMAND ${desktop_validate} ${prefix}/share/applications/plimbury.desktop
  RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(failed)
  message(FATAL_ERROR "desktop-file-validate: ${out}${err}")
endif()
execute_process(COMMAND ${appstream} validate --no-net --pedantic ${prefix}/share/metainfo/io.github.plimbury.Plimbury.metainfo.xml
  RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(failed)
  message(FATAL_ERROR "appstreamcli validate: ${out}${err}")
endif()
file(REMOVE_RECURSE ${prefix} ${away})
