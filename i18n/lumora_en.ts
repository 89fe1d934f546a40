<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CardText</name>
    <message>
        <source>本卦 %1</source>
        <translation>Primary %1</translation>
    </message>
    <message>
        <source>之卦 %1</source>
        <translation>Changed %1</translation>
    </message>
    <message>
        <source>&#x3000;农历%1</source>
        <translation>   lunar date %1</translation>
    </message>
    <message>
        <source>占卜记录</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>（未写所问）</source>
        <translation>(no question written)</translation>
    </message>
    <message>
        <source>所问：%1</source>
        <translation>Question: %1</translation>
    </message>
    <message>
        <source>○ 老阳&#x3000;× 老阴：动爻</source>
        <translation>○ old yang   × old yin: moving lines</translation>
    </message>
</context>
<context>
    <name>CastInput</name>
    <message>
        <source>%1 需两个数，如 %1:3,8</source>
        <translation>%1 takes two numbers, e.g. %1:3,8</translation>
    </message>
    <message>
        <source>上卦之数：%1</source>
        <translation>Upper number: %1</translation>
    </message>
    <message>
        <source>下卦之数：%1</source>
        <translation>Lower number: %1</translation>
    </message>
    <message>
        <source>只能输入数字 6、7、8、9，自初爻起，如 789968</source>
        <translation>Only the digits 6, 7, 8 and 9, bottom line first, e.g. 789968</translation>
    </message>
    <message>
        <source>请输入六爻之数，自初爻起，如 789968</source>
        <translation>Type the six values, bottom line first, e.g. 789968</translation>
    </message>
    <message>
        <source>第%1爻为 %2：每爻只能是 6、7、8、9</source>
        <translation>Line %1 is %2: each line is 6, 7, 8 or 9</translation>
    </message>
    <message>
        <source>需六爻之数，现有 %1 个</source>
        <translation>Six values are needed, there are %1</translation>
    </message>
    <message>
        <source>请输入一个正整数</source>
        <translation>Type a whole number above 0</translation>
    </message>
    <message>
        <source>只能输入正整数</source>
        <translation>Only whole numbers above 0</translation>
    </message>
    <message>
        <source>数字须大于 0</source>
        <translation>The number must be above 0</translation>
    </message>
    <message>
        <source>数字不得大于 %1</source>
        <translation>The number may not be above %1</translation>
    </message>
    <message>
        <source>未知的起卦法 %1：可用 %2</source>
        <translation>No method %1: there are %2</translation>
    </message>
    <message>
        <source>%1 不带参数</source>
        <translation>%1 takes nothing after it</translation>
    </message>
    <message>
        <source>未知的起卦法 %1</source>
        <translation>No method %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>CastingWiring</name>
    <message>
        <source>这一卦未能存入占卜记录：%1</source>
        <translation>this reading could not be kept in the journal: %1</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>子初换日</source>
        <translation>at 23:00 子初换日</translation>
    </message>
    <message>
        <source>子正换日</source>
        <translation>at midnight 子正换日</translation>
    </message>
    <message>
        <source>木</source>
        <translation>Wood</translation>
    </message>
    <message>
        <source>火</source>
        <translation>Fire</translation>
    </message>
    <message>
        <source>土</source>
        <translation>Earth</translation>
    </message>
    <message>
        <source>金</source>
        <translation>Metal</translation>
    </message>
    <message>
        <source>水</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>%1%2%3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>六神</source>
        <translation>Spirit 六神</translation>
    </message>
    <message>
        <source>伏神</source>
        <translation>Hidden 伏神</translation>
    </message>
    <message>
        <source>%1 之 %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>%1&#x3000;%2宫%3（%4）&#x3000;世%5 应%6</source>
        <translation>%1   palace %2 (%4), %3   Self 世: line %5, Response 应: line %6</translation>
    </message>
    <message>
        <source>北京时间 %1&#x3000;农历%2</source>
        <translation>Beijing time %1   lunar date: %2</translation>
    </message>
    <message>
        <source>%1年 %2月 %3日 %4时&#x3000;旬空 %5&#x3000;月建 %6&#x3000;月破 %7&#x3000;日辰 %8</source>
        <translation>Year %1, month %2, day %3, hour %4   Void 旬空: %5   Month 月建: %6   Broken 月破: %7   Day 日辰: %8</translation>
    </message>
    <message>
        <source>依 %1、%2</source>
        <translation>Day begins %1; relatives of changed lines %2</translation>
    </message>
    <message>
        <source>本卦</source>
        <translation>Primary 本卦</translation>
    </message>
    <message>
        <source>本卦 %1&#x3000;互卦 %2&#x3000;变卦 %3&#x3000;动%4爻</source>
        <translation>Primary %1   nuclear %2   changed %3   moving line %4</translation>
    </message>
    <message>
        <source>体卦 %1（%2）&#x3000;用卦 %3（%4）&#x3000;%5：%6</source>
        <translation>Body 体 %1 (%2)   Use 用 %3 (%4)   %5: %6</translation>
    </message>
    <message>
        <source>%1月</source>
        <translation>Strengths in the month %1:</translation>
    </message>
    <message>
        <source>&#x3000;%1%2%3%4</source>
        <translation>
  %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>世</source>
        <translation>Self</translation>
    </message>
    <message>
        <source>应</source>
        <translation>Response</translation>
    </message>
    <message>
        <source>空</source>
        <translation>void</translation>
    </message>
    <message>
        <source>破</source>
        <translation>broken</translation>
    </message>
    <message>
        <source>父母</source>
        <translation>Parents 父母</translation>
    </message>
    <message>
        <source>兄弟</source>
        <translation>Brothers 兄弟</translation>
    </message>
    <message>
        <source>子孙</source>
        <translation>Offspring 子孙</translation>
    </message>
    <message>
        <source>妻财</source>
        <translation>Wealth 妻财</translation>
    </message>
    <message>
        <source>官鬼</source>
        <translation>Officer 官鬼</translation>
    </message>
    <message>
        <source>青龙</source>
        <translation>Azure Dragon 青龙</translation>
    </message>
    <message>
        <source>朱雀</source>
        <translation>Vermilion Bird 朱雀</translation>
    </message>
    <message>
        <source>勾陈</source>
        <translation>Hook Chen 勾陈</translation>
    </message>
    <message>
        <source>螣蛇</source>
        <translation>Flying Serpent 螣蛇</translation>
    </message>
    <message>
        <source>白虎</source>
        <translation>White Tiger 白虎</translation>
    </message>
    <message>
        <source>玄武</source>
        <translation>Black Tortoise 玄武</translation>
    </message>
    <message>
        <source>变爻六亲依变卦宫</source>
        <translation>by their own palace 依变卦宫</translation>
    </message>
    <message>
        <source>变爻六亲依本卦宫</source>
        <translation>by the primary&apos;s palace 依本卦宫</translation>
    </message>
    <message>
        <source>卦码应为六个 0 或 1（自初爻起）：%1</source>
        <translation>A hexagram&apos;s code is six 0s or 1s, bottom line first: %1</translation>
    </message>
    <message>
        <source>本宫</source>
        <translation>own palace 本宫</translation>
    </message>
    <message>
        <source>一世</source>
        <translation>1st generation 一世</translation>
    </message>
    <message>
        <source>二世</source>
        <translation>2nd generation 二世</translation>
    </message>
    <message>
        <source>三世</source>
        <translation>3rd generation 三世</translation>
    </message>
    <message>
        <source>四世</source>
        <translation>4th generation 四世</translation>
    </message>
    <message>
        <source>五世</source>
        <translation>5th generation 五世</translation>
    </message>
    <message>
        <source>游魂</source>
        <translation>wandering soul 游魂</translation>
    </message>
    <message>
        <source>归魂</source>
        <translation>returning soul 归魂</translation>
    </message>
    <message>
        <source>用生体</source>
        <translation>Use generates Body 用生体</translation>
    </message>
    <message>
        <source>体克用</source>
        <translation>Body overcomes Use 体克用</translation>
    </message>
    <message>
        <source>比和</source>
        <translation>Body and Use alike 比和</translation>
    </message>
    <message>
        <source>体生用</source>
        <translation>Body generates Use 体生用</translation>
    </message>
    <message>
        <source>用克体</source>
        <translation>Use overcomes Body 用克体</translation>
    </message>
    <message>
        <source>用生体，有进益之喜</source>
        <translation>the joy of gain and progress</translation>
    </message>
    <message>
        <source>体克用，诸事吉</source>
        <translation>good fortune in all things</translation>
    </message>
    <message>
        <source>体用比和，百事顺遂</source>
        <translation>all goes smoothly</translation>
    </message>
    <message>
        <source>体生用，有耗失之患</source>
        <translation>the worry of loss and waste</translation>
    </message>
    <message>
        <source>用克体，诸事凶</source>
        <translation>ill fortune in all things</translation>
    </message>
    <message>
        <source>旺</source>
        <translation>prosperous 旺</translation>
    </message>
    <message>
        <source>相</source>
        <translation>strong 相</translation>
    </message>
    <message>
        <source>休</source>
        <translation>resting 休</translation>
    </message>
    <message>
        <source>囚</source>
        <translation>confined 囚</translation>
    </message>
    <message>
        <source>死</source>
        <translation>dead 死</translation>
    </message>
    <message>
        <source>梅花易数只有一个动爻，应在 1 到 6 之间</source>
        <translation>Plum blossom moves one line, from 1 to 6</translation>
    </message>
    <message>
        <source>体</source>
        <translation>Body 体</translation>
    </message>
    <message>
        <source>用</source>
        <translation>Use 用</translation>
    </message>
    <message>
        <source>互上</source>
        <translation>upper nuclear 互上</translation>
    </message>
    <message>
        <source>互下</source>
        <translation>lower nuclear 互下</translation>
    </message>
    <message>
        <source>变</source>
        <translation>changed 变</translation>
    </message>
    <message>
        <source>梅花易数</source>
        <translation>Plum blossom numerology 梅花易数</translation>
    </message>
    <message>
        <source>旬空</source>
        <translation>void 旬空</translation>
    </message>
    <message>
        <source>月破</source>
        <translation>broken by the month 月破</translation>
    </message>
    <message>
        <source>本卦 %1</source>
        <translation>Primary %1</translation>
    </message>
    <message>
        <source>卦象</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>变卦</source>
        <translation>Changed</translation>
    </message>
    <message>
        <source>变卦 %1</source>
        <translation>Changed %1</translation>
    </message>
    <message>
        <source>%1 %2：</source>
        <translation>%1 %2: </translation>
    </message>
    <message>
        <source>飞神 %1</source>
        <translation>flying 飞神 %1</translation>
    </message>
    <message>
        <source>无</source>
        <translation>none</translation>
    </message>
    <message>
        <source>阳爻</source>
        <translation>yang line</translation>
    </message>
    <message>
        <source>阴爻</source>
        <translation>yin line</translation>
    </message>
    <message>
        <source>老阳动</source>
        <translation>old yang, moving</translation>
    </message>
    <message>
        <source>老阴动</source>
        <translation>old yin, moving</translation>
    </message>
    <message>
        <source>不变</source>
        <translation>unchanged</translation>
    </message>
    <message>
        <source>变阴爻</source>
        <translation>becomes yin</translation>
    </message>
    <message>
        <source>变阳爻</source>
        <translation>becomes yang</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>ChartCommand</name>
    <message>
        <source>这一卦未能存入占卜记录：%1</source>
        <translation>this reading could not be kept in the journal: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--cast、--export-journal 与 --import-journal 只能用其一</source>
        <translation>only one of --cast, --export-journal and --import-journal can be given</translation>
    </message>
    <message>
        <source>--question 只与 --cast 同用</source>
        <translation>--question goes with --cast only</translation>
    </message>
    <message>
        <source>请给出文件名</source>
        <translation>give a file name</translation>
    </message>
    <message>
        <source>导出的文件须以 %1 结尾：%2</source>
        <translation>an export&apos;s file name must end in %1: %2</translation>
    </message>
    <message>
        <source> 或 </source>
        <translation> or </translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>起卦并存入占卜记录：%1。</source>
        <translation>Cast and keep the reading in the journal: %1.</translation>
    </message>
    <message>
        <source>《周易》六十四卦查阅工具。给出卦名时，打开搜索到的第一卦。</source>
        <translation>A reference for the sixty-four hexagrams of the Book of Changes. Given a name, opens the first hexagram found.</translation>
    </message>
    <message>
        <source>起卦法</source>
        <translation>method</translation>
    </message>
    <message>
        <source>与 --cast 同用：所问之事。</source>
        <translation>With --cast: the question asked.</translation>
    </message>
    <message>
        <source>所问</source>
        <translation>question</translation>
    </message>
    <message>
        <source>把占卜记录导出为文件并退出，格式依扩展名：%1。</source>
        <translation>Export the journal to a file and quit; the format follows the extension: %1.</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>file</translation>
    </message>
    <message>
        <source>从 JSON 导出文件导入占卜记录并退出；已有的记录略过。</source>
        <translation>Import readings from a JSON export into the journal and quit; readings already there are skipped.</translation>
    </message>
    <message>
        <source>界面语言：zh（中文，默认）或 en（English）；只在这次运行。</source>
        <translation>The interface&apos;s language: zh (Chinese, the default) or en (English), for this run only.</translation>
    </message>
    <message>
        <source>卦名</source>
        <translation>name</translation>
    </message>
    <message>
        <source>要打开的卦，如 讼、乾卦。</source>
        <translation>The hexagram to open, e.g. 讼, 乾卦 or song.</translation>
    </message>
    <message>
        <source>--language 只取 zh 或 en</source>
        <translation>--language takes zh or en</translation>
    </message>
    <message>
        <source>lumora: %1
请用 &quot;lumora --help&quot; 查看用法。
</source>
        <translation>lumora: %1
See &quot;lumora --help&quot; for the usage.
</translation>
    </message>
    <message>
        <source>显示本帮助并退出。</source>
        <translation>Show this help and quit.</translation>
    </message>
    <message>
        <source>显示版本并退出。</source>
        <translation>Show the version and quit.</translation>
    </message>
    <message>
        <source>%1: %2
请用 &quot;%1 --help&quot; 查看用法。
</source>
        <translation>%1: %2
See &quot;%1 --help&quot; for the usage.
</translation>
    </message>
    <message>
        <source>--cast %1：%2</source>
        <translation>--cast %1: %2</translation>
    </message>
    <message>
        <source>--at 只与 --cast 同用</source>
        <translation>--at goes only with --cast</translation>
    </message>
    <message>
        <source>--chart 只与 --cast 同用</source>
        <translation>--chart goes only with --cast</translation>
    </message>
    <message>
        <source>--json 只与 --chart 同用</source>
        <translation>--json goes only with --chart</translation>
    </message>
    <message>
        <source>--at：时刻应写作 YYYY-MM-DD HH:MM[:SS]，可带时差如 +08:00</source>
        <translation>--at: write the moment as YYYY-MM-DD HH:MM[:SS], with an offset such as +08:00 if needed</translation>
    </message>
    <message>
        <source>--at：起卦时刻须在 1901 至 2100 年之间（北京时间）</source>
        <translation>--at: the moment of the cast must lie between 1901 and 2100 (Beijing time)</translation>
    </message>
    <message>
        <source>手动之卦不知起于何时：排盘须以 --at 给出起卦的时刻</source>
        <translation>a cast by hand has no moment of its own: its chart needs the moment of the cast given with --at</translation>
    </message>
    <message>
        <source>与 --cast 同用：起卦的时刻，写作 YYYY-MM-DD HH:MM[:SS]，可带时差如 +08:00，不带则依本机时区；不给则为此刻。</source>
        <translation>With --cast: the moment of the cast, written YYYY-MM-DD HH:MM[:SS], with an offset such as +08:00 or else in the system&apos;s time zone; now when not given.</translation>
    </message>
    <message>
        <source>时刻</source>
        <translation>moment</translation>
    </message>
    <message>
        <source>与 --cast 同用：起卦后在终端印出这一卦的纳甲排盘（梅花易数另有体用）并退出，不开窗口。</source>
        <translation>With --cast: print the cast&apos;s najia chart (and for plum-blossom casts its ti and yong) on the terminal and exit, without a window.</translation>
    </message>
    <message>
        <source>与 --chart 同用：排盘印作一个 JSON 对象。</source>
        <translation>With --chart: print the chart as one JSON object.</translation>
    </message>
</context>
<context>
    <name>ConcordanceWindow</name>
    <message>
        <source>卦辞</source>
        <translation>Judgement</translation>
    </message>
    <message>
        <source>彖传</source>
        <translation>Tuan</translation>
    </message>
    <message>
        <source>大象</source>
        <translation>Great Image</translation>
    </message>
    <message>
        <source>爻辞</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>小象</source>
        <translation>Small Images</translation>
    </message>
    <message>
        <source>用九用六</source>
        <translation>All nines/sixes</translation>
    </message>
    <message>
        <source>文言</source>
        <translation>Wenyan</translation>
    </message>
    <message>
        <source>打开所在之卦</source>
        <translation>Open its hexagram</translation>
    </message>
    <message>
        <source>研读</source>
        <translation>Study</translation>
    </message>
    <message>
        <source>经文检索</source>
        <translation>Concordance</translation>
    </message>
    <message>
        <source>经文中的字句，例：见龙在田；两个词以空格分开</source>
        <translation>Words of the texts, e.g. 见龙在田; two terms apart with a space</translation>
    </message>
    <message>
        <source>输入经文中的字句</source>
        <translation>Type words of the texts</translation>
    </message>
    <message>
        <source>系辞说卦序卦杂卦</source>
        <translation>Great Appendix, Trigrams, Sequence, Together</translation>
    </message>
    <message>
        <source>王弼注朱熹本义</source>
        <translation>Wang Bi and Zhu Xi</translation>
    </message>
</context>
<context>
    <name>DesktopWiring</name>
    <message>
        <source>广告默认不显示：在主窗口中单击右键，选中“显示广告”即可打开。</source>
        <translation>The banner is off until you turn it on: right-click the main window and choose &quot;Show the banner&quot;.</translation>
    </message>
</context>
<context>
    <name>DownloadError</name>
    <message>
        <source>%1（%2 字节）</source>
        <translation>%1 (%2 bytes)</translation>
    </message>
    <message>
        <source>（HTTP %1）</source>
        <translation> (HTTP %1)</translation>
    </message>
    <message>
        <source>没有写入权限</source>
        <translation>no permission to write</translation>
    </message>
    <message>
        <source>文件系统只读</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>目录不存在</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>同名文件已存在</source>
        <translation>a file of that name exists</translation>
    </message>
    <message>
        <source>无法连接到服务器</source>
        <translation>the server cannot be reached</translation>
    </message>
    <message>
        <source>服务器没有及时回应</source>
        <translation>the server did not answer in time</translation>
    </message>
    <message>
        <source>与服务器的连接中断了</source>
        <translation>the connection to the server broke off</translation>
    </message>
    <message>
        <source>服务器暂时无法提供下载</source>
        <translation>the server cannot give the download now</translation>
    </message>
    <message>
        <source>下载地址或其跳转使用了不支持的协议</source>
        <translation>the download address, or where it leads, uses a protocol that is not supported</translation>
    </message>
    <message>
        <source>下载地址跳转次数过多</source>
        <translation>the download address redirects too many times</translation>
    </message>
    <message>
        <source>服务器的证书未通过验证</source>
        <translation>the server&apos;s certificate does not verify</translation>
    </message>
    <message>
        <source>服务器拒绝了请求</source>
        <translation>the server refused the request</translation>
    </message>
    <message>
        <source>服务器的回应无法用于下载</source>
        <translation>the server&apos;s answer cannot be downloaded</translation>
    </message>
    <message>
        <source>服务器没有告知文件的长度</source>
        <translation>the server did not tell the file&apos;s length</translation>
    </message>
    <message>
        <source>服务器给出的文件长度前后矛盾</source>
        <translation>the server tells contradicting lengths of the file</translation>
    </message>
    <message>
        <source>更新包过大：需要 %1，上限为 %2</source>
        <translation>the package is too large: it needs %1, the limit is %2</translation>
    </message>
    <message>
        <source>磁盘空间不足：更新包需要 %1，可用 %2</source>
        <translation>not enough space on the disk: the package needs %1, %2 are free</translation>
    </message>
    <message>
        <source>服务器送来的是网页，不是更新包</source>
        <translation>the server sent a web page, not a package</translation>
    </message>
    <message>
        <source>无法创建文件 %1：%2</source>
        <translation>cannot make the file %1: %2</translation>
    </message>
    <message>
        <source>无法写入文件 %1：%2</source>
        <translation>cannot write the file %1: %2</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>无法写入文件 %1</source>
        <translation>Could not write the file %1</translation>
    </message>
    <message>
        <source>无法写入文件 %1：%2</source>
        <translation>Could not write the file %1: %2</translation>
    </message>
    <message>
        <source>无法写入 %1：它不是一个普通文件，未作改动</source>
        <translation>Could not write %1: it is not a regular file; it was left as it is</translation>
    </message>
    <message>
        <source>无法写入 %1：文件是只读的，未作改动</source>
        <translation>Could not write %1: the file is read-only; it was left as it is</translation>
    </message>
</context>
<context>
    <name>ExportFormat</name>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>占卜记录过大，无法导出为 %1 文件；上限为 %2 MB</source>
        <translation>The journal is too large to export as a %1 file; the limit is %2 MB</translation>
    </message>
</context>
<context>
    <name>HexagramWindow</name>
    <message>
        <source>综卦</source>
        <translation>Inverse</translation>
    </message>
    <message>
        <source>错卦</source>
        <translation>Polar</translation>
    </message>
    <message>
        <source>卦辞</source>
        <translation>Judgement</translation>
    </message>
    <message>
        <source>动爻</source>
        <translation>Moving</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> 本卦</source>
        <translation> Primary</translation>
    </message>
    <message>
        <source> 综卦</source>
        <translation> Inverse</translation>
    </message>
    <message>
        <source> 错卦</source>
        <translation> Polar</translation>
    </message>
    <message>
        <source> 变卦</source>
        <translation> Changed</translation>
    </message>
    <message>
        <source> 变综</source>
        <translation> Changed inverse</translation>
    </message>
    <message>
        <source> 变错</source>
        <translation> Changed polar</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>HexagramWindowAccessibility</name>
    <message>
        <source>卦辞与爻辞</source>
        <translation>Judgement and lines</translation>
    </message>
    <message>
        <source>卦辞</source>
        <translation>Judgement and image</translation>
    </message>
    <message>
        <source>上卦</source>
        <translation>Upper trigram</translation>
    </message>
    <message>
        <source>下卦</source>
        <translation>Lower trigram</translation>
    </message>
    <message>
        <source>%1 阳爻</source>
        <translation>%1 yang line</translation>
    </message>
    <message>
        <source>%1 阴爻</source>
        <translation>%1 yin line</translation>
    </message>
    <message>
        <source>%1 爻辞</source>
        <translation>%1 line statement</translation>
    </message>
    <message>
        <source>%1 动爻</source>
        <translation>%1 moving</translation>
    </message>
</context>
<context>
    <name>HitText</name>
    <message numerus="yes">
        <source>共 %n 处</source>
        <translation>
            <numerusform>%n place</numerusform>
            <numerusform>%n places</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>，见于 %n 卦</source>
        <translation>
            <numerusform> in %n hexagram</numerusform>
            <numerusform> in %n hexagrams</numerusform>
        </translation>
    </message>
    <message>
        <source>第%1卦 %2 · %3</source>
        <translation>No. %1 %2 · %3</translation>
    </message>
    <message>
        <source>卦辞</source>
        <translation>Judgement</translation>
    </message>
    <message>
        <source>彖传</source>
        <translation>Tuan</translation>
    </message>
    <message>
        <source>大象</source>
        <translation>Great Image</translation>
    </message>
    <message>
        <source>%1 小象</source>
        <translation>%1 Small Image</translation>
    </message>
    <message>
        <source>用九</source>
        <translation>All nines</translation>
    </message>
    <message>
        <source>用六</source>
        <translation>All sixes</translation>
    </message>
    <message>
        <source>文言</source>
        <translation>Wenyan</translation>
    </message>
    <message>
        <source>系辞上传</source>
        <translation>Great Appendix I</translation>
    </message>
    <message>
        <source>系辞下传</source>
        <translation>Great Appendix II</translation>
    </message>
    <message>
        <source>说卦传</source>
        <translation>Remarks on the Trigrams</translation>
    </message>
    <message>
        <source>序卦传</source>
        <translation>Sequence of the Hexagrams</translation>
    </message>
    <message>
        <source>杂卦传</source>
        <translation>Hexagrams Taken Together</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>王弼注</source>
        <translation>Wang Bi</translation>
    </message>
    <message>
        <source>本义</source>
        <translation>Zhu Xi</translation>
    </message>
    <message>
        <source>%1 第%2章</source>
        <translation>%1, chapter %2</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>所问过长（%1 字节），占卜记录至多存 %2 字节（约 35 万字），未存入</source>
        <translation>The question is too long (%1 bytes): the journal keeps at most %2 bytes (some 350,000 characters); it was not saved</translation>
    </message>
    <message>
        <source>笔记过长（%1 字节），占卜记录至多存 %2 字节（约 35 万字），未存入</source>
        <translation>The notes are too long (%1 bytes): the journal keeps at most %2 bytes (some 350,000 characters); they were not saved</translation>
    </message>
    <message>
        <source>占卜记录打开失败：%1（%2）</source>
        <translation>The journal could not be opened: %1 (%2)</translation>
    </message>
    <message>
        <source>占卜记录检查失败：%1（%2）</source>
        <translation>The journal could not be checked: %1 (%2)</translation>
    </message>
    <message>
        <source>占卜记录读取失败：%1（%2）</source>
        <translation>The journal could not be read: %1 (%2)</translation>
    </message>
    <message>
        <source>占卜记录升级失败：%1（%2）</source>
        <translation>The journal could not be brought up to date: %1 (%2)</translation>
    </message>
    <message>
        <source>占卜记录保存失败：%1（%2）</source>
        <translation>The journal could not be saved: %1 (%2)</translation>
    </message>
    <message>
        <source>占卜记录删除失败：%1（%2）</source>
        <translation>Nothing could be deleted from the journal: %1 (%2)</translation>
    </message>
    <message>
        <source>占卜记录导入失败：%1（%2）</source>
        <translation>Nothing could be imported into the journal: %1 (%2)</translation>
    </message>
    <message>
        <source>无法建立占卜记录的文件夹 %1：%2</source>
        <translation>The journal&apos;s folder %1 could not be made: %2</translation>
    </message>
    <message>
        <source>占卜记录文件已损坏或不是占卜记录，已原样保留，未作任何改动：%1</source>
        <translation>The journal file is damaged or not a journal; it was left exactly as it is: %1</translation>
    </message>
    <message>
        <source>这个文件不是 Lumora 的占卜记录，已原样保留：%1</source>
        <translation>This file is not a Lumora journal; it was left as it is: %1</translation>
    </message>
    <message>
        <source>占卜记录由较新版本的 Lumora 写成，这一版只能查看，不能写入：%1</source>
        <translation>The journal was written by a newer Lumora: this version can only view it, not write it: %1</translation>
    </message>
    <message>
        <source>占卜记录文件不可写入，只能查看：%1</source>
        <translation>The journal file may not be written; it can only be viewed: %1</translation>
    </message>
    <message>
        <source>占卜记录所在的文件夹不可写入：%1</source>
        <translation>The journal&apos;s folder may not be written: %1</translation>
    </message>
    <message>
        <source>占卜记录正被另一个 Lumora 使用，请稍后再试：%1</source>
        <translation>Another Lumora is using the journal; please try again shortly: %1</translation>
    </message>
    <message>
        <source>占卜记录文件不可写入：%1（%2）</source>
        <translation>The journal file may not be written: %1 (%2)</translation>
    </message>
    <message>
        <source>磁盘已满，占卜记录无法写入：%1</source>
        <translation>The disk is full; the journal cannot be written: %1</translation>
    </message>
    <message>
        <source>占卜记录文件已损坏，已原样保留，未作任何改动：%1</source>
        <translation>The journal file is damaged; it was left exactly as it is: %1</translation>
    </message>
    <message>
        <source>这一卦已不在占卜记录中</source>
        <translation>This reading is no longer in the journal</translation>
    </message>
</context>
<context>
    <name>JournalCommands</name>
    <message>
        <source>已导出 %1 卦到 %2</source>
        <translation>Exported %1 readings to %2</translation>
    </message>
    <message>
        <source>未导入任何记录：%1</source>
        <translation>Nothing was imported: %1</translation>
    </message>
    <message>
        <source>已导入 %1 卦，已有的 %2 卦略过</source>
        <translation>Imported %1 readings; %2 already there were skipped</translation>
    </message>
</context>
<context>
    <name>JournalImport</name>
    <message>
        <source>找不到文件 %1</source>
        <translation>There is no file %1</translation>
    </message>
    <message>
        <source>无法读取文件 %1：不是一个普通文件</source>
        <translation>The file %1 cannot be read: it is not a regular file</translation>
    </message>
    <message>
        <source>无法读取文件 %1：%2</source>
        <translation>The file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>文件过大（%1 MB），不是 Lumora 导出的占卜记录；上限为 %2 MB</source>
        <translation>The file is too large (%1 MB) to be a journal Lumora exported; the limit is %2 MB</translation>
    </message>
    <message>
        <source>无法读取文件 %1</source>
        <translation>The file %1 cannot be read</translation>
    </message>
    <message>
        <source>不是一个对象</source>
        <translation>it is not an object</translation>
    </message>
    <message>
        <source>castAtMs 须为整数</source>
        <translation>castAtMs must be a whole number</translation>
    </message>
    <message>
        <source>uid 须为 32 位小写十六进制数</source>
        <translation>uid must be 32 lower-case hexadecimal digits</translation>
    </message>
    <message>
        <source>未知的起卦法 %1</source>
        <translation>unknown casting method %1</translation>
    </message>
    <message>
        <source>时间起卦缺少农历日期</source>
        <translation>a cast by the time lacks its lunar date</translation>
    </message>
    <message>
        <source>卦码 %1 不是六十四卦之一</source>
        <translation>the code %1 is not one of the 64 hexagrams</translation>
    </message>
    <message>
        <source>本卦、之卦与各爻之值不符</source>
        <translation>the primary and changed hexagrams do not match the lines&apos; values</translation>
    </message>
    <message>
        <source>%1 须为文字</source>
        <translation>%1 must be a text</translation>
    </message>
    <message>
        <source>%1 过长</source>
        <translation>%1 is too long</translation>
    </message>
    <message>
        <source>momentMs 须为公元 1 至 9999 年间的毫秒数</source>
        <translation>momentMs must be a number of milliseconds within the years 1 to 9999</translation>
    </message>
    <message>
        <source>lines 须为六爻</source>
        <translation>lines must hold six lines</translation>
    </message>
    <message>
        <source>第%1爻缺少其值</source>
        <translation>line %1 lacks its value</translation>
    </message>
    <message>
        <source>第%1爻之值 %2 不在 6 至 9 之内</source>
        <translation>line %1&apos;s value %2 is not between 6 and 9</translation>
    </message>
    <message>
        <source>第%1爻的 tosses 须为数组</source>
        <translation>line %1&apos;s tosses must be an array</translation>
    </message>
    <message>
        <source>第%1爻的 tosses 有误</source>
        <translation>line %1&apos;s tosses are wrong</translation>
    </message>
    <message>
        <source>第%1爻的 tosses 与起卦法或其值不符</source>
        <translation>line %1&apos;s tosses do not fit the casting method or the line&apos;s value</translation>
    </message>
    <message>
        <source>文件嵌套过深，不是 Lumora 导出的占卜记录</source>
        <translation>The file nests too deeply to be a journal Lumora exported</translation>
    </message>
    <message>
        <source>文件不是 Lumora 导出的占卜记录</source>
        <translation>The file is not a journal Lumora exported</translation>
    </message>
    <message>
        <source>占卜记录导出的版本不受支持</source>
        <translation>This version of the journal export is not supported</translation>
    </message>
    <message>
        <source>文件中没有 readings 列表</source>
        <translation>The file has no list of readings</translation>
    </message>
    <message>
        <source>文件中有超出范围的数，不是 Lumora 导出的占卜记录</source>
        <translation>The file holds a number out of range; it is not a journal Lumora exported</translation>
    </message>
    <message>
        <source>文件不是有效的 JSON（第 %1 字节处有误）</source>
        <translation>The file is not valid JSON (a fault at byte %1)</translation>
    </message>
    <message>
        <source>记录过大</source>
        <translation>the reading is too large</translation>
    </message>
    <message>
        <source>第 %1 条记录有误：%2</source>
        <translation>Reading %1 is wrong: %2</translation>
    </message>
    <message>
        <source>文件无法读取为占卜记录（%1）</source>
        <translation>The file cannot be read as a journal (%1)</translation>
    </message>
</context>
<context>
    <name>JournalText</name>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>时区</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>所问</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>起卦法</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>爻值（初至上）</source>
        <translation>Values (bottom to top)</translation>
    </message>
    <message>
        <source>所得（初至上）</source>
        <translation>Tosses (bottom to top)</translation>
    </message>
    <message>
        <source>本卦</source>
        <translation>Primary</translation>
    </message>
    <message>
        <source>之卦</source>
        <translation>Changed</translation>
    </message>
    <message>
        <source>动爻</source>
        <translation>Moving lines</translation>
    </message>
    <message>
        <source>农历</source>
        <translation>Lunar date</translation>
    </message>
    <message>
        <source>笔记</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>占时</source>
        <translation>Moment read</translation>
    </message>
    <message>
        <source>占时时区</source>
        <translation>Its time zone</translation>
    </message>
    <message>
        <source>排盘</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>占卜记录</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>六爻（自上而下）：</source>
        <translation>The six lines (top first):</translation>
    </message>
    <message>
        <source>所读：</source>
        <translation>To read:</translation>
    </message>
    <message>
        <source>笔记：%1</source>
        <translation>Notes: %1</translation>
    </message>
    <message>
        <source>排盘：</source>
        <translation>Chart:</translation>
    </message>
    <message>
        <source>第%1卦 %2</source>
        <translation>No. %1 %2</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>无</source>
        <translation>none</translation>
    </message>
    <message>
        <source>%1（静卦）</source>
        <translation>%1 (no line moves)</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>%1 → 之卦：%2</source>
        <translation>%1 → changed: %2</translation>
    </message>
    <message>
        <source>时间：%1（%2）</source>
        <translation>Time: %1 (%2)</translation>
    </message>
    <message>
        <source>占时：未记</source>
        <translation>Moment read: not kept</translation>
    </message>
    <message>
        <source>占时：%1</source>
        <translation>Moment read: %1</translation>
    </message>
    <message>
        <source>农历：%1</source>
        <translation>Lunar date: %1</translation>
    </message>
    <message>
        <source>所问：%1</source>
        <translation>Question: %1</translation>
    </message>
    <message>
        <source>（未写）</source>
        <translation>(none written)</translation>
    </message>
    <message>
        <source>起卦法：%1</source>
        <translation>Method: %1</translation>
    </message>
    <message>
        <source>本卦：%1</source>
        <translation>Primary: %1</translation>
    </message>
    <message>
        <source>动爻：%1</source>
        <translation>Moving lines: %1</translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>%1&#x3000;%2 %3</source>
        <translation>%1  %2 %3</translation>
    </message>
    <message>
        <source>&#x3000;%1</source>
        <translation>  %1</translation>
    </message>
    <message>
        <source>起卦时间须在 1901 至 2100 年之间（北京时间），无从排盘</source>
        <translation>The chart needs a moment of cast between 1901 and 2100 (Beijing time)</translation>
    </message>
    <message>
        <source>这一卦未记起卦时间，给出时间即可排盘</source>
        <translation>No moment is kept with this reading; give one for its chart</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>LanguageName</name>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
</context>
<context>
    <name>LunarDate</name>
    <message>
        <source>正</source>
        <translation>1</translation>
    </message>
    <message>
        <source>二</source>
        <translation>2</translation>
    </message>
    <message>
        <source>三</source>
        <translation>3</translation>
    </message>
    <message>
        <source>四</source>
        <translation>4</translation>
    </message>
    <message>
        <source>五</source>
        <translation>5</translation>
    </message>
    <message>
        <source>六</source>
        <translation>6</translation>
    </message>
    <message>
        <source>七</source>
        <translation>7</translation>
    </message>
    <message>
        <source>八</source>
        <translation>8</translation>
    </message>
    <message>
        <source>九</source>
        <translation>9</translation>
    </message>
    <message>
        <source>十</source>
        <translation>10</translation>
    </message>
    <message>
        <source>十一</source>
        <translation>11</translation>
    </message>
    <message>
        <source>十二</source>
        <translation>12</translation>
    </message>
    <message>
        <source>初一</source>
        <translation>1</translation>
    </message>
    <message>
        <source>初二</source>
        <translation>2</translation>
    </message>
    <message>
        <source>初三</source>
        <translation>3</translation>
    </message>
    <message>
        <source>初四</source>
        <translation>4</translation>
    </message>
    <message>
        <source>初五</source>
        <translation>5</translation>
    </message>
    <message>
        <source>初六</source>
        <translation>6</translation>
    </message>
    <message>
        <source>初七</source>
        <translation>7</translation>
    </message>
    <message>
        <source>初八</source>
        <translation>8</translation>
    </message>
    <message>
        <source>初九</source>
        <translation>9</translation>
    </message>
    <message>
        <source>初十</source>
        <translation>10</translation>
    </message>
    <message>
        <source>十三</source>
        <translation>13</translation>
    </message>
    <message>
        <source>十四</source>
        <translation>14</translation>
    </message>
    <message>
        <source>十五</source>
        <translation>15</translation>
    </message>
    <message>
        <source>十六</source>
        <translation>16</translation>
    </message>
    <message>
        <source>十七</source>
        <translation>17</translation>
    </message>
    <message>
        <source>十八</source>
        <translation>18</translation>
    </message>
    <message>
        <source>十九</source>
        <translation>19</translation>
    </message>
    <message>
        <source>二十</source>
        <translation>20</translation>
    </message>
    <message>
        <source>廿一</source>
        <translation>21</translation>
    </message>
    <message>
        <source>廿二</source>
        <translation>22</translation>
    </message>
    <message>
        <source>廿三</source>
        <translation>23</translation>
    </message>
    <message>
        <source>廿四</source>
        <translation>24</translation>
    </message>
    <message>
        <source>廿五</source>
        <translation>25</translation>
    </message>
    <message>
        <source>廿六</source>
        <translation>26</translation>
    </message>
    <message>
        <source>廿七</source>
        <translation>27</translation>
    </message>
    <message>
        <source>廿八</source>
        <translation>28</translation>
    </message>
    <message>
        <source>廿九</source>
        <translation>29</translation>
    </message>
    <message>
        <source>三十</source>
        <translation>30</translation>
    </message>
    <message>
        <source>%1年闰%2月%3</source>
        <translation>%1 year, leap month %2, day %3</translation>
    </message>
    <message>
        <source>%1年%2月%3</source>
        <translation>%1 year, month %2, day %3</translation>
    </message>
    <message>
        <source>%1 %2时</source>
        <translation>%1, hour %2</translation>
    </message>
</context>
<context>
    <name>MainWindowAccessibility</name>
    <message>
        <source>关于 Lumora工具</source>
        <translation>About Lumora</translation>
    </message>
    <message>
        <source>显示关于对话框</source>
        <translation>Shows the about box</translation>
    </message>
    <message>
        <source>Lumora工具</source>
        <translation>Lumora</translation>
    </message>
    <message>
        <source>卦名</source>
        <translation>Hexagram name</translation>
    </message>
    <message>
        <source>输入卦名，如 乾 或 乾卦；按回车打开所选的卦</source>
        <translation>Type a hexagram&apos;s name, e.g. qian, Khien or 乾; Enter opens the one chosen</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>打开列表中选中的卦</source>
        <translation>Opens the hexagram chosen in the list</translation>
    </message>
    <message>
        <source>搜索到的卦</source>
        <translation>Hexagrams found</translation>
    </message>
    <message>
        <source>按回车或双击打开选中的卦</source>
        <translation>Enter or a double click opens the hexagram chosen</translation>
    </message>
    <message>
        <source>广告</source>
        <translation>Banner</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>研读</source>
        <translation>Study</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Interface language</translation>
    </message>
    <message>
        <source>起卦…</source>
        <translation>Cast…</translation>
    </message>
    <message>
        <source>占卜记录</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>关闭窗口</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>显示广告</source>
        <translation>Show the banner</translation>
    </message>
    <message>
        <source>启动时检查更新</source>
        <translation>Check for updates at start</translation>
    </message>
    <message>
        <source>经文检索</source>
        <translation>Concordance</translation>
    </message>
    <message>
        <source>六十四卦</source>
        <translation>The 64 hexagrams</translation>
    </message>
    <message>
        <source>繁體/简体</source>
        <translation>Traditional characters</translation>
    </message>
    <message>
        <source>English (Legge)</source>
        <translation>Legge&apos;s English</translation>
    </message>
    <message>
        <source>十翼</source>
        <translation>The Ten Wings</translation>
    </message>
</context>
<context>
    <name>MethodText</name>
    <message>
        <source>三钱法</source>
        <translation>Three coins</translation>
    </message>
    <message>
        <source>大衍筮法</source>
        <translation>Yarrow stalks</translation>
    </message>
    <message>
        <source>梅花易数·时间起卦</source>
        <translation>Plum blossom: by the time</translation>
    </message>
    <message>
        <source>梅花易数·时间</source>
        <translation>plum blossom, by the time</translation>
    </message>
    <message>
        <source>梅花易数·数字起卦</source>
        <translation>Plum blossom: by two numbers</translation>
    </message>
    <message>
        <source>numbers:上,下</source>
        <translation>numbers:upper,lower</translation>
    </message>
    <message>
        <source>梅花易数·数字</source>
        <translation>plum blossom, by two numbers</translation>
    </message>
    <message>
        <source>手动输入</source>
        <translation>By hand</translation>
    </message>
    <message>
        <source>hand:六爻之数</source>
        <translation>hand:values</translation>
    </message>
    <message>
        <source>自初爻起，如 789968</source>
        <translation>bottom line first, e.g. 789968</translation>
    </message>
</context>
<context>
    <name>PanelText</name>
    <message>
        <source>爻辞：</source>
        <translation>Line: </translation>
    </message>
    <message>
        <source>卦辞：</source>
        <translation>Judgement: </translation>
    </message>
    <message>
        <source>用九：</source>
        <translation>All nines: </translation>
    </message>
    <message>
        <source>用六：</source>
        <translation>All sixes: </translation>
    </message>
    <message>
        <source>本卦：</source>
        <translation>Primary: </translation>
    </message>
    <message>
        <source>综卦：</source>
        <translation>Inverse: </translation>
    </message>
    <message>
        <source>错卦：</source>
        <translation>Polar: </translation>
    </message>
    <message>
        <source>变卦：</source>
        <translation>Changed: </translation>
    </message>
    <message>
        <source>变卦的综卦：</source>
        <translation>Changed inverse: </translation>
    </message>
    <message>
        <source>变卦的错卦：</source>
        <translation>Changed polar: </translation>
    </message>
</context>
<context>
    <name>PlumBlossom</name>
    <message>
        <source>初</source>
        <translation>1</translation>
    </message>
    <message>
        <source>二</source>
        <translation>2</translation>
    </message>
    <message>
        <source>三</source>
        <translation>3</translation>
    </message>
    <message>
        <source>四</source>
        <translation>4</translation>
    </message>
    <message>
        <source>五</source>
        <translation>5</translation>
    </message>
    <message>
        <source>上</source>
        <translation>6</translation>
    </message>
    <message>
        <source>上下数加时辰数</source>
        <translation>sum and hour</translation>
    </message>
    <message>
        <source>上下数之和</source>
        <translation>the sum</translation>
    </message>
    <message>
        <source>年支%1 + 月%2 + 日%3 = %4 → 上卦 %5；</source>
        <translation>year branch %1 + month %2 + day %3 = %4 → upper trigram %5; </translation>
    </message>
    <message>
        <source>%1 + 时支%2 = %3 → 下卦 %4；</source>
        <translation>%1 + hour branch %2 = %3 → lower trigram %4; </translation>
    </message>
    <message>
        <source>上数 %1 → 上卦 %2；下数 %3 → 下卦 %4；</source>
        <translation>upper number %1 → upper trigram %2; lower number %3 → lower trigram %4; </translation>
    </message>
    <message>
        <source> + 时支%1</source>
        <translation> + hour branch %1</translation>
    </message>
    <message>
        <source> = %1，</source>
        <translation> = %1, </translation>
    </message>
    <message>
        <source>%1 ÷ 6 余 %2 → 动%3爻</source>
        <translation>%1 ÷ 6 leaves %2 → line %3 moves</translation>
    </message>
</context>
<context>
    <name>ReadingText</name>
    <message>
        <source>初爻</source>
        <translation>line 1</translation>
    </message>
    <message>
        <source>二爻</source>
        <translation>line 2</translation>
    </message>
    <message>
        <source>三爻</source>
        <translation>line 3</translation>
    </message>
    <message>
        <source>四爻</source>
        <translation>line 4</translation>
    </message>
    <message>
        <source>五爻</source>
        <translation>line 5</translation>
    </message>
    <message>
        <source>上爻</source>
        <translation>line 6</translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>本卦 %1（静卦）</source>
        <translation>Primary %1 (no line moves)</translation>
    </message>
    <message>
        <source>本卦 %1 → 之卦 %2</source>
        <translation>Primary %1 → changed %2</translation>
    </message>
    <message>
        <source>农历：%1</source>
        <translation>Lunar date: %1</translation>
    </message>
    <message>
        <source>动爻：%1</source>
        <translation>Moving lines: %1</translation>
    </message>
    <message>
        <source>（为主）</source>
        <translation> (governs)</translation>
    </message>
    <message>
        <source>六爻皆不变：占本卦卦辞。</source>
        <translation>No line moves: read the judgement of the primary hexagram.</translation>
    </message>
    <message>
        <source>一爻变：以本卦变爻之辞占。</source>
        <translation>One line moves: read the statement of that line of the primary hexagram.</translation>
    </message>
    <message>
        <source>二爻变：以本卦二变爻之辞占，以上爻为主。</source>
        <translation>Two lines move: read the statements of both moving lines of the primary hexagram; the upper one governs.</translation>
    </message>
    <message>
        <source>三爻变：占本卦及之卦之卦辞，以本卦为贞，之卦为悔。</source>
        <translation>Three lines move: read the judgements of the primary and the changed hexagram; the primary stands for the present, the changed one for what comes.</translation>
    </message>
    <message>
        <source>四爻变：以之卦二不变爻占，以下爻为主。</source>
        <translation>Four lines move: read the statements of the two lines of the changed hexagram that do not move; the lower one governs.</translation>
    </message>
    <message>
        <source>五爻变：以之卦不变爻占。</source>
        <translation>Five lines move: read the statement of the line of the changed hexagram that does not move.</translation>
    </message>
    <message>
        <source>六爻皆变：乾占用九。</source>
        <translation>All six lines move: for Qian read All nines.</translation>
    </message>
    <message>
        <source>六爻皆变：坤占用六。</source>
        <translation>All six lines move: for Kun read All sixes.</translation>
    </message>
    <message>
        <source>六爻皆变：占之卦卦辞。</source>
        <translation>All six lines move: read the judgement of the changed hexagram.</translation>
    </message>
    <message>
        <source>老阴 ×</source>
        <translation>old yin ×</translation>
    </message>
    <message>
        <source>少阳</source>
        <translation>young yang</translation>
    </message>
    <message>
        <source>少阴</source>
        <translation>young yin</translation>
    </message>
    <message>
        <source>老阳 ○</source>
        <translation>old yang ○</translation>
    </message>
    <message>
        <source>本卦 %1 · %2</source>
        <translation>Primary %1 · %2</translation>
    </message>
    <message>
        <source>之卦 %1 · %2</source>
        <translation>Changed %1 · %2</translation>
    </message>
    <message>
        <source>卦辞</source>
        <translation>Judgement</translation>
    </message>
    <message>
        <source>第%1卦 %2</source>
        <translation>No. %1 %2</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>无</source>
        <translation>none</translation>
    </message>
    <message>
        <source>本卦：%1（静卦）</source>
        <translation>Primary: %1 (no line moves)</translation>
    </message>
    <message>
        <source>本卦：%1 → 之卦：%2</source>
        <translation>Primary: %1 → changed: %2</translation>
    </message>
    <message>
        <source>%1（为主）：%2</source>
        <translation>%1 (governs): %2</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>起卦：%1</source>
        <translation>Working: %1</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>主窗口无法创建：%1</source>
        <translation>The main window could not be made: %1</translation>
    </message>
    <message>
        <source>没有 XWayland，改用 %1；停靠的卦窗口可能无法贴在原窗口旁。</source>
        <translation>no XWayland, using %1 instead; the docked hexagram windows may not stay beside their window.</translation>
    </message>
    <message>
        <source>DISPLAY 未设置</source>
        <translation>DISPLAY is not set</translation>
    </message>
    <message>
        <source>无法打开窗口，没有可用的显示（%1）</source>
        <translation>cannot open a window: no display is available (%1)</translation>
    </message>
</context>
<context>
    <name>StudyText</name>
    <message>
        <source>研读</source>
        <translation>Study</translation>
    </message>
    <message>
        <source>第%1卦</source>
        <translation>No. %1</translation>
    </message>
    <message>
        <source>在卦窗中打开</source>
        <translation>Open in the hexagram windows</translation>
    </message>
    <message>
        <source>此数据库较旧，缺少%1，下面只有已有的内容。</source>
        <translation>This database is older and lacks %1; below is what it has.</translation>
    </message>
    <message>
        <source>数据库中没有此卦的经文。</source>
        <translation>The database has no texts of this hexagram.</translation>
    </message>
    <message>
        <source>六爻皆当位</source>
        <translation>All six lines stand in their proper places</translation>
    </message>
    <message>
        <source>六爻皆不当位</source>
        <translation>No line stands in its proper place</translation>
    </message>
    <message>
        <source>六爻当位者%1：%2</source>
        <translation>Lines in their proper places, %1: %2</translation>
    </message>
    <message>
        <source>上下卦</source>
        <translation>The two trigrams</translation>
    </message>
    <message>
        <source>上卦</source>
        <translation>Upper</translation>
    </message>
    <message>
        <source>下卦</source>
        <translation>Lower</translation>
    </message>
    <message>
        <source>卦</source>
        <translation>Trigram</translation>
    </message>
    <message>
        <source>象</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>性</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>家人</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>方位（后天）</source>
        <translation>Direction (later heaven)</translation>
    </message>
    <message>
        <source>相关之卦</source>
        <translation>Related hexagrams</translation>
    </message>
    <message>
        <source>综卦</source>
        <translation>Inverse</translation>
    </message>
    <message>
        <source>错卦</source>
        <translation>Polar</translation>
    </message>
    <message>
        <source>互卦</source>
        <translation>Nuclear</translation>
    </message>
    <message>
        <source>之卦</source>
        <translation>Changed</translation>
    </message>
    <message>
        <source>%1变</source>
        <translation>%1 moves</translation>
    </message>
    <message>
        <source>卦辞</source>
        <translation>Judgement</translation>
    </message>
    <message>
        <source>彖传</source>
        <translation>Tuan</translation>
    </message>
    <message>
        <source>大象</source>
        <translation>Great Image</translation>
    </message>
    <message>
        <source>爻辞</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>文言</source>
        <translation>Wenyan</translation>
    </message>
    <message>
        <source>阳位</source>
        <translation>yang place</translation>
    </message>
    <message>
        <source>阴位</source>
        <translation>yin place</translation>
    </message>
    <message>
        <source>当位</source>
        <translation>proper</translation>
    </message>
    <message>
        <source>不当位</source>
        <translation>not proper</translation>
    </message>
    <message>
        <source>得中</source>
        <translation>central</translation>
    </message>
    <message>
        <source>与%1有应</source>
        <translation>responds to %1</translation>
    </message>
    <message>
        <source>与%1无应</source>
        <translation>no response from %1</translation>
    </message>
    <message>
        <source>上承%1</source>
        <translation>bears %1 above</translation>
    </message>
    <message>
        <source>下乘%1</source>
        <translation>rides %1 below</translation>
    </message>
    <message>
        <source>柔承刚</source>
        <translation>the soft bears the hard</translation>
    </message>
    <message>
        <source>柔乘刚</source>
        <translation>the soft rides the hard</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>用九</source>
        <translation>All nines</translation>
    </message>
    <message>
        <source>用六</source>
        <translation>All sixes</translation>
    </message>
    <message>
        <source>查找：</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>未找到</source>
        <translation>Not found</translation>
    </message>
    <message>
        <source>未找到（英文译文未显示）</source>
        <translation>Not found (Legge&apos;s English is not shown)</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>打印失败：打印机没有接受这份文件。请检查打印机是否已连接、可以使用。</source>
        <translation>Printing failed: the printer did not take the document. Check that the printer is connected and ready.</translation>
    </message>
    <message>
        <source>导出 PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>无法写入 PDF 文件：%1</source>
        <translation>Cannot write the PDF file: %1</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>卦名、拼音与全名</source>
        <translation>the names, pinyin and full names</translation>
    </message>
    <message>
        <source>彖传、文言、繁体经文与英文译文</source>
        <translation>the Tuan, the Wenyan, the traditional texts and the English</translation>
    </message>
    <message>
        <source>繁体经文</source>
        <translation>the traditional texts</translation>
    </message>
    <message>
        <source>英文译文</source>
        <translation>the English translation</translation>
    </message>
    <message>
        <source>八卦之象</source>
        <translation>the trigrams&apos; images</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>第%1章</source>
        <translation>Chapter %1</translation>
    </message>
    <message>
        <source>上篇</source>
        <translation>First part</translation>
    </message>
    <message>
        <source>下篇</source>
        <translation>Second part</translation>
    </message>
    <message>
        <source>十翼</source>
        <translation>The Ten Wings</translation>
    </message>
    <message>
        <source>彖传、象传与文言，随经文见于各卦之页，如</source>
        <translation>The Tuan, the Images and the Wenyan stand with the text on each hexagram’s page, as on</translation>
    </message>
    <message>
        <source>此节，朱熹《本义》移于第%1章之首。</source>
        <translation>Zhu Xi’s Original Meaning moves this paragraph to the head of chapter %1.</translation>
    </message>
    <message>
        <source>目录</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>此数据库较旧，没有系辞、说卦、序卦与杂卦。</source>
        <translation>This database is older: it has no Great Appendix, Remarks on the Trigrams, Sequence or Hexagrams Taken Together.</translation>
    </message>
    <message>
        <source>系辞、说卦、序卦与杂卦</source>
        <translation>the Great Appendix, the Remarks on the Trigrams, the Sequence and the Hexagrams Taken Together</translation>
    </message>
    <message>
        <source>十翼其余的英文译文</source>
        <translation>the rest of Legge’s English of the Ten Wings</translation>
    </message>
    <message>
        <source>各卦的序卦与杂卦</source>
        <translation>the Sequence and the Hexagrams Taken Together of each hexagram</translation>
    </message>
    <message>
        <source>王弼注与朱熹本义</source>
        <translation>Wang Bi’s and Zhu Xi’s commentaries</translation>
    </message>
    <message>
        <source>王弼注</source>
        <translation>Wang Bi</translation>
    </message>
    <message>
        <source>本义</source>
        <translation>Zhu Xi</translation>
    </message>
    <message>
        <source>序卦</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>前一卦</source>
        <translation>Before:</translation>
    </message>
    <message>
        <source>后一卦</source>
        <translation>After:</translation>
    </message>
    <message>
        <source>杂卦</source>
        <translation>Hexagrams Taken Together</translation>
    </message>
    <message>
        <source>在卦窗中打开%1</source>
        <translation>Open %1 in the hexagram windows</translation>
    </message>
    <message>
        <source>阳爻</source>
        <translation>Yang line</translation>
    </message>
    <message>
        <source>阴爻</source>
        <translation>Yin line</translation>
    </message>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>StudyWindow</name>
    <message>
        <source>后退</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>前进</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>在卦窗中打开</source>
        <translation>Open in windows</translation>
    </message>
    <message>
        <source>繁體/简体</source>
        <translation>Traditional</translation>
    </message>
    <message>
        <source>English (Legge)</source>
        <translation>Legge&apos;s English</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>原始大小</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>查找…</source>
        <translation>Find…</translation>
    </message>
    <message>
        <source>打印…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>导出 PDF…</source>
        <translation>Export PDF…</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TableWindow</name>
    <message>
        <source>六十四卦</source>
        <translation>The 64 hexagrams</translation>
    </message>
    <message>
        <source>上卦 × 下卦</source>
        <translation>Upper × lower trigram</translation>
    </message>
    <message>
        <source>卦序</source>
        <translation>King Wen order</translation>
    </message>
    <message>
        <source>上卦</source>
        <translation>Upper trigram</translation>
    </message>
    <message>
        <source>下卦</source>
        <translation>Lower trigram</translation>
    </message>
</context>
<context>
    <name>Trigram</name>
    <message>
        <source>乾</source>
        <translation>乾 qián</translation>
    </message>
    <message>
        <source>兑</source>
        <translation>兑 duì</translation>
    </message>
    <message>
        <source>离</source>
        <translation>离 lí</translation>
    </message>
    <message>
        <source>震</source>
        <translation>震 zhèn</translation>
    </message>
    <message>
        <source>巽</source>
        <translation>巽 xùn</translation>
    </message>
    <message>
        <source>坎</source>
        <translation>坎 kǎn</translation>
    </message>
    <message>
        <source>艮</source>
        <translation>艮 gèn</translation>
    </message>
    <message>
        <source>坤</source>
        <translation>坤 kūn</translation>
    </message>
</context>
<context>
    <name>TrigramWord</name>
    <message>
        <source>天</source>
        <translation>heaven</translation>
    </message>
    <message>
        <source>泽</source>
        <translation>marsh</translation>
    </message>
    <message>
        <source>火</source>
        <translation>fire</translation>
    </message>
    <message>
        <source>雷</source>
        <translation>thunder</translation>
    </message>
    <message>
        <source>风</source>
        <translation>wind</translation>
    </message>
    <message>
        <source>水</source>
        <translation>water</translation>
    </message>
    <message>
        <source>山</source>
        <translation>mountain</translation>
    </message>
    <message>
        <source>地</source>
        <translation>earth</translation>
    </message>
    <message>
        <source>健</source>
        <translation>strength</translation>
    </message>
    <message>
        <source>说</source>
        <translation>pleasure</translation>
    </message>
    <message>
        <source>丽</source>
        <translation>brightness</translation>
    </message>
    <message>
        <source>动</source>
        <translation>movement</translation>
    </message>
    <message>
        <source>入</source>
        <translation>penetration</translation>
    </message>
    <message>
        <source>陷</source>
        <translation>peril</translation>
    </message>
    <message>
        <source>止</source>
        <translation>arrest</translation>
    </message>
    <message>
        <source>顺</source>
        <translation>docility</translation>
    </message>
    <message>
        <source>父</source>
        <translation>father</translation>
    </message>
    <message>
        <source>母</source>
        <translation>mother</translation>
    </message>
    <message>
        <source>长男</source>
        <translation>eldest son</translation>
    </message>
    <message>
        <source>长女</source>
        <translation>eldest daughter</translation>
    </message>
    <message>
        <source>中男</source>
        <translation>second son</translation>
    </message>
    <message>
        <source>中女</source>
        <translation>second daughter</translation>
    </message>
    <message>
        <source>少男</source>
        <translation>youngest son</translation>
    </message>
    <message>
        <source>少女</source>
        <translation>youngest daughter</translation>
    </message>
    <message>
        <source>西北</source>
        <translation>north-west</translation>
    </message>
    <message>
        <source>西</source>
        <translation>west</translation>
    </message>
    <message>
        <source>南</source>
        <translation>south</translation>
    </message>
    <message>
        <source>东</source>
        <translation>east</translation>
    </message>
    <message>
        <source>东南</source>
        <translation>south-east</translation>
    </message>
    <message>
        <source>北</source>
        <translation>north</translation>
    </message>
    <message>
        <source>东北</source>
        <translation>north-east</translation>
    </message>
    <message>
        <source>西南</source>
        <translation>south-west</translation>
    </message>
</context>
<context>
    <name>UpdateSource</name>
    <message>
        <source>本程序的更新由系统的软件包管理器提供。</source>
        <translation>Updates of this program come from the system&apos;s package manager.</translation>
    </message>
</context>
<context>
    <name>UpdaterCommandLine</name>
    <message>
        <source>Lumora 的更新程序：由 Lumora 在每次启动时运行，查看有无新版本，经用户同意后下载并安装。</source>
        <translation>Lumora&apos;s updater: Lumora runs it at every start; it looks for a newer version and, if you agree, downloads and installs it.</translation>
    </message>
    <message>
        <source>%1: 不接受参数 &apos;%2&apos;。
</source>
        <translation>%1: takes no argument &apos;%2&apos;.
</translation>
    </message>
</context>
<context>
    <name>UpdaterDesign</name>
    <message>
        <source>下载速度：%1KB/秒 </source>
        <translation>Download speed: %1 KB/s </translation>
    </message>
    <message>
        <source>（重试第%1次）</source>
        <translation>(retry %1)</translation>
    </message>
    <message>
        <source>更新提示:</source>
        <translation>Update notice:</translation>
    </message>
    <message>
        <source>%1，未安装更新，将继续使用旧版！</source>
        <translation>%1; the update is not installed, the old version stays in use!</translation>
    </message>
    <message>
        <source>本程序没有配置更新包的验证密钥，无法确认更新包的来源</source>
        <translation>This program has no key to check packages with, so the package&apos;s origin cannot be confirmed</translation>
    </message>
    <message>
        <source>更新包的签名无效，可能已被篡改</source>
        <translation>The package&apos;s signature is not valid; it may have been tampered with</translation>
    </message>
    <message>
        <source>更新包已损坏或含有不安全的内容</source>
        <translation>The package is damaged or holds unsafe contents</translation>
    </message>
    <message>
        <source>有文件无法替换，已恢复原有文件</source>
        <translation>A file could not be replaced; the files as they were are back</translation>
    </message>
    <message>
        <source>程序所在的文件夹无法写入（没有写入权限或磁盘已满）</source>
        <translation>The program&apos;s folder cannot be written (no permission, or the disk is full)</translation>
    </message>
    <message>
        <source>更新包没有完整下载</source>
        <translation>The package was not downloaded whole</translation>
    </message>
    <message>
        <source>更新包下载失败：%1</source>
        <translation>The package could not be downloaded: %1</translation>
    </message>
    <message>
        <source>Lumora 没有关闭，未安装更新。请关闭 Lumora 后再试一次：重新打开 Lumora 即可安装已下载的更新。</source>
        <translation>Lumora did not close, so the update is not installed. Close Lumora and try again: opening Lumora again installs the update already downloaded.</translation>
    </message>
    <message>
        <source>新版本无法启动，已恢复原来的版本并重新打开。</source>
        <translation>The new version does not start; the old version is back and open again.</translation>
    </message>
    <message>
        <source>发现有新的版本，但程序所在的文件夹无法写入，不能安装更新：
%1
请用有写入权限的账户运行，或通过软件包管理器更新。</source>
        <translation>A newer version is out, but the program&apos;s folder cannot be written, so it cannot be installed:
%1
Run Lumora as a user who may write there, or update it through the package manager.</translation>
    </message>
    <message>
        <source>更新信息:</source>
        <translation>Update:</translation>
    </message>
    <message>
        <source>发现有新的版本可以更新，本次更新了如下内容：</source>
        <translation>A newer version is out. What it brings:</translation>
    </message>
    <message>
        <source>你已选择不更新将继续使用旧版！</source>
        <translation>You chose not to update; the old version stays in use!</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>下载进度</source>
        <translation>Download progress</translation>
    </message>
    <message>
        <source>更新包已下载的百分比</source>
        <translation>How much of the package has arrived</translation>
    </message>
</context>
<context>
    <name>lumora::cast_window::CastWindow</name>
    <message>
        <source>所问</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>起卦法</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>六爻</source>
        <translation>The six lines</translation>
    </message>
    <message>
        <source>卦之解读</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>上卦之数</source>
        <translation>Number of the upper trigram</translation>
    </message>
    <message>
        <source>下卦之数</source>
        <translation>Number of the lower trigram</translation>
    </message>
    <message>
        <source>六爻之数</source>
        <translation>Values of the six lines</translation>
    </message>
    <message>
        <source>选定起卦法后起卦；可随时更换。</source>
        <translation>Choose a method, then cast; it can be changed at any time.</translation>
    </message>
    <message>
        <source>此卦已起成，存入占卜记录；另选起卦法即重新起卦。</source>
        <translation>This cast is done and kept in the journal; choosing another method starts a new cast.</translation>
    </message>
    <message>
        <source>此卦已起成；另选起卦法即重新起卦。</source>
        <translation>This cast is done; choosing another method starts a new cast.</translation>
    </message>
    <message>
        <source>起卦</source>
        <translation>Cast</translation>
    </message>
    <message>
        <source>所问之事（可不填）</source>
        <translation>What you ask about (may stay empty)</translation>
    </message>
    <message>
        <source>所问：</source>
        <translation>Question:</translation>
    </message>
    <message>
        <source>起卦法：</source>
        <translation>Method:</translation>
    </message>
    <message>
        <source>重新起卦</source>
        <translation>Cast anew</translation>
    </message>
    <message>
        <source>起一爻</source>
        <translation>Cast one line</translation>
    </message>
    <message>
        <source>六爻齐起</source>
        <translation>Cast all six lines</translation>
    </message>
    <message>
        <source>以此时起卦</source>
        <translation>Cast by this moment</translation>
    </message>
    <message>
        <source>六爻之数，自初爻起，如 789968</source>
        <translation>Six values, bottom line first, e.g. 789968</translation>
    </message>
    <message>
        <source>上卦之数：%1</source>
        <translation>Upper number: %1</translation>
    </message>
    <message>
        <source>下卦之数：%1</source>
        <translation>Lower number: %1</translation>
    </message>
    <message>
        <source>已存入占卜记录。</source>
        <translation>Kept in the journal.</translation>
    </message>
    <message>
        <source>这一卦未能存入占卜记录：%1</source>
        <translation>this reading could not be kept in the journal: %1</translation>
    </message>
    <message>
        <source>此时：农历%1</source>
        <translation>Now: lunar date %1</translation>
    </message>
    <message>
        <source>起卦时间：</source>
        <translation>Moment of the cast:</translation>
    </message>
    <message>
        <source>另定时间</source>
        <translation>Another time</translation>
    </message>
    <message>
        <source>起卦时间</source>
        <translation>Moment of the cast</translation>
    </message>
    <message>
        <source>动爻</source>
        <translation>Moving line</translation>
    </message>
    <message>
        <source>卦辞</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>排盘</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>手动之卦宜给出起卦之时：勾选「另定时间」，或起卦后在「排盘」页补上。</source>
        <translation>A cast by hand should have the moment it was cast: tick “Another time”, or give it on the Chart page after casting.</translation>
    </message>
    <message>
        <source>此刻起卦；勾选「另定时间」可定任一日时（补记旧卦、梅花以某时起卦）。</source>
        <translation>Cast now; tick “Another time” for any date and hour (a cast made earlier, or plum blossom by another time).</translation>
    </message>
    <message>
        <source>起卦时间：%1</source>
        <translation>Moment of the cast: %1</translation>
    </message>
    <message>
        <source>所定之时不在 1901 至 2100 年之间，无从起卦</source>
        <translation>The moment given lies outside 1901–2100: nothing can be cast by it</translation>
    </message>
    <message>
        <source>起卦时间已存入占卜记录。</source>
        <translation>The moment of the cast is saved in the journal.</translation>
    </message>
    <message>
        <source>起卦时间未能存入占卜记录：%1</source>
        <translation>The moment of the cast could not be saved in the journal: %1</translation>
    </message>
    <message>
        <source>起卦之后，在此排出这一卦的纳甲之盘。</source>
        <translation>Once cast, the najia chart of the cast is laid out here.</translation>
    </message>
    <message>
        <source>这一卦未记起卦时间。给出起卦的时间即可排盘：</source>
        <translation>This cast has no moment. Give the moment it was cast to lay out its chart:</translation>
    </message>
    <message>
        <source>所定之时：农历%1</source>
        <translation>Moment given: lunar date %1</translation>
    </message>
</context>
<context>
    <name>lumora::chart_view::ChartPage</name>
    <message>
        <source>排盘</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>起卦时间</source>
        <translation>Moment of the cast</translation>
    </message>
    <message>
        <source>换日：</source>
        <translation>Day begins:</translation>
    </message>
    <message>
        <source>变爻六亲：</source>
        <translation>Relatives of changed lines:</translation>
    </message>
    <message>
        <source>换日</source>
        <translation>Day begins</translation>
    </message>
    <message>
        <source>变爻六亲</source>
        <translation>Relatives of changed lines</translation>
    </message>
    <message>
        <source>复制排盘</source>
        <translation>Copy chart</translation>
    </message>
    <message>
        <source>打印…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>存为 PDF…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <source>梅花易数</source>
        <translation>Plum blossom numerology</translation>
    </message>
    <message>
        <source>起卦：</source>
        <translation>Working: </translation>
    </message>
    <message>
        <source>已复制排盘的文字。</source>
        <translation>The chart’s text is copied.</translation>
    </message>
    <message>
        <source>打印未成：打印机未能开始或出错。</source>
        <translation>Not printed: the printer did not start or failed.</translation>
    </message>
    <message>
        <source>无法写入 %1</source>
        <translation>Cannot write %1</translation>
    </message>
    <message>
        <source>已存为 %1</source>
        <translation>Saved as %1</translation>
    </message>
    <message>
        <source>已打印。</source>
        <translation>Printed.</translation>
    </message>
    <message>
        <source>排盘存为 PDF</source>
        <translation>Save the chart as PDF</translation>
    </message>
    <message>
        <source>排盘.pdf</source>
        <translation>chart.pdf</translation>
    </message>
</context>
<context>
    <name>lumora::concordance_window::ConcordanceWindow</name>
    <message>
        <source>检索经文</source>
        <translation>Search the texts</translation>
    </message>
    <message>
        <source>检索结果</source>
        <translation>Hits</translation>
    </message>
</context>
<context>
    <name>lumora::journal_window::JournalListModel</name>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>所问</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>本卦 → 之卦</source>
        <translation>Primary → changed</translation>
    </message>
</context>
<context>
    <name>lumora::journal_window::JournalWindow</name>
    <message>
        <source>筛选</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>占卜记录</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>这一卦</source>
        <translation>This reading</translation>
    </message>
    <message>
        <source>笔记</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>删除这一卦？

%1

删除后无法恢复。</source>
        <translation>Delete this reading?

%1

This cannot be undone.</translation>
    </message>
    <message>
        <source>（未写所问）</source>
        <translation>(no question written)</translation>
    </message>
    <message>
        <source>所问：%1</source>
        <translation>Question: %1</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>存为图片…</source>
        <translation>Save as picture…</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>导出全部…</source>
        <translation>Export all…</translation>
    </message>
    <message>
        <source>导出所选…</source>
        <translation>Export chosen…</translation>
    </message>
    <message>
        <source>导入…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source>筛选：所问或笔记中的字</source>
        <translation>Filter: words of the question or the notes</translation>
    </message>
    <message>
        <source>笔记：写下后来的应验与体会，随写随存</source>
        <translation>Notes: what came to pass and what you found; kept as you type</translation>
    </message>
    <message>
        <source>笔记未能保存：%1</source>
        <translation>The notes could not be saved: %1</translation>
    </message>
    <message>
        <source>笔记已保存。</source>
        <translation>Notes saved.</translation>
    </message>
    <message>
        <source>已复制这一卦的文字。</source>
        <translation>The reading&apos;s text is copied.</translation>
    </message>
    <message>
        <source>删除所选的 %1 卦？删除后无法恢复。</source>
        <translation>Delete the %1 readings chosen? They cannot be brought back.</translation>
    </message>
    <message>
        <source>已删除 %1 卦。</source>
        <translation>Deleted %1 readings.</translation>
    </message>
    <message>
        <source>请以 %1 结尾命名导出的文件。</source>
        <translation>Name the export with an ending of %1.</translation>
    </message>
    <message>
        <source> 或 </source>
        <translation> or </translation>
    </message>
    <message>
        <source>已导出 %1 卦到 %2</source>
        <translation>Exported %1 readings to %2</translation>
    </message>
    <message>
        <source>未导入任何记录：%1</source>
        <translation>Nothing was imported: %1</translation>
    </message>
    <message>
        <source>已导入 %1 卦，已有的 %2 卦略过。</source>
        <translation>Imported %1 readings; %2 already there were skipped.</translation>
    </message>
    <message>
        <source>无法写入图片 %1</source>
        <translation>Cannot write the picture %1</translation>
    </message>
    <message>
        <source>已存为图片 %1</source>
        <translation>Saved as the picture %1</translation>
    </message>
    <message>
        <source>导出所选</source>
        <translation>Export chosen</translation>
    </message>
    <message>
        <source>导出全部</source>
        <translation>Export all</translation>
    </message>
    <message>
        <source>导入占卜记录</source>
        <translation>Import readings</translation>
    </message>
    <message>
        <source>存为图片</source>
        <translation>Save as picture</translation>
    </message>
    <message>
        <source>卦辞</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>排盘</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>起卦时间未能保存：%1</source>
        <translation>The moment of the cast could not be saved: %1</translation>
    </message>
    <message>
        <source>起卦时间已保存。</source>
        <translation>The moment of the cast is saved.</translation>
    </message>
</context>
<context>
    <name>lumora::main_window::MainWindow</name>
    <message>
        <source>请输入卦名，例：&quot;乾&quot;或是&quot;乾卦&quot;</source>
        <translation>Type a hexagram&apos;s name, e.g. &quot;qian&quot; or &quot;乾&quot;</translation>
    </message>
    <message>
        <source> Lumora工具</source>
        <translation> Lumora</translation>
    </message>
    <message>
        <source>Lumora工具</source>
        <translation>Lumora</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>数据库连接失败，请检查！</source>
        <translation>Cannot connect to the database, please check!</translation>
    </message>
    <message>
        <source>关于：</source>
        <translation>About:</translation>
    </message>
</context>
<context>
    <name>lumora::study_window::StudyWindow</name>
    <message>
        <source>王弼注</source>
        <translation>Wang Bi’s commentary</translation>
    </message>
    <message>
        <source>王注</source>
        <translation>Wang Bi</translation>
    </message>
    <message>
        <source>朱熹本义</source>
        <translation>Zhu Xi’s Original Meaning</translation>
    </message>
    <message>
        <source>本义</source>
        <translation>Zhu Xi</translation>
    </message>
    <message>
        <source>十翼</source>
        <translation>Ten Wings</translation>
    </message>
    <message>
        <source>系辞、说卦、序卦、杂卦</source>
        <translation>Great Appendix, Remarks on the Trigrams, Sequence, Hexagrams Taken Together</translation>
    </message>
</context>
<context>
    <name>lumora::ui</name>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>More</translation>
    </message>
</context>
</TS>
