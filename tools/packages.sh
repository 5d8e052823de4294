# Sourced by tools/setup.sh and tools/web.sh: installs the Debian packages of a
# list that are not installed yet, in one apt run, so a machine that has them
# all sends nothing to the mirror.
#   InstallMissingPackages LABEL PACKAGE...
InstallMissingPackages() {
  local label=$1 p
  shift
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  echo "$label: installing ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive apt-get update -q
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}
