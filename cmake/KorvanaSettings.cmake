# Settings of the build. Each is a cache value with the development default, so a release build
# sets its own with -D; the app and the server also accept them at start (see README).
set(KORVANA_LOBBY_HOST "127.0.0.1" CACHE STRING "Address of the lobby server")
set(KORVANA_LOBBY_PORT "5000" CACHE STRING "Base port of the lobby server (attempts use base and base+1)")
set(KORVANA_LOBBY_TIMEOUT_MS "10000" CACHE STRING "Lobby disconnect timeout in milliseconds")
# Development value only; deployments set their own and give the server the same one. The server
# warns at start while it still uses the development value.
set(KORVANA_DEVELOPMENT_DEVICE_PROOF_SALT "korvana-dev-salt-0000000")
set(KORVANA_DEVICE_PROOF_SALT "${KORVANA_DEVELOPMENT_DEVICE_PROOF_SALT}" CACHE STRING "24-character device-proof salt shared with the lobby server")
set(KORVANA_STORE_URL "market://details?id=com.korvana.app" CACHE STRING "The app's page in the platform app store")

string(LENGTH "${KORVANA_DEVICE_PROOF_SALT}" _saltLength)
if(NOT _saltLength EQUAL 24)
    message(FATAL_ERROR "KORVANA_DEVICE_PROOF_SALT must be 24 characters, got ${_saltLength}")
endif()
