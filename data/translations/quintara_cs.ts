<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>Canfield</name>
    <message>
        <source>Quintara Canfield Solitaire</source>
        <extracomment>The title of Canfield&apos;s warnings.</extracomment>
        <translation>Quintara – solitér Canfield</translation>
    </message>
    <message>
        <source>When there is a vacancy in the tableau, and a card is available in the reserve pile, you must play from the reserve to the vacancy!</source>
        <translation>Když je ve sloupcích volné místo a v rezervě je karta, musíte na volné místo zahrát kartu z rezervy!</translation>
    </message>
    <message>
        <source>If it is possible to play a foundation card on the tableau to the foundation row, you must play it immediately!</source>
        <translation>Pokud lze kartu základní hodnoty zahrát do řady cílových hromádek, musíte ji zahrát okamžitě!</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>Ace of Clubs</source>
        <translation>Křížové eso</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>Křížová dvojka</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>Křížová trojka</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>Křížová čtyřka</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>Křížová pětka</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>Křížová šestka</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>Křížová sedma</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>Křížová osma</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>Křížová devítka</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>Křížová desítka</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>Křížový kluk</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>Křížová dáma</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>Křížový král</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>Kárové eso</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>Kárová dvojka</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>Kárová trojka</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>Kárová čtyřka</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>Kárová pětka</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>Kárová šestka</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>Kárová sedma</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>Kárová osma</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>Kárová devítka</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>Kárová desítka</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>Kárový kluk</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>Kárová dáma</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>Kárový král</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>Srdcové eso</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>Srdcová dvojka</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>Srdcová trojka</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>Srdcová čtyřka</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>Srdcová pětka</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>Srdcová šestka</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>Srdcová sedma</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>Srdcová osma</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>Srdcová devítka</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>Srdcová desítka</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>Srdcový kluk</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>Srdcová dáma</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>Srdcový král</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <translation>Pikové eso</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>Piková dvojka</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>Piková trojka</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>Piková čtyřka</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>Piková pětka</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>Piková šestka</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>Piková sedma</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>Piková osma</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>Piková devítka</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>Piková desítka</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>Pikový kluk</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>Piková dáma</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>Pikový král</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <extracomment>What a screen reader says of a card that lies face down.</extracomment>
        <translation>Karta rubem nahoru</translation>
    </message>
</context>
<context>
    <name>Chooser</name>
    <message>
        <source>Canfield</source>
        <translation>Canfield</translation>
    </message>
    <message>
        <source>Beleaguered Castle</source>
        <translation>Obléhaný hrad</translation>
    </message>
    <message>
        <source>Four Seasons</source>
        <translation>Čtyři roční období</translation>
    </message>
    <message>
        <source>Golf Solitaire</source>
        <translation>Golf</translation>
    </message>
    <message>
        <source>King&apos;s Audience</source>
        <translation>Královská audience</translation>
    </message>
    <message>
        <source>Klondike</source>
        <translation>Klondike</translation>
    </message>
    <message>
        <source>Monte Carlo</source>
        <translation>Monte Carlo</translation>
    </message>
    <message>
        <source>Poker Solitaire</source>
        <translation>Pokerový solitér</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pyramida</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help cannot be shown, because the help viewer could not be started.</source>
        <translation>Nápovědu nelze zobrazit, protože se nepodařilo spustit prohlížeč nápovědy.</translation>
    </message>
    <message>
        <source>The help viewer %1 is missing.</source>
        <extracomment>%1 is the help viewer&apos;s full file name.</extracomment>
        <translation>Prohlížeč nápovědy %1 chybí.</translation>
    </message>
    <message>
        <source>The help viewer %1 is not marked as a program that may be run.</source>
        <extracomment>%1 is the help viewer&apos;s full file name.</extracomment>
        <translation>Prohlížeč nápovědy %1 není označen jako program, který lze spustit.</translation>
    </message>
    <message>
        <source>The help viewer %1 is not a program that this computer can run.</source>
        <extracomment>%1 is the help viewer&apos;s full file name.</extracomment>
        <translation>Prohlížeč nápovědy %1 není program, který tento počítač dokáže spustit.</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nová hra</translation>
    </message>
    <message>
        <source>Card &amp;Backs</source>
        <translation>&amp;Rub karet</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>Card &amp;Back</source>
        <translation>&amp;Rub karet</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Konec</translation>
    </message>
</context>
<context>
    <name>PlatformAdvice</name>
    <message>
        <source>The Quintara Solitaire Collection cannot open its windows:</source>
        <translation>Sbírka solitérů Quintara nemůže otevřít svá okna:</translation>
    </message>
    <message>
        <source>Qt has no platform plugin %1.</source>
        <translation>Qt nemá zásuvný modul platformy %1.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin %1 is missing: install the package %2 (sudo apt install %2).</source>
        <translation>Zásuvný modul platformy Qt %1 chybí: nainstalujte balíček %2 (sudo apt install %2).</translation>
    </message>
    <message>
        <source>For X, DISPLAY is not set.</source>
        <translation>Pro X není nastavena proměnná DISPLAY.</translation>
    </message>
    <message>
        <source>For X, no X server answers on display %1.</source>
        <translation>Pro X: na displeji %1 neodpovídá žádný X server.</translation>
    </message>
    <message>
        <source>For Wayland, WAYLAND_DISPLAY is not set.</source>
        <translation>Pro Wayland není nastavena proměnná WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>For Wayland, no compositor answers on %1.</source>
        <translation>Pro Wayland: na %1 neodpovídá žádný kompozitor.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin %1 could not start.</source>
        <translation>Zásuvný modul platformy Qt %1 se nepodařilo spustit.</translation>
    </message>
    <message>
        <source>For Wayland, install the package qt6-wayland (sudo apt install qt6-wayland).</source>
        <translation>Pro Wayland nainstalujte balíček qt6-wayland (sudo apt install qt6-wayland).</translation>
    </message>
    <message>
        <source>Start it from a desktop session, with DISPLAY or WAYLAND_DISPLAY set.</source>
        <translation>Spusťte ji z relace pracovní plochy s nastavenou proměnnou DISPLAY nebo WAYLAND_DISPLAY.</translation>
    </message>
</context>
<context>
    <name>Poker</name>
    <message>
        <source>Royal Flush</source>
        <translation>Král. post.</translation>
    </message>
    <message>
        <source>Str. Flush</source>
        <translation>Čistá post.</translation>
    </message>
    <message>
        <source>4 of a Kind</source>
        <translation>Poker</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full house</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Postupka</translation>
    </message>
    <message>
        <source>3 of a Kind</source>
        <translation>Trojice</translation>
    </message>
    <message>
        <source>2 Pair</source>
        <translation>Dva páry</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Pár</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>A bundle of nine different solitaire card games for Windows.  The games include Klondike, Canfield, Golf, Poker, Beleaguered Castle, Four Seasons, Pyramid, King&apos;s Audience and Monte Carlo Solitaire.  </source>
        <extracomment>The about box&apos;s Program page. Two blanks follow each sentence.</extracomment>
        <translation>Soubor devíti různých karetních solitérů pro Windows.  Obsahuje hry Klondike, Canfield, Golf, Poker, Obléhaný hrad, Čtyři roční období, Pyramida, Královská audience a Monte Carlo.  </translation>
    </message>
    <message>
        <source>The Quintara Solitaire Collection</source>
        <extracomment>The program&apos;s name: the chooser&apos;s caption and the title of its messages.</extracomment>
        <translation>Sbírka solitérů Quintara</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The card library is already in use by another application.</source>
        <translation>Knihovnu karet už používá jiná aplikace.</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Foundation Row</source>
        <translation>Cílové hromádky</translation>
    </message>
    <message>
        <source>Reserve Pile</source>
        <translation>Rezerva</translation>
    </message>
    <message>
        <source>Stock Pile</source>
        <translation>Balíček</translation>
    </message>
    <message>
        <source>Waste Heap</source>
        <translation>Odkládací hromádka</translation>
    </message>
    <message>
        <source>Discards Pile</source>
        <translation>Odhozené</translation>
    </message>
    <message>
        <source>Score:  </source>
        <extracomment>Poker Solitaire&apos;s score; the number follows the two blanks.</extracomment>
        <translation>Skóre:  </translation>
    </message>
    <message>
        <source>Across</source>
        <extracomment>The heading over the hands of Poker Solitaire&apos;s rows.</extracomment>
        <translation>Řádky</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The heading over the hands of Poker Solitaire&apos;s columns.</extracomment>
        <translation>Sloupce</translation>
    </message>
    <message>
        <source>Card to Play</source>
        <translation>Karta na tahu</translation>
    </message>
    <message>
        <source>Stock (%1)</source>
        <translation>Balíček (%1)</translation>
    </message>
    <message>
        <source>Waste Heap (%1)</source>
        <translation>Odkládací (%1)</translation>
    </message>
    <message>
        <source>Discards Pile (%1)</source>
        <translation>Odhozené (%1)</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Canfield Solitaire</source>
        <translation>Solitér Canfield</translation>
    </message>
    <message>
        <source>The Beleaguered Castle</source>
        <translation>Obléhaný hrad</translation>
    </message>
    <message>
        <source>Four Seasons Solitaire</source>
        <translation>Čtyři roční období</translation>
    </message>
    <message>
        <source>Golf Solitaire</source>
        <translation>Solitér Golf</translation>
    </message>
    <message>
        <source>King&apos;s Audience Solitaire</source>
        <translation>Královská audience</translation>
    </message>
    <message>
        <source>Klondike Solitaire</source>
        <translation>Solitér Klondike</translation>
    </message>
    <message>
        <source>Monte Carlo Solitaire</source>
        <translation>Solitér Monte Carlo</translation>
    </message>
    <message>
        <source>Poker Solitaire</source>
        <translation>Pokerový solitér</translation>
    </message>
    <message>
        <source>Pyramid Solitaire</source>
        <translation>Pyramida</translation>
    </message>
</context>
<context>
    <name>frame::About</name>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Program</translation>
    </message>
    <message>
        <source>&amp;Company</source>
        <translation>&amp;Společnost</translation>
    </message>
    <message>
        <source>&amp;Internet</source>
        <translation>&amp;Internet</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Orders: </source>
        <extracomment>A heading on the about box&apos;s Company page, before the order telephone number.</extracomment>
        <translation>Prodej: </translation>
    </message>
    <message>
        <source>International:</source>
        <extracomment>A heading on the about box&apos;s Company page, before the international telephone number.</extracomment>
        <translation>Ze zahraničí:</translation>
    </message>
    <message>
        <source>FAX:</source>
        <extracomment>A heading on the about box&apos;s Company page, before the fax number.</extracomment>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>America Online: </source>
        <extracomment>A heading on the about box&apos;s Company page, before the online service&apos;s member name.</extracomment>
        <translation>America Online: </translation>
    </message>
    <message>
        <source>Internet:</source>
        <extracomment>A heading on the about box&apos;s Company page, before the e-mail address.</extracomment>
        <translation>Internet:</translation>
    </message>
    <message>
        <source>About %1 for Windows 95</source>
        <extracomment>The about box&apos;s caption; %1 is the program&apos;s name.</extracomment>
        <translation>O aplikaci %1 pro Windows 95</translation>
    </message>
    <message>
        <source>EMAIL</source>
        <extracomment>A heading on the about box&apos;s Company page, above the electronic addresses.</extracomment>
        <translation>E-MAIL</translation>
    </message>
    <message>
        <source>Visit our Internet site to get the latest versions of any of our programs.  The %1 Home Page is located at:</source>
        <extracomment>The about box&apos;s Internet page; %1 is the maker&apos;s short name. The address follows.</extracomment>
        <translation>Navštivte naše internetové stránky, kde najdete nejnovější verze všech našich programů.  Domovská stránka %1 je na adrese:</translation>
    </message>
</context>
<context>
    <name>frame::ChangeBack</name>
    <message>
        <source>Choose Card Back Design</source>
        <translation>Vyberte vzor rubu karet</translation>
    </message>
    <message>
        <source>Back design %1</source>
        <extracomment>What a screen reader says of a card back design; %1 is 1 to 6.</extracomment>
        <translation>Vzor rubu %1</translation>
    </message>
</context>
<context>
    <name>frame::GameWindow</name>
    <message>
        <source>Table</source>
        <translation>Stůl</translation>
    </message>
    <message>
        <source>%1, free</source>
        <translation>%1, volná</translation>
    </message>
</context>
<context>
    <name>frame::TableInput</name>
    <message>
        <source>%1 lifted</source>
        <extracomment>Said when the keys lift cards; %1 names the card lifted (with more cards: the first).</extracomment>
        <translation>Zvednuto: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more lifted</source>
        <translation>
            <numerusform>Zvednuto: %1 a ještě %n karta</numerusform>
            <numerusform>Zvednuto: %1 a ještě %n karty</numerusform>
            <numerusform>Zvednuto: %1 a ještě %n karet</numerusform>
        </translation>
    </message>
    <message>
        <source>Put back</source>
        <translation>Vráceno zpět</translation>
    </message>
    <message>
        <source>Stock turned: %1</source>
        <translation>Otočeno z balíčku: %1</translation>
    </message>
    <message>
        <source>Stock turned</source>
        <translation>Balíček otočen</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>Said after a drop: %1 names the card moved, %2 the place it went to (&quot;Column 3&quot;).</extracomment>
        <translation>%1 leží na: %2</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Odmítnuto</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>Said when a press sent a card on: %1 names the card, %2 the place.
----------
Said after a drop that sent the card on: %1 names the card, %2 its place.
----------
Said when a card goes home by itself: %1 names it, %2 the place.</extracomment>
        <translation>%1 jde na: %2</translation>
    </message>
    <message>
        <source>%1 cannot move</source>
        <extracomment>Said when Space did nothing: %1 names the card, or the place in the second text.</extracomment>
        <translation>%1 nelze přesunout</translation>
    </message>
    <message>
        <source>Nothing to do at %1</source>
        <translation>Na %1 není co dělat</translation>
    </message>
    <message>
        <source>%1 turned face up</source>
        <extracomment>Said when a press turned a card over: %1 names it.</extracomment>
        <translation>%1 otočena lícem nahoru</translation>
    </message>
    <message>
        <source>%1 played</source>
        <extracomment>Said after a drop that took the card off the table: %1 names the card.</extracomment>
        <translation>%1 zahrána</translation>
    </message>
    <message>
        <source>%1 and %2 to %3</source>
        <extracomment>Said after a pair went: %1 and %2 name the cards, %3 the place (&quot;Discards&quot;).</extracomment>
        <translation>%1 a %2 na %3</translation>
    </message>
    <message>
        <source>%1 cannot go up</source>
        <extracomment>Said when the double-click key sent nothing home: %1 names the card, or the place.</extracomment>
        <translation>%1 nemůže nahoru</translation>
    </message>
    <message>
        <source>Nothing goes up from %1</source>
        <translation>Z %1 nic nejde nahoru</translation>
    </message>
    <message>
        <source>Game over, no more moves</source>
        <extracomment>Said when a game ends without a win.</extracomment>
        <translation>Konec hry, žádné další tahy</translation>
    </message>
</context>
<context>
    <name>frame::Winner</name>
    <message>
        <source>Congratulations!  You Won!</source>
        <translation>Blahopřejeme!  Vyhráli jste!</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nová hra</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Konec</translation>
    </message>
</context>
<context>
    <name>games</name>
    <message>
        <source>Stock</source>
        <translation>Balíček</translation>
    </message>
    <message>
        <source>Waste</source>
        <translation>Odkládací hromádka</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Sloupec</translation>
    </message>
    <message>
        <source>Foundation</source>
        <translation>Cílová hromádka</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Rezerva</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>Discards</source>
        <translation>Odhozené</translation>
    </message>
    <message>
        <source>, empty</source>
        <translation>, bez karet</translation>
    </message>
    <message>
        <source>, 1 card</source>
        <translation>, 1 karta</translation>
    </message>
    <message>
        <source>, %1 cards</source>
        <translation>, karet: %1</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Kříže</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Káry</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Srdce</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Piky</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <extracomment>A place of a grid or a pyramid: its row from the top, its column from the left.</extracomment>
        <translation>Řada %1, sloupec %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A place that takes one suit: %1 names the place, %2 the suit.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Card to Play</source>
        <translation>Karta na tahu</translation>
    </message>
</context>
<context>
    <name>help::HelpWindow</name>
    <message>
        <source>Topic %1</source>
        <translation>Téma %1</translation>
    </message>
    <message>
        <source> - Help</source>
        <extracomment>The help viewer&apos;s caption after a topic&apos;s title.</extracomment>
        <translation> – Nápověda</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The help viewer&apos;s caption when it shows no topic.</extracomment>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigace</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vpřed</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Obsah</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>Nápověda není k dispozici</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Soubor nápovědy %1 se nepodařilo otevřít.</translation>
    </message>
    <message>
        <source>The help file %1 has no topics.</source>
        <translation>Soubor nápovědy %1 neobsahuje žádná témata.</translation>
    </message>
    <message>
        <source>Topic not found</source>
        <translation>Téma nenalezeno</translation>
    </message>
    <message>
        <source>Topic %1 is not in this help file.</source>
        <translation>Téma %1 v tomto souboru nápovědy není.</translation>
    </message>
    <message>
        <source>Choose a topic from the contents on the left.</source>
        <translation>Vyberte téma z obsahu vlevo.</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Téma</translation>
    </message>
</context>
<context>
    <name>program::Opening</name>
    <message>
        <source>About</source>
        <extracomment>The word under the chooser&apos;s picture that opens the about box.</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The word under the chooser&apos;s picture that opens the help.</extracomment>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>The word under the chooser&apos;s picture that ends the program.</extracomment>
        <translation>Konec</translation>
    </message>
</context>
</TS>
