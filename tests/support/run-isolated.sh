#!/bin/sh
# Runs one test program with a home and XDG folders of its own, made afresh:
#   run-isolated.sh FOLDER PROGRAM [ARGUMENT...]
set -eu
root=${1:?a folder}
shift
rm -rf "$root"
mkdir -p "$root/home" "$root/config" "$root/data" "$root/cache" "$root/state" "$root/runtime"
chmod 700 "$root/runtime"  # Qt ignores a runtime folder others may enter
HOME=$root/home
XDG_CONFIG_HOME=$root/config
XDG_DATA_HOME=$root/data
XDG_CACHE_HOME=$root/cache
XDG_STATE_HOME=$root/state
XDG_RUNTIME_DIR=$root/runtime
export HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME XDG_RUNTIME_DIR
exec "$@"
