#!/bin/sh
# Fails, naming file and line, when a source includes a header of a layer above its own, when
# a library or program links one above its own, and when a source file is named in no
# CMakeLists.txt (the targets list their sources by name, so a file left out would silently
# not be built, or a test silently not run).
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

# Prints every library that TARGET links beyond ALLOWED (all target_link_libraries calls of
# the project's CMakeLists.txt files, however they are broken over lines).
#   links_outside TARGET ALLOWED...
links_outside() {
    target=$1
    shift
    allowed=" PUBLIC PRIVATE INTERFACE $* "
    find src tools -name CMakeLists.txt | sort | xargs cat | tr '\n' ' ' |
        sed 's/target_link_libraries[[:space:]]*(/\
&/g' | sed -n "s/^target_link_libraries[[:space:]]*([[:space:]]*$target[[:space:]]\([^)]*\)).*/\1/p" |
        tr ' ' '\n' | while read -r library; do
            [ -n "$library" ] || continue
            case "$allowed" in *" $library "*) ;; *) echo "$target links $library" ;; esac
        done
}

found=$(
    links_outside m2080core Qt6::Core Qt6::SerialPort
    links_outside m2080print m2080core Qt6::Gui Qt6::Svg Qt6::PrintSupport
    links_outside m2080editors m2080core m2080print Qt6::Widgets
    links_outside m2080shell m2080core m2080print m2080editors Qt6::Widgets Qt6::Svg Qt6::Network
    links_outside m2080config m2080shell
    links_outside m2080ctl m2080core m2080print
    links_outside m2080sim m2080core
    links_outside m2080example m2080core
    links_outside m2080icons Qt6::Gui Qt6::Svg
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
echo "check-layers: every include and link points down, every source is built"
