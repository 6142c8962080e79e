# Shared by ./play, ./check and ./bench, which source it from the project's root.

# install_packages play|check: installs what that command needs and this machine lacks.
install_packages() {
    local wanted missing=() package sudo=()
    if [ "$1" = play ]; then
        wanted=$(sed '/^# check/,$d; /^#/d' tools/packages.txt)
    else
        wanted=$(sed '/^#/d' tools/packages.txt)
    fi
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: make sure that you have what tools/packages.txt lists." >&2
        return 0
    fi
    for package in $wanted; do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    [ "$(id -u)" = 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq || true
    if ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}"; then
        echo "Could not install the packages. As root, run: apt-get install ${missing[*]}" >&2
        return 1
    fi
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING >/dev/null
    ninja -C "build/$preset" "$@"
}
