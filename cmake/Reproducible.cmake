# The same sources give the same program to the byte, whatever folder they
# and the build stand in: no build path in the program or its debug
# information, and no link time in the Windows program's header. The
# release (scripts/release.sh) also sets SOURCE_DATE_EPOCH to the commit's
# time for the tools that stamp their output.
# The build folder's map comes last, so that it wins for a build folder
# inside the source tree.
add_compile_options(
  -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
  -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
if(WIN32)
  add_link_options(-Wl,--no-insert-timestamp)
endif()
