#!/bin/sh
# Runs a test program with CARDCODE_FULL_DISK naming a folder on a disk with
# no room left: a tmpfs of 64 KiB, filled, mounted in a namespace of the
# program's own, so that it needs no privilege and nothing outlives it.
# Where user namespaces are not allowed, the test is skipped (77).
set -eu
if ! unshare --user --map-root-user --mount true 2>/dev/null; then
  echo "no user and mount namespaces here: skipped"
  exit 77
fi
disk=$(mktemp -d)
trap 'rmdir "$disk"' EXIT
unshare --user --map-root-user --mount sh -c '
  # Filled only once it is the small disk, never the one the folder is on.
  mount -t tmpfs -o size=64k tmpfs "$0" || { echo "no tmpfs mount here: skipped"; exit 77; }
  head -c 1048576 /dev/zero > "$0/filler" 2>/dev/null || true
  CARDCODE_FULL_DISK="$0" exec "$@"' "$disk" "$@"
