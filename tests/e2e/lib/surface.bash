# The design surface's grab handles and drags, for the scripts that edit on the surface.
# Sourced after session.bash (it uses `work`, `fail` and `shot`).

# Mouse drags in steps, as a hand would, so that the surface sees moves between press and release.
drag() {
  local x0=$1 y0=$2 x1=$3 y1=$4 i
  xdotool mousemove "$x0" "$y0" mousedown 1
  for i in 1 2 3 4; do
    sleep 0.1
    xdotool mousemove $((x0 + (x1 - x0) * i / 4)) $((y0 + (y1 - y0) * i / 4))
  done
  sleep 0.1
  xdotool mouseup 1
  xdotool mousemove 1000 900 # no hover hint over the surface in the screenshots
}

# Top-left corners of every solid 5 by 5 square of colour $2 (hex) in screenshot $1, one
# "x y" per line; only the document window's part of the screen is searched.
squares() {
  convert "$work/$1.png" -crop 400x600+0+140 +repage -depth 8 txt:- |
    awk -F'[,: ]+' -v want="$2" '
    NR > 1 { c = $0; sub(/.*#/, "", c); if (substr(c, 1, 6) == want) on[$1 "," ($2 + 140)] = 1 }
    END {
      for (k in on) {
        split(k, xy, ","); x = xy[1]; y = xy[2]
        if (((x - 1) "," y) in on || (x "," (y - 1)) in on) continue
        full = 1
        for (i = 0; i < 5 && full; i++)
          for (j = 0; j < 5; j++) if (!(((x + i) "," (y + j)) in on)) { full = 0; break }
        if (full) print x, y
      }
    }' | sort -n -k1,1 -k2,2
}

# "count left top right bottom" of the squares of colour $2 in screenshot $1.
handles() {
  squares "$1" "$2" | awk '
    { n++; if (n == 1 || $1 < l) l = $1; if (n == 1 || $2 < t) t = $2
      if ($1 + 5 > r) r = $1 + 5; if ($2 + 5 > b) b = $2 + 5 }
    END { print n + 0, l + 0, t + 0, r + 0, b + 0 }'
}

# Element bounds (left top right bottom) from the black handles of a single selection.
selected() {
  local n l t r b
  read -r n l t r b < <(handles "$1" 000000)
  [ "$n" -eq 8 ] || fail "$1: $n black handles, expected the 8 of one selected element"
  echo $((l + 2)) $((t + 2)) $((r - 2)) $((b - 2))
}

# Whether screenshot $1 shows the handles of colour $2 around the element with bounds $4..$7
# (left top right bottom): all eight outside it for a "single" selection, the four corners
# inside it for a "multi" one ($3).
has_handles() {
  local png=$work/$1.png colour=$2 mode=$3 l=$4 t=$5 r=$6 b=$7 g=0 x y
  [ "$mode" = single ] && g=2
  local xs=($((l - g)) $(((l + r) / 2 - 2)) $((r + g - 5)))
  local ys=($((t - g)) $(((t + b) / 2 - 2)) $((b + g - 5)))
  for x in 0 1 2; do
    for y in 0 1 2; do
      [ $x -eq 1 ] && [ $y -eq 1 ] && continue
      [ "$mode" = multi ] && { [ $x -eq 1 ] || [ $y -eq 1 ]; } && continue
      [ "$(convert "$png" -crop "5x5+${xs[x]}+${ys[y]}" +repage \
        -format '%k %[hex:p{0,0}]' info:)" = "1 $colour" ] || return 1
    done
  done
}
