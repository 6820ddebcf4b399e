# What the two systemd units of korvana-lobbyd differ in; the rest of korvana-lobbyd.service.in
# (the hardening above all) is one text for both. korvana-lobbyd is the one server on its SQLite
# file; korvana-lobbyd@NAME is one of several processes on one PostgreSQL database.
function(korvana_lobbyd_unit_settings name)
    if(name STREQUAL "korvana-lobbyd")
        set(comment [=[
# korvana-lobbyd as a system service. Before the first start, put the deployment's device-proof
# salt (the same 24 characters as the app build's) in /etc/korvana-lobbyd/salt, readable by root
# only; settings go in /etc/default/korvana-lobbyd as KORVANA_LOBBYD_* variables (see
# korvana-lobbyd --help), for example KORVANA_LOBBYD_BIND=0.0.0.0.]=])
        set(description "Korvana lobby server")
        set(database "Environment=KORVANA_LOBBYD_DB=%S/korvana-lobbyd/lobby.sqlite")
        set(environment "-/etc/default/korvana-lobbyd")
        set(state "korvana-lobbyd")
    else()
        set(comment [=[
# One of several korvana-lobbyd processes on one PostgreSQL database (korvana-lobbyd@NAME). Before
# the first start, put the salt in /etc/korvana-lobbyd/salt and the database's connection string
# (a postgresql:// URL, password included) in /etc/korvana-lobbyd/database, both readable by root
# only; each instance's own settings go in /etc/korvana-lobbyd/NAME.env, at least
# KORVANA_LOBBYD_PORT (each instance on its own port pair) and KORVANA_LOBBYD_BIND.]=])
        set(description "Korvana lobby server %i")
        set(database "Environment=KORVANA_LOBBYD_DB_FILE=%d/database
# The connection string reaches the service as a credential too: it may hold a password.
LoadCredential=database:/etc/korvana-lobbyd/database")
        set(environment "/etc/korvana-lobbyd/%i.env")
        # Each instance its own (it keeps nothing there): instances run as users of their own.
        set(state "korvana-lobbyd-%i")
    endif()
    string(STRIP "${comment}" comment)
    set(KORVANA_UNIT_COMMENT "${comment}" PARENT_SCOPE)
    set(KORVANA_UNIT_DESCRIPTION "${description}" PARENT_SCOPE)
    set(KORVANA_UNIT_DATABASE "${database}" PARENT_SCOPE)
    set(KORVANA_UNIT_ENVIRONMENT_FILE "${environment}" PARENT_SCOPE)
    set(KORVANA_UNIT_STATE "${state}" PARENT_SCOPE)
endfunction()
