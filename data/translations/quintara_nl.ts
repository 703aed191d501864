<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Canfield</name>
    <message>
        <source>Quintara Canfield Solitaire</source>
        <extracomment>The title of Canfield&apos;s warnings.</extracomment>
        <translation>Quintara Canfield-patience</translation>
    </message>
    <message>
        <source>When there is a vacancy in the tableau, and a card is available in the reserve pile, you must play from the reserve to the vacancy!</source>
        <translation>Als er een lege plaats in het tableau is en er een kaart in de reserve ligt, moet je van de reserve naar de lege plaats spelen!</translation>
    </message>
    <message>
        <source>If it is possible to play a foundation card on the tableau to the foundation row, you must play it immediately!</source>
        <translation>Als een kaart uit het tableau naar de rij basisstapels kan worden gespeeld, moet je die meteen spelen!</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>Ace of Clubs</source>
        <translation>Klaveren aas</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>Klaveren twee</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>Klaveren drie</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>Klaveren vier</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>Klaveren vijf</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>Klaveren zes</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>Klaveren zeven</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>Klaveren acht</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>Klaveren negen</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>Klaveren tien</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>Klaveren boer</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>Klaveren vrouw</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>Klaveren heer</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>Ruiten aas</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>Ruiten twee</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>Ruiten drie</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>Ruiten vier</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>Ruiten vijf</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>Ruiten zes</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>Ruiten zeven</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>Ruiten acht</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>Ruiten negen</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>Ruiten tien</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>Ruiten boer</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>Ruiten vrouw</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>Ruiten heer</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>Harten aas</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>Harten twee</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>Harten drie</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>Harten vier</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>Harten vijf</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>Harten zes</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>Harten zeven</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>Harten acht</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>Harten negen</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>Harten tien</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>Harten boer</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>Harten vrouw</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>Harten heer</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <translation>Schoppen aas</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>Schoppen twee</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>Schoppen drie</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>Schoppen vier</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>Schoppen vijf</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>Schoppen zes</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>Schoppen zeven</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>Schoppen acht</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>Schoppen negen</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>Schoppen tien</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>Schoppen boer</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>Schoppen vrouw</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>Schoppen heer</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <extracomment>What a screen reader says of a card that lies face down.</extracomment>
        <translation>Dichte kaart</translation>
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
        <translation>Belegerd Kasteel</translation>
    </message>
    <message>
        <source>Four Seasons</source>
        <translation>Vier Seizoenen</translation>
    </message>
    <message>
        <source>Golf Solitaire</source>
        <translation>Golfpatience</translation>
    </message>
    <message>
        <source>King&apos;s Audience</source>
        <translation>Koningsaudiëntie</translation>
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
        <translation>Pokerpatience</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Piramide</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help cannot be shown, because the help viewer could not be started.</source>
        <translation>De help kan niet worden getoond, omdat het helpprogramma niet kon worden gestart.</translation>
    </message>
    <message>
        <source>The help viewer %1 is missing.</source>
        <extracomment>%1 is the help viewer&apos;s full file name.</extracomment>
        <translation>Het helpprogramma %1 ontbreekt.</translation>
    </message>
    <message>
        <source>The help viewer %1 is not marked as a program that may be run.</source>
        <extracomment>%1 is the help viewer&apos;s full file name.</extracomment>
        <translation>Het helpprogramma %1 is niet gemarkeerd als uitvoerbaar programma.</translation>
    </message>
    <message>
        <source>The help viewer %1 is not a program that this computer can run.</source>
        <extracomment>%1 is the help viewer&apos;s full file name.</extracomment>
        <translation>Het helpprogramma %1 is geen programma dat deze computer kan uitvoeren.</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>Card &amp;Backs</source>
        <translation>&amp;Kaartruggen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Catalogus</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>Card &amp;Back</source>
        <translation>&amp;Kaartrug</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
</context>
<context>
    <name>PlatformAdvice</name>
    <message>
        <source>The Quintara Solitaire Collection cannot open its windows:</source>
        <translation>De Quintara-patiencecollectie kan haar vensters niet openen:</translation>
    </message>
    <message>
        <source>Qt has no platform plugin %1.</source>
        <translation>Qt heeft geen platformplug-in %1.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin %1 is missing: install the package %2 (sudo apt install %2).</source>
        <translation>De platformplug-in %1 van Qt ontbreekt: installeer het pakket %2 (sudo apt install %2).</translation>
    </message>
    <message>
        <source>For X, DISPLAY is not set.</source>
        <translation>Voor X is DISPLAY niet ingesteld.</translation>
    </message>
    <message>
        <source>For X, no X server answers on display %1.</source>
        <translation>Voor X antwoordt er geen X-server op display %1.</translation>
    </message>
    <message>
        <source>For Wayland, WAYLAND_DISPLAY is not set.</source>
        <translation>Voor Wayland is WAYLAND_DISPLAY niet ingesteld.</translation>
    </message>
    <message>
        <source>For Wayland, no compositor answers on %1.</source>
        <translation>Voor Wayland antwoordt er geen compositor op %1.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin %1 could not start.</source>
        <translation>De platformplug-in %1 van Qt kon niet starten.</translation>
    </message>
    <message>
        <source>For Wayland, install the package qt6-wayland (sudo apt install qt6-wayland).</source>
        <translation>Installeer voor Wayland het pakket qt6-wayland (sudo apt install qt6-wayland).</translation>
    </message>
    <message>
        <source>Start it from a desktop session, with DISPLAY or WAYLAND_DISPLAY set.</source>
        <translation>Start haar vanuit een bureaubladsessie waarin DISPLAY of WAYLAND_DISPLAY is ingesteld.</translation>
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
        <translation>Carré</translation>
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
        <translation>Straat</translation>
    </message>
    <message>
        <source>3 of a Kind</source>
        <translation>Drie gelijke</translation>
    </message>
    <message>
        <source>2 Pair</source>
        <translation>Twee paar</translation>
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
        <translation>Een bundel van negen verschillende patiencespellen voor Windows.  De spellen zijn Klondike, Canfield, Golf, Poker, Belegerd Kasteel, Vier Seizoenen, Piramide, Koningsaudiëntie en Monte Carlo.  </translation>
    </message>
    <message>
        <source>The Quintara Solitaire Collection</source>
        <extracomment>The program&apos;s name: the chooser&apos;s caption and the title of its messages.</extracomment>
        <translation>Quintara-patiencecollectie</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The card library is already in use by another application.</source>
        <translation>De kaartbibliotheek wordt al door een ander programma gebruikt.</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Foundation Row</source>
        <translation>Basisstapels</translation>
    </message>
    <message>
        <source>Reserve Pile</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>Stock Pile</source>
        <translation>Voorraad</translation>
    </message>
    <message>
        <source>Waste Heap</source>
        <translation>Aflegstapel</translation>
    </message>
    <message>
        <source>Discards Pile</source>
        <translation>Afvalstapel</translation>
    </message>
    <message>
        <source>Score:  </source>
        <extracomment>Poker Solitaire&apos;s score; the number follows the two blanks.</extracomment>
        <translation>Score:  </translation>
    </message>
    <message>
        <source>Across</source>
        <extracomment>The heading over the hands of Poker Solitaire&apos;s rows.</extracomment>
        <translation>Rijen</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The heading over the hands of Poker Solitaire&apos;s columns.</extracomment>
        <translation>Kolommen</translation>
    </message>
    <message>
        <source>Card to Play</source>
        <translation>Te spelen kaart</translation>
    </message>
    <message>
        <source>Stock (%1)</source>
        <translation>Voorraad (%1)</translation>
    </message>
    <message>
        <source>Waste Heap (%1)</source>
        <translation>Aflegstapel (%1)</translation>
    </message>
    <message>
        <source>Discards Pile (%1)</source>
        <translation>Afvalstapel (%1)</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Canfield Solitaire</source>
        <translation>Canfield-patience</translation>
    </message>
    <message>
        <source>The Beleaguered Castle</source>
        <translation>Het belegerde kasteel</translation>
    </message>
    <message>
        <source>Four Seasons Solitaire</source>
        <translation>Patience Vier Seizoenen</translation>
    </message>
    <message>
        <source>Golf Solitaire</source>
        <translation>Golfpatience</translation>
    </message>
    <message>
        <source>King&apos;s Audience Solitaire</source>
        <translation>Patience Koningsaudiëntie</translation>
    </message>
    <message>
        <source>Klondike Solitaire</source>
        <translation>Klondike-patience</translation>
    </message>
    <message>
        <source>Monte Carlo Solitaire</source>
        <translation>Monte Carlo-patience</translation>
    </message>
    <message>
        <source>Poker Solitaire</source>
        <translation>Pokerpatience</translation>
    </message>
    <message>
        <source>Pyramid Solitaire</source>
        <translation>Piramidepatience</translation>
    </message>
</context>
<context>
    <name>frame::About</name>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Product</translation>
    </message>
    <message>
        <source>&amp;Company</source>
        <translation>&amp;Bedrijf</translation>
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
        <translation>Bestellen: </translation>
    </message>
    <message>
        <source>International:</source>
        <extracomment>A heading on the about box&apos;s Company page, before the international telephone number.</extracomment>
        <translation>Internationaal:</translation>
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
        <translation>Over de %1 voor Windows 95</translation>
    </message>
    <message>
        <source>EMAIL</source>
        <extracomment>A heading on the about box&apos;s Company page, above the electronic addresses.</extracomment>
        <translation>E-MAIL</translation>
    </message>
    <message>
        <source>Visit our Internet site to get the latest versions of any of our programs.  The %1 Home Page is located at:</source>
        <extracomment>The about box&apos;s Internet page; %1 is the maker&apos;s short name. The address follows.</extracomment>
        <translation>Bezoek onze website voor de nieuwste versies van al onze programma&apos;s.  De homepage van %1 staat op:</translation>
    </message>
</context>
<context>
    <name>frame::ChangeBack</name>
    <message>
        <source>Choose Card Back Design</source>
        <translation>Kies een kaartrug</translation>
    </message>
    <message>
        <source>Back design %1</source>
        <extracomment>What a screen reader says of a card back design; %1 is 1 to 6.</extracomment>
        <translation>Kaartrug %1</translation>
    </message>
</context>
<context>
    <name>frame::GameWindow</name>
    <message>
        <source>Table</source>
        <translation>Tafel</translation>
    </message>
    <message>
        <source>%1, free</source>
        <translation>%1, vrij</translation>
    </message>
</context>
<context>
    <name>frame::TableInput</name>
    <message>
        <source>%1 lifted</source>
        <extracomment>Said when the keys lift cards; %1 names the card lifted (with more cards: the first).</extracomment>
        <translation>%1 opgepakt</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more lifted</source>
        <translation>
            <numerusform>%1 en nog %n kaart opgepakt</numerusform>
            <numerusform>%1 en nog %n kaarten opgepakt</numerusform>
        </translation>
    </message>
    <message>
        <source>Put back</source>
        <translation>Teruggelegd</translation>
    </message>
    <message>
        <source>Stock turned: %1</source>
        <translation>Voorraad omgedraaid: %1</translation>
    </message>
    <message>
        <source>Stock turned</source>
        <translation>Voorraad omgedraaid</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>Said after a drop: %1 names the card moved, %2 the place it went to (&quot;Column 3&quot;).</extracomment>
        <translation>%1 op %2</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Zet geweigerd</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>Said when a press sent a card on: %1 names the card, %2 the place.
----------
Said after a drop that sent the card on: %1 names the card, %2 its place.
----------
Said when a card goes home by itself: %1 names it, %2 the place.</extracomment>
        <translation>%1 naar %2</translation>
    </message>
    <message>
        <source>%1 cannot move</source>
        <extracomment>Said when Space did nothing: %1 names the card, or the place in the second text.</extracomment>
        <translation>%1 kan niet verplaatst worden</translation>
    </message>
    <message>
        <source>Nothing to do at %1</source>
        <translation>Niets te doen bij %1</translation>
    </message>
    <message>
        <source>%1 turned face up</source>
        <extracomment>Said when a press turned a card over: %1 names it.</extracomment>
        <translation>%1 omgedraaid</translation>
    </message>
    <message>
        <source>%1 played</source>
        <extracomment>Said after a drop that took the card off the table: %1 names the card.</extracomment>
        <translation>%1 gespeeld</translation>
    </message>
    <message>
        <source>%1 and %2 to %3</source>
        <extracomment>Said after a pair went: %1 and %2 name the cards, %3 the place (&quot;Discards&quot;).</extracomment>
        <translation>%1 en %2 naar %3</translation>
    </message>
    <message>
        <source>%1 cannot go up</source>
        <extracomment>Said when the double-click key sent nothing home: %1 names the card, or the place.</extracomment>
        <translation>%1 kan niet omhoog</translation>
    </message>
    <message>
        <source>Nothing goes up from %1</source>
        <translation>Niets gaat omhoog vanaf %1</translation>
    </message>
    <message>
        <source>Game over, no more moves</source>
        <extracomment>Said when a game ends without a win.</extracomment>
        <translation>Spel voorbij, geen zetten meer</translation>
    </message>
</context>
<context>
    <name>frame::Winner</name>
    <message>
        <source>Congratulations!  You Won!</source>
        <translation>Gefeliciteerd!  Gewonnen!</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
</context>
<context>
    <name>games</name>
    <message>
        <source>Stock</source>
        <translation>Voorraad</translation>
    </message>
    <message>
        <source>Waste</source>
        <translation>Aflegstapel</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Kolom</translation>
    </message>
    <message>
        <source>Foundation</source>
        <translation>Basisstapel</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Vak</translation>
    </message>
    <message>
        <source>Discards</source>
        <translation>Afvalstapel</translation>
    </message>
    <message>
        <source>, empty</source>
        <translation>, leeg</translation>
    </message>
    <message>
        <source>, 1 card</source>
        <translation>, 1 kaart</translation>
    </message>
    <message>
        <source>, %1 cards</source>
        <translation>, %1 kaarten</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Klaveren</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Ruiten</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Harten</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Schoppen</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <extracomment>A place of a grid or a pyramid: its row from the top, its column from the left.</extracomment>
        <translation>Rij %1, kolom %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A place that takes one suit: %1 names the place, %2 the suit.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Card to Play</source>
        <translation>Te spelen kaart</translation>
    </message>
</context>
<context>
    <name>help::HelpWindow</name>
    <message>
        <source>Topic %1</source>
        <translation>Onderwerp %1</translation>
    </message>
    <message>
        <source> - Help</source>
        <extracomment>The help viewer&apos;s caption after a topic&apos;s title.</extracomment>
        <translation> - Help</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The help viewer&apos;s caption when it shows no topic.</extracomment>
        <translation>Help</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigatie</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoudsopgave</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>Help is niet beschikbaar</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Het helpbestand %1 kon niet worden geopend.</translation>
    </message>
    <message>
        <source>The help file %1 has no topics.</source>
        <translation>Het helpbestand %1 bevat geen onderwerpen.</translation>
    </message>
    <message>
        <source>Topic not found</source>
        <translation>Onderwerp niet gevonden</translation>
    </message>
    <message>
        <source>Topic %1 is not in this help file.</source>
        <translation>Onderwerp %1 staat niet in dit helpbestand.</translation>
    </message>
    <message>
        <source>Choose a topic from the contents on the left.</source>
        <translation>Kies een onderwerp in de inhoudsopgave links.</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Onderwerp</translation>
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
        <translation>Help</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>The word under the chooser&apos;s picture that ends the program.</extracomment>
        <translation>Afsluiten</translation>
    </message>
</context>
</TS>
