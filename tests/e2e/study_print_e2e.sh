#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lumora under Xvfb with openbox: 讼's study view saved as PDF with
# Ctrl+Shift+S through the file dialog. The first page, rendered by pdftoppm,
# shows the six lines as yang bars and broken yin bars (no placeholder
# pictures), and the file's text has none of the links of the screen and
# copies as the ideographs, never as the Kangxi radicals drawn alike (⽔ for 水).
#   study_print_e2e.sh <Lumora> <六十四.db> <output directory>
set -euo pipefail

lumora=$1
database=$2
out=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out"
mkdir -p "$out/run" "$out/config"
cp "$lumora" "$database" "$out/run/"
# The run directory as it is shipped: the design font beside the program.
cp -r "$(dirname "$lumora")/fonts" "$out/run/"
export XDG_CONFIG_HOME=$out/config LUMORA_BANNER_ADDRESS=

source "$here/x_session.sh"
source "$here/lumora_windows.sh"

start_x_session 1600x1000x24 "$out"
QT_QPA_PLATFORM=xcb "$out/run/Lumora" 讼 >>"$out/lumora.log" 2>&1 &
pids+=($!)
lumora_pid=$!
main=$(find_window " Lumora工具" 20) || fail "no main window"
primary=$(find_window "本卦：讼" 20) || fail "讼 did not open"
focus "$primary"
xdotool key --clearmodifiers ctrl+r
study=$(window "研读：讼")
wait_until 10 is_framed "$study" || fail "the study view was not framed"

pdf=$out/讼.pdf
dialog=
for _ in 1 2 3; do
    focus "$study"
    xdotool key --clearmodifiers ctrl+shift+s
    dialog=$(find_window "导出 PDF" 5) && break
done
[ -n "$dialog" ] || fail "Ctrl+Shift+S showed no file dialog"
import -window root "$out/pdf-dialog.png"
focus "$dialog"
# The name field holds the suggested name, selected.
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "$out/lines.pdf"
xdotool key Return
wait_until 10 test -s "$out/lines.pdf" || fail "no PDF was written"
wait_until 5 no_window "导出 PDF" || fail "the file dialog stayed"
# The PDF is complete once its trailer is written.
wait_until 5 grep -q '%%EOF' "$out/lines.pdf" || fail "the PDF is not complete"
mv "$out/lines.pdf" "$pdf"

pdftoppm -r 100 -f 1 -l 1 "$pdf" "$out/page"
# 讼, top line first: 上九 九五 九四 六三 九二 初六.
/usr/bin/python3 "$here/pdf_lines_check.py" "$out"/page-1.ppm 111010 ||
    fail "the line pictures of the PDF are wrong"
convert "$out"/page-1.ppm "$out/page-1.png"
images=$(pdfimages -list "$pdf" | tail -n +3 | wc -l)
[ "$images" -eq 0 ] || fail "the PDF holds $images pictures: $(pdfimages -list "$pdf")"
text=$(pdftotext "$pdf" -)
grep -q "讼" <<<"$text" || fail "the PDF's text lacks the name"
grep -q "讼元吉" <<<"$text" || fail "the PDF's text lacks the texts"
if grep -q -e "在卦窗中打开" -e "↗" <<<"$text"; then fail "the PDF carries the links of the screen"; fi
grep -q "天水讼" <<<"$text" && grep -q "象曰" <<<"$text" || fail "the PDF's text: $text"
radicals=$(/usr/bin/python3 -c 'import sys; print("".join(sorted({c for c in sys.stdin.read()
    if 0x2E80 <= ord(c) <= 0x2FDF})))' <<<"$text")
[ -z "$radicals" ] || fail "the PDF's text copies as radicals: $radicals"

focus "$main"
xdotool key --clearmodifiers Escape
expect_lumora_ends
echo "PASS"
