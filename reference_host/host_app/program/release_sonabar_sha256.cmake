# Writes OUTPUT, the source of HostApp.exe that holds the SHA-256 of the
# Sonabar.dll at DLL, the one this release ships, and the version label of
# VERSION_HEADER (cmake/version_resource.cmake):
#   cmake -DDLL=Sonabar.dll -DVERSION_HEADER=version_label.h
#         -DOUTPUT=release_sonabar_sha256.cpp -P release_sonabar_sha256.cmake
# OUTPUT changes only with the hash; it is compiled again when the hash or
# the label changes, and no other source of HostApp.exe is.
file(SHA256 ${DLL} sha256)
file(WRITE ${OUTPUT}.new
    "// Written by the build from the Sonabar.dll it linked.\n"
    "#include \"reference_host/host_app/program/release_sonabar.h\"\n"
    "\n"
    "#include \"${VERSION_HEADER}\"\n"
    "\n"
    "const char kReleaseSonabarVersion[] = SONABAR_VERSION_LABEL;\n"
    "const char kReleaseSonabarSha256[] = \"${sha256}\";\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${OUTPUT}.new ${OUTPUT} COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${OUTPUT}.new)
