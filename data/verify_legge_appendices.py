#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Verify legge_appendices.json (James Legge, SBE XVI, 1882: Appendixes II (para. 7 of hexagrams 1, 2),
III, IV, V, VI, VII) -- stdlib only (plus verify_legge.py from the same folder, for the OCR alignment).

Checks without sources (always):
  structure   keys, counts, Legge's chapter/paragraph numbering, no markup, balanced parentheses;
  mappings    App. IV paragraph -> hexagrams.json `wenyan` paragraph index (coverage, order, and the
              quoted line text: the Chinese paragraph must contain the line that Legge's paragraph quotes);
              App. II para. 7 -> hexagrams.json extra (用九 / 用六);
              App. VI sentence -> hexagram introduced ('X is followed by Y': Y must be the next King Wen
              hexagram and its name Legge's name for it; 3..64 each once, in order, 31 opening Section II);
              App. VII line -> hexagrams (all 64 once; Legge's name for each is in the line; Legge's printed
              numbers equal to the mapping except the two recorded misprints).
Full comparison (with --st-dir and --ocr):
  ST   the sacred-texts text (transcription files, see SOURCES-legge-appendices.md): applying the recorded
       resolutions to it must give exactly the json text;
  OCR  the 1882 OCR: every paragraph is aligned; each difference must be an OCR garble / lost mark / note
       intrusion (by rule, as verify_legge.py) or be listed (KEEP_OCR) or the paragraph checked by hand.
Usage: python3 verify_legge_appendices.py [--json F] [--hexagrams F] [--sources SOURCES-legge-appendices.md]
                                          [--st-dir DIR] [--ocr FILE] [--require-sources]
"""
import argparse, json, os, re, sys, unicodedata
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

ROMAN = [None] + "I II III IV V VI VII VIII IX X XI XII".split()
# Legge's own chapter -> paragraph ranges (from his notes, e.g. 'Chapter V, paragraphs 24-32')
CHAPTERS = {
 "appendix_3.section_1": [(1, 8), (9, 14), (15, 19), (20, 23), (24, 32), (33, 35), (36, 37), (38, 48), (49, 58), (59, 65), (66, 74), (75, 81)],
 "appendix_3.section_2": [(1, 10), (11, 23), (24, 27), (28, 30), (31, 44), (45, 48), (49, 52), (53, 56), (57, 62), (63, 64), (65, 65), (66, 72)],
 "appendix_4.1": [(1, 3), (4, 9), (10, 16), (17, 23), (24, 29), (30, 36)],
 "appendix_4.2": [(1, 4), (5, 10)],
 "appendix_5": [(1, 3), (4, 4), (5, 6), (7, 7), (8, 9), (10, 10), (11, 11), (12, 12), (13, 13), (14, 14), (15, 22)],
}
VI_LABELS = ["1-3", "3-6", "6-8", "8-11", "11-16", "16-19", "19-23", "23-26", "26-30",
             "31, 32", "32-37", "37-40", "40-44", "44-48", "48, 49", "49-55", "55-57", "57-59", "59-62", "62-64"]
# Legge's romanisation (diacritics folded) per King Wen number, with the spellings he uses in App. VI/VII
NAMES = {1: "Khien", 2: "Khwan", 3: "Kun", 4: "Mang", 5: "Hsu", 6: "Sung", 7: "Sze", 8: "Pi", 9: "Hsiao Khu", 10: "Li",
 11: "Thai", 12: "Phi", 13: "Thung Zan", 14: "Ta Yu", 15: "Khien", 16: "Yu", 17: "Sui", 18: "Ku", 19: "Lin", 20: "Kwan",
 21: "Shih Ho", 22: "Pi", 23: "Po", 24: "Fu", 25: "Wu Wang", 26: "Ta Khu", 27: "I", 28: "Ta Kwo", 29: "Khan", 30: "Li",
 31: "Hsien", 32: "Hang", 33: "Thun", 34: "Ta Kwang", 35: "Zin", 36: "Ming I", 37: "Kia Zan", 38: "Khwei", 39: "Kien",
 40: "Kieh", 41: "Sun", 42: "Yi", 43: "Kwai", 44: "Kau", 45: "Zhui", 46: "Shang", 47: "Khwan", 48: "Zing", 49: "Ko",
 50: "Ting", 51: "Kan", 52: "Kan", 53: "Kien", 54: "Kwei Mei", 55: "Fang", 56: "Lu", 57: "Sun", 58: "Tui", 59: "Hwan",
 60: "Kieh|Zieh", 61: "Kung Fu", 62: "Hsiao Kwo", 63: "Ki Zi", 64: "Wei Zi"}
VII_MISPRINTS = {"41": [39], "50, 51": [50, 49]}   # printed so in both printings (see SOURCES)
# App. IV: Legge's quoted line (English key) -> Chinese line text that the mapped wenyan paragraph must contain
IV1_KEYS = [("lies hid|lying hid", 0), ("in the field|appears in the field", 1), ("active and vigilant", 2),
            ("leaping up", 3), ("on the wing", 4), ("exceeds|exceeding", 5)]
IV1_CN = [("潜龙", "潜之"), ("见龙",), ("乾乾",), ("或跃", "或之"), ("飞龙",), ("亢龙", "亢之")]   # line 1..6 of 乾 as quoted
IV2_KEYS = {5: "履霜", 6: "直方大", 7: "王事", 8: "括囊", 9: "黄", 10: "龙"}
ORD = ["first", "second", "third", "fourth", "fifth", "topmost"]
CN_POS = ["初九", "九二", "九三", "九四", "九五", "上九"]
DIGITS_OK = {"appendix_3.section_1": {49, 50, 51, 52, 53, 54}, "appendix_3.section_2": {50}, "appendix_5": {2}}
KNOWN_QUOTE_ODD = {"appendix_5 9", "appendix_3.section_1 43"}   # printed so (see SOURCES)


def fold(s):
    s = s.replace("Ȝ", "Z").replace("ȝ", "z")
    return "".join(c for c in unicodedata.normalize("NFKD", s) if not unicodedata.combining(c))


def cn_plain(s):
    return re.sub(r"[，。：；？！、“”‘’]", "", s)


def paragraphs(d):
    """(group, key, text) for every paragraph (group as in CHAPTERS)."""
    for s in ("1", "2"):
        for p in d["appendix_3"]["section_" + s]:
            yield "appendix_3.section_" + s, p
    for s in ("1", "2"):
        for p in d["appendix_4"][s]:
            yield "appendix_4." + s, p
    for p in d["appendix_5"]:
        yield "appendix_5", p


BAD = [(re.compile(r"<[^>]+>"), "markup"), (re.compile(r"\[(?:paragraph continues|p\.|\^|\d)"), "bracket note"),
       (re.compile(r"&[a-z#0-9]+;"), "entity"), (re.compile(r"\*|_|\||\\"), "stray mark"), (re.compile(r"--"), "ASCII dash"),
       (re.compile(r"[ŽžƷʒ]"), "stand-in letter"), (re.compile(r"  |^\s|\s$|\s[,.;:!?]"), "spacing"),
       (re.compile(r"[\u4e00-\u9fff]"), "Chinese character")]


def check_text(where, t, errors, digits_ok=False):
    if not isinstance(t, str) or not t.strip():
        errors.append("%s: empty text" % where); return
    for rx, what in BAD:
        if rx.search(t):
            errors.append("%s: %s: %r" % (where, what, rx.search(t).group(0)))
    if not digits_ok and re.search(r"\d", t):
        errors.append("%s: digit in text" % where)
    if t.count("(") != t.count(")"):
        errors.append("%s: unbalanced parentheses" % where)


def quote_marks(t):
    """Standalone quotation marks (apostrophes inside words and 'gainst / 'tis / 'Mid are not counted)."""
    t = re.sub(r"(?<=\w)'(?=\w)", "", t)
    t = re.sub(r"'(?=(?:gainst|tis|Mid|ards)\b)", "", t)
    return t.count("'")


def check_structure(d, hx, errors):
    for k in ("appendix_2_all_lines", "appendix_3", "appendix_4", "appendix_5", "appendix_6", "appendix_7"):
        if k not in d:
            errors.append("missing key %s" % k)
    if errors:
        return
    groups = {}
    for g, p in paragraphs(d):
        groups.setdefault(g, []).append(p)
    for g, ranges in CHAPTERS.items():
        ps = groups.get(g, [])
        want = [(c, n) for c, (a, b) in enumerate(ranges, 1) for n in range(a, b + 1)]
        got = [(p["chapter"], p["paragraph"]) for p in ps]
        if got != want:
            errors.append("%s: chapters/paragraphs %s... differ from Legge's numbering" % (g, [x for x in got if x not in want][:3] or "order"))
        for p in ps:
            where = "%s %d" % (g, p["paragraph"])
            check_text(where, p["text"], errors, p["paragraph"] in DIGITS_OK.get(g, ()))
            if quote_marks(p["text"]) % 2 and where not in KNOWN_QUOTE_ODD:
                errors.append("%s: odd number of quotation marks" % where)
    a2 = d["appendix_2_all_lines"]
    if [e["number"] for e in a2] != [1, 2]:
        errors.append("appendix_2_all_lines must be for hexagrams 1 and 2")
    else:
        for e in a2:
            check_text("appendix_2 %d" % e["number"], e["text"], errors)
        if "undivided" not in a2[0]["text"] or "six" not in a2[1]["text"]:
            errors.append("appendix_2_all_lines: 1 must speak of the undivided line, 2 of the number six")
        if hx[0]["extra"]["label"] != "用九" or hx[1]["extra"]["label"] != "用六":
            errors.append("hexagrams.json extra of 1/2 is not 用九/用六")
    if [e["legge_numbers"] for e in d["appendix_6"]] != VI_LABELS:
        errors.append("appendix_6: Legge's paragraph labels differ")
    if [e["section"] for e in d["appendix_6"]] != [1] * 9 + [2] * 11:
        errors.append("appendix_6: sections differ (9 paragraphs in I, 11 in II)")
    for e in d["appendix_6"]:
        check_text("appendix_6 %s" % e["legge_numbers"], e["text"], errors)
        if " ".join(s["text"] for s in e["sentences"]) != e["text"].replace("\n", " "):
            errors.append("appendix_6 %s: sentences do not make up the paragraph" % e["legge_numbers"])
    for e in d["appendix_7"]:
        for ln in e["lines"]:
            check_text("appendix_7 %s" % e["legge_numbers"], ln, errors)


def name_in(n, text):
    t = fold(text)
    return any(re.search(r"(?<![A-Za-z])%s(?![a-z])" % re.escape(alt), t) for alt in NAMES[n].split("|"))


def check_mapping(d, hx, errors):
    # App. IV -> wenyan
    for s, h in (("1", hx[0]), ("2", hx[1])):
        wy = h["wenyan"].split("\n")
        idx = [p["wenyan_index"] for p in d["appendix_4"][s]]
        if sorted(set(idx)) != list(range(len(wy))) or idx != sorted(idx):
            errors.append("appendix_4.%s: wenyan_index must cover 0..%d in order (got %s)" % (s, len(wy) - 1, idx))
            continue
        chap_of = {}
        for p in d["appendix_4"][s]:
            if chap_of.setdefault(p["wenyan_index"], p["chapter"]) != p["chapter"]:
                errors.append("appendix_4.%s %d: wenyan[%d] already mapped from chapter %d" % (s, p["paragraph"], p["wenyan_index"], chap_of[p["wenyan_index"]]))
        for p in d["appendix_4"][s]:
            cn = cn_plain(wy[p["wenyan_index"]]); t = p["text"]; where = "appendix_4.%s %d" % (s, p["paragraph"])
            if s == "1":
                m = re.search(r"under the (%s) line" % "|".join(ORD), t)
                if m and not cn.startswith(CN_POS[ORD.index(m.group(1))]):
                    errors.append("%s: speaks of the %s line, wenyan paragraph starts %s" % (where, m.group(1), cn[:3]))
                for key, li in IV1_KEYS:
                    if re.search(r"'[^']*(?:%s)" % key, t):
                        if IV1_CN[li][0] not in cn_plain(h["lines"][li]["text"]):
                            errors.append("hexagrams.json 乾 line %d does not contain %s" % (li + 1, IV1_CN[li][0]))
                        if not any(k in cn for k in IV1_CN[li]):
                            errors.append("%s: quotes line %d but wenyan[%d] lacks %s" % (where, li + 1, p["wenyan_index"], IV1_CN[li]))
                        break
                if "Undivided lines appear" in t and "用九" not in cn:
                    errors.append("%s: 'undivided lines' (用九) not in wenyan[%d]" % (where, p["wenyan_index"]))
            elif p["paragraph"] in IV2_KEYS and IV2_KEYS[p["paragraph"]] not in cn:
                errors.append("%s: wenyan[%d] lacks %s" % (where, p["wenyan_index"], IV2_KEYS[p["paragraph"]]))
    # App. VI
    intro = []
    for e in d["appendix_6"]:
        for s in e["sentences"]:
            found = re.findall(r"(?:followed|succeeded) by ([A-ZȜÎÂÛ][^\s,.;()]*(?: [A-ZȜÎÂÛ][^\s,.;()]*)?)", s["text"])
            if len(found) > len(s["introduces"]) :
                errors.append("appendix_6: %r names %s but introduces %s" % (s["text"][:40], found, s["introduces"]))
            for name, n in zip(found, s["introduces"]):
                if not name_in(n, name):
                    errors.append("appendix_6: %r introduces %d but names %r (Legge's name is %s)" % (s["text"][:40], n, name, NAMES[n]))
            subj = re.search(r"(?:Hence|hence|and|therefore|Thus)?\s*\(?([A-ZȜÎÂÛ][^\s,()]*(?: [A-ZȜÎÂÛ][^\s,()]*)?)\)? (?:is|are) (?:followed|succeeded)", s["text"])
            if subj and s["introduces"] and subj.group(1) not in ("Hence", "When"):
                prev = s["introduces"][0] - 1
                if not (name_in(prev, subj.group(1)) or (prev == 2 and "Khien and Khw" in s["text"])):
                    errors.append("appendix_6: %r: %r should be %s (%d)" % (s["text"][:40], subj.group(1), NAMES[prev], prev))
            intro += s["introduces"]
        lo, hi = [int(x) for x in re.split(r"[-,]\s*", e["legge_numbers"])]
        mine = [n for s in e["sentences"] for n in s["introduces"]]
        if any(not (lo < n <= hi) for n in mine) or (mine and mine[-1] != hi):
            errors.append("appendix_6 %s: introduces %s, outside Legge's range" % (e["legge_numbers"], mine))
    if intro != [n for n in range(3, 65) if n != 31]:
        errors.append("appendix_6: introduced hexagrams are %s, want 3..64 without 31" % intro)
    # App. VII
    allh, prev_text = [], ""
    for e in d["appendix_7"]:
        printed = [int(x) for x in e["legge_numbers"].split(",")]
        if printed != e["hexagrams"] and VII_MISPRINTS.get(e["legge_numbers"]) != e["hexagrams"]:
            errors.append("appendix_7 %s: mapped to %s" % (e["legge_numbers"], e["hexagrams"]))
        text = prev_text + " " + " ".join(e["lines"])   # Legge sets a number against the line where the rhyme ends
        prev_text = " ".join(e["lines"])
        for n in e["hexagrams"]:
            if not name_in(n, text) and not (n == 57 and "Sun's" in text):
                errors.append("appendix_7 %s: Legge's name for %d (%s) is not in %r" % (e["legge_numbers"], n, NAMES[n], text[:50]))
        allh += e["hexagrams"]
    if sorted(allh) != list(range(1, 65)):
        errors.append("appendix_7: hexagrams %s" % sorted(set(range(1, 65)) ^ set(allh)))


# ------------------------------------------------------------------ source comparison
def load_resolutions(md):
    text = open(md, encoding="utf-8").read()
    m = re.search(r"```json resolutions\n(.*?)\n```", text, re.S)
    return json.loads(m.group(1))


NUM_RE = re.compile(r"^(\d+(?:\s*[-,]\s*\d+)?)\s*[.,]\s*(?=\S)")
FILES = ["app2", "app3a", "app3b", "app4", "app5", "app6", "app7"]


def parse_st(path):
    out, part, chap = [], None, None
    for line in open(path, encoding="utf-8"):
        line = line.rstrip("\n")
        if not line.strip():
            continue
        if line.startswith("@ "):
            part, chap = line[2:].strip(), None; continue
        if line.startswith("# "):
            chap = line[2:].strip(); continue
        m = NUM_RE.match(line)
        if m:
            out.append({"part": part, "chapter": chap, "label": re.sub(r"\s+", "", m.group(1)).replace(",", ", "), "text": line[m.end():]})
        else:
            out[-1]["text"] += "\n" + line
    for p in out:
        p["text"] = p["text"].replace("--", "\u2014").replace("Ž", "Ȝ").replace("ž", "ȝ")
        p["where"] = "%s %s %s" % (p["part"], p["chapter"] or "-", p["label"])
    return out


def json_by_where(d):
    out = {}
    for e in d["appendix_2_all_lines"]:
        out["II.1 %s 7" % ("I" if e["number"] == 1 else "II")] = e["text"]
    for s in ("1", "2"):
        for p in d["appendix_3"]["section_" + s]:
            out["III.%s %s %d" % (s, ROMAN[p["chapter"]], p["paragraph"])] = p["text"]
        for p in d["appendix_4"][s]:
            out["IV.%s %s %d" % (s, ROMAN[p["chapter"]], p["paragraph"])] = p["text"]
    for p in d["appendix_5"]:
        out["V %s %d" % (ROMAN[p["chapter"]], p["paragraph"])] = p["text"]
    for e in d["appendix_6"]:
        out["VI.%d - %s" % (e["section"], e["legge_numbers"])] = e["text"]
    for e in d["appendix_7"]:
        out["VII - %s" % e["legge_numbers"]] = "\n".join(e["lines"])
    return out


# OCR line ranges (1-based, end exclusive) of each part in the OCR file named in SOURCES
SPANS = {"II.1:I": (17445, 17453), "II.1:II": (17534, 17542), "III.1": (22071, 23743), "III.2": (23743, 25270),
         "IV.1": (25270, 25815), "IV.2": (25815, 26016), "V": (26016, 26578), "VI.1": (26578, 26950),
         "VI.2": (26578, 26950), "VII": (26950, 27126)}


def compare(d, st_dir, ocr_path, res, report):
    import verify_legge as VL
    jw = json_by_where(d)
    st = [p for f in FILES for p in parse_st(os.path.join(st_dir, f + ".txt"))]
    unresolved = 0
    # ST: json == ST + resolutions
    by = {r["where"]: [] for r in res["resolutions"]}
    for r in res["resolutions"]:
        by[r["where"]].append(r)
    seen = set()
    for p in st:
        t = p["text"]
        for r in by.get(p["where"], []):
            for old, new in r["apply"]:
                if t.count(old) != 1:
                    report("ST  %-16s resolution %s does not apply (%r)" % (p["where"], r["id"], old)); unresolved += 1
                t = t.replace(old, new)
        seen.add(p["where"])
        if jw.get(p["where"]) != t:
            report("ST  %-16s UNRESOLVED: json differs from ST + resolutions" % p["where"]); unresolved += 1
    for w in set(jw) - seen:
        report("ST  %-16s not in the ST transcription" % w); unresolved += 1
    report("ST comparison: %d paragraphs, %d resolutions applied, %d unresolved" % (len(st), sum(len(r["apply"]) for r in res["resolutions"]), unresolved))
    # OCR
    lines = open(ocr_path, encoding="utf-8").read().split("\n")
    vocab = set()
    for t in jw.values():
        vocab.update(w.lower() for w in VL.tokens(t))
    keep = {}
    for w, a, b, why in res["keep_ocr"]:
        keep.setdefault(w, []).append((VL.norm(a), VL.norm(b)))
    hand = res["hand_checked"]
    cur, stats, u2 = {}, {"garble": 0, "drop": 0, "intrusion": 0, "kept": 0, "hand": 0}, 0
    for p in st:
        w = p["where"]
        if w in hand or w.split()[0] in hand:
            stats["hand"] += 1; continue
        span = p["part"] + (":" + p["chapter"] if p["part"] == "II.1" else "")
        a, b = SPANS[span]
        toks = VL.ocr_tokens("\n".join(lines[a - 1:b - 1]))
        text = jw[w]
        para = VL.tokens(text)
        found = VL.align_pieces(para, toks, cur.get(span, 0))
        if found is None:
            report("OCR %-16s NOT FOUND" % w); u2 += 1; continue
        cur[span], diffs = found
        for x, y, kind, pos in diffs:
            if kind == "intrusion":
                stats["intrusion"] += 1; continue
            if (VL.norm(x), VL.norm(y)) in keep.get(w, []):
                stats["kept"] += 1; continue
            word = re.fullmatch(r"[a-z][a-z' -]{2,}", y) and re.fullmatch(r"[a-z][a-z' -]*", x or "x") and y.replace(" ", "") != x.replace(" ", "")
            if not word and VL.is_word_noise(y, vocab, x, VL.raw_span(text, para, pos, x)):
                stats["garble"] += 1; continue
            if not y and x and set(x.replace(" ", "")) <= set(":;,.'\u2014"):
                stats["drop"] += 1; continue
            report("OCR %-16s UNRESOLVED json=%r ocr=%r" % (w, x, y)); u2 += 1
    report("OCR comparison: %d unresolved; %d listed (KEEP_OCR); %d OCR garbles; %d marks lost in the OCR; "
           "%d note/page-head intrusions skipped; %d paragraphs checked by hand" % (u2, stats["kept"], stats["garble"], stats["drop"], stats["intrusion"], stats["hand"]))
    return unresolved + u2


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--json", default=os.path.join(HERE, "legge_appendices.json"))
    ap.add_argument("--hexagrams", default=os.path.join(HERE, "hexagrams.json"))
    ap.add_argument("--sources", default=os.path.join(HERE, "SOURCES-legge-appendices.md"))
    ap.add_argument("--st-dir"); ap.add_argument("--ocr"); ap.add_argument("--require-sources", action="store_true")
    a = ap.parse_args(argv)
    d = json.load(open(a.json, encoding="utf-8"))
    hx = json.load(open(a.hexagrams, encoding="utf-8"))
    errors = []
    check_structure(d, hx, errors)
    if not errors:
        check_mapping(d, hx, errors)
    for e in errors:
        print("ERROR", e)
    print("structure and mapping: %s (%d problems)" % ("OK" if not errors else "FAILED", len(errors)))
    bad = len(errors)
    if a.st_dir and a.ocr:
        bad += compare(d, a.st_dir, a.ocr, load_resolutions(a.sources), print)
    else:
        print("source comparison SKIPPED (give --st-dir and --ocr)")
        if a.require_sources:
            bad += 1
    print("RESULT: %s" % ("PASS" if not bad else "FAIL"))
    return 0 if not bad else 1


if __name__ == "__main__":
    sys.exit(main())
