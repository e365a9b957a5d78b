# Shared by the scripts beside it: moves to the repository root, installs what is missing, builds a tree.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

install_missing_packages() {
    local package missing=()
    for package in cmake ninja-build g++ python3 libgtest-dev libgmock-dev libbenchmark-dev libpugixml-dev; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build_tree release|sanitize [TARGET...]
build_tree() {
    local tree=$1 options=(-DCMAKE_BUILD_TYPE=Release)
    shift
    [[ $tree == sanitize ]] && options=(-DCMAKE_BUILD_TYPE=Debug -DLAMIDOR_SANITIZE=ON)
    cmake -S . -B "build/$tree" -G Ninja --log-level=WARNING "${options[@]}"
    ninja -C "build/$tree" "$@"
}
