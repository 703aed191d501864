<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>Canfield</name>
    <message>
        <source>Quintara Canfield Solitaire</source>
        <extracomment>The title of Canfield&apos;s warnings.</extracomment>
        <translation>Quintara – Canfield</translation>
    </message>
    <message>
        <source>When there is a vacancy in the tableau, and a card is available in the reserve pile, you must play from the reserve to the vacancy!</source>
        <translation>När det finns en tom plats bland kolumnerna och ett kort i reserven måste du spela från reserven till den tomma platsen!</translation>
    </message>
    <message>
        <source>If it is possible to play a foundation card on the tableau to the foundation row, you must play it immediately!</source>
        <translation>Om ett kort av basvalören kan spelas till raden av grundhögar måste du spela det genast!</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>Ace of Clubs</source>
        <translation>Klöver ess</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>Klöver tvåa</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>Klöver trea</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>Klöver fyra</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>Klöver femma</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>Klöver sexa</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>Klöver sjua</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>Klöver åtta</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>Klöver nia</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>Klöver tia</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>Klöver knekt</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>Klöver dam</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>Klöver kung</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>Ruter ess</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>Ruter tvåa</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>Ruter trea</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>Ruter fyra</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>Ruter femma</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>Ruter sexa</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>Ruter sjua</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>Ruter åtta</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>Ruter nia</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>Ruter tia</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>Ruter knekt</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>Ruter dam</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>Ruter kung</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>Hjärter ess</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>Hjärter tvåa</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>Hjärter trea</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>Hjärter fyra</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>Hjärter femma</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>Hjärter sexa</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>Hjärter sjua</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>Hjärter åtta</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>Hjärter nia</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>Hjärter tia</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>Hjärter knekt</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>Hjärter dam</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>Hjärter kung</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <translation>Spader ess</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>Spader tvåa</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>Spader trea</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>Spader fyra</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>Spader femma</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>Spader sexa</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>Spader sjua</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>Spader åtta</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>Spader nia</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>Spader tia</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>Spader knekt</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>Spader dam</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>Spader kung</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <extracomment>What a screen reader says of a card that lies face down.</extracomment>
        <translation>Nedvänt kort</translation>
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
        <translation>Belägrade slottet</translation>
    </message>
    <message>
        <source>Four Seasons</source>
        <translation>Fyra årstider</translation>
    </message>
    <message>
        <source>Golf Solitaire</source>
        <translation>Golf</translation>
    </message>
    <message>
        <source>King&apos;s Audience</source>
        <translation>Kungens audiens</translation>
    </message>
    <message>
        <source>Klondike</source>
        <translation>Harpan</translation>
    </message>
    <message>
        <source>Monte Carlo</source>
        <translation>Monte Carlo</translation>
    </message>
    <message>
        <source>Poker Solitaire</source>
        <translation>Pokerpatiens</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pyramiden</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help cannot be shown, because the help viewer could not be started.</source>
        <translation>Hjälpen kan inte visas eftersom hjälpvisaren inte kunde startas.</translation>
    </message>
    <message>
        <source>The help viewer %1 is missing.</source>
        <extracomment>%1 is the help viewer&apos;s full file name.</extracomment>
        <translation>Hjälpvisaren %1 saknas.</translation>
    </message>
    <message>
        <source>The help viewer %1 is not marked as a program that may be run.</source>
        <extracomment>%1 is the help viewer&apos;s full file name.</extracomment>
        <translation>Hjälpvisaren %1 är inte markerad som ett program som får köras.</translation>
    </message>
    <message>
        <source>The help viewer %1 is not a program that this computer can run.</source>
        <extracomment>%1 is the help viewer&apos;s full file name.</extracomment>
        <translation>Hjälpvisaren %1 är inte ett program som den här datorn kan köra.</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nytt spel</translation>
    </message>
    <message>
        <source>Card &amp;Backs</source>
        <translation>&amp;Baksidor</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>Card &amp;Back</source>
        <translation>&amp;Kortbaksida</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Avsluta</translation>
    </message>
</context>
<context>
    <name>PlatformAdvice</name>
    <message>
        <source>The Quintara Solitaire Collection cannot open its windows:</source>
        <translation>Quintaras patienssamling kan inte öppna sina fönster:</translation>
    </message>
    <message>
        <source>Qt has no platform plugin %1.</source>
        <translation>Qt har inget plattformsinsticksprogram %1.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin %1 is missing: install the package %2 (sudo apt install %2).</source>
        <translation>Qt:s plattformsinsticksprogram %1 saknas: installera paketet %2 (sudo apt install %2).</translation>
    </message>
    <message>
        <source>For X, DISPLAY is not set.</source>
        <translation>För X är DISPLAY inte satt.</translation>
    </message>
    <message>
        <source>For X, no X server answers on display %1.</source>
        <translation>För X svarar ingen X-server på skärm %1.</translation>
    </message>
    <message>
        <source>For Wayland, WAYLAND_DISPLAY is not set.</source>
        <translation>För Wayland är WAYLAND_DISPLAY inte satt.</translation>
    </message>
    <message>
        <source>For Wayland, no compositor answers on %1.</source>
        <translation>För Wayland svarar ingen kompositör på %1.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin %1 could not start.</source>
        <translation>Qt:s plattformsinsticksprogram %1 kunde inte starta.</translation>
    </message>
    <message>
        <source>For Wayland, install the package qt6-wayland (sudo apt install qt6-wayland).</source>
        <translation>För Wayland, installera paketet qt6-wayland (sudo apt install qt6-wayland).</translation>
    </message>
    <message>
        <source>Start it from a desktop session, with DISPLAY or WAYLAND_DISPLAY set.</source>
        <translation>Starta den från en skrivbordssession där DISPLAY eller WAYLAND_DISPLAY är satt.</translation>
    </message>
</context>
<context>
    <name>Poker</name>
    <message>
        <source>Royal Flush</source>
        <translation>Royal flush</translation>
    </message>
    <message>
        <source>Str. Flush</source>
        <translation>Färgstege</translation>
    </message>
    <message>
        <source>4 of a Kind</source>
        <translation>Fyrtal</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Kåk</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Stege</translation>
    </message>
    <message>
        <source>3 of a Kind</source>
        <translation>Triss</translation>
    </message>
    <message>
        <source>2 Pair</source>
        <translation>Två par</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Par</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>A bundle of nine different solitaire card games for Windows.  The games include Klondike, Canfield, Golf, Poker, Beleaguered Castle, Four Seasons, Pyramid, King&apos;s Audience and Monte Carlo Solitaire.  </source>
        <extracomment>The about box&apos;s Program page. Two blanks follow each sentence.</extracomment>
        <translation>En samling med nio olika patienser för Windows.  Spelen är Harpan (Klondike), Canfield, Golf, Poker, Belägrade slottet, Fyra årstider, Pyramiden, Kungens audiens och Monte Carlo.  </translation>
    </message>
    <message>
        <source>The Quintara Solitaire Collection</source>
        <extracomment>The program&apos;s name: the chooser&apos;s caption and the title of its messages.</extracomment>
        <translation>Quintaras patienssamling</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The card library is already in use by another application.</source>
        <translation>Kortbiblioteket används redan av ett annat program.</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Foundation Row</source>
        <translation>Grundhögar</translation>
    </message>
    <message>
        <source>Reserve Pile</source>
        <translation>Reserv</translation>
    </message>
    <message>
        <source>Stock Pile</source>
        <translation>Talong</translation>
    </message>
    <message>
        <source>Waste Heap</source>
        <translation>Kasthög</translation>
    </message>
    <message>
        <source>Discards Pile</source>
        <translation>Kasserade</translation>
    </message>
    <message>
        <source>Score:  </source>
        <extracomment>Poker Solitaire&apos;s score; the number follows the two blanks.</extracomment>
        <translation>Poäng:  </translation>
    </message>
    <message>
        <source>Across</source>
        <extracomment>The heading over the hands of Poker Solitaire&apos;s rows.</extracomment>
        <translation>Vågrätt</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The heading over the hands of Poker Solitaire&apos;s columns.</extracomment>
        <translation>Lodrätt</translation>
    </message>
    <message>
        <source>Card to Play</source>
        <translation>Kort att spela</translation>
    </message>
    <message>
        <source>Stock (%1)</source>
        <translation>Talong (%1)</translation>
    </message>
    <message>
        <source>Waste Heap (%1)</source>
        <translation>Kasthög (%1)</translation>
    </message>
    <message>
        <source>Discards Pile (%1)</source>
        <translation>Slänghög (%1)</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Canfield Solitaire</source>
        <translation>Canfield</translation>
    </message>
    <message>
        <source>The Beleaguered Castle</source>
        <translation>Belägrade slottet</translation>
    </message>
    <message>
        <source>Four Seasons Solitaire</source>
        <translation>Fyra årstider</translation>
    </message>
    <message>
        <source>Golf Solitaire</source>
        <translation>Golf</translation>
    </message>
    <message>
        <source>King&apos;s Audience Solitaire</source>
        <translation>Kungens audiens</translation>
    </message>
    <message>
        <source>Klondike Solitaire</source>
        <translation>Harpan</translation>
    </message>
    <message>
        <source>Monte Carlo Solitaire</source>
        <translation>Monte Carlo</translation>
    </message>
    <message>
        <source>Poker Solitaire</source>
        <translation>Pokerpatiens</translation>
    </message>
    <message>
        <source>Pyramid Solitaire</source>
        <translation>Pyramiden</translation>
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
        <translation>&amp;Företag</translation>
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
        <translation>Order: </translation>
    </message>
    <message>
        <source>International:</source>
        <extracomment>A heading on the about box&apos;s Company page, before the international telephone number.</extracomment>
        <translation>Från utlandet:</translation>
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
        <translation>Om %1 för Windows 95</translation>
    </message>
    <message>
        <source>EMAIL</source>
        <extracomment>A heading on the about box&apos;s Company page, above the electronic addresses.</extracomment>
        <translation>E-POST</translation>
    </message>
    <message>
        <source>Visit our Internet site to get the latest versions of any of our programs.  The %1 Home Page is located at:</source>
        <extracomment>The about box&apos;s Internet page; %1 is the maker&apos;s short name. The address follows.</extracomment>
        <translation>Besök vår webbplats för att hämta de senaste versionerna av alla våra program.  Hemsidan för %1 finns på:</translation>
    </message>
</context>
<context>
    <name>frame::ChangeBack</name>
    <message>
        <source>Choose Card Back Design</source>
        <translation>Välj kortbaksida</translation>
    </message>
    <message>
        <source>Back design %1</source>
        <extracomment>What a screen reader says of a card back design; %1 is 1 to 6.</extracomment>
        <translation>Baksida %1</translation>
    </message>
</context>
<context>
    <name>frame::GameWindow</name>
    <message>
        <source>Table</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>%1, free</source>
        <translation>%1, fritt</translation>
    </message>
</context>
<context>
    <name>frame::TableInput</name>
    <message>
        <source>%1 lifted</source>
        <extracomment>Said when the keys lift cards; %1 names the card lifted (with more cards: the first).</extracomment>
        <translation>Upplockat: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more lifted</source>
        <translation>
            <numerusform>Upplockat: %1 och %n kort till</numerusform>
            <numerusform>Upplockat: %1 och %n kort till</numerusform>
        </translation>
    </message>
    <message>
        <source>Put back</source>
        <translation>Lagt tillbaka</translation>
    </message>
    <message>
        <source>Stock turned: %1</source>
        <translation>Vänt från talongen: %1</translation>
    </message>
    <message>
        <source>Stock turned</source>
        <translation>Talongen vänd</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>Said after a drop: %1 names the card moved, %2 the place it went to (&quot;Column 3&quot;).</extracomment>
        <translation>%1 på %2</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Nekat</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>Said when a press sent a card on: %1 names the card, %2 the place.
----------
Said after a drop that sent the card on: %1 names the card, %2 its place.
----------
Said when a card goes home by itself: %1 names it, %2 the place.</extracomment>
        <translation>%1 till %2</translation>
    </message>
    <message>
        <source>%1 cannot move</source>
        <extracomment>Said when Space did nothing: %1 names the card, or the place in the second text.</extracomment>
        <translation>%1 kan inte flyttas</translation>
    </message>
    <message>
        <source>Nothing to do at %1</source>
        <translation>Inget att göra vid %1</translation>
    </message>
    <message>
        <source>%1 turned face up</source>
        <extracomment>Said when a press turned a card over: %1 names it.</extracomment>
        <translation>%1 vänd uppåt</translation>
    </message>
    <message>
        <source>%1 played</source>
        <extracomment>Said after a drop that took the card off the table: %1 names the card.</extracomment>
        <translation>%1 spelad</translation>
    </message>
    <message>
        <source>%1 and %2 to %3</source>
        <extracomment>Said after a pair went: %1 and %2 name the cards, %3 the place (&quot;Discards&quot;).</extracomment>
        <translation>%1 och %2 till %3</translation>
    </message>
    <message>
        <source>%1 cannot go up</source>
        <extracomment>Said when the double-click key sent nothing home: %1 names the card, or the place.</extracomment>
        <translation>%1 kan inte gå upp</translation>
    </message>
    <message>
        <source>Nothing goes up from %1</source>
        <translation>Inget går upp från %1</translation>
    </message>
    <message>
        <source>Game over, no more moves</source>
        <extracomment>Said when a game ends without a win.</extracomment>
        <translation>Spelet är slut, inga fler drag</translation>
    </message>
</context>
<context>
    <name>frame::Winner</name>
    <message>
        <source>Congratulations!  You Won!</source>
        <translation>Grattis!  Du vann!</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nytt spel</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Avsluta</translation>
    </message>
</context>
<context>
    <name>games</name>
    <message>
        <source>Stock</source>
        <translation>Talong</translation>
    </message>
    <message>
        <source>Waste</source>
        <translation>Kasthög</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Kolumn</translation>
    </message>
    <message>
        <source>Foundation</source>
        <translation>Grundhög</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserv</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Discards</source>
        <translation>Slänghög</translation>
    </message>
    <message>
        <source>, empty</source>
        <translation>, tom</translation>
    </message>
    <message>
        <source>, 1 card</source>
        <translation>, 1 kort</translation>
    </message>
    <message>
        <source>, %1 cards</source>
        <translation>, %1 kort</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Klöver</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Ruter</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Hjärter</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Spader</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <extracomment>A place of a grid or a pyramid: its row from the top, its column from the left.</extracomment>
        <translation>Rad %1, kolumn %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A place that takes one suit: %1 names the place, %2 the suit.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Card to Play</source>
        <translation>Kort att spela</translation>
    </message>
</context>
<context>
    <name>help::HelpWindow</name>
    <message>
        <source>Topic %1</source>
        <translation>Avsnitt %1</translation>
    </message>
    <message>
        <source> - Help</source>
        <extracomment>The help viewer&apos;s caption after a topic&apos;s title.</extracomment>
        <translation> – Hjälp</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The help viewer&apos;s caption when it shows no topic.</extracomment>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigering</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Bakåt</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Framåt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Innehåll</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>Hjälpen är inte tillgänglig</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Hjälpfilen %1 kunde inte öppnas.</translation>
    </message>
    <message>
        <source>The help file %1 has no topics.</source>
        <translation>Hjälpfilen %1 har inga avsnitt.</translation>
    </message>
    <message>
        <source>Topic not found</source>
        <translation>Avsnittet hittades inte</translation>
    </message>
    <message>
        <source>Topic %1 is not in this help file.</source>
        <translation>Avsnitt %1 finns inte i den här hjälpfilen.</translation>
    </message>
    <message>
        <source>Choose a topic from the contents on the left.</source>
        <translation>Välj ett avsnitt i innehållet till vänster.</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Ämne</translation>
    </message>
</context>
<context>
    <name>program::Opening</name>
    <message>
        <source>About</source>
        <extracomment>The word under the chooser&apos;s picture that opens the about box.</extracomment>
        <translation>Om</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The word under the chooser&apos;s picture that opens the help.</extracomment>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>The word under the chooser&apos;s picture that ends the program.</extracomment>
        <translation>Avsluta</translation>
    </message>
</context>
</TS>
