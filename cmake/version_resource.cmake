# The version label of the sources (release/version_label.sh) follows git's
# state, so it is worked out at every build, into the header that the
# version resources and HostApp.exe include; the header is written anew
# only when the label changed, so that nothing rebuilds otherwise. A
# target that includes it depends on version_label.
set(SONABAR_VERSION_LABEL_SCRIPT ${PROJECT_SOURCE_DIR}/release/version_label.sh)
set(SONABAR_VERSION_HEADER ${CMAKE_BINARY_DIR}/release/version_label.h)
add_custom_target(version_label
    COMMAND sh -c "sh \"$1\" --header \"$2\" > \"$3\"" sh ${SONABAR_VERSION_LABEL_SCRIPT}
        ${PROJECT_SOURCE_DIR} ${SONABAR_VERSION_HEADER}.new
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${SONABAR_VERSION_HEADER}.new ${SONABAR_VERSION_HEADER}
    BYPRODUCTS ${SONABAR_VERSION_HEADER}
    VERBATIM)

# sonabar_version_resource(out_rc FILE name TYPE VFT_DLL|VFT_APP DESCRIPTION text
#                          [COPYRIGHT_NOTE text])
# Writes the version resource of the shipped file FILE (version_resource.rc.in)
# into the current binary directory and sets out_rc to its path. The
# internal name is FILE without its extension; COPYRIGHT_NOTE follows the
# licence in LegalCopyright. The resource includes the version header.
function(sonabar_version_resource out_rc)
    cmake_parse_arguments(PARSE_ARGV 1 resource "" "FILE;TYPE;DESCRIPTION;COPYRIGHT_NOTE" "")
    get_filename_component(resource_NAME ${resource_FILE} NAME_WE)
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${resource_NAME}.rc)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/version_resource.rc.in ${rc} @ONLY)
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${SONABAR_VERSION_HEADER})
    set(${out_rc} ${rc} PARENT_SCOPE)
endfunction()
