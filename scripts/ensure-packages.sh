#!/usr/bin/env bash
# Installs the Debian packages named in the given list files that are not yet
# installed. Silent when nothing is missing. Waits for another run of the
# package manager (one at boot is common) instead of failing at once.
set -euo pipefail

missing=()
for list in "$@"; do
  while read -r pkg _; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
  done < "$list"
done
((${#missing[@]} == 0)) && exit 0

sudo=()
if [[ $(id -u) -ne 0 ]]; then
  sudo=(sudo)
fi
echo "Installing missing packages: ${missing[*]}"
log=$(mktemp)
trap 'rm -f "$log"' EXIT

# Runs apt-get with its arguments; while another package manager holds the
# lock, waits and tries again (for up to 10 minutes).
apt_get() {
  local waited=0
  while true; do
    if "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
      apt-get -o DPkg::Lock::Timeout=60 "$@" >>"$log" 2>&1; then
      return 0
    fi
    if ! grep -qE "Could not get lock|Unable to acquire|is held by process" "$log" ||
      ((waited >= 600)); then
      return 1
    fi
    ((waited == 0)) && echo "Waiting for another package manager to finish..."
    : >"$log"
    sleep 10
    waited=$((waited + 10))
  done
}

if ! { apt_get update -qq && apt_get install -y -qq --no-install-recommends "${missing[@]}"; }; then
  cat "$log"
  echo "Could not install: ${missing[*]}" >&2
  exit 1
fi
