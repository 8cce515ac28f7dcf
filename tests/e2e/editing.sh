#!/usr/bin/env bash
# Edits a report with the mouse in the real vortiq ($1) under its own Xvfb: chooses the text
# button of the palette, drags a new text onto the surface, moves it, makes it taller by its
# bottom handle, copies and pastes it. Every step is checked on a screenshot through the grab
# handles (5 by 5 squares, black around a single selection, 2 pixels outside the element); the
# last screenshot must show the copy 8 pixels right and below the original, handles on the copy.
set -euo pipefail

# shellcheck source=tests/e2e/lib/session.bash
source "$(dirname "$0")/lib/session.bash"

# The frame fills the 1280x1024 screen; the palette's text button is the fourth of the third
# toolbar row, and a new document window opens at the top left of the client area with its
# surface visible from about (10, 180) to (480, 430).
palette_text=(96 113)

# shellcheck source=tests/e2e/lib/surface.bash
source "$(dirname "$0")/lib/surface.bash"

start_configured
new_demo_document

xdotool mousemove "${palette_text[@]}" click 1
sleep 0.3
drag 64 224 144 256
shot inserted
read -r l t r b < <(selected inserted)
echo "inserted: $l $t $r $b"
[ $((b - t)) -ge 30 ] || fail "the new text is $((b - t)) pixels tall, not the dragged height"

drag $(((l + r) / 2)) $(((t + b) / 2)) $(((l + r) / 2 + 40)) $(((t + b) / 2 + 80))
shot moved
read -r ml mt mr mb < <(selected moved)
echo "moved: $ml $mt $mr $mb"
[ "$ml $mt $mr $mb" = "$((l + 40)) $((t + 80)) $((r + 40)) $((b + 80))" ] \
  || fail "the move did not carry the text 40 right and 80 down"

# Bottom middle handle: 5 by 5, centred on the bottom edge's middle, 2 pixels below it.
drag $(((ml + mr) / 2)) $((mb)) $(((ml + mr) / 2)) $((mb + 24))
shot sized
read -r sl st sr sb < <(selected sized)
echo "sized: $sl $st $sr $sb"
[ "$sl $st $sr $sb" = "$ml $mt $mr $((mb + 24))" ] || fail "the bottom handle did not add 24 pixels"

xdotool key ctrl+c; sleep 0.3
xdotool key ctrl+v
shot pasted
pl=$((sl + 8)) pt=$((st + 8)) pr=$((sr + 8)) pb=$((sb + 8))
has_handles pasted 000000 single $pl $pt $pr $pb \
  || fail "no handles around a copy 8 pixels right and below the original"
! has_handles pasted 000000 single $sl $st $sr $sb || fail "the original is still selected"

# Both elements exist: selecting all puts grey corner handles on each.
xdotool key ctrl+a
shot all
has_handles all 808080 multi $sl $st $sr $sb || fail "no corner handles on the original"
has_handles all 808080 multi $pl $pt $pr $pb || fail "no corner handles on the copy"
echo "editing: inserted, moved, sized, copied and pasted"
