#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on the X11 platform of its own Xvfb display with a window
# manager, and cleans up after it. usage: under_xvfb.sh COMMAND [ARGS…]
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
start_x_session 1024x768x24
export QT_QPA_PLATFORM=xcb
"$@"
