<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Canfield</name>
    <message>
        <source>Quintara Canfield Solitaire</source>
        <extracomment>The title of Canfield&apos;s warnings.</extracomment>
        <translation>Solitario Canfield Quintara</translation>
    </message>
    <message>
        <source>When there is a vacancy in the tableau, and a card is available in the reserve pile, you must play from the reserve to the vacancy!</source>
        <translation>Quando c&apos;è un posto vuoto nello schieramento e nella riserva c&apos;è una carta, devi giocare dalla riserva al posto vuoto!</translation>
    </message>
    <message>
        <source>If it is possible to play a foundation card on the tableau to the foundation row, you must play it immediately!</source>
        <translation>Se una carta dello schieramento si può giocare sulla fila delle basi, devi giocarla subito!</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>Ace of Clubs</source>
        <translation>Asso di fiori</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>Due di fiori</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>Tre di fiori</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>Quattro di fiori</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>Cinque di fiori</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>Sei di fiori</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>Sette di fiori</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>Otto di fiori</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>Nove di fiori</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>Dieci di fiori</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>Fante di fiori</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>Donna di fiori</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>Re di fiori</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>Asso di quadri</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>Due di quadri</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>Tre di quadri</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>Quattro di quadri</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>Cinque di quadri</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>Sei di quadri</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>Sette di quadri</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>Otto di quadri</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>Nove di quadri</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>Dieci di quadri</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>Fante di quadri</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>Donna di quadri</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>Re di quadri</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>Asso di cuori</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>Due di cuori</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>Tre di cuori</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>Quattro di cuori</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>Cinque di cuori</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>Sei di cuori</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>Sette di cuori</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>Otto di cuori</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>Nove di cuori</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>Dieci di cuori</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>Fante di cuori</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>Donna di cuori</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>Re di cuori</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <translation>Asso di picche</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>Due di picche</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>Tre di picche</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>Quattro di picche</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>Cinque di picche</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>Sei di picche</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>Sette di picche</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>Otto di picche</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>Nove di picche</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>Dieci di picche</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>Fante di picche</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>Donna di picche</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>Re di picche</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <extracomment>What a screen reader says of a card that lies face down.</extracomment>
        <translation>Carta coperta</translation>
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
        <translation>Castello assediato</translation>
    </message>
    <message>
        <source>Four Seasons</source>
        <translation>Quattro Stagioni</translation>
    </message>
    <message>
        <source>Golf Solitaire</source>
        <translation>Solitario Golf</translation>
    </message>
    <message>
        <source>King&apos;s Audience</source>
        <translation>Udienza del Re</translation>
    </message>
    <message>
        <source>Klondike</source>
        <translation>Klondike</translation>
    </message>
    <message>
        <source>Monte Carlo</source>
        <translation>Montecarlo</translation>
    </message>
    <message>
        <source>Poker Solitaire</source>
        <translation>Poker solitario</translation>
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
        <translation>Impossibile mostrare la guida: il visualizzatore della guida non si è avviato.</translation>
    </message>
    <message>
        <source>The help viewer %1 is missing.</source>
        <extracomment>%1 is the help viewer&apos;s full file name.</extracomment>
        <translation>Il visualizzatore della guida %1 non è presente.</translation>
    </message>
    <message>
        <source>The help viewer %1 is not marked as a program that may be run.</source>
        <extracomment>%1 is the help viewer&apos;s full file name.</extracomment>
        <translation>Il visualizzatore della guida %1 non è contrassegnato come programma eseguibile.</translation>
    </message>
    <message>
        <source>The help viewer %1 is not a program that this computer can run.</source>
        <extracomment>%1 is the help viewer&apos;s full file name.</extracomment>
        <translation>Il visualizzatore della guida %1 non è un programma che questo computer possa eseguire.</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Rigioca</translation>
    </message>
    <message>
        <source>Card &amp;Backs</source>
        <translation>&amp;Dorsi</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Catalogo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Card &amp;Back</source>
        <translation>&amp;Dorso</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
</context>
<context>
    <name>PlatformAdvice</name>
    <message>
        <source>The Quintara Solitaire Collection cannot open its windows:</source>
        <translation>La raccolta di solitari Quintara non riesce ad aprire le sue finestre:</translation>
    </message>
    <message>
        <source>Qt has no platform plugin %1.</source>
        <translation>Qt non ha il plugin di piattaforma %1.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin %1 is missing: install the package %2 (sudo apt install %2).</source>
        <translation>Manca il plugin di piattaforma %1 di Qt: installa il pacchetto %2 (sudo apt install %2).</translation>
    </message>
    <message>
        <source>For X, DISPLAY is not set.</source>
        <translation>Per X, DISPLAY non è impostata.</translation>
    </message>
    <message>
        <source>For X, no X server answers on display %1.</source>
        <translation>Per X, nessun server X risponde sul display %1.</translation>
    </message>
    <message>
        <source>For Wayland, WAYLAND_DISPLAY is not set.</source>
        <translation>Per Wayland, WAYLAND_DISPLAY non è impostata.</translation>
    </message>
    <message>
        <source>For Wayland, no compositor answers on %1.</source>
        <translation>Per Wayland, nessun compositor risponde su %1.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin %1 could not start.</source>
        <translation>Il plugin di piattaforma %1 di Qt non è riuscito ad avviarsi.</translation>
    </message>
    <message>
        <source>For Wayland, install the package qt6-wayland (sudo apt install qt6-wayland).</source>
        <translation>Per Wayland, installa il pacchetto qt6-wayland (sudo apt install qt6-wayland).</translation>
    </message>
    <message>
        <source>Start it from a desktop session, with DISPLAY or WAYLAND_DISPLAY set.</source>
        <translation>Avviala da una sessione desktop, con DISPLAY o WAYLAND_DISPLAY impostata.</translation>
    </message>
</context>
<context>
    <name>Poker</name>
    <message>
        <source>Royal Flush</source>
        <translation>Scala reale</translation>
    </message>
    <message>
        <source>Str. Flush</source>
        <translation>Sc. colore</translation>
    </message>
    <message>
        <source>4 of a Kind</source>
        <translation>Poker</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>3 of a Kind</source>
        <translation>Tris</translation>
    </message>
    <message>
        <source>2 Pair</source>
        <translation>2 coppie</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Coppia</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>A bundle of nine different solitaire card games for Windows.  The games include Klondike, Canfield, Golf, Poker, Beleaguered Castle, Four Seasons, Pyramid, King&apos;s Audience and Monte Carlo Solitaire.  </source>
        <extracomment>The about box&apos;s Program page. Two blanks follow each sentence.</extracomment>
        <translation>Una raccolta di nove solitari di carte per Windows, tutti diversi.  I giochi sono Klondike, Canfield, Golf, Poker, Castello assediato, Quattro Stagioni, Piramide, Udienza del Re e Montecarlo.  </translation>
    </message>
    <message>
        <source>The Quintara Solitaire Collection</source>
        <extracomment>The program&apos;s name: the chooser&apos;s caption and the title of its messages.</extracomment>
        <translation>Raccolta di solitari Quintara</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The card library is already in use by another application.</source>
        <translation>La libreria delle carte è già usata da un&apos;altra applicazione.</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Foundation Row</source>
        <translation>Basi</translation>
    </message>
    <message>
        <source>Reserve Pile</source>
        <translation>Riserva</translation>
    </message>
    <message>
        <source>Stock Pile</source>
        <translation>Tallone</translation>
    </message>
    <message>
        <source>Waste Heap</source>
        <translation>Scarti</translation>
    </message>
    <message>
        <source>Discards Pile</source>
        <translation>Eliminate</translation>
    </message>
    <message>
        <source>Score:  </source>
        <extracomment>Poker Solitaire&apos;s score; the number follows the two blanks.</extracomment>
        <translation>Punti:  </translation>
    </message>
    <message>
        <source>Across</source>
        <extracomment>The heading over the hands of Poker Solitaire&apos;s rows.</extracomment>
        <translation>Righe</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The heading over the hands of Poker Solitaire&apos;s columns.</extracomment>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Card to Play</source>
        <translation>Da giocare</translation>
    </message>
    <message>
        <source>Stock (%1)</source>
        <translation>Tallone (%1)</translation>
    </message>
    <message>
        <source>Waste Heap (%1)</source>
        <translation>Scarti (%1)</translation>
    </message>
    <message>
        <source>Discards Pile (%1)</source>
        <translation>Eliminate (%1)</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Canfield Solitaire</source>
        <translation>Solitario Canfield</translation>
    </message>
    <message>
        <source>The Beleaguered Castle</source>
        <translation>Il Castello assediato</translation>
    </message>
    <message>
        <source>Four Seasons Solitaire</source>
        <translation>Solitario Quattro Stagioni</translation>
    </message>
    <message>
        <source>Golf Solitaire</source>
        <translation>Solitario Golf</translation>
    </message>
    <message>
        <source>King&apos;s Audience Solitaire</source>
        <translation>Solitario Udienza del Re</translation>
    </message>
    <message>
        <source>Klondike Solitaire</source>
        <translation>Solitario Klondike</translation>
    </message>
    <message>
        <source>Monte Carlo Solitaire</source>
        <translation>Solitario Montecarlo</translation>
    </message>
    <message>
        <source>Poker Solitaire</source>
        <translation>Poker solitario</translation>
    </message>
    <message>
        <source>Pyramid Solitaire</source>
        <translation>Solitario Piramide</translation>
    </message>
</context>
<context>
    <name>frame::About</name>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Prodotto</translation>
    </message>
    <message>
        <source>&amp;Company</source>
        <translation>&amp;Azienda</translation>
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
        <translation>Ordini: </translation>
    </message>
    <message>
        <source>International:</source>
        <extracomment>A heading on the about box&apos;s Company page, before the international telephone number.</extracomment>
        <translation>Internazionale:</translation>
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
        <translation>Info sulla %1 per Windows 95</translation>
    </message>
    <message>
        <source>EMAIL</source>
        <extracomment>A heading on the about box&apos;s Company page, above the electronic addresses.</extracomment>
        <translation>E-MAIL</translation>
    </message>
    <message>
        <source>Visit our Internet site to get the latest versions of any of our programs.  The %1 Home Page is located at:</source>
        <extracomment>The about box&apos;s Internet page; %1 is the maker&apos;s short name. The address follows.</extracomment>
        <translation>Visita il nostro sito Internet per avere le ultime versioni di tutti i nostri programmi.  La home page di %1 si trova all&apos;indirizzo:</translation>
    </message>
</context>
<context>
    <name>frame::ChangeBack</name>
    <message>
        <source>Choose Card Back Design</source>
        <translation>Scegli il dorso delle carte</translation>
    </message>
    <message>
        <source>Back design %1</source>
        <extracomment>What a screen reader says of a card back design; %1 is 1 to 6.</extracomment>
        <translation>Disegno %1</translation>
    </message>
</context>
<context>
    <name>frame::GameWindow</name>
    <message>
        <source>Table</source>
        <translation>Tavolo</translation>
    </message>
    <message>
        <source>%1, free</source>
        <translation>%1, libera</translation>
    </message>
</context>
<context>
    <name>frame::TableInput</name>
    <message>
        <source>%1 lifted</source>
        <extracomment>Said when the keys lift cards; %1 names the card lifted (with more cards: the first).</extracomment>
        <translation>%1 in mano</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more lifted</source>
        <translation>
            <numerusform>%1 più %n carta in mano</numerusform>
            <numerusform>%1 più %n carte in mano</numerusform>
        </translation>
    </message>
    <message>
        <source>Put back</source>
        <translation>Rimessa a posto</translation>
    </message>
    <message>
        <source>Stock turned: %1</source>
        <translation>Tallone girato: %1</translation>
    </message>
    <message>
        <source>Stock turned</source>
        <translation>Tallone girato</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>Said after a drop: %1 names the card moved, %2 the place it went to (&quot;Column 3&quot;).</extracomment>
        <translation>%1 su %2</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Mossa rifiutata</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>Said when a press sent a card on: %1 names the card, %2 the place.
----------
Said after a drop that sent the card on: %1 names the card, %2 its place.
----------
Said when a card goes home by itself: %1 names it, %2 the place.</extracomment>
        <translation>%1 va su %2</translation>
    </message>
    <message>
        <source>%1 cannot move</source>
        <extracomment>Said when Space did nothing: %1 names the card, or the place in the second text.</extracomment>
        <translation>%1 non si può muovere</translation>
    </message>
    <message>
        <source>Nothing to do at %1</source>
        <translation>Niente da fare su %1</translation>
    </message>
    <message>
        <source>%1 turned face up</source>
        <extracomment>Said when a press turned a card over: %1 names it.</extracomment>
        <translation>%1 scoperta</translation>
    </message>
    <message>
        <source>%1 played</source>
        <extracomment>Said after a drop that took the card off the table: %1 names the card.</extracomment>
        <translation>%1 giocata</translation>
    </message>
    <message>
        <source>%1 and %2 to %3</source>
        <extracomment>Said after a pair went: %1 and %2 name the cards, %3 the place (&quot;Discards&quot;).</extracomment>
        <translation>%1 e %2 su %3</translation>
    </message>
    <message>
        <source>%1 cannot go up</source>
        <extracomment>Said when the double-click key sent nothing home: %1 names the card, or the place.</extracomment>
        <translation>%1 non può salire</translation>
    </message>
    <message>
        <source>Nothing goes up from %1</source>
        <translation>Niente sale da %1</translation>
    </message>
    <message>
        <source>Game over, no more moves</source>
        <extracomment>Said when a game ends without a win.</extracomment>
        <translation>Partita finita, nessuna mossa possibile</translation>
    </message>
</context>
<context>
    <name>frame::Winner</name>
    <message>
        <source>Congratulations!  You Won!</source>
        <translation>Complimenti!  Hai&#xa0;vinto!</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Rigioca</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
</context>
<context>
    <name>games</name>
    <message>
        <source>Stock</source>
        <translation>Tallone</translation>
    </message>
    <message>
        <source>Waste</source>
        <translation>Scarti</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonna</translation>
    </message>
    <message>
        <source>Foundation</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Riserva</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Casella</translation>
    </message>
    <message>
        <source>Discards</source>
        <translation>Eliminate</translation>
    </message>
    <message>
        <source>, empty</source>
        <translation>, senza carte</translation>
    </message>
    <message>
        <source>, 1 card</source>
        <translation>, 1 carta</translation>
    </message>
    <message>
        <source>, %1 cards</source>
        <translation>, %1 carte</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Fiori</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Quadri</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Cuori</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Picche</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <extracomment>A place of a grid or a pyramid: its row from the top, its column from the left.</extracomment>
        <translation>Riga %1, colonna %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A place that takes one suit: %1 names the place, %2 the suit.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Card to Play</source>
        <translation>Da giocare</translation>
    </message>
</context>
<context>
    <name>help::HelpWindow</name>
    <message>
        <source>Topic %1</source>
        <translation>Argomento %1</translation>
    </message>
    <message>
        <source> - Help</source>
        <extracomment>The help viewer&apos;s caption after a topic&apos;s title.</extracomment>
        <translation> - Guida</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The help viewer&apos;s caption when it shows no topic.</extracomment>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigazione</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>La guida non è disponibile</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Impossibile aprire il file della guida %1.</translation>
    </message>
    <message>
        <source>The help file %1 has no topics.</source>
        <translation>Il file della guida %1 non contiene argomenti.</translation>
    </message>
    <message>
        <source>Topic not found</source>
        <translation>Argomento non trovato</translation>
    </message>
    <message>
        <source>Topic %1 is not in this help file.</source>
        <translation>L&apos;argomento %1 non è in questo file della guida.</translation>
    </message>
    <message>
        <source>Choose a topic from the contents on the left.</source>
        <translation>Scegli un argomento dall&apos;indice a sinistra.</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Argomento</translation>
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
        <translation>Guida</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>The word under the chooser&apos;s picture that ends the program.</extracomment>
        <translation>Esci</translation>
    </message>
</context>
</TS>
