#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Check wings.json (系辞上传, 系辞下传, 说卦传, 序卦传, 杂卦传; simplified and traditional) -- stdlib only,
plus node + opencc-js for the optional OpenCC and source checks.

What it checks
  1. structure: the five wings in order, titles, paragraphs numbered 1..n, non-empty texts, `text` and
     `traditional_text` of the same length with the same punctuation at the same places, no ASCII or
     quotation/title marks, `zhu_xi_chapter` present and non-decreasing in 系辞下/说卦, 1..12 / 1..12 / 1..11
     all used (系辞上 may step back once: 天一地二…天九地十 sits in 朱熹's ch. 9 but in the received order
     stands between ch. 10 and ch. 11);
  2. 序卦: 64 entries, King Wen numbers and the names of hexagrams.json (embedded list), every hexagram from
     屯 to 未济 except 咸 introduced exactly once, in King Wen order, by a sentence ending 故受之以<name>;
     the entries (plus 离's gloss) rebuild the two paragraphs exactly; 乾 and 坤 have no sentence, 咸 the
     opening of the second part;
  3. 杂卦: 64 entries, each text contains its hexagram's name and is a piece of the 杂卦 paragraph; the
     distinct pieces in order of first use rebuild the paragraph exactly; all 64 names occur;
  4. traditional -> simplified: a per-character function (each traditional character maps to one
     simplified character everywhere), and, when OpenCC can be run, OpenCC t2cn with the fixes described in
     SOURCES-wings.md reproduces every simplified text exactly;
  5. sources (when found): the texts are compared with TLS (kanripo/KR1a0001), SBCK (kanripo/KR1a0006)
     and bollwarm (bollwarm/ZHOUYI) after removing punctuation and folding the graphic variants listed
     below; every difference must be a row of the ```json resolutions block in SOURCES-wings.md.

  6. commentary.json (王弼注) and benyi.json (朱熹《周易本义》), if present beside the script (or given with
     --commentary / --benyi): 64 entries in King Wen order; every note keyed to a field of hexagrams.json that
     exists, with 0 <= position <= len(field text); notes in text order; `text`/`traditional` non-empty and
     of equal length; no entity codes left; simplified text that OpenCC t2cn leaves unchanged (apart from the
     characters kept on purpose); benyi: exactly one note for each 卦辞 and at least one for each 爻辞.
     With SBCK (commentary) / KR1a0031 (benyi) at hand, each note is compared with the source note it comes
     from: commentary notes must equal SBCK except for the rows marked WYG in the ```json commentary block of
     SOURCES-wings.md; benyi notes must equal KR1a0031 (the base) exactly; the shipped, collated benyi.json is checked by verify_benyi.py instead.

Usage
  python3 verify_wings.py [--json wings.json] [--sources SOURCES-wings.md]
                          [--commentary commentary.json] [--benyi benyi.json] [--hexagrams hexagrams.json]
                          [--benyi-git GITDIR]
                          [--tls GITDIR] [--sbck GITDIR] [--bollwarm GITDIR]
                          [--require-sources] [--require-opencc]
  Git directories default to $WINGS_TLS_GIT, $WINGS_SBCK_GIT, $WINGS_BOLLWARM_GIT, $WINGS_BENYI_GIT
  (clones of the repositories named in SOURCES-wings.md). The commits are fixed below. opencc-js is looked for in
  $OPENCC_JS_NODE_PATH, then node_modules/ beside this script and in the current directory.
Exit status 0 when every check passes.
"""
import argparse
import difflib
import json
import os
import re
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
WINGS = ['xici_shang', 'xici_xia', 'shuogua', 'xugua', 'zagua']
TITLES = {'xici_shang': ('系辞上传', '繫辭上傳'), 'xici_xia': ('系辞下传', '繫辭下傳'), 'shuogua': ('说卦传', '說卦傳'),
          'xugua': ('序卦传', '序卦傳'), 'zagua': ('杂卦传', '雜卦傳')}
CHAPTERS = {'xici_shang': 12, 'xici_xia': 12, 'shuogua': 11}
KING_WEN = ['乾', '坤', '屯', '蒙', '需', '讼', '师', '比', '小畜', '履', '泰', '否', '同人', '大有', '谦', '豫',
            '随', '蛊', '临', '观', '噬嗑', '贲', '剥', '复', '无妄', '大畜', '颐', '大过', '坎', '离', '咸', '恒',
            '遁', '大壮', '晋', '明夷', '家人', '睽', '蹇', '解', '损', '益', '夬', '姤', '萃', '升', '困', '井',
            '革', '鼎', '震', '艮', '渐', '归妹', '丰', '旅', '巽', '兑', '涣', '节', '中孚', '小过', '既济', '未济']
PUNCT_OK = set('，。、；：？！')

SOURCES = {
    'TLS': ('WINGS_TLS_GIT', None, '8284adbf9e3435d713180e24f05bf75f8b7d1d96'),
    'SBCK': ('WINGS_SBCK_GIT', None, '8356c5f570d989f8f204408be3693628b0cced7f'),
    'bollwarm': ('WINGS_BOLLWARM_GIT', None, '72a938726765d3c0e99ae9093983f5d6c032067a'),
}
BENYI_SOURCE = ('WINGS_BENYI_GIT', None, 'd495f4f3d0acd7f093e656591c104c1b990a8eb8')
# further graphic variants folded when notes are compared (commentary)
CFOLD = dict(zip('𫉬𩔖徃徳𥘉眀𢎞隠懐茍𤼵羙㣲繋衞扵顚専湏㝠遟賔竝脃貎薫㡬挍尟逹輙㝡冣㫁𫝑濵畧歩恊䕃両暁聧恵𣏌𡵨纒汚壊厯聴夲峩餙閴覉䟽逰宻僣㐮䛕䜛㓜',
                 '获类往德初明弘隐怀苟发美微系卫于颠专须冥迟宾并脆貌薰几校鲜达辄最最断势滨略步协荫两晓睽惠杞岐缠污坏历听本峨饰阒羁疏游密僭衰谀谗幼'))

# traditional -> simplified: OpenCC t2cn, then these fixes (see SOURCES-wings.md, method)
KEEP = set('乾撝纆餗繻隤絪')            # kept as written (乾 never 干; the others: OpenCC gives CJK extension forms)
SFIX = {'遯': '遁', '闚': '窥', '稺': '稚', '叡': '睿', '斲': '斫'}
# graphic variants folded before comparing with the sources
FOLD = dict(zip('乗宼㛰濳𥙿渉乆頥冝隂䧟逺榖聦寜岀兊䘮㑹丗髙舎寛', '乘寇婚潜裕涉久颐宜阴陷远谷聪宁出兑丧会世高舍宽'))
FOLD.update({'爲': '为', '為': '为', '稺': '稚', '斫': '斲'})
GRAPHIC = dict(zip('鼔愼黙㳟戸噐㓂竒歳冐圎冨圗寳耴㒺斵尭慙飬黒曵鼈䑕穉䫫葢閒髪㫖',
                   '鼓慎默恭户器寇奇岁冒圆富图宝取罔斲尧惭养黑曳鳖鼠稚类盖间髮旨'))
FOLD.update(GRAPHIC)
SRC_PUNCT = set('，。、；：？！「」『』《》“”‘’（）()·〈〉 　,.;:?!…—-\'"')

errors = []
infos = []


def err(msg):
    errors.append(msg)
    print('FAIL ' + msg)


def info(msg):
    infos.append(msg)
    print('info ' + msg)


# ---------------------------------------------------------------- OpenCC
OPENCC_JS = ("const O=require('opencc-js');const c=O.Converter({from:'t',to:'cn'});let b='';"
             "process.stdin.on('data',d=>b+=d);process.stdin.on('end',()=>{const a=JSON.parse(b);"
             "process.stdout.write(JSON.stringify(a.map(s=>c(s))));});")
_occ = {}
_node_path = None


def find_opencc():
    global _node_path
    node = shutil.which('node') or shutil.which('nodejs')
    if not node:
        return None
    cands = []
    if os.environ.get('OPENCC_JS_NODE_PATH'):
        cands.append(os.environ['OPENCC_JS_NODE_PATH'])
    cands += [os.path.join(HERE, 'node_modules'), os.path.join(HERE, 'work', 'node_modules'),
              os.path.join(os.getcwd(), 'node_modules')]
    for c in cands:
        if os.path.isdir(os.path.join(c, 'opencc-js')):
            _node_path = (node, c)
            return _node_path
    return None


def opencc(strings):
    need = [s for s in dict.fromkeys(strings) if s not in _occ]
    if need:
        node, mod = _node_path
        r = subprocess.run([node, '-e', OPENCC_JS], input=json.dumps(need).encode(), capture_output=True,
                           env=dict(os.environ, NODE_PATH=mod), check=True)
        for s, o in zip(need, json.loads(r.stdout)):
            _occ[s] = o
    return [_occ[s] for s in strings]


def t2s(trad):
    out = opencc([trad])[0]
    if len(out) != len(trad):
        raise ValueError('OpenCC changed the length of ' + trad[:20])
    r = []
    for a, b in zip(trad, out):
        if a in SFIX:
            r.append(SFIX[a])
        elif a in KEEP or ord(b) > 0xFFFF or 0x3400 <= ord(b) <= 0x4DBF:
            r.append(a)
        else:
            r.append(b)
    return ''.join(r)


# ---------------------------------------------------------------- structure
def check_structure(d):
    if list(d.keys()) != WINGS:
        err('top-level keys %s, expected %s' % (list(d.keys()), WINGS))
        return
    for w in WINGS:
        x = d[w]
        if (x.get('title'), x.get('traditional_title')) != TITLES[w]:
            err('%s: titles %r %r' % (w, x.get('title'), x.get('traditional_title')))
        ps = x.get('paragraphs') or []
        if not ps:
            err('%s: no paragraphs' % w)
        for k, p in enumerate(ps, 1):
            if p.get('n') != k:
                err('%s: paragraph %d numbered %r' % (w, k, p.get('n')))
            s, t = p.get('text') or '', p.get('traditional_text') or ''
            if not s or not t:
                err('%s ¶%d: empty text' % (w, k))
                continue
            if len(s) != len(t):
                err('%s ¶%d: simplified and traditional differ in length' % (w, k))
            for i, (a, b) in enumerate(zip(s, t)):
                if (a in PUNCT_OK) != (b in PUNCT_OK) or (a in PUNCT_OK and a != b):
                    err('%s ¶%d: punctuation differs at %d' % (w, k, i))
                    break
            bad = re.findall(r'[A-Za-z0-9?,.;:!\'"《》「」『』“”‘’()（）\s]', s + t)
            if bad:
                err('%s ¶%d: unexpected characters %s' % (w, k, ''.join(sorted(set(bad)))))
            if not re.search(r'[。！？]$', s):
                err('%s ¶%d: does not end with a full stop' % (w, k))
            if re.search(r'[，。、；：？！]{2}', s):
                err('%s ¶%d: doubled punctuation' % (w, k))
        if w in CHAPTERS:
            ch = [p.get('zhu_xi_chapter') for p in ps]
            if any(not isinstance(c, int) for c in ch):
                err('%s: zhu_xi_chapter missing' % w)
                continue
            if sorted(set(ch)) != list(range(1, CHAPTERS[w] + 1)):
                err('%s: chapters used %s' % (w, sorted(set(ch))))
            steps_back = [(i + 1, ch[i], ch[i + 1]) for i in range(len(ch) - 1) if ch[i + 1] < ch[i]]
            allowed = []
            if w == 'xici_shang':
                allowed = [i for i, p in enumerate(ps) if p['text'].startswith('天一，地二')]
            if steps_back and not (w == 'xici_shang' and len(steps_back) == 1 and allowed
                                   and steps_back[0][0] == allowed[0]):
                err('%s: chapters go back at %s' % (w, steps_back))
            if w == 'xici_shang' and allowed and ch[allowed[0]] != 9:
                err('xici_shang: 天一地二 paragraph should be in 朱熹 ch. 9, has %s' % ch[allowed[0]])


def names_in(text):
    """hexagram names in a simplified text, longest match first"""
    by_len = sorted(KING_WEN, key=len, reverse=True)
    found = []
    i = 0
    while i < len(text):
        for n in by_len:
            if text.startswith(n, i):
                found.append(n)
                i += len(n)
                break
        else:
            i += 1
    return found


def check_xugua(d):
    x = d['xugua']
    by = x.get('by_hexagram') or []
    if [e.get('number') for e in by] != list(range(1, 65)) or [e.get('name') for e in by] != KING_WEN:
        err('序卦: by_hexagram numbers/names are not 1..64 in King Wen order')
        return
    full = ''.join(p['text'] for p in x['paragraphs'])
    fullt = ''.join(p['traditional_text'] for p in x['paragraphs'])
    intro = re.findall(r'受之以([^，。]+?)[，。]', full)
    if intro != KING_WEN[2:30] + KING_WEN[31:]:
        err('序卦: the names after 受之以 are not 屯 … 离, 恒 … 未济 in King Wen order: %s' % intro)
    cnt = {n: intro.count(n) for n in KING_WEN}
    once = [n for n in KING_WEN if cnt[n] == 1]
    if len(once) != 61 or cnt['乾'] or cnt['坤'] or cnt['咸']:
        err('序卦: hexagrams introduced exactly once: %d (expected 61, all but 乾 坤 咸)' % len(once))
    for e in by:
        n, t = e['name'], e.get('text')
        if n in ('乾', '坤'):
            if t is not None:
                err('序卦: %s should have no text' % n)
            continue
        if not t or not e.get('traditional_text') or len(t) != len(e['traditional_text']):
            err('序卦: %s: missing or mismatched text' % n)
            continue
        if n == '咸':
            if not (t.startswith('有天地然后有万物') and t.endswith('礼义有所错。')):
                err('序卦: 咸 should be the opening of the second part')
            continue
        tail = '受之以%s，终焉。' % n if n == '未济' else '受之以%s。' % n
        if not t.endswith(tail):
            err('序卦: %s: text does not end with %s' % (n, tail))
        if t.count('受之以') != 1:
            err('序卦: %s: %d 受之以 in its text' % (n, t.count('受之以')))
        g = e.get('gloss')
        if g and not (g.startswith(n + '者') or g.startswith(n[-1] + '者')):
            err('序卦: %s: gloss %s does not define it' % (n, g))
    part1 = ''.join(e['text'] for e in by[2:30]) + (by[29].get('gloss') or '')
    part2 = ''.join(e['text'] for e in by[30:])
    if [part1, part2] != [p['text'] for p in x['paragraphs']]:
        err('序卦: the entries do not rebuild the two paragraphs')
    part1t = ''.join(e['traditional_text'] for e in by[2:30]) + (by[29].get('traditional_gloss') or '')
    part2t = ''.join(e['traditional_text'] for e in by[30:])
    if part1t + part2t != fullt:
        err('序卦: the traditional entries do not rebuild the traditional paragraphs')


def check_zagua(d):
    x = d['zagua']
    by = x.get('by_hexagram') or []
    if [e.get('number') for e in by] != list(range(1, 65)) or [e.get('name') for e in by] != KING_WEN:
        err('杂卦: by_hexagram numbers/names are not 1..64 in King Wen order')
        return
    full = ''.join(p['text'] for p in x['paragraphs'])
    fullt = ''.join(p['traditional_text'] for p in x['paragraphs'])
    pieces = []
    for e in by:
        t, tt = e.get('text') or '', e.get('traditional_text') or ''
        if e['name'] not in names_in(t):
            err('杂卦: %s: its text %s does not name it' % (e['name'], t))
        # an entry is a piece of the paragraph; its last punctuation mark may be turned into 。
        core, coret = re.sub(r'[，。；：、]$', '', t), re.sub(r'[，。；：、]$', '', tt)
        if core not in full or coret not in fullt or len(t) != len(tt):
            err('杂卦: %s: text is not a piece of the paragraph' % e['name'])
        pieces.append((full.find(core), core))
    distinct = sorted(set(pieces))
    bare = lambda z: ''.join(c for c in z if c not in PUNCT_OK)
    if ''.join(bare(t) for _, t in distinct) != bare(full):
        err('杂卦: the pieces do not rebuild the paragraph')
    missing = set(KING_WEN) - set(names_in(full))
    if missing:
        err('杂卦: names missing from the text: %s' % ''.join(sorted(missing)))


def check_t2s(d, require):
    mapping = {}
    for w in WINGS:
        texts = [(p['traditional_text'], p['text']) for p in d[w]['paragraphs']]
        for e in d[w].get('by_hexagram', []):
            if e.get('text'):
                texts.append((e['traditional_text'], e['text']))
            if e.get('gloss'):
                texts.append((e['traditional_gloss'], e['gloss']))
        for t, s in texts:
            for a, b in zip(t, s):
                mapping.setdefault(a, set()).add(b)
    multi = {a: b for a, b in mapping.items() if len(b) > 1}
    if multi:
        err('traditional characters with more than one simplified form: %s' % multi)
    if not find_opencc():
        (err if require else info)('OpenCC (node + opencc-js) not found: OpenCC check skipped')
        return False
    allt = []
    for w in WINGS:
        allt += [p['traditional_text'] for p in d[w]['paragraphs']]
    opencc(allt)
    n = 0
    for w in WINGS:
        for p in d[w]['paragraphs']:
            n += 1
            if t2s(p['traditional_text']) != p['text']:
                err('%s ¶%d: OpenCC t2cn + fixes does not give the simplified text' % (w, p['n']))
    info('OpenCC t2cn + fixes reproduces all %d simplified paragraphs' % n)
    return True


# ---------------------------------------------------------------- sources
def git_show(gitdir, commit, path):
    return subprocess.run(['git', '--git-dir=' + gitdir, 'show', commit + ':' + path],
                          capture_output=True, check=True).stdout.decode('utf-8')


def src_tls(g, c):
    out = {}
    for w, n in zip(WINGS, ['065', '066', '067', '068', '069']):
        t = git_show(g, c, 'KR1a0001_%s.txt' % n)
        t = re.sub(r'^#.*\n', '', t, flags=re.M)
        t = re.sub(r'^\*\* .*\n', '', t, flags=re.M)
        t = re.sub(r'<pb:[^>]*>', '', t).replace('¶', '').replace('\n', '')
        out[w] = t
    return out


def src_sbck(g, c):
    raw = {}
    for k, n in (('s', '007'), ('x', '008'), ('o', '009')):
        t = git_show(g, c, 'KR1a0006_%s.txt' % n)
        t = re.sub(r'^#.*\n', '', t, flags=re.M)
        raw[k] = re.sub(r'<pb:[^>]*>', '', t).replace('¶', '').replace('\n', '')
    o = raw['o']
    a, b, cc = o.index('周易說卦第九'), o.index('周易序卦第十'), o.index('周易雜卦第十一')
    segs = {'xici_shang': raw['s'], 'xici_xia': raw['x'], 'shuogua': o[a:b], 'xugua': o[b:cc], 'zagua': o[cc:]}
    heads = ['周易繫辭上第七', '周易繫辭下第八', '韓康伯注', '周易卷第七(經/注)', '周易卷第八(經/注)', '周易說卦第九',
             '周易序卦第十', '周易雜卦第十一', '周易卷第九']
    out = {}
    for w, t in segs.items():
        for h in heads:
            t = t.replace(h, '')
        out[w] = re.sub(r'\([^()]*\)', '', t)
    return out


def src_bollwarm(g, c):
    t = git_show(g, c, 'lib/ZHOUYI.pm')
    heads = {'系辭上傳': 'xici_shang', '系辭下傳': 'xici_xia', '說卦': 'shuogua', '序卦': 'xugua', '雜卦': 'zagua'}
    out = {}
    cur = None
    for ln in t.split('\n'):
        s = ln.strip()
        if s in heads:
            cur = heads[s]
            out[cur] = ''
            continue
        if cur is None:
            continue
        if s.startswith('__') or s.startswith('='):
            cur = None
            continue
        out[cur] += s
    return out


def clean_src(s):
    s = re.sub(r'&KR\d+;', '〓', s)
    return ''.join(GRAPHIC.get(c, c) for c in s if c not in SRC_PUNCT)


def fold(s):
    return ''.join(FOLD.get(c, c) for c in s)


def diffs(a, b):
    sm = difflib.SequenceMatcher(None, a, b, autojunk=False)
    res = []
    for op, i1, i2, j1, j2 in sm.get_opcodes():
        if op == 'equal':
            continue
        x, y = a[i1:i2], b[j1:j2]
        if op == 'replace' and len(x) == len(y) and all('〓' in (p, q) for p, q in zip(x, y)):
            continue
        res.append((x, y, a[max(0, i1 - 8):i2 + 8]))
    return res


def load_resolutions(md):
    text = open(md, encoding='utf-8').read()
    m = re.search(r'```json resolutions\n(.*?)```', text, re.S)
    if not m:
        err('no ```json resolutions block in %s' % md)
        return []
    return json.loads(m.group(1))


def check_sources(d, args):
    have = {}
    for name, (env, default, commit) in SOURCES.items():
        g = getattr(args, name.lower()) or os.environ.get(env) or (default if default and os.path.exists(default) else '')
        if g:
            have[name] = (g, commit)
    if len(have) < len(SOURCES):
        msg = 'sources not found: %s (comparison skipped for them)' % ', '.join(sorted(set(SOURCES) - set(have)))
        (err if args.require_sources else info)(msg)
    if not have:
        return
    if not _node_path and not find_opencc():
        (err if args.require_sources else info)('OpenCC needed for the source comparison: skipped')
        return
    loaders = {'TLS': src_tls, 'SBCK': src_sbck, 'bollwarm': src_bollwarm}
    res = load_resolutions(args.sources)
    pool = {}
    for r in res:
        k = (r['wing'], r['source'], r['final'], r['reading'])
        pool[k] = pool.get(k, 0) + 1
    found = {}
    for name, (g, commit) in have.items():
        texts = loaders[name](g, commit)
        for w in WINGS:
            final = fold(''.join(c for c in ''.join(p['text'] for p in d[w]['paragraphs']) if c not in PUNCT_OK))
            s = clean_src(texts[w]).replace('〓', '□')
            s = fold(t2s(s)).replace('□', '〓')
            for x, y, ctx in diffs(final, s):
                k = (w, name, x, y)
                found[k] = found.get(k, 0) + 1
                if pool.get(k, 0) >= found[k]:
                    continue
                err('UNRESOLVED %s %s: final [%s] source [%s]  …%s…' % (w, name, x, y, ctx))
    for k, n in pool.items():
        if k[1] in have and found.get(k, 0) < n:
            err('resolution row not (or less often) seen in the sources: %s' % (k,))
    info('sources compared: %s; %d differences, all resolved in %s' % (
        ', '.join(sorted(have)), sum(found.values()), os.path.basename(args.sources)) if not any(
        e.startswith('UNRESOLVED') for e in errors) else 'sources compared: %s' % ', '.join(sorted(have)))


def field_text(h, path):
    p = path.split('.')
    try:
        if p[0] == 'lines':
            return h['lines'][int(p[1])][p[2]]
        if p[0] == 'extra':
            return h['extra'][p[1]]
        return h[p[0]]
    except (KeyError, IndexError, TypeError, ValueError):
        return None


FIELD_ORDER_1 = (['judgement'] + ['lines.%d.text' % i for i in range(6)] + ['extra.text', 'tuan', 'image'] +
                 ['lines.%d.small_image' % i for i in range(6)] + ['extra.small_image', 'wenyan'])
FIELD_ORDER = (['judgement', 'tuan', 'image'] + [f for i in range(6) for f in ('lines.%d.text' % i, 'lines.%d.small_image' % i)]
               + ['extra.text', 'extra.small_image', 'wenyan'])


def check_notes(data, hexagrams, what, have_cc):
    if [e.get('number') for e in data] != list(range(1, 65)) or [e.get('name') for e in data] != KING_WEN:
        err('%s: entries are not the 64 hexagrams in King Wen order' % what)
        return
    simp = []
    for e, h in zip(data, hexagrams):
        order = FIELD_ORDER_1 if e['number'] == 1 else FIELD_ORDER
        last = (-1, -1)
        for k, n in enumerate(e['notes']):
            f = field_text(h, n.get('field', ''))
            if f is None or n['field'] not in order:
                err('%s %s note %d: unknown field %r' % (what, e['name'], k + 1, n.get('field')))
                continue
            if not (0 <= n.get('position', -1) <= len(f)):
                err('%s %s note %d: position %r outside the field' % (what, e['name'], k + 1, n.get('position')))
            key = (order.index(n['field']), n['position'])
            if key < last:
                err('%s %s note %d: notes out of text order' % (what, e['name'], k + 1))
            last = key
            t, tt = n.get('text') or '', n.get('traditional') or ''
            if not t or len(t) != len(tt):
                err('%s %s note %d: empty text or traditional/simplified of different length' % (what, e['name'], k + 1))
            if '〓' in t + tt or '&KR' in t + tt or re.search(r'[()（）/]', t + tt):
                err('%s %s note %d: markup or entity code left' % (what, e['name'], k + 1))
            if not n.get('witnesses'):
                err('%s %s note %d: no witnesses' % (what, e['name'], k + 1))
            simp.append(t)
        if what == 'benyi':
            fs = [n['field'] for n in e['notes']]
            need = ['judgement'] + ['lines.%d.text' % i for i in range(6)] + (['extra.text'] if e['number'] <= 2 else [])
            if fs.count('judgement') != 1 or any(x not in fs for x in need):
                err('benyi %s: not one note for the 卦辞 and at least one for each 爻辞' % e['name'])
    if have_cc and simp:
        conv = opencc(simp)
        for a, b in zip(simp, conv):
            for x, y in zip(a, b):
                if x != y and x not in KEEP and not (ord(y) > 0xFFFF or 0x3400 <= ord(y) <= 0x4DBF):
                    err('%s: traditional character %s left in a simplified note (OpenCC: %s)' % (what, x, y))
                    break
    print('info %s: %d notes checked' % (what, len(simp)))


def sbck_notes(g, c):
    """王弼注 of SBCK for the 64 hexagrams: list of lists of notes (traditional, as printed)"""
    t = ''
    for n in range(1, 7):
        x = git_show(g, c, 'KR1a0006_%03d.txt' % n)
        x = re.sub(r'^#.*\n', '', x, flags=re.M)
        t += re.sub(r'<pb:[^>]*>', '', x).replace('¶', '').replace('\n', '')
    return split_notes(t, True)


def split_notes(t, sbck):
    t = re.sub(r'&KR\d+;', '〓', t)
    parts = re.split(r'([\u4dc0-\u4dff])', t)
    out = []
    for i in range(1, len(parts), 2):
        body = re.sub(r'^\([^)]*下/[^)]*上\)', '', parts[i + 1])
        if sbck:
            body = re.sub(r'周易(上|下)經[^(]{0,12}傳第[一二三四五六]', '', body).replace('王弼注', '')
            body = re.sub(r'周易卷第[一二三四五六](\(經/注\))?', '', body)
        else:
            body = re.sub(r'(欽定四庫全書|　*(原本)?周易本義卷).*$', '', body)
        notes = []
        pos = 0
        depth = 0
        cur = ''
        for ch in body:
            if ch == '(':
                depth += 1
                cur = ''
                continue
            if ch == ')':
                depth -= 1
                c2 = cur.replace('/', '')
                if notes and notes[-1][0] == pos:
                    notes[-1] = (pos, notes[-1][1] + c2)
                else:
                    notes.append((pos, c2))
                continue
            if not depth and ch not in '　 ○':
                pos += 1
            elif depth:
                cur += ch
        notes = [re.sub(r'經[一二三四五六七八九十百千]+字注[一二三四五六七八九十百千]+字$', '', c2) for p, c2 in notes
                 if not (p == 0 and re.match(r'^.[上下].[上下]$', c2))]
        out.append([c2 for c2 in notes if c2 and not re.match(r'^經[一二三四五六七八九十百千]+字注', c2)])
    return out


def F(s):
    s = ''.join(GRAPHIC.get(c, c) for c in s).replace('〓', '□')
    s = fold(t2s(s)).replace('□', '〓')
    return ''.join({'巳': '已', '己': '已'}.get(c, CFOLD.get(c, c)) for c in s)


def check_commentary_source(data, args, res):
    env, default, commit = SOURCES['SBCK']
    g = args.sbck or os.environ.get(env) or (default if default and os.path.exists(default) else '')
    if not g or not (_node_path or find_opencc()):
        (err if args.require_sources else info)('commentary: SBCK or OpenCC not found, source comparison skipped')
        return
    src = sbck_notes(g, commit)
    pool = {}
    for r in res:
        if r['decision'] == 'WYG':
            k = (r['number'], r['field'], r['sbck'], r['wyg'])
            pool[k] = pool.get(k, 0) + 1
    used = {}
    nd = 0
    for e, sn in zip(data, src):
        mine = [n for n in e['notes'] if 'SBCK' in n['witnesses']]
        if len(mine) != len(sn):
            err('commentary %s: %d SBCK notes in the file, %d in SBCK' % (e['name'], len(mine), len(sn)))
            continue
        for n, s0 in zip(mine, sn):
            a, b = F(s0), F(n['traditional'])
            sm = difflib.SequenceMatcher(None, a, b, autojunk=False)
            a = list(a)
            for op, i1, i2, j1, j2 in sm.get_opcodes():     # entity codes of SBCK take the file's character
                if op == 'replace' and i2 - i1 == j2 - j1:
                    for q in range(i2 - i1):
                        if a[i1 + q] == '〓':
                            a[i1 + q] = b[j1 + q]
            for x, y, _ in diffs(''.join(a), b):
                k = (e['number'], n['field'], x, y)
                used[k] = used.get(k, 0) + 1
                nd += 1
                if used[k] > pool.get(k, 0):
                    err('commentary UNRESOLVED %s %s: SBCK [%s] file [%s]' % (e['name'], n['field'], x, y))
    info('commentary: compared with SBCK; %d differences, all WYG readings listed in %s' % (nd, os.path.basename(args.sources)))


def check_benyi_source(data, args):
    env, default, commit = BENYI_SOURCE
    g = args.benyi_git or os.environ.get(env) or (default if default and os.path.exists(default) else '')
    if not g:
        (err if args.require_sources else info)('benyi: KR1a0031 not found, source comparison skipped')
        return
    t = ''
    for f in ('KR1a0031_001.txt', 'KR1a0031_002.txt'):
        x = git_show(g, commit, f)
        x = re.sub(r'^#.*\n', '', x, flags=re.M)
        t += re.sub(r'<pb:[^>]*>', '', x).replace('¶', '').replace('\n', '')
    src = split_notes(t, False)
    bad = 0
    for e, sn in zip(data, src):
        mine = [n['traditional'] for n in e['notes']]
        same = len(mine) == len(sn) and all(len(x) == len(y) and all(p == q or q == '〓' for p, q in zip(x, y))
                                            for x, y in zip(mine, sn))
        if not same:
            bad += 1
            err('benyi %s: notes differ from KR1a0031' % e['name'])
    if not bad:
        info('benyi: all notes equal KR1a0031 (base text; its 4 entity codes filled as listed in SOURCES-wings.md)')


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--json', default=os.path.join(HERE, 'wings.json'))
    ap.add_argument('--sources', default=os.path.join(HERE, 'SOURCES-wings.md'))
    ap.add_argument('--tls')
    ap.add_argument('--sbck')
    ap.add_argument('--bollwarm')
    ap.add_argument('--require-sources', action='store_true')
    ap.add_argument('--require-opencc', action='store_true')
    ap.add_argument('--commentary', default=os.path.join(HERE, 'commentary.json'))
    # benyi.json is collated against two editions and checked by verify_benyi.py; give --benyi to
    # run this script's structure checks on it as well
    ap.add_argument('--benyi', default='')
    ap.add_argument('--benyi-git')
    ap.add_argument('--hexagrams', default=os.path.join(HERE, 'hexagrams.json'))
    args = ap.parse_args()
    d = json.load(open(args.json, encoding='utf-8'))
    check_structure(d)
    if not errors:
        check_xugua(d)
        check_zagua(d)
        check_t2s(d, args.require_opencc)
        check_sources(d, args)
    hx = None
    for cand in (args.hexagrams, os.path.join(HERE, '..', 'hexagrams.json'), os.path.join(HERE, 'hexagrams.json')):
        if os.path.exists(cand):
            hx = json.load(open(cand, encoding='utf-8'))
            break
    for path, what in ((args.commentary, 'commentary'), (args.benyi, 'benyi')):
        if not os.path.exists(path):
            info('%s: %s not found, not checked' % (what, path))
            continue
        if hx is None:
            err('%s: hexagrams.json needed (--hexagrams)' % what)
            continue
        data = json.load(open(path, encoding='utf-8'))
        check_notes(data, hx, what, bool(_node_path or find_opencc()))
        if what == 'commentary':
            text = open(args.sources, encoding='utf-8').read() if os.path.exists(args.sources) else ''
            m = re.search(r'```json commentary\n(.*?)```', text, re.S)
            if not m:
                err('no ```json commentary block in %s' % args.sources)
            else:
                check_commentary_source(data, args, json.loads(m.group(1)))
        else:
            check_benyi_source(data, args)
    n = sum(len(d[w]['paragraphs']) for w in WINGS) if isinstance(d, dict) and all(w in d for w in WINGS) else 0
    print('%s: %d paragraphs, %d failures' % (os.path.basename(args.json), n, len(errors)))
    return 1 if errors else 0


if __name__ == '__main__':
    sys.exit(main())
