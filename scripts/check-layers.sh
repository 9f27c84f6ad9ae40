#!/bin/sh
# Fails, naming file and line, when a source includes a header of a layer above its own, and
# when a source file is named in no CMakeLists.txt (the targets list their sources by name,
# so a file left out would silently not be built, or a test silently not run).
#
# Layers, lowest first: model < files < link < print < editors < shell. The model includes
# nothing of the project; m2080ctl uses the core and print; the tools use the core; the
# benchmarks measure the programs; the tests may use anything.
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"

PROJECT_FOLDERS="model files link print editors shell cli support"

# Prints every include in the sources under FOLDER that names a project folder not in ALLOWED.
#   includes_outside FOLDER ALLOWED...
includes_outside() {
    folder=$1
    shift
    allowed=" $* "
    [ -d "$folder" ] || return 0
    find "$folder" -type f \( -name '*.cpp' -o -name '*.h' \) | sort | while read -r file; do
        grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][^">]*/' "$file" |
            while IFS= read -r hit; do
                target=$(printf '%s\n' "$hit" | sed 's/^[^"<]*["<]\([^">]*\)[">].*/\1/')
                first=${target%%/*}
                case "$first" in
                ..) ;;  # climbing out of the folder: always reported
                *)
                    case " $PROJECT_FOLDERS " in *" $first "*) ;; *) continue ;; esac
                    case "$allowed" in *" $first "*) continue ;; esac
                    ;;
                esac
                echo "$file:${hit%%:*}: includes \"$target\", which $folder may not use"
            done
    done
}

# Prints every .cpp under FOLDER that the nearest CMakeLists.txt above it does not name.
unlisted_sources() {
    [ -d "$1" ] || return 0
    find "$1" -type f -name '*.cpp' | sort | while read -r file; do
        dir=$(dirname "$file")
        while [ ! -f "$dir/CMakeLists.txt" ] && [ "$dir" != . ]; do dir=$(dirname "$dir"); done
        relative=${file#"$dir"/}
        name=$relative
        # Tests are named without folder and extension: one executable per source.
        case "$file" in tests/*/tst_*.cpp) name=$(basename "$file" .cpp) ;; esac
        grep -q "\(^\|[[:space:](]\)$name\([[:space:])]\|$\)" "$dir/CMakeLists.txt" ||
            echo "$file: not named in $dir/CMakeLists.txt"
    done
}

found=$(
    includes_outside src/model model
    includes_outside src/files model files
    includes_outside src/link model files link
    includes_outside src/print model files link print
    includes_outside src/editors model files link print editors
    includes_outside src/shell model files link print editors shell
    includes_outside src/cli model files link print cli
    includes_outside tools model files link
    includes_outside bench model files link print editors shell
    for folder in src tools bench tests; do unlisted_sources "$folder"; done
)

if [ -n "$found" ]; then
    echo "check-layers: the layers are broken:"
    echo "$found"
    exit 1
fi
echo "check-layers: every include points down, every source is built"
