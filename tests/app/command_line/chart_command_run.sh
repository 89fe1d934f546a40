#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# --cast … --chart for real, without a display: 卜筮正宗's worked example cast
# by hand at its moment prints its chart line for line, --json gives the one
# object scripts read, the casts are in the journal, and a cast by hand
# without --at or a moment the calendar cannot read is refused.
# usage: chart_command_run.sh RUN_DIR
set -uo pipefail
run_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$run_dir/Lumora" "$run_dir/六十四.db" "$work/"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" LUMORA_BANNER_ADDRESS=
lumora() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/Lumora" "$@"; }
failures=0
problem() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# 1988-05-01 10:00 in Beijing: 戊辰年 辰月 丙辰日; 火山旅, lines 2 and 4 moving.
example=(--cast hand:867987 --at "1988-05-01 10:00 +08:00" --question 问行人)
lumora "${example[@]}" --chart >"$work/chart.txt" 2>"$work/err"
status=$?
[ "$status" -eq 0 ] || problem "--chart ended with $status: $(cat "$work/err")"
[ ! -s "$work/err" ] || problem "--chart wrote to standard error: $(cat "$work/err")"
cat >"$work/expected.txt" <<'CHART'
火山旅 之 山风蛊　离宫一世（火）　世1 应4
北京时间 1988-05-01 10:00:00　农历戊辰年三月十六
戊辰年 丙辰月 丙辰日 癸巳时　旬空 子丑　月建 辰　月破 戌　日辰 丙辰
依 子正换日、变爻六亲依本卦宫

六神　伏神　　　　本卦
青龙　　　　　　　兄弟己巳火　　 ━━━━━
玄武　　　　　　　子孙己未土　　 ━━ ━━
白虎　　　　　　　妻财己酉金　　 ━━━━━ 应 ○ → ━━ ━━ 子孙丙戌土　破
螣蛇　官鬼己亥水　妻财丙申金　　 ━━━━━
勾陈　　　　　　　兄弟丙午火　　 ━━ ━━ 　 × → ━━━━━ 官鬼辛亥水
朱雀　父母己卯木　子孙丙辰土　　 ━━ ━━ 世
CHART
diff -u "$work/expected.txt" "$work/chart.txt" || problem "the chart differs from the worked example"

lumora "${example[@]}" --chart --json >"$work/chart.json" 2>"$work/err" ||
    problem "--chart --json ended with $?: $(cat "$work/err")"
python3 - "$work/chart.json" <<'CHECK' || problem "--json lacks what scripts read"
import json, sys
chart = json.load(open(sys.argv[1], encoding="utf-8"))
lines = chart["lines"]
expected = [  # bottom first: ganzhi, liuqin, liushen, moving, changes_to
    ("丙辰", "子孙", "朱雀", False, None), ("丙午", "兄弟", "勾陈", True, ("辛亥", "官鬼")),
    ("丙申", "妻财", "螣蛇", False, None), ("己酉", "妻财", "白虎", True, ("丙戌", "子孙")),
    ("己未", "子孙", "玄武", False, None), ("己巳", "兄弟", "青龙", False, None)]
assert (chart["palace"], chart["rank"], chart["shi"], chart["ying"]) == ("离", "一世", 1, 4), chart
for line, (ganzhi, liuqin, liushen, moving, changes) in zip(lines, expected, strict=True):
    assert (line["ganzhi"], line["liuqin"], line["liushen"], line["moving"]) == \
        (ganzhi, liuqin, liushen, moving), line
    assert line["element"] in "木火土金水", line
    to = line["changes_to"]
    assert (to["ganzhi"], to["liuqin"]) == changes if changes else to is None, line
assert [(f["position"], f["ganzhi"], f["liuqin"]) for f in chart["fushen"]] == \
    [(1, "己卯", "父母"), (3, "己亥", "官鬼")], chart["fushen"]
moment = chart["moment"]
assert moment["lunar"] == {"year": "戊辰", "month": 3, "day": 16, "leap": False}, moment
assert moment["pillars"] == {"year": "戊辰", "month": "丙辰", "day": "丙辰", "hour": "癸巳"}, moment
assert (moment["xunkong"], moment["yuejian"]) == ("子丑", "辰"), moment
assert "ti" not in chart
CHECK

# In English the same chart in the usual English of the books' terms, the
# Chinese beside them and the columns lined up on a terminal; --json stays
# the one object scripts read, in the books' words.
lumora --language en "${example[@]}" --chart >"$work/chart-en.txt" 2>"$work/err" ||
    problem "--language en --chart ended with $?: $(cat "$work/err")"
python3 - "$work/chart-en.txt" <<'CHECK' || problem "the English chart is not laid out in English"
import sys, unicodedata
lines = open(sys.argv[1], encoding="utf-8").read().split("\n")
assert lines[0].startswith("旅 lǚ · Lü → 蛊 gǔ · Kû   palace 离 lí (Fire), 1st generation 一世"), lines[0]
assert "lunar date: 戊辰 year, month 3, day 16" in lines[1], lines[1]
header = lines.index("Spirit 六神          Hidden 伏神                Primary 本卦")
width = lambda text: sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in text)
rows = lines[header + 1:header + 7]
assert len({width(row[:row.index("━")]) for row in rows}) == 1, rows
assert rows[2].startswith("White Tiger 白虎") and "Response ○ → ━━ ━━ Offspring 子孙 丙戌" in rows[2], rows[2]
assert rows[5].startswith("Vermilion Bird 朱雀  Parents 父母 己卯 Wood"), rows[5]
CHECK
lumora --language en "${example[@]}" --chart --json >"$work/chart-en.json" 2>"$work/err" ||
    problem "--language en --chart --json ended with $?: $(cat "$work/err")"
cmp -s "$work/chart.json" "$work/chart-en.json" || problem "--json differs in English"

# 梅花 by numbers: 体, 用 and their relation as well.
lumora --cast numbers:3,8 --at "2027-01-03 14:30 +08:00" --chart --json >"$work/plum.json" \
    2>"$work/err" || problem "numbers --chart --json ended with $?: $(cat "$work/err")"
python3 - "$work/plum.json" <<'CHECK' || problem "--json of 梅花 lacks ti, yong or relation"
import json, sys
chart = json.load(open(sys.argv[1], encoding="utf-8"))
assert (chart["ti"], chart["yong"], chart["relation"]) == ("坤", "离", "用生体"), chart
CHECK

# Every cast is in the journal, read at its moment.
lumora --export-journal "$work/journal.md" >/dev/null 2>"$work/err" ||
    problem "the export ended with $?: $(cat "$work/err")"
[ "$(grep -c '^## ' "$work/journal.md")" -eq 5 ] || problem "the journal does not hold the five casts"
grep -qF "所问：问行人" "$work/journal.md" || problem "the journal lacks the question"
grep -qF "  北京时间 1988-05-01 10:00:00　农历戊辰年三月十六" "$work/journal.md" ||
    problem "the journal's export lacks the chart"

# Refused before anything is cast: exit 1, the reason, nothing on standard output.
for refused in "--cast hand:867987 --chart|--at" "--cast coins --at 1800-01-01T10:00 --chart|1901" \
    "--cast coins --json|--json 只与 --chart 同用" "--at 2027-01-03T10:00|--at 只与 --cast 同用"; do
    IFS='|' read -r arguments reason <<<"$refused"
    read -ra args <<<"$arguments"
    lumora "${args[@]}" >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" -eq 1 ] || problem "$arguments ended with $status"
    grep -qF -- "$reason" "$work/err" || problem "$arguments: stderr lacks '$reason': $(cat "$work/err")"
    [ ! -s "$work/out" ] || problem "$arguments printed $(cat "$work/out")"
done
lumora --export-journal "$work/after.md" >/dev/null 2>&1
[ "$(grep -c '^## ' "$work/after.md")" -eq 5 ] || problem "a refused cast reached the journal"

[ "$failures" -eq 0 ] || exit 1
echo "chart command: all cases hold"
