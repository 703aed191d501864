<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Canfield</name>
    <message>
        <source>Quintara Canfield Solitaire</source>
        <extracomment>The title of Canfield&apos;s warnings.</extracomment>
        <translation>クインタラ キャンフィールド</translation>
    </message>
    <message>
        <source>When there is a vacancy in the tableau, and a card is available in the reserve pile, you must play from the reserve to the vacancy!</source>
        <translation>場札の列に空きがあり、予備札にカードがあるときは、予備札からその空きにカードを出さなければなりません！</translation>
    </message>
    <message>
        <source>If it is possible to play a foundation card on the tableau to the foundation row, you must play it immediately!</source>
        <translation>組札に出せる基本の数のカードは、すぐに出してください！</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>Ace of Clubs</source>
        <translation>クラブのエース</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>クラブの2</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>クラブの3</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>クラブの4</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>クラブの5</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>クラブの6</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>クラブの7</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>クラブの8</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>クラブの9</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>クラブの10</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>クラブのジャック</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>クラブのクイーン</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>クラブのキング</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>ダイヤのエース</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>ダイヤの2</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>ダイヤの3</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>ダイヤの4</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>ダイヤの5</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>ダイヤの6</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>ダイヤの7</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>ダイヤの8</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>ダイヤの9</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>ダイヤの10</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>ダイヤのジャック</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>ダイヤのクイーン</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>ダイヤのキング</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>ハートのエース</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>ハートの2</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>ハートの3</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>ハートの4</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>ハートの5</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>ハートの6</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>ハートの7</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>ハートの8</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>ハートの9</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>ハートの10</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>ハートのジャック</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>ハートのクイーン</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>ハートのキング</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <translation>スペードのエース</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>スペードの2</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>スペードの3</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>スペードの4</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>スペードの5</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>スペードの6</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>スペードの7</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>スペードの8</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>スペードの9</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>スペードの10</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>スペードのジャック</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>スペードのクイーン</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>スペードのキング</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <extracomment>What a screen reader says of a card that lies face down.</extracomment>
        <translation>裏向きのカード</translation>
    </message>
</context>
<context>
    <name>Chooser</name>
    <message>
        <source>Canfield</source>
        <translation>キャンフィールド</translation>
    </message>
    <message>
        <source>Beleaguered Castle</source>
        <translation>ビリーガードキャッスル</translation>
    </message>
    <message>
        <source>Four Seasons</source>
        <translation>フォーシーズンズ</translation>
    </message>
    <message>
        <source>Golf Solitaire</source>
        <translation>ゴルフ</translation>
    </message>
    <message>
        <source>King&apos;s Audience</source>
        <translation>キングスオーディエンス</translation>
    </message>
    <message>
        <source>Klondike</source>
        <translation>クロンダイク</translation>
    </message>
    <message>
        <source>Monte Carlo</source>
        <translation>モンテカルロ</translation>
    </message>
    <message>
        <source>Poker Solitaire</source>
        <translation>ポーカー・ソリティア</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>ピラミッド</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help cannot be shown, because the help viewer could not be started.</source>
        <translation>ヘルプ ビューアーを起動できないため、ヘルプを表示できません。</translation>
    </message>
    <message>
        <source>The help viewer %1 is missing.</source>
        <extracomment>%1 is the help viewer&apos;s full file name.</extracomment>
        <translation>ヘルプ ビューアー %1 が見つかりません。</translation>
    </message>
    <message>
        <source>The help viewer %1 is not marked as a program that may be run.</source>
        <extracomment>%1 is the help viewer&apos;s full file name.</extracomment>
        <translation>ヘルプ ビューアー %1 に実行の許可がありません。</translation>
    </message>
    <message>
        <source>The help viewer %1 is not a program that this computer can run.</source>
        <extracomment>%1 is the help viewer&apos;s full file name.</extracomment>
        <translation>ヘルプ ビューアー %1 は、このコンピューターで実行できるプログラムではありません。</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;New Game</source>
        <translation>新規ゲーム(&amp;N)</translation>
    </message>
    <message>
        <source>Card &amp;Backs</source>
        <translation>裏面(&amp;B)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>カタログ</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>Card &amp;Back</source>
        <translation>カードの裏面(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
</context>
<context>
    <name>PlatformAdvice</name>
    <message>
        <source>The Quintara Solitaire Collection cannot open its windows:</source>
        <translation>クインタラ ソリティア コレクションはウィンドウを開けません：</translation>
    </message>
    <message>
        <source>Qt has no platform plugin %1.</source>
        <translation>Qt にプラットフォーム プラグイン %1 がありません。</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin %1 is missing: install the package %2 (sudo apt install %2).</source>
        <translation>Qt のプラットフォーム プラグイン %1 が見つかりません。パッケージ %2 をインストールしてください (sudo apt install %2)。</translation>
    </message>
    <message>
        <source>For X, DISPLAY is not set.</source>
        <translation>X 用の DISPLAY が設定されていません。</translation>
    </message>
    <message>
        <source>For X, no X server answers on display %1.</source>
        <translation>X 用：ディスプレイ %1 で応答する X サーバーがありません。</translation>
    </message>
    <message>
        <source>For Wayland, WAYLAND_DISPLAY is not set.</source>
        <translation>Wayland 用の WAYLAND_DISPLAY が設定されていません。</translation>
    </message>
    <message>
        <source>For Wayland, no compositor answers on %1.</source>
        <translation>Wayland 用：%1 で応答するコンポジターがありません。</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin %1 could not start.</source>
        <translation>Qt のプラットフォーム プラグイン %1 を起動できませんでした。</translation>
    </message>
    <message>
        <source>For Wayland, install the package qt6-wayland (sudo apt install qt6-wayland).</source>
        <translation>Wayland を使うには、パッケージ qt6-wayland をインストールしてください (sudo apt install qt6-wayland)。</translation>
    </message>
    <message>
        <source>Start it from a desktop session, with DISPLAY or WAYLAND_DISPLAY set.</source>
        <translation>DISPLAY か WAYLAND_DISPLAY が設定されたデスクトップ セッションから起動してください。</translation>
    </message>
</context>
<context>
    <name>Poker</name>
    <message>
        <source>Royal Flush</source>
        <translation>ロイヤル</translation>
    </message>
    <message>
        <source>Str. Flush</source>
        <translation>ストフラ</translation>
    </message>
    <message>
        <source>4 of a Kind</source>
        <translation>フォーカード</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>フルハウス</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>フラッシュ</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>ストレート</translation>
    </message>
    <message>
        <source>3 of a Kind</source>
        <translation>スリーカード</translation>
    </message>
    <message>
        <source>2 Pair</source>
        <translation>ツーペア</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>ワンペア</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>A bundle of nine different solitaire card games for Windows.  The games include Klondike, Canfield, Golf, Poker, Beleaguered Castle, Four Seasons, Pyramid, King&apos;s Audience and Monte Carlo Solitaire.  </source>
        <extracomment>The about box&apos;s Program page. Two blanks follow each sentence.</extracomment>
        <translation>Windows 用の九種類のソリティアを集めたものです。  クロンダイク、キャンフィールド、ゴルフ、ポーカー、ビリーガードキャッスル、フォーシーズンズ、ピラミッド、キングスオーディエンス、モンテカルロが入っています。  </translation>
    </message>
    <message>
        <source>The Quintara Solitaire Collection</source>
        <extracomment>The program&apos;s name: the chooser&apos;s caption and the title of its messages.</extracomment>
        <translation>クインタラ ソリティア コレクション</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The card library is already in use by another application.</source>
        <translation>カード ライブラリは、ほかのアプリケーションが使用中です。</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Foundation Row</source>
        <translation>組札</translation>
    </message>
    <message>
        <source>Reserve Pile</source>
        <translation>予備札</translation>
    </message>
    <message>
        <source>Stock Pile</source>
        <translation>山札</translation>
    </message>
    <message>
        <source>Waste Heap</source>
        <translation>めくり札</translation>
    </message>
    <message>
        <source>Discards Pile</source>
        <translation>捨て札</translation>
    </message>
    <message>
        <source>Score:  </source>
        <extracomment>Poker Solitaire&apos;s score; the number follows the two blanks.</extracomment>
        <translation>得点:  </translation>
    </message>
    <message>
        <source>Across</source>
        <extracomment>The heading over the hands of Poker Solitaire&apos;s rows.</extracomment>
        <translation>横</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The heading over the hands of Poker Solitaire&apos;s columns.</extracomment>
        <translation>縦</translation>
    </message>
    <message>
        <source>Card to Play</source>
        <translation>次のカード</translation>
    </message>
    <message>
        <source>Stock (%1)</source>
        <translation>山札 (%1)</translation>
    </message>
    <message>
        <source>Waste Heap (%1)</source>
        <translation>めくり札 (%1)</translation>
    </message>
    <message>
        <source>Discards Pile (%1)</source>
        <translation>捨て札 (%1)</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Canfield Solitaire</source>
        <translation>キャンフィールド</translation>
    </message>
    <message>
        <source>The Beleaguered Castle</source>
        <translation>ビリーガードキャッスル</translation>
    </message>
    <message>
        <source>Four Seasons Solitaire</source>
        <translation>フォーシーズンズ</translation>
    </message>
    <message>
        <source>Golf Solitaire</source>
        <translation>ゴルフ</translation>
    </message>
    <message>
        <source>King&apos;s Audience Solitaire</source>
        <translation>キングスオーディエンス</translation>
    </message>
    <message>
        <source>Klondike Solitaire</source>
        <translation>クロンダイク</translation>
    </message>
    <message>
        <source>Monte Carlo Solitaire</source>
        <translation>モンテカルロ</translation>
    </message>
    <message>
        <source>Poker Solitaire</source>
        <translation>ポーカー・ソリティア</translation>
    </message>
    <message>
        <source>Pyramid Solitaire</source>
        <translation>ピラミッド</translation>
    </message>
</context>
<context>
    <name>frame::About</name>
    <message>
        <source>&amp;Program</source>
        <translation>プログラム(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Company</source>
        <translation>会社(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Internet</source>
        <translation>ウェブ(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Orders: </source>
        <extracomment>A heading on the about box&apos;s Company page, before the order telephone number.</extracomment>
        <translation>ご注文: </translation>
    </message>
    <message>
        <source>International:</source>
        <extracomment>A heading on the about box&apos;s Company page, before the international telephone number.</extracomment>
        <translation>海外から:</translation>
    </message>
    <message>
        <source>FAX:</source>
        <extracomment>A heading on the about box&apos;s Company page, before the fax number.</extracomment>
        <translation>FAX:</translation>
    </message>
    <message>
        <source>America Online: </source>
        <extracomment>A heading on the about box&apos;s Company page, before the online service&apos;s member name.</extracomment>
        <translation>America Online: </translation>
    </message>
    <message>
        <source>Internet:</source>
        <extracomment>A heading on the about box&apos;s Company page, before the e-mail address.</extracomment>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>About %1 for Windows 95</source>
        <extracomment>The about box&apos;s caption; %1 is the program&apos;s name.</extracomment>
        <translation>%1 for Windows 95 の情報</translation>
    </message>
    <message>
        <source>EMAIL</source>
        <extracomment>A heading on the about box&apos;s Company page, above the electronic addresses.</extracomment>
        <translation>E-MAIL</translation>
    </message>
    <message>
        <source>Visit our Internet site to get the latest versions of any of our programs.  The %1 Home Page is located at:</source>
        <extracomment>The about box&apos;s Internet page; %1 is the maker&apos;s short name. The address follows.</extracomment>
        <translation>当社のプログラムの最新版は、当社のインターネット サイトで入手できます。  %1 のホーム ページのアドレス:</translation>
    </message>
</context>
<context>
    <name>frame::ChangeBack</name>
    <message>
        <source>Choose Card Back Design</source>
        <translation>カードの裏面の選択</translation>
    </message>
    <message>
        <source>Back design %1</source>
        <extracomment>What a screen reader says of a card back design; %1 is 1 to 6.</extracomment>
        <translation>裏面の絵柄 %1</translation>
    </message>
</context>
<context>
    <name>frame::GameWindow</name>
    <message>
        <source>Table</source>
        <translation>場</translation>
    </message>
    <message>
        <source>%1, free</source>
        <translation>%1、自由</translation>
    </message>
</context>
<context>
    <name>frame::TableInput</name>
    <message>
        <source>%1 lifted</source>
        <extracomment>Said when the keys lift cards; %1 names the card lifted (with more cards: the first).</extracomment>
        <translation>%1 を持ち上げました</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more lifted</source>
        <translation>
            <numerusform>%1 とほか %n 枚を持ち上げました</numerusform>
        </translation>
    </message>
    <message>
        <source>Put back</source>
        <translation>元に戻しました</translation>
    </message>
    <message>
        <source>Stock turned: %1</source>
        <translation>山札をめくりました: %1</translation>
    </message>
    <message>
        <source>Stock turned</source>
        <translation>山札をめくりました</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>Said after a drop: %1 names the card moved, %2 the place it went to (&quot;Column 3&quot;).</extracomment>
        <translation>%1 を %2 に置きました</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>置けません</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>Said when a press sent a card on: %1 names the card, %2 the place.
----------
Said after a drop that sent the card on: %1 names the card, %2 its place.
----------
Said when a card goes home by itself: %1 names it, %2 the place.</extracomment>
        <translation>%1 が %2 に移りました</translation>
    </message>
    <message>
        <source>%1 cannot move</source>
        <extracomment>Said when Space did nothing: %1 names the card, or the place in the second text.</extracomment>
        <translation>%1 は動かせません</translation>
    </message>
    <message>
        <source>Nothing to do at %1</source>
        <translation>%1 ではすることがありません</translation>
    </message>
    <message>
        <source>%1 turned face up</source>
        <extracomment>Said when a press turned a card over: %1 names it.</extracomment>
        <translation>%1 を表に返しました</translation>
    </message>
    <message>
        <source>%1 played</source>
        <extracomment>Said after a drop that took the card off the table: %1 names the card.</extracomment>
        <translation>%1 を出しました</translation>
    </message>
    <message>
        <source>%1 and %2 to %3</source>
        <extracomment>Said after a pair went: %1 and %2 name the cards, %3 the place (&quot;Discards&quot;).</extracomment>
        <translation>%1 と %2 を %3 へ</translation>
    </message>
    <message>
        <source>%1 cannot go up</source>
        <extracomment>Said when the double-click key sent nothing home: %1 names the card, or the place.</extracomment>
        <translation>%1 は上がれません</translation>
    </message>
    <message>
        <source>Nothing goes up from %1</source>
        <translation>%1 から上がるカードはありません</translation>
    </message>
    <message>
        <source>Game over, no more moves</source>
        <extracomment>Said when a game ends without a win.</extracomment>
        <translation>ゲーム終了、もう手がありません</translation>
    </message>
</context>
<context>
    <name>frame::Winner</name>
    <message>
        <source>Congratulations!  You Won!</source>
        <translation>勝利おめでとう！</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新規ゲーム(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
</context>
<context>
    <name>games</name>
    <message>
        <source>Stock</source>
        <translation>山札</translation>
    </message>
    <message>
        <source>Waste</source>
        <translation>めくり札</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Foundation</source>
        <translation>組札</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>予備札</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>マス</translation>
    </message>
    <message>
        <source>Discards</source>
        <translation>捨て札</translation>
    </message>
    <message>
        <source>, empty</source>
        <translation>、空</translation>
    </message>
    <message>
        <source>, 1 card</source>
        <translation>、1 枚</translation>
    </message>
    <message>
        <source>, %1 cards</source>
        <translation>、%1 枚</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>クラブ</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>ダイヤ</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>ハート</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>スペード</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <extracomment>A place of a grid or a pyramid: its row from the top, its column from the left.</extracomment>
        <translation>%1 段目、%2 列目</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A place that takes one suit: %1 names the place, %2 the suit.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Card to Play</source>
        <translation>次のカード</translation>
    </message>
</context>
<context>
    <name>help::HelpWindow</name>
    <message>
        <source>Topic %1</source>
        <translation>トピック %1</translation>
    </message>
    <message>
        <source> - Help</source>
        <extracomment>The help viewer&apos;s caption after a topic&apos;s title.</extracomment>
        <translation> - ヘルプ</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The help viewer&apos;s caption when it shows no topic.</extracomment>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>ナビゲーション</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目次</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>ヘルプを表示できません</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>ヘルプ ファイル %1 を開けませんでした。</translation>
    </message>
    <message>
        <source>The help file %1 has no topics.</source>
        <translation>ヘルプ ファイル %1 にはトピックがありません。</translation>
    </message>
    <message>
        <source>Topic not found</source>
        <translation>トピックが見つかりません</translation>
    </message>
    <message>
        <source>Topic %1 is not in this help file.</source>
        <translation>トピック %1 はこのヘルプ ファイルにありません。</translation>
    </message>
    <message>
        <source>Choose a topic from the contents on the left.</source>
        <translation>左の目次からトピックを選んでください。</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>トピック</translation>
    </message>
</context>
<context>
    <name>program::Opening</name>
    <message>
        <source>About</source>
        <extracomment>The word under the chooser&apos;s picture that opens the about box.</extracomment>
        <translation>情報</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The word under the chooser&apos;s picture that opens the help.</extracomment>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>The word under the chooser&apos;s picture that ends the program.</extracomment>
        <translation>終了</translation>
    </message>
</context>
</TS>
