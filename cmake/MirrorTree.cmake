# Makes DST a copy of SRC: copies every file and removes the files of DST
# that SRC no longer has, except those named in KEEP ("|"-separated paths
# relative to DST, e.g. the fonts copied from the system).
string(REPLACE "|" ";" keep_list "${KEEP}")
if(EXISTS "${DST}")
  file(GLOB_RECURSE dst_files RELATIVE "${DST}" "${DST}/*")
  foreach(f IN LISTS dst_files)
    if(NOT EXISTS "${SRC}/${f}")
      list(FIND keep_list "${f}" kept)
      if(kept EQUAL -1)
        file(REMOVE "${DST}/${f}")
      endif()
    endif()
  endforeach()
endif()
file(MAKE_DIRECTORY "${DST}")
file(COPY "${SRC}/" DESTINATION "${DST}")
