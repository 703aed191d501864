<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Canfield</name>
    <message>
        <source>Quintara Canfield Solitaire</source>
        <extracomment>The title of Canfield&apos;s warnings.</extracomment>
        <translation>昆塔拉坎菲尔德</translation>
    </message>
    <message>
        <source>When there is a vacancy in the tableau, and a card is available in the reserve pile, you must play from the reserve to the vacancy!</source>
        <translation>牌列中有空位而备用牌堆中还有牌时，你必须从备用牌堆出牌填补空位！</translation>
    </message>
    <message>
        <source>If it is possible to play a foundation card on the tableau to the foundation row, you must play it immediately!</source>
        <translation>能放到收牌堆的基础点数的牌，必须立即放上去！</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>Ace of Clubs</source>
        <translation>梅花A</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>梅花2</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>梅花3</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>梅花4</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>梅花5</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>梅花6</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>梅花7</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>梅花8</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>梅花9</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>梅花10</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>梅花J</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>梅花Q</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>梅花K</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>方块A</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>方块2</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>方块3</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>方块4</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>方块5</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>方块6</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>方块7</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>方块8</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>方块9</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>方块10</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>方块J</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>方块Q</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>方块K</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>红桃A</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>红桃2</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>红桃3</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>红桃4</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>红桃5</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>红桃6</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>红桃7</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>红桃8</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>红桃9</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>红桃10</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>红桃J</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>红桃Q</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>红桃K</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <translation>黑桃A</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>黑桃2</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>黑桃3</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>黑桃4</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>黑桃5</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>黑桃6</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>黑桃7</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>黑桃8</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>黑桃9</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>黑桃10</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>黑桃J</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>黑桃Q</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>黑桃K</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <extracomment>What a screen reader says of a card that lies face down.</extracomment>
        <translation>背面朝上的牌</translation>
    </message>
</context>
<context>
    <name>Chooser</name>
    <message>
        <source>Canfield</source>
        <translation>坎菲尔德</translation>
    </message>
    <message>
        <source>Beleaguered Castle</source>
        <translation>围城</translation>
    </message>
    <message>
        <source>Four Seasons</source>
        <translation>四季</translation>
    </message>
    <message>
        <source>Golf Solitaire</source>
        <translation>高尔夫</translation>
    </message>
    <message>
        <source>King&apos;s Audience</source>
        <translation>国王觐见</translation>
    </message>
    <message>
        <source>Klondike</source>
        <translation>克朗代克</translation>
    </message>
    <message>
        <source>Monte Carlo</source>
        <translation>蒙特卡洛</translation>
    </message>
    <message>
        <source>Poker Solitaire</source>
        <translation>扑克方阵</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>金字塔</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help cannot be shown, because the help viewer could not be started.</source>
        <translation>无法显示帮助，因为无法启动帮助查看器。</translation>
    </message>
    <message>
        <source>The help viewer %1 is missing.</source>
        <extracomment>%1 is the help viewer&apos;s full file name.</extracomment>
        <translation>找不到帮助查看器 %1。</translation>
    </message>
    <message>
        <source>The help viewer %1 is not marked as a program that may be run.</source>
        <extracomment>%1 is the help viewer&apos;s full file name.</extracomment>
        <translation>帮助查看器 %1 没有被标记为可运行的程序。</translation>
    </message>
    <message>
        <source>The help viewer %1 is not a program that this computer can run.</source>
        <extracomment>%1 is the help viewer&apos;s full file name.</extracomment>
        <translation>帮助查看器 %1 不是这台计算机能运行的程序。</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;New Game</source>
        <translation>新游戏(&amp;N)</translation>
    </message>
    <message>
        <source>Card &amp;Backs</source>
        <translation>牌背(&amp;B)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Card &amp;Back</source>
        <translation>牌背(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
</context>
<context>
    <name>PlatformAdvice</name>
    <message>
        <source>The Quintara Solitaire Collection cannot open its windows:</source>
        <translation>昆塔拉纸牌合集无法打开窗口：</translation>
    </message>
    <message>
        <source>Qt has no platform plugin %1.</source>
        <translation>Qt 没有平台插件 %1。</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin %1 is missing: install the package %2 (sudo apt install %2).</source>
        <translation>缺少 Qt 平台插件 %1：请安装软件包 %2（sudo apt install %2）。</translation>
    </message>
    <message>
        <source>For X, DISPLAY is not set.</source>
        <translation>对于 X：未设置 DISPLAY。</translation>
    </message>
    <message>
        <source>For X, no X server answers on display %1.</source>
        <translation>对于 X：显示 %1 上没有 X 服务器响应。</translation>
    </message>
    <message>
        <source>For Wayland, WAYLAND_DISPLAY is not set.</source>
        <translation>对于 Wayland：未设置 WAYLAND_DISPLAY。</translation>
    </message>
    <message>
        <source>For Wayland, no compositor answers on %1.</source>
        <translation>对于 Wayland：%1 上没有合成器响应。</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin %1 could not start.</source>
        <translation>无法启动 Qt 平台插件 %1。</translation>
    </message>
    <message>
        <source>For Wayland, install the package qt6-wayland (sudo apt install qt6-wayland).</source>
        <translation>对于 Wayland：请安装软件包 qt6-wayland（sudo apt install qt6-wayland）。</translation>
    </message>
    <message>
        <source>Start it from a desktop session, with DISPLAY or WAYLAND_DISPLAY set.</source>
        <translation>请在设置了 DISPLAY 或 WAYLAND_DISPLAY 的桌面会话中启动它。</translation>
    </message>
</context>
<context>
    <name>Poker</name>
    <message>
        <source>Royal Flush</source>
        <translation>皇家同花顺</translation>
    </message>
    <message>
        <source>Str. Flush</source>
        <translation>同花顺</translation>
    </message>
    <message>
        <source>4 of a Kind</source>
        <translation>四条</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>葫芦</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>同花</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>顺子</translation>
    </message>
    <message>
        <source>3 of a Kind</source>
        <translation>三条</translation>
    </message>
    <message>
        <source>2 Pair</source>
        <translation>两对</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>一对</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>A bundle of nine different solitaire card games for Windows.  The games include Klondike, Canfield, Golf, Poker, Beleaguered Castle, Four Seasons, Pyramid, King&apos;s Audience and Monte Carlo Solitaire.  </source>
        <extracomment>The about box&apos;s Program page. Two blanks follow each sentence.</extracomment>
        <translation>一套适用于 Windows 的九种不同的纸牌游戏。  其中包括克朗代克、坎菲尔德、高尔夫、扑克、围城、四季、金字塔、国王觐见和蒙特卡洛。  </translation>
    </message>
    <message>
        <source>The Quintara Solitaire Collection</source>
        <extracomment>The program&apos;s name: the chooser&apos;s caption and the title of its messages.</extracomment>
        <translation>昆塔拉纸牌合集</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The card library is already in use by another application.</source>
        <translation>纸牌库已被另一个应用程序使用。</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Foundation Row</source>
        <translation>收牌堆</translation>
    </message>
    <message>
        <source>Reserve Pile</source>
        <translation>备用牌堆</translation>
    </message>
    <message>
        <source>Stock Pile</source>
        <translation>牌堆</translation>
    </message>
    <message>
        <source>Waste Heap</source>
        <translation>翻牌堆</translation>
    </message>
    <message>
        <source>Discards Pile</source>
        <translation>弃牌堆</translation>
    </message>
    <message>
        <source>Score:  </source>
        <extracomment>Poker Solitaire&apos;s score; the number follows the two blanks.</extracomment>
        <translation>得分：  </translation>
    </message>
    <message>
        <source>Across</source>
        <extracomment>The heading over the hands of Poker Solitaire&apos;s rows.</extracomment>
        <translation>横行</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The heading over the hands of Poker Solitaire&apos;s columns.</extracomment>
        <translation>纵列</translation>
    </message>
    <message>
        <source>Card to Play</source>
        <translation>待放的牌</translation>
    </message>
    <message>
        <source>Stock (%1)</source>
        <translation>牌堆 (%1)</translation>
    </message>
    <message>
        <source>Waste Heap (%1)</source>
        <translation>翻牌堆 (%1)</translation>
    </message>
    <message>
        <source>Discards Pile (%1)</source>
        <translation>弃牌堆 (%1)</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Canfield Solitaire</source>
        <translation>坎菲尔德</translation>
    </message>
    <message>
        <source>The Beleaguered Castle</source>
        <translation>围城</translation>
    </message>
    <message>
        <source>Four Seasons Solitaire</source>
        <translation>四季</translation>
    </message>
    <message>
        <source>Golf Solitaire</source>
        <translation>高尔夫</translation>
    </message>
    <message>
        <source>King&apos;s Audience Solitaire</source>
        <translation>国王觐见</translation>
    </message>
    <message>
        <source>Klondike Solitaire</source>
        <translation>克朗代克</translation>
    </message>
    <message>
        <source>Monte Carlo Solitaire</source>
        <translation>蒙特卡洛</translation>
    </message>
    <message>
        <source>Poker Solitaire</source>
        <translation>扑克方阵</translation>
    </message>
    <message>
        <source>Pyramid Solitaire</source>
        <translation>金字塔</translation>
    </message>
</context>
<context>
    <name>frame::About</name>
    <message>
        <source>&amp;Program</source>
        <translation>程序(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Company</source>
        <translation>公司(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Internet</source>
        <translation>网站(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Orders: </source>
        <extracomment>A heading on the about box&apos;s Company page, before the order telephone number.</extracomment>
        <translation>订购：</translation>
    </message>
    <message>
        <source>International:</source>
        <extracomment>A heading on the about box&apos;s Company page, before the international telephone number.</extracomment>
        <translation>国际：</translation>
    </message>
    <message>
        <source>FAX:</source>
        <extracomment>A heading on the about box&apos;s Company page, before the fax number.</extracomment>
        <translation>传真：</translation>
    </message>
    <message>
        <source>America Online: </source>
        <extracomment>A heading on the about box&apos;s Company page, before the online service&apos;s member name.</extracomment>
        <translation>America Online：</translation>
    </message>
    <message>
        <source>Internet:</source>
        <extracomment>A heading on the about box&apos;s Company page, before the e-mail address.</extracomment>
        <translation>网址：</translation>
    </message>
    <message>
        <source>About %1 for Windows 95</source>
        <extracomment>The about box&apos;s caption; %1 is the program&apos;s name.</extracomment>
        <translation>关于 %1 for Windows 95</translation>
    </message>
    <message>
        <source>EMAIL</source>
        <extracomment>A heading on the about box&apos;s Company page, above the electronic addresses.</extracomment>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Visit our Internet site to get the latest versions of any of our programs.  The %1 Home Page is located at:</source>
        <extracomment>The about box&apos;s Internet page; %1 is the maker&apos;s short name. The address follows.</extracomment>
        <translation>请访问我们的网站，获取我们各个程序的最新版本。  %1 主页的地址是：</translation>
    </message>
</context>
<context>
    <name>frame::ChangeBack</name>
    <message>
        <source>Choose Card Back Design</source>
        <translation>选择牌背图案</translation>
    </message>
    <message>
        <source>Back design %1</source>
        <extracomment>What a screen reader says of a card back design; %1 is 1 to 6.</extracomment>
        <translation>牌背图案 %1</translation>
    </message>
</context>
<context>
    <name>frame::GameWindow</name>
    <message>
        <source>Table</source>
        <translation>牌桌</translation>
    </message>
    <message>
        <source>%1, free</source>
        <translation>%1，自由</translation>
    </message>
</context>
<context>
    <name>frame::TableInput</name>
    <message>
        <source>%1 lifted</source>
        <extracomment>Said when the keys lift cards; %1 names the card lifted (with more cards: the first).</extracomment>
        <translation>已拿起%1</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more lifted</source>
        <translation>
            <numerusform>已拿起%1和另外 %n 张牌</numerusform>
        </translation>
    </message>
    <message>
        <source>Put back</source>
        <translation>已放回</translation>
    </message>
    <message>
        <source>Stock turned: %1</source>
        <translation>已从牌堆翻牌：%1</translation>
    </message>
    <message>
        <source>Stock turned</source>
        <translation>已翻牌堆</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>Said after a drop: %1 names the card moved, %2 the place it went to (&quot;Column 3&quot;).</extracomment>
        <translation>%1 放到了%2</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>不允许</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>Said when a press sent a card on: %1 names the card, %2 the place.
----------
Said after a drop that sent the card on: %1 names the card, %2 its place.
----------
Said when a card goes home by itself: %1 names it, %2 the place.</extracomment>
        <translation>%1 移到了%2</translation>
    </message>
    <message>
        <source>%1 cannot move</source>
        <extracomment>Said when Space did nothing: %1 names the card, or the place in the second text.</extracomment>
        <translation>%1 无法移动</translation>
    </message>
    <message>
        <source>Nothing to do at %1</source>
        <translation>%1 处无可操作</translation>
    </message>
    <message>
        <source>%1 turned face up</source>
        <extracomment>Said when a press turned a card over: %1 names it.</extracomment>
        <translation>%1 已翻开</translation>
    </message>
    <message>
        <source>%1 played</source>
        <extracomment>Said after a drop that took the card off the table: %1 names the card.</extracomment>
        <translation>%1 已出</translation>
    </message>
    <message>
        <source>%1 and %2 to %3</source>
        <extracomment>Said after a pair went: %1 and %2 name the cards, %3 the place (&quot;Discards&quot;).</extracomment>
        <translation>%1 和 %2 到 %3</translation>
    </message>
    <message>
        <source>%1 cannot go up</source>
        <extracomment>Said when the double-click key sent nothing home: %1 names the card, or the place.</extracomment>
        <translation>%1 无法收牌</translation>
    </message>
    <message>
        <source>Nothing goes up from %1</source>
        <translation>%1 没有可收的牌</translation>
    </message>
    <message>
        <source>Game over, no more moves</source>
        <extracomment>Said when a game ends without a win.</extracomment>
        <translation>游戏结束，无路可走</translation>
    </message>
</context>
<context>
    <name>frame::Winner</name>
    <message>
        <source>Congratulations!  You Won!</source>
        <translation>恭喜！  你赢了！</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新游戏(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
</context>
<context>
    <name>games</name>
    <message>
        <source>Stock</source>
        <translation>牌堆</translation>
    </message>
    <message>
        <source>Waste</source>
        <translation>翻牌堆</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Foundation</source>
        <translation>收牌堆</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>备用牌堆</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>格</translation>
    </message>
    <message>
        <source>Discards</source>
        <translation>弃牌堆</translation>
    </message>
    <message>
        <source>, empty</source>
        <translation>，空</translation>
    </message>
    <message>
        <source>, 1 card</source>
        <translation>，1 张牌</translation>
    </message>
    <message>
        <source>, %1 cards</source>
        <translation>，%1 张牌</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>梅花</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>方块</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>红心</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>黑桃</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <extracomment>A place of a grid or a pyramid: its row from the top, its column from the left.</extracomment>
        <translation>第 %1 行，第 %2 列</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A place that takes one suit: %1 names the place, %2 the suit.</extracomment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>Card to Play</source>
        <translation>待放的牌</translation>
    </message>
</context>
<context>
    <name>help::HelpWindow</name>
    <message>
        <source>Topic %1</source>
        <translation>主题 %1</translation>
    </message>
    <message>
        <source> - Help</source>
        <extracomment>The help viewer&apos;s caption after a topic&apos;s title.</extracomment>
        <translation> - 帮助</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The help viewer&apos;s caption when it shows no topic.</extracomment>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>导航</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>无法显示帮助</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>无法打开帮助文件 %1。</translation>
    </message>
    <message>
        <source>The help file %1 has no topics.</source>
        <translation>帮助文件 %1 中没有主题。</translation>
    </message>
    <message>
        <source>Topic not found</source>
        <translation>找不到主题</translation>
    </message>
    <message>
        <source>Topic %1 is not in this help file.</source>
        <translation>此帮助文件中没有主题 %1。</translation>
    </message>
    <message>
        <source>Choose a topic from the contents on the left.</source>
        <translation>请从左侧的目录中选择一个主题。</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>主题</translation>
    </message>
</context>
<context>
    <name>program::Opening</name>
    <message>
        <source>About</source>
        <extracomment>The word under the chooser&apos;s picture that opens the about box.</extracomment>
        <translation>关于</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The word under the chooser&apos;s picture that opens the help.</extracomment>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>The word under the chooser&apos;s picture that ends the program.</extracomment>
        <translation>退出</translation>
    </message>
</context>
</TS>
