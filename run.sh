#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and starts Sonorijn 3 - Kennistest.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
installeer_wat_ontbreekt
bouw build
cd content
exec ../build/sonorijn
