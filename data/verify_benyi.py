#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Check benyi.json (朱熹《周易本义》 notes on the 卦辞, 爻辞 and 用九/用六 of hexagrams.json) -- stdlib only.

What it checks
  1. structure: 64 entries in King Wen order with the names of hexagrams.json; every note keyed to a field
     that exists (judgement, lines.N.text, extra.text), 0 <= position <= len(field), notes in text order,
     exactly one note on each 卦辞 and at least one on each 爻辞 (and 用九/用六); `text` and `traditional`
     non-empty, of equal length, no markup or entity codes; each traditional character has one simplified
     form throughout the file (乾 is never 干);
  2. the resolution table (the ```json block of SOURCES-benyi.md): 449 rows, classes a/b/c/d, class c and d
     rows keep the base reading, every row is listed in the `variants` of exactly one note, and each note's
     `variants` are exactly the rows of that note; the notes' `emended` entries (已/己/巳 read by sense, slips
     shared by both editions) are exactly the table's `si` list;
  3. sources (when clones of the Kanseki Repository texts are at hand): KR1a0031 (原本周易本義, base) and KR1a0032
     (周易本義, four 卷) are parsed again, their notes compared field by field after folding graphic variants
     (table FOLD below), every difference must be a row of the table (same place, same base and other
     reading) and every row must be found; then the final traditional text of every note is re-derived
     from the base, the table's `final` readings, the entity fills and the list `si` (已/己/巳 read by sense, two slips shared by both editions), and
     must equal benyi.json.

Usage
  python3 verify_benyi.py [--benyi benyi.json] [--sources SOURCES-benyi.md] [--hexagrams hexagrams.json]
                          [--base GITDIR] [--other GITDIR] [--require-sources]
  GITDIRs default to $BENYI_BASE_GIT / $BENYI_OTHER_GIT (clones of kanripo/KR1a0031 and
  kanripo/KR1a0032). Exit status 0 when every check passes.
"""
import argparse, difflib, json, os, re, subprocess, sys
HERE = os.path.dirname(os.path.abspath(__file__))
BASE = ('BENYI_BASE_GIT', None, 'd495f4f3d0acd7f093e656591c104c1b990a8eb8',
        ['KR1a0031_001.txt', 'KR1a0031_002.txt'])
OTHER = ('BENYI_OTHER_GIT', None, '16fb9efd269cd8a2ca682ced0d576d9c72e08125',
         ['KR1a0032_001.txt', 'KR1a0032_002.txt'])
KING_WEN = ['乾', '坤', '屯', '蒙', '需', '讼', '师', '比', '小畜', '履', '泰', '否', '同人', '大有', '谦', '豫',
            '随', '蛊', '临', '观', '噬嗑', '贲', '剥', '复', '无妄', '大畜', '颐', '大过', '坎', '离', '咸', '恒',
            '遁', '大壮', '晋', '明夷', '家人', '睽', '蹇', '解', '损', '益', '夬', '姤', '萃', '升', '困', '井',
            '革', '鼎', '震', '艮', '渐', '归妹', '丰', '旅', '巽', '兑', '涣', '节', '中孚', '小过', '既济', '未济']
FIELDS = ['judgement'] + ['lines.%d.text' % i for i in range(6)] + ['extra.text']
# graphic-variant fold used only to find the differences (traditional -> comparison form; OpenCC t2cn
# character by character plus the folds of SOURCES-wings.md, 遯=遁, 巳=己=已)
FOLD = json.loads(r'''{"㐮": "衰", "㑹": "会", "㓂": "寇", "㓗": "洁", "㓜": "幼", "㛰": "婚", "㝠": "冥", "㡬": "几", "㣲": "微", "㫁": "断", "㫖": "旨", "䑕": "鼠", "䜛": "谗", "䝉": "蒙", "䧟": "陷", "並": "并", "乆": "久", "乗": "乘", "乾": "干", "亂": "乱", "併": "并", "來": "来", "係": "系", "値": "值", "倫": "伦", "偪": "逼", "側": "侧", "偽": "伪", "傑": "杰", "備": "备", "傳": "传", "傷": "伤", "傾": "倾", "僅": "仅", "僕": "仆", "僣": "僭", "儀": "仪", "億": "亿", "儉": "俭", "儘": "尽", "優": "优", "儲": "储", "儻": "傥", "兊": "兑", "兌": "兑", "兒": "儿", "內": "内", "兩": "两", "冇": "有", "冐": "冒", "冝": "宜", "冦": "寇", "冨": "富", "凍": "冻", "別": "别", "則": "则", "剗": "刬", "剛": "刚", "剝": "剥", "創": "创", "劉": "刘", "劑": "剂", "勁": "劲", "動": "动", "務": "务", "勝": "胜", "勞": "劳", "勢": "势", "勸": "劝", "區": "区", "協": "协", "卻": "却", "厤": "历", "厭": "厌", "厯": "历", "厲": "厉", "參": "参", "叢": "丛", "吳": "吴", "呂": "吕", "問": "问", "啓": "启", "啞": "哑", "啟": "启", "喚": "唤", "喪": "丧", "喫": "吃", "喬": "乔", "單": "单", "嗇": "啬", "嗚": "呜", "嘆": "叹", "嘗": "尝", "噐": "器", "嚮": "向", "嚴": "严", "囘": "回", "國": "国", "圍": "围", "圎": "圆", "園": "园", "圓": "圆", "圖": "图", "圗": "图", "團": "团", "執": "执", "埸": "场", "堅": "坚", "堯": "尧", "報": "报", "場": "场", "塗": "涂", "塵": "尘", "墜": "坠", "墾": "垦", "壊": "坏", "壎": "埙", "壓": "压", "壘": "垒", "壞": "坏", "壯": "壮", "夲": "本", "夾": "夹", "奐": "奂", "奪": "夺", "奮": "奋", "姦": "奸", "婁": "娄", "婦": "妇", "媧": "娲", "嬰": "婴", "孫": "孙", "學": "学", "宮": "宫", "宻": "密", "宼": "寇", "寕": "宁", "寛": "宽", "寜": "宁", "實": "实", "寧": "宁", "審": "审", "寫": "写", "寬": "宽", "寳": "宝", "寵": "宠", "寶": "宝", "専": "专", "將": "将", "專": "专", "尋": "寻", "對": "对", "導": "导", "屢": "屡", "層": "层", "屨": "屦", "屬": "属", "嵗": "岁", "嶠": "峤", "己": "已", "巳": "已", "帥": "帅", "師": "师", "帶": "带", "幹": "干", "幾": "几", "庫": "库", "廟": "庙", "廢": "废", "廣": "广", "廬": "庐", "廹": "迫", "弒": "弑", "張": "张", "強": "强", "彌": "弥", "彙": "汇", "彿": "佛", "徃": "往", "後": "后", "徑": "径", "從": "从", "徤": "健", "復": "复", "徳": "德", "徵": "征", "徹": "彻", "恆": "恒", "恊": "协", "恥": "耻", "恵": "惠", "悅": "悦", "悶": "闷", "惡": "恶", "惱": "恼", "惻": "恻", "愛": "爱", "愼": "慎", "慍": "愠", "慘": "惨", "慙": "惭", "慮": "虑", "慶": "庆", "慾": "欲", "憂": "忧", "憊": "惫", "憑": "凭", "憒": "愦", "憚": "惮", "憤": "愤", "憫": "悯", "應": "应", "懐": "怀", "懟": "怼", "懲": "惩", "懶": "懒", "懷": "怀", "懸": "悬", "懼": "惧", "戀": "恋", "戔": "戋", "戰": "战", "戶": "户", "戸": "户", "扞": "捍", "挾": "挟", "捨": "舍", "掛": "挂", "揀": "拣", "揚": "扬", "換": "换", "揮": "挥", "損": "损", "摶": "抟", "撓": "挠", "撝": "㧑", "撫": "抚", "撲": "扑", "擇": "择", "擊": "击", "據": "据", "擬": "拟", "擯": "摈", "擴": "扩", "擾": "扰", "攜": "携", "攝": "摄", "攣": "挛", "敎": "教", "敗": "败", "敘": "叙", "敵": "敌", "數": "数", "斂": "敛", "斬": "斩", "斵": "斲", "斷": "断", "於": "于", "旣": "既", "昬": "昏", "時": "时", "晉": "晋", "晝": "昼", "暉": "晖", "暢": "畅", "暫": "暂", "曉": "晓", "曠": "旷", "曵": "曳", "書": "书", "會": "会", "東": "东", "梜": "𬂩", "條": "条", "棄": "弃", "棊": "棋", "棟": "栋", "棲": "栖", "楊": "杨", "楨": "桢", "業": "业", "極": "极", "榖": "谷", "榦": "干", "榮": "荣", "槨": "椁", "樂": "乐", "樓": "楼", "樞": "枢", "樣": "样", "樹": "树", "橈": "桡", "機": "机", "檁": "檩", "檢": "检", "櫝": "椟", "權": "权", "欽": "钦", "歎": "叹", "歐": "欧", "歟": "欤", "歡": "欢", "歩": "步", "歲": "岁", "歳": "岁", "歷": "历", "歸": "归", "殘": "残", "殞": "殒", "殺": "杀", "殻": "壳", "氣": "气", "氷": "冰", "汙": "污", "汚": "污", "決": "决", "沒": "没", "沖": "冲", "況": "况", "洩": "泄", "浹": "浃", "涇": "泾", "涼": "凉", "淨": "净", "淩": "凌", "淪": "沦", "淵": "渊", "淺": "浅", "渉": "涉", "渙": "涣", "減": "减", "測": "测", "渾": "浑", "湊": "凑", "湯": "汤", "準": "准", "溝": "沟", "滅": "灭", "滌": "涤", "滯": "滞", "滿": "满", "漁": "渔", "漢": "汉", "漣": "涟", "漲": "涨", "漸": "渐", "漿": "浆", "潑": "泼", "潔": "洁", "潛": "潜", "潤": "润", "潰": "溃", "澤": "泽", "濁": "浊", "濕": "湿", "濟": "济", "濫": "滥", "濳": "潜", "濵": "滨", "瀆": "渎", "災": "灾", "為": "为", "烏": "乌", "無": "无", "煩": "烦", "熱": "热", "燒": "烧", "營": "营", "燭": "烛", "爍": "烁", "爐": "炉", "爛": "烂", "爭": "争", "爲": "为", "爾": "尔", "牀": "床", "牆": "墙", "牽": "牵", "犢": "犊", "犧": "牺", "狀": "状", "狹": "狭", "狽": "狈", "猶": "犹", "獄": "狱", "獨": "独", "獲": "获", "獵": "猎", "獸": "兽", "獻": "献", "現": "现", "瑣": "琐", "瑩": "莹", "環": "环", "甕": "瓮", "産": "产", "畢": "毕", "畧": "略", "畫": "画", "異": "异", "當": "当", "疇": "畴", "疊": "叠", "瘡": "疮", "發": "发", "皁": "皂", "盜": "盗", "盡": "尽", "監": "监", "盤": "盘", "盧": "卢", "盪": "荡", "眀": "明", "眞": "真", "眾": "众", "瞞": "瞒", "矯": "矫", "碩": "硕", "確": "确", "礙": "碍", "祿": "禄", "禍": "祸", "禦": "御", "禪": "禅", "禮": "礼", "禰": "祢", "禱": "祷", "稅": "税", "稟": "禀", "種": "种", "稱": "称", "穀": "谷", "穉": "稚", "積": "积", "穡": "穑", "穢": "秽", "穩": "稳", "穫": "获", "窮": "穷", "窺": "窥", "竄": "窜", "竊": "窃", "竒": "奇", "競": "竞", "筆": "笔", "筴": "䇲", "箇": "个", "箋": "笺", "節": "节", "範": "范", "築": "筑", "篤": "笃", "篩": "筛", "簡": "简", "簮": "簪", "籬": "篱", "糧": "粮", "紀": "纪", "紂": "纣", "約": "约", "紆": "纡", "紇": "纥", "納": "纳", "紐": "纽", "純": "纯", "紙": "纸", "紛": "纷", "細": "细", "紱": "绂", "紹": "绍", "終": "终", "結": "结", "絕": "绝", "給": "给", "絪": "𬘡", "統": "统", "絲": "丝", "絶": "绝", "綆": "绠", "經": "经", "綜": "综", "維": "维", "綱": "纲", "網": "网", "綳": "绷", "綸": "纶", "綽": "绰", "綿": "绵", "緇": "缁", "緊": "紧", "緒": "绪", "緘": "缄", "緝": "缉", "緣": "缘", "緩": "缓", "緯": "纬", "練": "练", "緼": "缊", "縁": "缘", "縛": "缚", "縟": "缛", "縣": "县", "縫": "缝", "縱": "纵", "縶": "絷", "總": "总", "績": "绩", "繆": "缪", "繋": "系", "繞": "绕", "繩": "绳", "繫": "系", "繭": "茧", "繻": "𦈡", "繼": "继", "纆": "𬙊", "續": "续", "纒": "缠", "纔": "才", "纖": "纤", "罰": "罚", "罷": "罢", "羅": "罗", "羈": "羁", "羙": "美", "羣": "群", "羨": "羡", "義": "义", "習": "习", "聖": "圣", "聞": "闻", "聦": "聪", "聰": "聪", "聲": "声", "聳": "耸", "聴": "听", "聶": "聂", "職": "职", "聼": "听", "聽": "听", "聾": "聋", "肅": "肃", "脅": "胁", "脩": "修", "脫": "脱", "腎": "肾", "膚": "肤", "臘": "腊", "臟": "脏", "臨": "临", "臺": "台", "與": "与", "興": "兴", "舉": "举", "舊": "旧", "舎": "舍", "艱": "艰", "芻": "刍", "茍": "苟", "茲": "兹", "莊": "庄", "莖": "茎", "莧": "苋", "華": "华", "萬": "万", "葉": "叶", "葢": "盖", "葦": "苇", "蒍": "𫇭", "蒼": "苍", "蓋": "盖", "蕘": "荛", "蕢": "蒉", "蕩": "荡", "蕭": "萧", "薦": "荐", "薫": "薰", "藎": "荩", "藝": "艺", "藥": "药", "藴": "蕴", "蘇": "苏", "蘊": "蕴", "蘭": "兰", "處": "处", "虛": "虚", "號": "号", "虧": "亏", "蝀": "𬟽", "蟄": "蛰", "蟲": "虫", "蠱": "蛊", "蠶": "蚕", "蠻": "蛮", "衆": "众", "術": "术", "衛": "卫", "衝": "冲", "衞": "卫", "裏": "里", "補": "补", "裝": "装", "製": "制", "複": "复", "褻": "亵", "襲": "袭", "覈": "核", "見": "见", "規": "规", "視": "视", "覘": "觇", "親": "亲", "覲": "觐", "覷": "觑", "覺": "觉", "覽": "览", "覿": "觌", "觀": "观", "觧": "解", "觸": "触", "計": "计", "訊": "讯", "討": "讨", "訐": "讦", "訓": "训", "訖": "讫", "託": "托", "記": "记", "訛": "讹", "訟": "讼", "設": "设", "許": "许", "訴": "诉", "註": "注", "証": "证", "詁": "诂", "詆": "诋", "詐": "诈", "詔": "诏", "詞": "词", "詠": "咏", "試": "试", "詩": "诗", "詰": "诘", "話": "话", "該": "该", "詳": "详", "詿": "诖", "誅": "诛", "認": "认", "誘": "诱", "誚": "诮", "語": "语", "誠": "诚", "誡": "诫", "誣": "诬", "誤": "误", "誥": "诰", "誦": "诵", "誨": "诲", "說": "说", "説": "说", "誰": "谁", "課": "课", "誼": "谊", "調": "调", "諂": "谄", "諉": "诿", "請": "请", "諒": "谅", "論": "论", "諛": "谀", "諫": "谏", "諭": "谕", "諸": "诸", "諺": "谚", "謀": "谋", "謂": "谓", "謙": "谦", "講": "讲", "謨": "谟", "謹": "谨", "證": "证", "譏": "讥", "識": "识", "議": "议", "護": "护", "譽": "誉", "讀": "读", "變": "变", "讎": "雠", "讒": "谗", "讓": "让", "豈": "岂", "豐": "丰", "豬": "猪", "豶": "豮", "貎": "貌", "貝": "贝", "貞": "贞", "負": "负", "財": "财", "貢": "贡", "貧": "贫", "貨": "货", "販": "贩", "貪": "贪", "貫": "贯", "責": "责", "貳": "贰", "貴": "贵", "買": "买", "費": "费", "貼": "贴", "貽": "贻", "賁": "贲", "賂": "赂", "資": "资", "賈": "贾", "賊": "贼", "賓": "宾", "賔": "宾", "賛": "赞", "賜": "赐", "賞": "赏", "賢": "贤", "賤": "贱", "賦": "赋", "質": "质", "賴": "赖", "賾": "赜", "贄": "贽", "贊": "赞", "趕": "赶", "趙": "赵", "趨": "趋", "跡": "迹", "踐": "践", "踰": "逾", "蹠": "跖", "蹤": "踪", "躋": "跻", "躍": "跃", "躡": "蹑", "軀": "躯", "車": "车", "軌": "轨", "軍": "军", "軟": "软", "軫": "轸", "軸": "轴", "較": "较", "載": "载", "輒": "辄", "輔": "辅", "輕": "轻", "輝": "辉", "輟": "辍", "輩": "辈", "輪": "轮", "輮": "𫐓", "輻": "辐", "輿": "舆", "轆": "辘", "轉": "转", "轤": "轳", "辦": "办", "辭": "辞", "辯": "辩", "農": "农", "迴": "回", "這": "这", "連": "连", "進": "进", "逹": "达", "逺": "远", "運": "运", "過": "过", "達": "达", "違": "违", "遜": "逊", "遠": "远", "適": "适", "遯": "遁", "遲": "迟", "遷": "迁", "選": "选", "遺": "遗", "遼": "辽", "還": "还", "邇": "迩", "邊": "边", "鄉": "乡", "鄧": "邓", "鄭": "郑", "鄰": "邻", "醜": "丑", "釁": "衅", "釋": "释", "釐": "厘", "針": "针", "鈍": "钝", "鈎": "钩", "鈞": "钧", "鉅": "巨", "鉉": "铉", "銖": "铢", "銳": "锐", "銷": "销", "鋭": "锐", "錄": "录", "錢": "钱", "錫": "锡", "錯": "错", "録": "录", "鏡": "镜", "鐵": "铁", "鑄": "铸", "鑒": "鉴", "鑠": "铄", "鑿": "凿", "長": "长", "門": "门", "閉": "闭", "開": "开", "閏": "闰", "閑": "闲", "閒": "间", "間": "间", "閣": "阁", "閫": "阃", "閴": "阒", "閽": "阍", "闃": "阒", "闇": "暗", "闊": "阔", "闔": "阖", "闕": "阙", "關": "关", "闡": "阐", "闢": "辟", "陘": "陉", "陰": "阴", "陳": "陈", "陸": "陆", "陽": "阳", "隂": "阴", "階": "阶", "隕": "陨", "際": "际", "隠": "隐", "隤": "𬯎", "隨": "随", "險": "险", "隮": "𬯀", "隱": "隐", "雖": "虽", "雙": "双", "雛": "雏", "雜": "杂", "雞": "鸡", "離": "离", "難": "难", "雲": "云", "電": "电", "霑": "沾", "靈": "灵", "靜": "静", "靣": "面", "鞏": "巩", "韌": "韧", "韓": "韩", "韻": "韵", "響": "响", "頂": "顶", "頃": "顷", "項": "项", "順": "顺", "須": "须", "預": "预", "頑": "顽", "頓": "顿", "頗": "颇", "領": "领", "頤": "颐", "頥": "颐", "頭": "头", "頰": "颊", "頷": "颔", "頸": "颈", "頻": "频", "頼": "赖", "頽": "颓", "顒": "颙", "顔": "颜", "願": "愿", "顙": "颡", "顛": "颠", "類": "类", "顧": "顾", "顯": "显", "顴": "颧", "風": "风", "飄": "飘", "飛": "飞", "飢": "饥", "飪": "饪", "飫": "饫", "飬": "养", "飭": "饬", "飯": "饭", "飱": "飧", "飲": "饮", "飽": "饱", "飾": "饰", "養": "养", "餒": "馁", "餗": "𫗧", "餘": "余", "餙": "饰", "館": "馆", "饋": "馈", "饑": "饥", "馬": "马", "馭": "驭", "馮": "冯", "馳": "驰", "馴": "驯", "駁": "驳", "駐": "驻", "駟": "驷", "駢": "骈", "騁": "骋", "騖": "骛", "騰": "腾", "騵": "𫘪", "驅": "驱", "驕": "骄", "驗": "验", "驚": "惊", "驟": "骤", "體": "体", "髙": "高", "髪": "髮", "髮": "发", "鬱": "郁", "魚": "鱼", "魯": "鲁", "鮒": "鲋", "鮮": "鲜", "鳥": "鸟", "鳴": "鸣", "鴆": "鸩", "鴻": "鸿", "鵠": "鹄", "鶪": "䴗", "鶴": "鹤", "鶻": "鹘", "鷄": "鸡", "鷙": "鸷", "鸛": "鹳", "鹵": "卤", "麗": "丽", "麽": "么", "黃": "黄", "黒": "黑", "黙": "默", "黨": "党", "鼈": "鳖", "鼔": "鼓", "齊": "齐", "齋": "斋", "齎": "赍", "齒": "齿", "齟": "龃", "齧": "啮", "齬": "龉", "龍": "龙", "龜": "龟", "𢎞": "弘", "𤼵": "发", "𥘉": "初", "𥙷": "补", "𧰼": "象", "𩔖": "类", "𫉬": "获", "𫝑": "势"}''')
YIN = re.compile(r'^[^○]{1,40}?(反|聲|音|讀|叶|協)[^○]{0,20}○')     # 音 notes of the four-卷 edition
LABELS = ['初九', '初六', '九二', '六二', '九三', '六三', '九四', '六四', '九五', '六五', '上九', '上六', '用九', '用六']
PUN = set('，。、；：？！')
errors = []


def err(m):
    errors.append(m); print('FAIL ' + m)


def info(m):
    print('info ' + m)


def fold(s):
    return ''.join(FOLD.get(c, c) for c in s)


LAB2 = set(fold(x) for x in LABELS)


def git_show(g, c, p):
    return subprocess.run(['git', '--git-dir=' + g, 'show', c + ':' + p], capture_output=True, check=True).stdout.decode()


def load(g, c, files):
    """per hexagram: list of (main text before the note, note) as printed, 〓 for entity codes"""
    t = ''
    for f in files:
        x = git_show(g, c, f)
        x = re.sub(r'^#.*\n', '', x, flags=re.M)
        t += re.sub(r'<pb:[^>]*>', '', x).replace('¶', '').replace('\n', '')
    t = re.sub(r'&KR\d+;', '〓', t)
    parts = re.split(r'([䷀-䷿])', t)
    out = []
    for i in range(1, len(parts), 2):
        body = re.sub(r'^\([^)]*下/[^)]*上\)', '', parts[i + 1])
        body = re.sub(r'(欽定四庫全書|　*(原本)?周易本義卷).*$', '', body)
        notes, depth, cur, main = [], 0, '', ''
        for ch in body:
            if ch == '(':
                depth += 1; cur = ''; continue
            if ch == ')':
                depth -= 1
                if notes and main == '':
                    notes[-1] = (notes[-1][0], notes[-1][1] + cur.replace('/', ''))
                else:
                    notes.append((main, cur.replace('/', '')))
                main = ''; continue
            if depth:
                cur += ch
            elif ch not in '　 ○':
                main += ch
        out.append(notes)
    return out


def keys_for(h):
    tt = h['traditional_text']; ks = []
    for i in range(6):
        t = ''.join(c for c in tt['lines'][i]['text'] if c not in PUN)
        ks.append(('lines.%d.text' % i, fold(h['lines'][i]['label'] + t[:1])))
    if h.get('extra'):
        t = ''.join(c for c in tt['extra']['text'] if c not in PUN)
        ks.append(('extra.text', fold(h['extra']['label'] + t[:1])))
    return ks


def fields(raw, h, other):
    """field -> notes. Base (经 only, in order): a chunk opening with a line label starts the next line.
    Other (经 and 传 interleaved): the chunk holding a line's label + first character starts that line;
    彖曰/象曰 chunks and everything from 文言曰 on are left out; 音 prefixes (…反○) removed."""
    ks = keys_for(h); order = [k for k, _ in ks]
    res, field, skip, inwen, first = {}, 'judgement', False, False, True
    for main, note in raw:
        fm = fold(main)
        if '文言曰' in main:
            inwen = True
        if inwen:
            continue
        hit, best = None, -1
        if other:
            for k, key in ks:
                p = fm.rfind(key)
                if fm.startswith(key[:2]):
                    p = max(p, 0)
                if p == 2 and (main.startswith('象曰') or main.startswith('彖曰')):
                    p = fm.rfind(key, 3) if fm.rfind(key) > 2 else -1
                if p > best:
                    best, hit = p, k
        if first:
            field, first, skip = 'judgement', False, False
        if not other and (fm[:2] in LAB2 or fm[1:3] in LAB2):
            field = order[0] if field == 'judgement' else order[order.index(field) + 1]
        if hit:
            field, skip = hit, False
        elif other and (main.startswith('彖曰') or main.startswith('象曰')):
            skip = True
        if skip:
            continue
        if other:
            note = YIN.sub('', note)
        if note:
            res.setdefault(field, []).append(note)
    return res


def differences(a, b):
    A, B = fold(a), fold(b)
    out = []
    for op, i1, i2, j1, j2 in difflib.SequenceMatcher(None, A, B, autojunk=False).get_opcodes():
        if op == 'equal':
            continue
        if op == 'replace' and i2 - i1 == j2 - j1 and all('〓' in (p, q) for p, q in zip(A[i1:i2], B[j1:j2])):
            continue
        out.append((i1, i2, j1, j2))
    return out


def derive(base_notes, rows, fills, si):
    """final traditional notes of one field from the base notes and the table rows of that field"""
    a = ''.join(base_notes)
    chars = list(a)
    for f in fills:
        assert chars[f['index']] == '〓'; chars[f['index']] = f['char']
    bounds = []; off = 0
    for n in base_notes:
        bounds.append((off, off + len(n))); off += len(n)
    pieces = [[] for _ in base_notes]          # per note: list of (start, end, replacement)
    for r in rows:
        i1, i2 = r['at'], r['at'] + len(r['base'])
        k = next(q for q, (s, e) in enumerate(bounds) if s <= i1 < e or (i1 == e and (q == len(bounds) - 1 or i1 == i2)))
        assert i2 <= bounds[k][1], 'row crosses a note boundary'
        pieces[k].append((i1, i2, r['final']))
    out = []
    for (s, e), ps in zip(bounds, pieces):
        t = ''; pos = s
        for i1, i2, fin in sorted(ps):
            t += ''.join(chars[pos:i1]) + fin; pos = i2
        t += ''.join(chars[pos:e])
        out.append(t)
    for x in si:              # 已/己/巳 read by sense; slips shared by both editions (json `si`)
        t = out[x['note']]
        assert t[x['index']] == x['from'] != x['char'], x
        out[x['note']] = t[:x['index']] + x['char'] + t[x['index'] + 1:]
    return out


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


def load_table(md):
    blocks = re.findall(r'```json\n(.*?)\n```', open(md, encoding='utf-8').read(), flags=re.S)
    if not blocks:
        err('no ```json block in ' + md); return {'rows': [], 'fills': [], 'si': []}
    return json.loads(blocks[0])


def check_structure(data, hexagrams, tab):
    if [e.get('number') for e in data] != list(range(1, 65)) or [e.get('name') for e in data] != KING_WEN:
        err('entries are not the 64 hexagrams in King Wen order'); return
    cmap = {}
    seen = {}
    for e, h in zip(data, hexagrams):
        last = (-1, -1)
        for k, n in enumerate(e['notes']):
            f = field_text(h, n.get('field', ''))
            if f is None or n['field'] not in FIELDS:
                err('%s note %d: unknown field %r' % (e['name'], k + 1, n.get('field'))); continue
            if not (0 <= n.get('position', -1) <= len(f)):
                err('%s note %d: position outside the field' % (e['name'], k + 1))
            key = (FIELDS.index(n['field']), n['position'])
            if key < last:
                err('%s note %d: notes out of text order' % (e['name'], k + 1))
            last = key
            t, tt = n.get('text') or '', n.get('traditional') or ''
            if not t or len(t) != len(tt):
                err('%s note %d: empty, or text/traditional of different length' % (e['name'], k + 1))
            if '〓' in t + tt or '&KR' in t + tt or re.search(r'[()（）/○]', t + tt):
                err('%s note %d: markup or entity code left' % (e['name'], k + 1))
            if '干' in t and any(x == '乾' and y == '干' for x, y in zip(tt, t)):
                err('%s note %d: 乾 simplified to 干' % (e['name'], k + 1))
            for x, y in zip(tt, t):
                cmap.setdefault(x, set()).add(y)
            for v in n.get('variants', []):
                if v['row'] in seen:
                    err('row %d listed twice' % v['row'])
                seen[v['row']] = (e['number'], n['field'], v)
        fs = [n['field'] for n in e['notes']]
        need = ['judgement'] + ['lines.%d.text' % i for i in range(6)] + (['extra.text'] if e['number'] <= 2 else [])
        if fs.count('judgement') != 1 or any(x not in fs for x in need):
            err('%s: not one note on the 卦辞 and at least one on each 爻辞' % e['name'])
    em = sorted((e['number'], n['field'], q, x['index'], x['from'], x['to']) for e in data
                for fld in FIELDS for q, n in enumerate([m for m in e['notes'] if m['field'] == fld]) for x in n.get('emended', []))
    if em != sorted((x['number'], x['field'], x['note'], x['index'], x['from'], x['char']) for x in tab['si']):
        err('the notes\' `emended` lists differ from the table\'s `si` list')
    multi = {x: ys for x, ys in cmap.items() if len(ys) > 1}
    if multi:
        err('traditional characters with more than one simplified form: %s' % multi)
    rows = tab['rows']
    if [r['row'] for r in rows] != list(range(1, len(rows) + 1)) or len(rows) != 449:
        err('the table does not have rows 1..449')
    for r in rows:
        if r['class'] not in 'abcd':
            err('row %d: class %r' % (r['row'], r['class']))
        if r['class'] in 'cd' and r['final'] != r['base']:
            err('row %d: class %s must keep the base reading' % (r['row'], r['class']))
        if r['class'] in 'ab' and r['final'] == r['base'] and r['final'] == r['other']:
            err('row %d: base and other equal' % r['row'])
        if r['row'] not in seen and r.get('kind') != 'notes':
            err('row %d is in no note\'s variants' % r['row'])
        elif r['row'] in seen:
            num, fld, v = seen[r['row']]
            if (num, fld) != (r['number'], r['field']) or any(v.get(k) != r.get(k) for k in ('base', 'other', 'final', 'class')):
                err('row %d: the note\'s variants entry differs from the table' % r['row'])
    info('structure: %d notes, %d table rows' % (sum(len(e['notes']) for e in data), len(rows)))


def check_sources(data, hexagrams, tab, args):
    gs = []
    for (env, default, commit, files), given in ((BASE, args.base), (OTHER, args.other)):
        g = given or os.environ.get(env) or (default if default and os.path.exists(default) else '')
        if g and os.path.isdir(os.path.join(g, '.git')):
            g = os.path.join(g, '.git')
        gs.append((g, commit, files))
    if not all(g for g, _, _ in gs):
        (err if args.require_sources else info)('KR1a0031/KR1a0032 not found, source derivation skipped'); return
    A = [fields(x, h, False) for x, h in zip(load(*gs[0]), hexagrams)]
    B = [fields(x, h, True) for x, h in zip(load(*gs[1]), hexagrams)]
    pool = {}
    for r in tab['rows']:
        if r.get('kind') == 'notes':
            continue
        pool[(r['number'], r['field'], r['at'], r['base'], r['other'])] = r
    used = set(); nd = 0; bad = 0
    for e, a, b in zip(data, A, B):
        for k in FIELDS:
            if k not in a:
                continue
            ja, jb = ''.join(a[k]), ''.join(b.get(k, []))
            rows = []
            for i1, i2, j1, j2 in differences(ja, jb):
                nd += 1
                key = (e['number'], k, i1, ja[i1:i2], jb[j1:j2])
                if key not in pool:
                    err('UNRESOLVED %s %s at %d: base [%s] other [%s]' % (e['name'], k, i1, ja[i1:i2], jb[j1:j2])); continue
                used.add(key); rows.append(pool[key])
            fills = [f for f in tab['fills'] if (f['number'], f['field']) == (e['number'], k)]
            si = [x for x in tab['si'] if (x['number'], x['field']) == (e['number'], k)]
            final = derive(a[k], rows, fills, si)
            mine = [n['traditional'] for n in e['notes'] if n['field'] == k]
            if final != mine:
                bad += 1
                err('%s %s: benyi.json differs from the derivation' % (e['name'], k))
            for r in [r for r in tab['rows'] if r.get('kind') == 'notes' and (r['number'], r['field']) == (e['number'], k)]:
                if r['base'] != '%d notes' % len(a[k]) or r['other'] != '%d notes' % len(b.get(k, [])):
                    err('row %d: note counts not as recorded' % r['row'])
        if set(a) != set(b):
            err('%s: the two editions key notes to different fields' % e['name'])
    for key in pool:
        if key not in used:
            err('table row not found in the sources: %s' % (key,))
    info('sources: %d differences between KR1a0031 and KR1a0032 found, table checked against them; %d fields re-derived, %d differ'
         % (nd, sum(len(a) for a in A), bad))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--benyi', default=os.path.join(HERE, 'benyi.json'))
    ap.add_argument('--sources', default=os.path.join(HERE, 'SOURCES-benyi.md'))
    ap.add_argument('--hexagrams', default=next((p for p in (os.path.join(HERE, 'hexagrams.json'),
                    ) if os.path.exists(p)), 'hexagrams.json'))
    ap.add_argument('--base'); ap.add_argument('--other')
    ap.add_argument('--require-sources', action='store_true')
    args = ap.parse_args()
    data = json.load(open(args.benyi, encoding='utf-8'))
    hexagrams = json.load(open(args.hexagrams, encoding='utf-8'))
    tab = load_table(args.sources)
    check_structure(data, hexagrams, tab)
    check_sources(data, hexagrams, tab, args)
    print('%s: %d failure(s)' % ('FAIL' if errors else 'OK', len(errors)))
    return 1 if errors else 0


if __name__ == '__main__':
    sys.exit(main())
