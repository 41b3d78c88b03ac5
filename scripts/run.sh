#!/usr/bin/env bash
# Installs what Velmar needs, builds it and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
exec ./build/bin/velmar "$@"
