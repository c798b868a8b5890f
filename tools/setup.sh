# What ./run, ./test and .ci/run share. To be sourced.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs those of packages.txt that are missing; with "all", also those for CI.
install_packages() {
    local last='/^# For .ci/,$d' missing=() as_root=() package
    [ "${1:-}" = all ] && last=''
    for package in $(sed "$last; /^#/d" "$root/packages.txt"); do
        dpkg-query --show --showformat '${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null ||
            missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]; in CI warnings are errors.
build() (
    local preset=$1 options=()
    shift
    cd "$root"
    [ -z "${CI:-}" ] || options=(-DZORVIK_WERROR=ON)
    cmake --preset "$preset" "${options[@]}" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
)
