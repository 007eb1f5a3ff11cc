# sonabar_version_resource(out_rc FILE name TYPE VFT_DLL|VFT_APP DESCRIPTION text
#                          [COPYRIGHT_NOTE text])
# Writes the version resource of the shipped file FILE (version_resource.rc.in)
# into the current binary directory and sets out_rc to its path. The
# internal name is FILE without its extension; COPYRIGHT_NOTE follows the
# licence in LegalCopyright.
function(sonabar_version_resource out_rc)
    cmake_parse_arguments(PARSE_ARGV 1 resource "" "FILE;TYPE;DESCRIPTION;COPYRIGHT_NOTE" "")
    get_filename_component(resource_NAME ${resource_FILE} NAME_WE)
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${resource_NAME}.rc)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/version_resource.rc.in ${rc} @ONLY)
    set(${out_rc} ${rc} PARENT_SCOPE)
endfunction()
