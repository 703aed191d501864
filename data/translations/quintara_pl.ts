<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Canfield</name>
    <message>
        <source>Quintara Canfield Solitaire</source>
        <extracomment>The title of Canfield&apos;s warnings.</extracomment>
        <translation>Quintara – pasjans Canfield</translation>
    </message>
    <message>
        <source>When there is a vacancy in the tableau, and a card is available in the reserve pile, you must play from the reserve to the vacancy!</source>
        <translation>Gdy w kolumnach jest wolne miejsce, a w rezerwie jest karta, musisz zagrać z rezerwy na to wolne miejsce!</translation>
    </message>
    <message>
        <source>If it is possible to play a foundation card on the tableau to the foundation row, you must play it immediately!</source>
        <translation>Jeśli kartę o wartości bazowej można zagrać na rząd stosów bazowych, musisz ją zagrać natychmiast!</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>Ace of Clubs</source>
        <translation>As trefl</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>Dwójka trefl</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>Trójka trefl</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>Czwórka trefl</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>Piątka trefl</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>Szóstka trefl</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>Siódemka trefl</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>Ósemka trefl</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>Dziewiątka trefl</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>Dziesiątka trefl</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>Walet trefl</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>Dama trefl</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>Król trefl</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>As karo</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>Dwójka karo</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>Trójka karo</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>Czwórka karo</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>Piątka karo</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>Szóstka karo</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>Siódemka karo</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>Ósemka karo</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>Dziewiątka karo</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>Dziesiątka karo</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>Walet karo</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>Dama karo</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>Król karo</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>As kier</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>Dwójka kier</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>Trójka kier</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>Czwórka kier</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>Piątka kier</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>Szóstka kier</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>Siódemka kier</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>Ósemka kier</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>Dziewiątka kier</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>Dziesiątka kier</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>Walet kier</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>Dama kier</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>Król kier</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <translation>As pik</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>Dwójka pik</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>Trójka pik</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>Czwórka pik</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>Piątka pik</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>Szóstka pik</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>Siódemka pik</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>Ósemka pik</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>Dziewiątka pik</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>Dziesiątka pik</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>Walet pik</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>Dama pik</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>Król pik</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <extracomment>What a screen reader says of a card that lies face down.</extracomment>
        <translation>Karta zakryta</translation>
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
        <translation>Oblężony zamek</translation>
    </message>
    <message>
        <source>Four Seasons</source>
        <translation>Cztery pory roku</translation>
    </message>
    <message>
        <source>Golf Solitaire</source>
        <translation>Golf</translation>
    </message>
    <message>
        <source>King&apos;s Audience</source>
        <translation>Audiencja u króla</translation>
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
        <translation>Pasjans pokerowy</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Piramida</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help cannot be shown, because the help viewer could not be started.</source>
        <translation>Nie można wyświetlić pomocy, ponieważ nie udało się uruchomić przeglądarki pomocy.</translation>
    </message>
    <message>
        <source>The help viewer %1 is missing.</source>
        <extracomment>%1 is the help viewer&apos;s full file name.</extracomment>
        <translation>Brak przeglądarki pomocy %1.</translation>
    </message>
    <message>
        <source>The help viewer %1 is not marked as a program that may be run.</source>
        <extracomment>%1 is the help viewer&apos;s full file name.</extracomment>
        <translation>Przeglądarka pomocy %1 nie jest oznaczona jako program, który wolno uruchomić.</translation>
    </message>
    <message>
        <source>The help viewer %1 is not a program that this computer can run.</source>
        <extracomment>%1 is the help viewer&apos;s full file name.</extracomment>
        <translation>Przeglądarka pomocy %1 nie jest programem, który ten komputer może uruchomić.</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>Card &amp;Backs</source>
        <translation>&amp;Rewersy</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>Card &amp;Back</source>
        <translation>&amp;Rewers kart</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Zakończ</translation>
    </message>
</context>
<context>
    <name>PlatformAdvice</name>
    <message>
        <source>The Quintara Solitaire Collection cannot open its windows:</source>
        <translation>Kolekcja pasjansów Quintara nie może otworzyć swoich okien:</translation>
    </message>
    <message>
        <source>Qt has no platform plugin %1.</source>
        <translation>Qt nie ma wtyczki platformy %1.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin %1 is missing: install the package %2 (sudo apt install %2).</source>
        <translation>Brak wtyczki platformy Qt %1: zainstaluj pakiet %2 (sudo apt install %2).</translation>
    </message>
    <message>
        <source>For X, DISPLAY is not set.</source>
        <translation>Dla X: zmienna DISPLAY nie jest ustawiona.</translation>
    </message>
    <message>
        <source>For X, no X server answers on display %1.</source>
        <translation>Dla X: żaden serwer X nie odpowiada na ekranie %1.</translation>
    </message>
    <message>
        <source>For Wayland, WAYLAND_DISPLAY is not set.</source>
        <translation>Dla Waylanda: zmienna WAYLAND_DISPLAY nie jest ustawiona.</translation>
    </message>
    <message>
        <source>For Wayland, no compositor answers on %1.</source>
        <translation>Dla Waylanda: żaden kompozytor nie odpowiada na %1.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin %1 could not start.</source>
        <translation>Nie udało się uruchomić wtyczki platformy Qt %1.</translation>
    </message>
    <message>
        <source>For Wayland, install the package qt6-wayland (sudo apt install qt6-wayland).</source>
        <translation>Dla Waylanda zainstaluj pakiet qt6-wayland (sudo apt install qt6-wayland).</translation>
    </message>
    <message>
        <source>Start it from a desktop session, with DISPLAY or WAYLAND_DISPLAY set.</source>
        <translation>Uruchom ją z sesji pulpitu, z ustawioną zmienną DISPLAY lub WAYLAND_DISPLAY.</translation>
    </message>
</context>
<context>
    <name>Poker</name>
    <message>
        <source>Royal Flush</source>
        <translation>Poker król.</translation>
    </message>
    <message>
        <source>Str. Flush</source>
        <translation>Poker</translation>
    </message>
    <message>
        <source>4 of a Kind</source>
        <translation>Kareta</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Strit</translation>
    </message>
    <message>
        <source>3 of a Kind</source>
        <translation>Trójka</translation>
    </message>
    <message>
        <source>2 Pair</source>
        <translation>Dwie pary</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Para</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>A bundle of nine different solitaire card games for Windows.  The games include Klondike, Canfield, Golf, Poker, Beleaguered Castle, Four Seasons, Pyramid, King&apos;s Audience and Monte Carlo Solitaire.  </source>
        <extracomment>The about box&apos;s Program page. Two blanks follow each sentence.</extracomment>
        <translation>Zestaw dziewięciu różnych pasjansów dla Windows.  Wśród gier są Klondike, Canfield, Golf, Poker, Oblężony zamek, Cztery pory roku, Piramida, Audiencja u króla i Monte Carlo.  </translation>
    </message>
    <message>
        <source>The Quintara Solitaire Collection</source>
        <extracomment>The program&apos;s name: the chooser&apos;s caption and the title of its messages.</extracomment>
        <translation>Kolekcja pasjansów Quintara</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The card library is already in use by another application.</source>
        <translation>Biblioteka kart jest już używana przez inną aplikację.</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Foundation Row</source>
        <translation>Stosy bazowe</translation>
    </message>
    <message>
        <source>Reserve Pile</source>
        <translation>Rezerwa</translation>
    </message>
    <message>
        <source>Stock Pile</source>
        <translation>Talia</translation>
    </message>
    <message>
        <source>Waste Heap</source>
        <translation>Odkryte karty</translation>
    </message>
    <message>
        <source>Discards Pile</source>
        <translation>Odrzucone</translation>
    </message>
    <message>
        <source>Score:  </source>
        <extracomment>Poker Solitaire&apos;s score; the number follows the two blanks.</extracomment>
        <translation>Wynik:  </translation>
    </message>
    <message>
        <source>Across</source>
        <extracomment>The heading over the hands of Poker Solitaire&apos;s rows.</extracomment>
        <translation>Poziomo</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The heading over the hands of Poker Solitaire&apos;s columns.</extracomment>
        <translation>Pionowo</translation>
    </message>
    <message>
        <source>Card to Play</source>
        <translation>Do zagrania</translation>
    </message>
    <message>
        <source>Stock (%1)</source>
        <translation>Talia (%1)</translation>
    </message>
    <message>
        <source>Waste Heap (%1)</source>
        <translation>Odkryte (%1)</translation>
    </message>
    <message>
        <source>Discards Pile (%1)</source>
        <translation>Odrzucone (%1)</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Canfield Solitaire</source>
        <translation>Pasjans Canfield</translation>
    </message>
    <message>
        <source>The Beleaguered Castle</source>
        <translation>Oblężony zamek</translation>
    </message>
    <message>
        <source>Four Seasons Solitaire</source>
        <translation>Cztery pory roku</translation>
    </message>
    <message>
        <source>Golf Solitaire</source>
        <translation>Pasjans Golf</translation>
    </message>
    <message>
        <source>King&apos;s Audience Solitaire</source>
        <translation>Audiencja u króla</translation>
    </message>
    <message>
        <source>Klondike Solitaire</source>
        <translation>Pasjans Klondike</translation>
    </message>
    <message>
        <source>Monte Carlo Solitaire</source>
        <translation>Pasjans Monte Carlo</translation>
    </message>
    <message>
        <source>Poker Solitaire</source>
        <translation>Pasjans pokerowy</translation>
    </message>
    <message>
        <source>Pyramid Solitaire</source>
        <translation>Piramida</translation>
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
    <message>
        <source>Orders: </source>
        <extracomment>A heading on the about box&apos;s Company page, before the order telephone number.</extracomment>
        <translation>Sprzedaż: </translation>
    </message>
    <message>
        <source>International:</source>
        <extracomment>A heading on the about box&apos;s Company page, before the international telephone number.</extracomment>
        <translation>Z zagranicy:</translation>
    </message>
    <message>
        <source>FAX:</source>
        <extracomment>A heading on the about box&apos;s Company page, before the fax number.</extracomment>
        <translation>Faks:</translation>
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
        <translation>O programie %1 (Windows 95)</translation>
    </message>
    <message>
        <source>EMAIL</source>
        <extracomment>A heading on the about box&apos;s Company page, above the electronic addresses.</extracomment>
        <translation>E-MAIL</translation>
    </message>
    <message>
        <source>Visit our Internet site to get the latest versions of any of our programs.  The %1 Home Page is located at:</source>
        <extracomment>The about box&apos;s Internet page; %1 is the maker&apos;s short name. The address follows.</extracomment>
        <translation>Odwiedź naszą witrynę, aby pobrać najnowsze wersje naszych programów.  Strona domowa %1 znajduje się pod adresem:</translation>
    </message>
</context>
<context>
    <name>frame::ChangeBack</name>
    <message>
        <source>Choose Card Back Design</source>
        <translation>Wybierz wzór rewersu</translation>
    </message>
    <message>
        <source>Back design %1</source>
        <extracomment>What a screen reader says of a card back design; %1 is 1 to 6.</extracomment>
        <translation>Wzór rewersu %1</translation>
    </message>
</context>
<context>
    <name>frame::GameWindow</name>
    <message>
        <source>Table</source>
        <translation>Stół</translation>
    </message>
    <message>
        <source>%1, free</source>
        <translation>%1, wolna</translation>
    </message>
</context>
<context>
    <name>frame::TableInput</name>
    <message>
        <source>%1 lifted</source>
        <extracomment>Said when the keys lift cards; %1 names the card lifted (with more cards: the first).</extracomment>
        <translation>Podniesiono: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more lifted</source>
        <translation>
            <numerusform>Podniesiono: %1 i jeszcze %n kartę</numerusform>
            <numerusform>Podniesiono: %1 i jeszcze %n karty</numerusform>
            <numerusform>Podniesiono: %1 i jeszcze %n kart</numerusform>
        </translation>
    </message>
    <message>
        <source>Put back</source>
        <translation>Odłożono z powrotem</translation>
    </message>
    <message>
        <source>Stock turned: %1</source>
        <translation>Odkryto z talii: %1</translation>
    </message>
    <message>
        <source>Stock turned</source>
        <translation>Użyto talii</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>Said after a drop: %1 names the card moved, %2 the place it went to (&quot;Column 3&quot;).</extracomment>
        <translation>%1 leży na: %2</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Odrzucono</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>Said when a press sent a card on: %1 names the card, %2 the place.
----------
Said after a drop that sent the card on: %1 names the card, %2 its place.
----------
Said when a card goes home by itself: %1 names it, %2 the place.</extracomment>
        <translation>%1 idzie na: %2</translation>
    </message>
    <message>
        <source>%1 cannot move</source>
        <extracomment>Said when Space did nothing: %1 names the card, or the place in the second text.</extracomment>
        <translation>%1 nie może się ruszyć</translation>
    </message>
    <message>
        <source>Nothing to do at %1</source>
        <translation>Nic do zrobienia na %1</translation>
    </message>
    <message>
        <source>%1 turned face up</source>
        <extracomment>Said when a press turned a card over: %1 names it.</extracomment>
        <translation>%1 odkryta</translation>
    </message>
    <message>
        <source>%1 played</source>
        <extracomment>Said after a drop that took the card off the table: %1 names the card.</extracomment>
        <translation>%1 zagrana</translation>
    </message>
    <message>
        <source>%1 and %2 to %3</source>
        <extracomment>Said after a pair went: %1 and %2 name the cards, %3 the place (&quot;Discards&quot;).</extracomment>
        <translation>%1 i %2 na %3</translation>
    </message>
    <message>
        <source>%1 cannot go up</source>
        <extracomment>Said when the double-click key sent nothing home: %1 names the card, or the place.</extracomment>
        <translation>%1 nie może iść w górę</translation>
    </message>
    <message>
        <source>Nothing goes up from %1</source>
        <translation>Nic nie idzie w górę z %1</translation>
    </message>
    <message>
        <source>Game over, no more moves</source>
        <extracomment>Said when a game ends without a win.</extracomment>
        <translation>Koniec gry, brak ruchów</translation>
    </message>
</context>
<context>
    <name>frame::Winner</name>
    <message>
        <source>Congratulations!  You Won!</source>
        <translation>Gratulacje!  Wygrana!</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Zakończ</translation>
    </message>
</context>
<context>
    <name>games</name>
    <message>
        <source>Stock</source>
        <translation>Talia</translation>
    </message>
    <message>
        <source>Waste</source>
        <translation>Stos odkrytych kart</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Kolumna</translation>
    </message>
    <message>
        <source>Foundation</source>
        <translation>Stos bazowy</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Rezerwa</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>Discards</source>
        <translation>Odrzucone</translation>
    </message>
    <message>
        <source>, empty</source>
        <translation>, brak kart</translation>
    </message>
    <message>
        <source>, 1 card</source>
        <translation>, 1 karta</translation>
    </message>
    <message>
        <source>, %1 cards</source>
        <translation>, kart: %1</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Trefl</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Kier</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <extracomment>A place of a grid or a pyramid: its row from the top, its column from the left.</extracomment>
        <translation>Rząd %1, kolumna %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A place that takes one suit: %1 names the place, %2 the suit.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Card to Play</source>
        <translation>Do zagrania</translation>
    </message>
</context>
<context>
    <name>help::HelpWindow</name>
    <message>
        <source>Topic %1</source>
        <translation>Temat %1</translation>
    </message>
    <message>
        <source> - Help</source>
        <extracomment>The help viewer&apos;s caption after a topic&apos;s title.</extracomment>
        <translation> – Pomoc</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The help viewer&apos;s caption when it shows no topic.</extracomment>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Nawigacja</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>Pomoc jest niedostępna</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Nie udało się otworzyć pliku pomocy %1.</translation>
    </message>
    <message>
        <source>The help file %1 has no topics.</source>
        <translation>Plik pomocy %1 nie zawiera tematów.</translation>
    </message>
    <message>
        <source>Topic not found</source>
        <translation>Nie znaleziono tematu</translation>
    </message>
    <message>
        <source>Topic %1 is not in this help file.</source>
        <translation>Tematu %1 nie ma w tym pliku pomocy.</translation>
    </message>
    <message>
        <source>Choose a topic from the contents on the left.</source>
        <translation>Wybierz temat ze spisu treści po lewej.</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Temat</translation>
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
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>The word under the chooser&apos;s picture that ends the program.</extracomment>
        <translation>Zakończ</translation>
    </message>
</context>
</TS>
