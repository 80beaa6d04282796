# Shared by ./run, ./test and the scripts in tools/. Source it from the project's root.

# The packages of the named sections of tools/packages.txt, one a line.
packages_of() {
    awk -v wanted=" $* " '/^\[/ { on = index(wanted, " " substr($0, 2, length - 2) " "); next }
                          on && /^[a-z]/' tools/packages.txt
}

# Installs what is missing of the named sections of tools/packages.txt.
install_packages() {
    local missing=() package
    for package in $(packages_of "$@"); do
        dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system. Going on in the hope that it has what these provide: ${missing[*]}" >&2
        return 0
    fi
    echo "Installing ${missing[*]}" >&2
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# Where a preset of CMakePresets.json builds.
build_folder() {
    if [[ $1 == release ]]; then echo build; else echo "build/$1"; fi
}

# build PRESET [TARGET...]
build() {
    local preset=$1 folder
    folder=$(build_folder "$preset")
    shift
    [[ -f $folder/build.ninja ]] || cmake --preset "$preset" >&2
    cmake --build "$folder" --parallel "$(nproc)" --target "${@:-all}" >&2
}
