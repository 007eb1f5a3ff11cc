# Writes OUTPUT, the source of HostApp.exe that holds the SHA-256 of the
# Sonabar.dll at DLL, the one this release ships:
#   cmake -DDLL=Sonabar.dll -DOUTPUT=release_sonabar_sha256.cpp -P release_sonabar_sha256.cmake
# OUTPUT changes only with the hash, so that HostApp.exe is compiled again
# only when the DLL's bytes change.
file(SHA256 ${DLL} sha256)
file(WRITE ${OUTPUT}.new
    "// Written by the build from the Sonabar.dll it linked.\n"
    "#include \"reference_host/host_app/program/release_sonabar.h\"\n"
    "\n"
    "const char kReleaseSonabarSha256[] = \"${sha256}\";\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${OUTPUT}.new ${OUTPUT} COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${OUTPUT}.new)
