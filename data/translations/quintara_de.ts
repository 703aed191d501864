<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Canfield</name>
    <message>
        <source>Quintara Canfield Solitaire</source>
        <extracomment>The title of Canfield&apos;s warnings.</extracomment>
        <translation>Quintara Canfield-Patience</translation>
    </message>
    <message>
        <source>When there is a vacancy in the tableau, and a card is available in the reserve pile, you must play from the reserve to the vacancy!</source>
        <translation>Wenn im Tableau eine Lücke ist und in der Reserve eine Karte liegt, müssen Sie aus der Reserve in die Lücke spielen!</translation>
    </message>
    <message>
        <source>If it is possible to play a foundation card on the tableau to the foundation row, you must play it immediately!</source>
        <translation>Wenn eine Karte im Tableau auf die Reihe der Zielstapel gespielt werden kann, müssen Sie sie sofort dorthin spielen!</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>Ace of Clubs</source>
        <translation>Kreuz-Ass</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>Kreuz-Zwei</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>Kreuz-Drei</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>Kreuz-Vier</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>Kreuz-Fünf</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>Kreuz-Sechs</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>Kreuz-Sieben</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>Kreuz-Acht</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>Kreuz-Neun</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>Kreuz-Zehn</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>Kreuz-Bube</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>Kreuz-Dame</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>Kreuz-König</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>Karo-Ass</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>Karo-Zwei</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>Karo-Drei</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>Karo-Vier</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>Karo-Fünf</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>Karo-Sechs</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>Karo-Sieben</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>Karo-Acht</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>Karo-Neun</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>Karo-Zehn</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>Karo-Bube</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>Karo-Dame</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>Karo-König</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>Herz-Ass</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>Herz-Zwei</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>Herz-Drei</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>Herz-Vier</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>Herz-Fünf</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>Herz-Sechs</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>Herz-Sieben</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>Herz-Acht</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>Herz-Neun</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>Herz-Zehn</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>Herz-Bube</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>Herz-Dame</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>Herz-König</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <translation>Pik-Ass</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>Pik-Zwei</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>Pik-Drei</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>Pik-Vier</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>Pik-Fünf</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>Pik-Sechs</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>Pik-Sieben</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>Pik-Acht</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>Pik-Neun</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>Pik-Zehn</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>Pik-Bube</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>Pik-Dame</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>Pik-König</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <extracomment>What a screen reader says of a card that lies face down.</extracomment>
        <translation>Verdeckte Karte</translation>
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
        <translation>Belagerte Festung</translation>
    </message>
    <message>
        <source>Four Seasons</source>
        <translation>Vier Jahreszeiten</translation>
    </message>
    <message>
        <source>Golf Solitaire</source>
        <translation>Golf-Patience</translation>
    </message>
    <message>
        <source>King&apos;s Audience</source>
        <translation>Königsaudienz</translation>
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
        <translation>Poker-Patience</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pyramide</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help cannot be shown, because the help viewer could not be started.</source>
        <translation>Die Hilfe kann nicht angezeigt werden, weil sich das Hilfeprogramm nicht starten ließ.</translation>
    </message>
    <message>
        <source>The help viewer %1 is missing.</source>
        <extracomment>%1 is the help viewer&apos;s full file name.</extracomment>
        <translation>Das Hilfeprogramm %1 fehlt.</translation>
    </message>
    <message>
        <source>The help viewer %1 is not marked as a program that may be run.</source>
        <extracomment>%1 is the help viewer&apos;s full file name.</extracomment>
        <translation>Das Hilfeprogramm %1 ist nicht als ausführbares Programm gekennzeichnet.</translation>
    </message>
    <message>
        <source>The help viewer %1 is not a program that this computer can run.</source>
        <extracomment>%1 is the help viewer&apos;s full file name.</extracomment>
        <translation>Das Hilfeprogramm %1 ist kein Programm, das dieser Computer ausführen kann.</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>Card &amp;Backs</source>
        <translation>&amp;Rückseiten</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Card &amp;Back</source>
        <translation>&amp;Rückseite</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>PlatformAdvice</name>
    <message>
        <source>The Quintara Solitaire Collection cannot open its windows:</source>
        <translation>Die Quintara-Patiencensammlung kann ihre Fenster nicht öffnen:</translation>
    </message>
    <message>
        <source>Qt has no platform plugin %1.</source>
        <translation>Qt hat kein Plattform-Plugin %1.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin %1 is missing: install the package %2 (sudo apt install %2).</source>
        <translation>Das Qt-Plattform-Plugin %1 fehlt: Installieren Sie das Paket %2 (sudo apt install %2).</translation>
    </message>
    <message>
        <source>For X, DISPLAY is not set.</source>
        <translation>Für X ist DISPLAY nicht gesetzt.</translation>
    </message>
    <message>
        <source>For X, no X server answers on display %1.</source>
        <translation>Für X antwortet auf Display %1 kein X-Server.</translation>
    </message>
    <message>
        <source>For Wayland, WAYLAND_DISPLAY is not set.</source>
        <translation>Für Wayland ist WAYLAND_DISPLAY nicht gesetzt.</translation>
    </message>
    <message>
        <source>For Wayland, no compositor answers on %1.</source>
        <translation>Für Wayland antwortet auf %1 kein Compositor.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin %1 could not start.</source>
        <translation>Das Qt-Plattform-Plugin %1 konnte nicht starten.</translation>
    </message>
    <message>
        <source>For Wayland, install the package qt6-wayland (sudo apt install qt6-wayland).</source>
        <translation>Für Wayland installieren Sie das Paket qt6-wayland (sudo apt install qt6-wayland).</translation>
    </message>
    <message>
        <source>Start it from a desktop session, with DISPLAY or WAYLAND_DISPLAY set.</source>
        <translation>Starten Sie sie aus einer Desktop-Sitzung, in der DISPLAY oder WAYLAND_DISPLAY gesetzt ist.</translation>
    </message>
</context>
<context>
    <name>Poker</name>
    <message>
        <source>Royal Flush</source>
        <translation>Royal Flush</translation>
    </message>
    <message>
        <source>Str. Flush</source>
        <translation>Str. Flush</translation>
    </message>
    <message>
        <source>4 of a Kind</source>
        <translation>Vierling</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Flush</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>3 of a Kind</source>
        <translation>Drilling</translation>
    </message>
    <message>
        <source>2 Pair</source>
        <translation>Zwei Paare</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Paar</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>A bundle of nine different solitaire card games for Windows.  The games include Klondike, Canfield, Golf, Poker, Beleaguered Castle, Four Seasons, Pyramid, King&apos;s Audience and Monte Carlo Solitaire.  </source>
        <extracomment>The about box&apos;s Program page. Two blanks follow each sentence.</extracomment>
        <translation>Eine Sammlung von neun verschiedenen Patiencen für Windows.  Dazu gehören Klondike, Canfield, Golf, Poker, Belagerte Festung, Vier Jahreszeiten, Pyramide, Königsaudienz und Monte Carlo.  </translation>
    </message>
    <message>
        <source>The Quintara Solitaire Collection</source>
        <extracomment>The program&apos;s name: the chooser&apos;s caption and the title of its messages.</extracomment>
        <translation>Quintara-Patiencensammlung</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The card library is already in use by another application.</source>
        <translation>Die Kartenbibliothek wird bereits von einer anderen Anwendung verwendet.</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Foundation Row</source>
        <translation>Zielstapel</translation>
    </message>
    <message>
        <source>Reserve Pile</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>Stock Pile</source>
        <translation>Talon</translation>
    </message>
    <message>
        <source>Waste Heap</source>
        <translation>Ablage</translation>
    </message>
    <message>
        <source>Discards Pile</source>
        <translation>Abwurf</translation>
    </message>
    <message>
        <source>Score:  </source>
        <extracomment>Poker Solitaire&apos;s score; the number follows the two blanks.</extracomment>
        <translation>Punkte:  </translation>
    </message>
    <message>
        <source>Across</source>
        <extracomment>The heading over the hands of Poker Solitaire&apos;s rows.</extracomment>
        <translation>Reihen</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The heading over the hands of Poker Solitaire&apos;s columns.</extracomment>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Card to Play</source>
        <translation>Nächste Karte</translation>
    </message>
    <message>
        <source>Stock (%1)</source>
        <translation>Talon (%1)</translation>
    </message>
    <message>
        <source>Waste Heap (%1)</source>
        <translation>Ablage (%1)</translation>
    </message>
    <message>
        <source>Discards Pile (%1)</source>
        <translation>Abwurf (%1)</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Canfield Solitaire</source>
        <translation>Canfield-Patience</translation>
    </message>
    <message>
        <source>The Beleaguered Castle</source>
        <translation>Die belagerte Festung</translation>
    </message>
    <message>
        <source>Four Seasons Solitaire</source>
        <translation>Patience Vier Jahreszeiten</translation>
    </message>
    <message>
        <source>Golf Solitaire</source>
        <translation>Golf-Patience</translation>
    </message>
    <message>
        <source>King&apos;s Audience Solitaire</source>
        <translation>Patience Königsaudienz</translation>
    </message>
    <message>
        <source>Klondike Solitaire</source>
        <translation>Klondike-Patience</translation>
    </message>
    <message>
        <source>Monte Carlo Solitaire</source>
        <translation>Monte-Carlo-Patience</translation>
    </message>
    <message>
        <source>Poker Solitaire</source>
        <translation>Poker-Patience</translation>
    </message>
    <message>
        <source>Pyramid Solitaire</source>
        <translation>Pyramiden-Patience</translation>
    </message>
</context>
<context>
    <name>frame::About</name>
    <message>
        <source>Orders: </source>
        <extracomment>A heading on the about box&apos;s Company page, before the order telephone number.</extracomment>
        <translation>Bestellen: </translation>
    </message>
    <message>
        <source>International:</source>
        <extracomment>A heading on the about box&apos;s Company page, before the international telephone number.</extracomment>
        <translation>International:</translation>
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
        <translation>Über die %1 für Windows 95</translation>
    </message>
    <message>
        <source>EMAIL</source>
        <extracomment>A heading on the about box&apos;s Company page, above the electronic addresses.</extracomment>
        <translation>E-MAIL</translation>
    </message>
    <message>
        <source>Visit our Internet site to get the latest versions of any of our programs.  The %1 Home Page is located at:</source>
        <extracomment>The about box&apos;s Internet page; %1 is the maker&apos;s short name. The address follows.</extracomment>
        <translation>Besuchen Sie unsere Website, um die neuesten Versionen all unserer Programme zu erhalten.  Die Homepage von %1 finden Sie unter:</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Programm</translation>
    </message>
    <message>
        <source>&amp;Company</source>
        <translation>&amp;Firma</translation>
    </message>
    <message>
        <source>&amp;Internet</source>
        <translation>&amp;Internet</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>frame::ChangeBack</name>
    <message>
        <source>Choose Card Back Design</source>
        <translation>Rückseite der Karten wählen</translation>
    </message>
    <message>
        <source>Back design %1</source>
        <extracomment>What a screen reader says of a card back design; %1 is 1 to 6.</extracomment>
        <translation>Motiv %1</translation>
    </message>
</context>
<context>
    <name>frame::GameWindow</name>
    <message>
        <source>Table</source>
        <translation>Tisch</translation>
    </message>
    <message>
        <source>%1, free</source>
        <translation>%1, frei</translation>
    </message>
</context>
<context>
    <name>frame::TableInput</name>
    <message>
        <source>%1 lifted</source>
        <extracomment>Said when the keys lift cards; %1 names the card lifted (with more cards: the first).</extracomment>
        <translation>%1 aufgenommen</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more lifted</source>
        <translation>
            <numerusform>%1 und %n weitere aufgenommen</numerusform>
            <numerusform>%1 und %n weitere aufgenommen</numerusform>
        </translation>
    </message>
    <message>
        <source>Put back</source>
        <translation>Zurückgelegt</translation>
    </message>
    <message>
        <source>Stock turned: %1</source>
        <translation>Talon aufgedeckt: %1</translation>
    </message>
    <message>
        <source>Stock turned</source>
        <translation>Talon aufgedeckt</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>Said after a drop: %1 names the card moved, %2 the place it went to (&quot;Column 3&quot;).</extracomment>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Zug abgewiesen</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>Said when a press sent a card on: %1 names the card, %2 the place.
----------
Said after a drop that sent the card on: %1 names the card, %2 its place.
----------
Said when a card goes home by itself: %1 names it, %2 the place.</extracomment>
        <translation>%1 nach %2</translation>
    </message>
    <message>
        <source>%1 cannot move</source>
        <extracomment>Said when Space did nothing: %1 names the card, or the place in the second text.</extracomment>
        <translation>%1 kann nicht bewegt werden</translation>
    </message>
    <message>
        <source>Nothing to do at %1</source>
        <translation>Bei %1 gibt es nichts zu tun</translation>
    </message>
    <message>
        <source>%1 turned face up</source>
        <extracomment>Said when a press turned a card over: %1 names it.</extracomment>
        <translation>%1 aufgedeckt</translation>
    </message>
    <message>
        <source>%1 played</source>
        <extracomment>Said after a drop that took the card off the table: %1 names the card.</extracomment>
        <translation>%1 gespielt</translation>
    </message>
    <message>
        <source>%1 and %2 to %3</source>
        <extracomment>Said after a pair went: %1 and %2 name the cards, %3 the place (&quot;Discards&quot;).</extracomment>
        <translation>%1 und %2 auf %3</translation>
    </message>
    <message>
        <source>%1 cannot go up</source>
        <extracomment>Said when the double-click key sent nothing home: %1 names the card, or the place.</extracomment>
        <translation>%1 kann nicht hoch</translation>
    </message>
    <message>
        <source>Nothing goes up from %1</source>
        <translation>Von %1 geht nichts hoch</translation>
    </message>
    <message>
        <source>Game over, no more moves</source>
        <extracomment>Said when a game ends without a win.</extracomment>
        <translation>Spiel vorbei, keine Züge mehr</translation>
    </message>
</context>
<context>
    <name>frame::Winner</name>
    <message>
        <source>Congratulations!  You Won!</source>
        <translation>Glückwunsch!  Gewonnen!</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>games</name>
    <message>
        <source>Stock</source>
        <translation>Talon</translation>
    </message>
    <message>
        <source>Waste</source>
        <translation>Ablagestapel</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Foundation</source>
        <translation>Zielstapel</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Discards</source>
        <translation>Abwurfstapel</translation>
    </message>
    <message>
        <source>, empty</source>
        <translation>, leer</translation>
    </message>
    <message>
        <source>, 1 card</source>
        <translation>, 1 Karte</translation>
    </message>
    <message>
        <source>, %1 cards</source>
        <translation>, %1 Karten</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <extracomment>A place of a grid or a pyramid: its row from the top, its column from the left.</extracomment>
        <translation>Reihe %1, Spalte %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A place that takes one suit: %1 names the place, %2 the suit.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Card to Play</source>
        <translation>Nächste Karte</translation>
    </message>
</context>
<context>
    <name>help::HelpWindow</name>
    <message>
        <source> - Help</source>
        <extracomment>The help viewer&apos;s caption after a topic&apos;s title.</extracomment>
        <translation> - Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The help viewer&apos;s caption when it shows no topic.</extracomment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhaltsverzeichnis</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>Die Hilfe ist nicht verfügbar</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Die Hilfedatei %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The help file %1 has no topics.</source>
        <translation>Die Hilfedatei %1 enthält keine Themen.</translation>
    </message>
    <message>
        <source>Topic not found</source>
        <translation>Thema nicht gefunden</translation>
    </message>
    <message>
        <source>Topic %1 is not in this help file.</source>
        <translation>Das Thema %1 steht nicht in dieser Hilfedatei.</translation>
    </message>
    <message>
        <source>Choose a topic from the contents on the left.</source>
        <translation>Wählen Sie links im Inhaltsverzeichnis ein Thema.</translation>
    </message>
    <message>
        <source>Topic %1</source>
        <translation>Thema %1</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Thema</translation>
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
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>The word under the chooser&apos;s picture that ends the program.</extracomment>
        <translation>Beenden</translation>
    </message>
</context>
</TS>
