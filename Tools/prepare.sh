# Shared by ./play and ./test: installs what is missing, builds and bakes, and tells the game's language from the
# system's. Sourced from the project's root.

# install_packages [checks]: installs the packages of packages.txt that this machine lacks.
install_packages() {
    local wanted installed missing
    local last='/^\[checks\]/'
    [ "${1:-}" != checks ] || last='$'
    wanted=$(sed -n "1,${last}p" packages.txt | grep -vE '^\s*(#|\[|$)' | sort -u)
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the equivalents of packages.txt yourself." >&2
        return
    fi
    # shellcheck disable=SC2086
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null |
        sed -n 's/^installed //p' | sort -u) || true
    missing=$(comm -23 <(echo "$wanted") <(echo "$installed") | xargs)
    [ -n "$missing" ] || return 0

    echo "Installing: $missing"
    local as_root=()
    if [ "$(id -u)" != 0 ]; then
        echo "This needs administrator rights, so sudo may ask for your password."
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    # shellcheck disable=SC2086
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# build PRESET [TARGET...]: builds those targets, or all of them.
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
    cmake --build "build/$preset" ${1:+--target "$@"}
}

bake() {
    build/bin/nubbo-bake
}

# game_language: the game's language for the system's locale. The game speaks Korean and English, so every locale
# that is not Korean, including C, POSIX and none at all, is English.
game_language() {
    case ${LC_ALL:-${LC_MESSAGES:-${LANG:-}}} in
        ko | ko[_.@]*) echo ko ;;
        *) echo en ;;
    esac
}
