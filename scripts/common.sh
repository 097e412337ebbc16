# What the scripts share. Sourced, not run.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages [EXTRA...]: installs those of packages.txt, and of the arguments, that are missing.
install_packages() {
  local package missing=() as_root=()
  for package in $(sed 's/#.*//' "$ROOT/scripts/packages.txt") "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing with apt-get: ${missing[*]}" >&2
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]: brings build/PRESET up to date. Progress goes to standard error.
build() {
  local preset=$1
  shift
  install_packages
  [[ -f $ROOT/build/$preset/build.ninja ]] || cmake -S "$ROOT" --preset "$preset" >&2
  cmake --build "$ROOT/build/$preset" --target "${@:-all}" >&2
}
