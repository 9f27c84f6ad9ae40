#!/bin/sh
# Pictures of the main window on a virtual X display under a window manager, so that the
# caption shows too:
#   OUT/main-start.png    the window as it starts (a new configuration)
#   OUT/main-example.png  with Data/Example.M80 open (several channel types, a roller blind)
#
#   scripts/screenshot-main.sh [OUT]     (default OUT: build/screenshots/main)
#
# Installs the display tools it needs (Xvfb, openbox, xwd, netpbm) when they are missing.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${M2080_BUILD_DIR:-$root/build}
out=${1:-"$build/screenshots/main"}

"$root/scripts/install-missing.sh" xvfb xauth openbox x11-apps netpbm fonts-liberation

mkdir -p "$out"
out=$(cd "$out" && pwd)
(cd "$build" && cmake "$root" >/dev/null && make -j3 m2080config >/dev/null)

# Settings and instance lock in a folder of their own: the user's store is not touched.
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
export M2080_CONFIG_DIR="$config"
export QT_QPA_PLATFORM=xcb

# A title font of the size the window was drawn for, so its caption shows whole.
cat >"$config/openbox.xml" <<'RC'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme>
    <font place="ActiveWindow"><name>Liberation Sans</name><size>8</size><weight>bold</weight></font>
    <font place="InactiveWindow"><name>Liberation Sans</name><size>8</size><weight>bold</weight></font>
  </theme>
</openbox_config>
RC

# One picture: start the program (with an optional file), wait for its caption, grab the
# screen, end the program.
cat >"$config/shoot.sh" <<'INNER'
#!/bin/sh
set -eu
program=$1 title=$2 picture=$3
shift 3
openbox --config-file "$(dirname "$0")/openbox.xml" >/dev/null 2>&1 &
wm=$!
sleep 1
"$program" "$@" >/dev/null 2>&1 &
app=$!
tries=0
until xwd -silent -name "$title" >/dev/null 2>&1; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$app" 2>/dev/null; then
        echo "no window \"$title\" appeared" >&2
        kill "$app" "$wm" 2>/dev/null || true
        exit 1
    fi
    sleep 0.1
done
sleep 1
xwd -silent -root | xwdtopnm 2>/dev/null | pnmtopng >"$picture"
kill "$app" "$wm" 2>/dev/null || true
wait "$app" 2>/dev/null || true
INNER
chmod +x "$config/shoot.sh"

shot() {
    xvfb-run -a -s "-screen 0 1024x640x24 -dpi 96" "$config/shoot.sh" "$build/bin/m2080config" "$@"
}
shot "Halvitron M2080 [New]" "$out/main-start.png"
shot "Halvitron M2080 [Example.M80]" "$out/main-example.png" "$build/bin/Data/Example.M80"
echo "pictures in $out"
ls "$out"
