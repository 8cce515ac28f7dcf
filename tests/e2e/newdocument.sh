#!/usr/bin/env bash
# Starts the real vortiq ($1) under its own Xvfb, creates a new document on the demo data and checks
# the screenshot: a document window whose report page is white paper with grid dots 8 pixels
# apart.
set -euo pipefail

# shellcheck source=tests/e2e/lib/session.bash
source "$(dirname "$0")/lib/session.bash"

start_configured
import -window root "$work/before.png"
new_demo_document
import -window root "$work/new.png"

# Grid dots: black pixels with another black pixel 8 pixels to the right and below, and white
# paper half-way between them.
dots() {
  convert "$1" -depth 8 txt:- | awk -F'[,: ]+' '
    NR > 1 { c = $0; sub(/.*#/, "", c); c = substr(c, 1, 6); p[$1 "," $2] = c }
    END {
      n = 0
      for (k in p) {
        if (p[k] != "000000") continue
        split(k, xy, ",")
        x = xy[1]; y = xy[2]
        if (p[(x + 8) "," y] == "000000" && p[x "," (y + 8)] == "000000" &&
            p[(x + 4) "," y] == "FFFFFF" && p[x "," (y + 4)] == "FFFFFF") n++
      }
      print n
    }'
}
before=$(dots "$work/before.png")
after=$(dots "$work/new.png")
echo "grid dots before: $before, after: $after"
[ "$before" -lt 50 ] || fail "grid dots before any document exists"
[ "$after" -ge 200 ] || fail "the new document shows no page with grid dots"
