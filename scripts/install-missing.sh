#!/usr/bin/env bash
# Installs those of the given Debian packages that are not installed yet:
# scripts/install-missing.sh PACKAGE... Runs apt-get update first, and only
# when something is missing; uses sudo only when not run as root.
set -euo pipefail

missing=()
for p in "$@"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "$(basename "$0"): missing packages ${missing[*]}; run this as root or install sudo" >&2
    exit 1
fi
echo "installing ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
