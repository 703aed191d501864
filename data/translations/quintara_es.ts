<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Canfield</name>
    <message>
        <source>Quintara Canfield Solitaire</source>
        <extracomment>The title of Canfield&apos;s warnings.</extracomment>
        <translation>Solitario Canfield Quintara</translation>
    </message>
    <message>
        <source>When there is a vacancy in the tableau, and a card is available in the reserve pile, you must play from the reserve to the vacancy!</source>
        <translation>Cuando hay un hueco en el tablero y queda una carta en la reserva, ¡tienes que jugar de la reserva al hueco!</translation>
    </message>
    <message>
        <source>If it is possible to play a foundation card on the tableau to the foundation row, you must play it immediately!</source>
        <translation>Si una carta del tablero puede jugarse a la fila de las fundaciones, ¡tienes que jugarla inmediatamente!</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>Ace of Clubs</source>
        <translation>As de tréboles</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>Dos de tréboles</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>Tres de tréboles</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>Cuatro de tréboles</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>Cinco de tréboles</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>Seis de tréboles</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>Siete de tréboles</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>Ocho de tréboles</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>Nueve de tréboles</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>Diez de tréboles</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>Jota de tréboles</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>Reina de tréboles</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>Rey de tréboles</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>As de diamantes</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>Dos de diamantes</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>Tres de diamantes</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>Cuatro de diamantes</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>Cinco de diamantes</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>Seis de diamantes</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>Siete de diamantes</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>Ocho de diamantes</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>Nueve de diamantes</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>Diez de diamantes</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>Jota de diamantes</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>Reina de diamantes</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>Rey de diamantes</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>As de corazones</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>Dos de corazones</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>Tres de corazones</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>Cuatro de corazones</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>Cinco de corazones</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>Seis de corazones</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>Siete de corazones</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>Ocho de corazones</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>Nueve de corazones</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>Diez de corazones</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>Jota de corazones</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>Reina de corazones</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>Rey de corazones</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <translation>As de picas</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>Dos de picas</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>Tres de picas</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>Cuatro de picas</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>Cinco de picas</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>Seis de picas</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>Siete de picas</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>Ocho de picas</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>Nueve de picas</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>Diez de picas</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>Jota de picas</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>Reina de picas</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>Rey de picas</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <extracomment>What a screen reader says of a card that lies face down.</extracomment>
        <translation>Carta boca abajo</translation>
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
        <translation>Castillo sitiado</translation>
    </message>
    <message>
        <source>Four Seasons</source>
        <translation>Cuatro Estaciones</translation>
    </message>
    <message>
        <source>Golf Solitaire</source>
        <translation>Solitario Golf</translation>
    </message>
    <message>
        <source>King&apos;s Audience</source>
        <translation>Audiencia del Rey</translation>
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
        <translation>Póquer solitario</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pirámide</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help cannot be shown, because the help viewer could not be started.</source>
        <translation>No se puede mostrar la ayuda, porque no se pudo iniciar el visor de ayuda.</translation>
    </message>
    <message>
        <source>The help viewer %1 is missing.</source>
        <extracomment>%1 is the help viewer&apos;s full file name.</extracomment>
        <translation>Falta el visor de ayuda %1.</translation>
    </message>
    <message>
        <source>The help viewer %1 is not marked as a program that may be run.</source>
        <extracomment>%1 is the help viewer&apos;s full file name.</extracomment>
        <translation>El visor de ayuda %1 no está marcado como programa ejecutable.</translation>
    </message>
    <message>
        <source>The help viewer %1 is not a program that this computer can run.</source>
        <extracomment>%1 is the help viewer&apos;s full file name.</extracomment>
        <translation>El visor de ayuda %1 no es un programa que este equipo pueda ejecutar.</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;New Game</source>
        <translation>Re&amp;partir</translation>
    </message>
    <message>
        <source>Card &amp;Backs</source>
        <translation>&amp;Reversos</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Catálogo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Card &amp;Back</source>
        <translation>&amp;Reverso</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>PlatformAdvice</name>
    <message>
        <source>The Quintara Solitaire Collection cannot open its windows:</source>
        <translation>La colección de solitarios Quintara no puede abrir sus ventanas:</translation>
    </message>
    <message>
        <source>Qt has no platform plugin %1.</source>
        <translation>Qt no tiene el complemento de plataforma %1.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin %1 is missing: install the package %2 (sudo apt install %2).</source>
        <translation>Falta el complemento de plataforma %1 de Qt: instala el paquete %2 (sudo apt install %2).</translation>
    </message>
    <message>
        <source>For X, DISPLAY is not set.</source>
        <translation>Para X, DISPLAY no está definida.</translation>
    </message>
    <message>
        <source>For X, no X server answers on display %1.</source>
        <translation>Para X, ningún servidor X responde en la pantalla %1.</translation>
    </message>
    <message>
        <source>For Wayland, WAYLAND_DISPLAY is not set.</source>
        <translation>Para Wayland, WAYLAND_DISPLAY no está definida.</translation>
    </message>
    <message>
        <source>For Wayland, no compositor answers on %1.</source>
        <translation>Para Wayland, ningún compositor responde en %1.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin %1 could not start.</source>
        <translation>El complemento de plataforma %1 de Qt no pudo iniciarse.</translation>
    </message>
    <message>
        <source>For Wayland, install the package qt6-wayland (sudo apt install qt6-wayland).</source>
        <translation>Para Wayland, instala el paquete qt6-wayland (sudo apt install qt6-wayland).</translation>
    </message>
    <message>
        <source>Start it from a desktop session, with DISPLAY or WAYLAND_DISPLAY set.</source>
        <translation>Iníciala desde una sesión de escritorio, con DISPLAY o WAYLAND_DISPLAY definida.</translation>
    </message>
</context>
<context>
    <name>Poker</name>
    <message>
        <source>Royal Flush</source>
        <translation>Esc. real</translation>
    </message>
    <message>
        <source>Str. Flush</source>
        <translation>Esc. color</translation>
    </message>
    <message>
        <source>4 of a Kind</source>
        <translation>Póquer</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Escalera</translation>
    </message>
    <message>
        <source>3 of a Kind</source>
        <translation>Trío</translation>
    </message>
    <message>
        <source>2 Pair</source>
        <translation>2 parejas</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Pareja</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>A bundle of nine different solitaire card games for Windows.  The games include Klondike, Canfield, Golf, Poker, Beleaguered Castle, Four Seasons, Pyramid, King&apos;s Audience and Monte Carlo Solitaire.  </source>
        <extracomment>The about box&apos;s Program page. Two blanks follow each sentence.</extracomment>
        <translation>Un conjunto de nueve solitarios de cartas distintos para Windows.  Los juegos son Klondike, Canfield, Golf, Póquer, Castillo sitiado, Cuatro Estaciones, Pirámide, Audiencia del Rey y Montecarlo.  </translation>
    </message>
    <message>
        <source>The Quintara Solitaire Collection</source>
        <extracomment>The program&apos;s name: the chooser&apos;s caption and the title of its messages.</extracomment>
        <translation>Colección de solitarios Quintara</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The card library is already in use by another application.</source>
        <translation>La biblioteca de cartas ya la está usando otra aplicación.</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Foundation Row</source>
        <translation>Fundaciones</translation>
    </message>
    <message>
        <source>Reserve Pile</source>
        <translation>Reserva</translation>
    </message>
    <message>
        <source>Stock Pile</source>
        <translation>Mazo</translation>
    </message>
    <message>
        <source>Waste Heap</source>
        <translation>Descarte</translation>
    </message>
    <message>
        <source>Discards Pile</source>
        <translation>Retiradas</translation>
    </message>
    <message>
        <source>Score:  </source>
        <extracomment>Poker Solitaire&apos;s score; the number follows the two blanks.</extracomment>
        <translation>Puntos:  </translation>
    </message>
    <message>
        <source>Across</source>
        <extracomment>The heading over the hands of Poker Solitaire&apos;s rows.</extracomment>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The heading over the hands of Poker Solitaire&apos;s columns.</extracomment>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Card to Play</source>
        <translation>Carta a jugar</translation>
    </message>
    <message>
        <source>Stock (%1)</source>
        <translation>Mazo (%1)</translation>
    </message>
    <message>
        <source>Waste Heap (%1)</source>
        <translation>Descarte (%1)</translation>
    </message>
    <message>
        <source>Discards Pile (%1)</source>
        <translation>Retiradas (%1)</translation>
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
        <translation>El Castillo sitiado</translation>
    </message>
    <message>
        <source>Four Seasons Solitaire</source>
        <translation>Solitario Cuatro Estaciones</translation>
    </message>
    <message>
        <source>Golf Solitaire</source>
        <translation>Solitario Golf</translation>
    </message>
    <message>
        <source>King&apos;s Audience Solitaire</source>
        <translation>Solitario Audiencia del Rey</translation>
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
        <translation>Póquer solitario</translation>
    </message>
    <message>
        <source>Pyramid Solitaire</source>
        <translation>Solitario Pirámide</translation>
    </message>
</context>
<context>
    <name>frame::About</name>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Programa</translation>
    </message>
    <message>
        <source>&amp;Company</source>
        <translation>&amp;Empresa</translation>
    </message>
    <message>
        <source>&amp;Internet</source>
        <translation>&amp;Internet</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Orders: </source>
        <extracomment>A heading on the about box&apos;s Company page, before the order telephone number.</extracomment>
        <translation>Pedidos: </translation>
    </message>
    <message>
        <source>International:</source>
        <extracomment>A heading on the about box&apos;s Company page, before the international telephone number.</extracomment>
        <translation>Internacional:</translation>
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
        <translation>Acerca de la %1</translation>
    </message>
    <message>
        <source>EMAIL</source>
        <extracomment>A heading on the about box&apos;s Company page, above the electronic addresses.</extracomment>
        <translation>CORREO</translation>
    </message>
    <message>
        <source>Visit our Internet site to get the latest versions of any of our programs.  The %1 Home Page is located at:</source>
        <extracomment>The about box&apos;s Internet page; %1 is the maker&apos;s short name. The address follows.</extracomment>
        <translation>Visita nuestro sitio de Internet para obtener las últimas versiones de todos nuestros programas.  La página principal de %1 está en:</translation>
    </message>
</context>
<context>
    <name>frame::ChangeBack</name>
    <message>
        <source>Choose Card Back Design</source>
        <translation>Elige el reverso de las cartas</translation>
    </message>
    <message>
        <source>Back design %1</source>
        <extracomment>What a screen reader says of a card back design; %1 is 1 to 6.</extracomment>
        <translation>Diseño %1</translation>
    </message>
</context>
<context>
    <name>frame::GameWindow</name>
    <message>
        <source>Table</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>%1, free</source>
        <translation>%1, libre</translation>
    </message>
</context>
<context>
    <name>frame::TableInput</name>
    <message>
        <source>%1 lifted</source>
        <extracomment>Said when the keys lift cards; %1 names the card lifted (with more cards: the first).</extracomment>
        <translation>%1 en la mano</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more lifted</source>
        <translation>
            <numerusform>%1 y %n carta más en la mano</numerusform>
            <numerusform>%1 y %n cartas más en la mano</numerusform>
        </translation>
    </message>
    <message>
        <source>Put back</source>
        <translation>Devuelta a su sitio</translation>
    </message>
    <message>
        <source>Stock turned: %1</source>
        <translation>Mazo vuelto: %1</translation>
    </message>
    <message>
        <source>Stock turned</source>
        <translation>Mazo vuelto</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>Said after a drop: %1 names the card moved, %2 the place it went to (&quot;Column 3&quot;).</extracomment>
        <translation>%1 sobre %2</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Movimiento rechazado</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>Said when a press sent a card on: %1 names the card, %2 the place.
----------
Said after a drop that sent the card on: %1 names the card, %2 its place.
----------
Said when a card goes home by itself: %1 names it, %2 the place.</extracomment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 cannot move</source>
        <extracomment>Said when Space did nothing: %1 names the card, or the place in the second text.</extracomment>
        <translation>%1 no se puede mover</translation>
    </message>
    <message>
        <source>Nothing to do at %1</source>
        <translation>Nada que hacer en %1</translation>
    </message>
    <message>
        <source>%1 turned face up</source>
        <extracomment>Said when a press turned a card over: %1 names it.</extracomment>
        <translation>%1 boca arriba</translation>
    </message>
    <message>
        <source>%1 played</source>
        <extracomment>Said after a drop that took the card off the table: %1 names the card.</extracomment>
        <translation>%1 jugada</translation>
    </message>
    <message>
        <source>%1 and %2 to %3</source>
        <extracomment>Said after a pair went: %1 and %2 name the cards, %3 the place (&quot;Discards&quot;).</extracomment>
        <translation>%1 y %2 a %3</translation>
    </message>
    <message>
        <source>%1 cannot go up</source>
        <extracomment>Said when the double-click key sent nothing home: %1 names the card, or the place.</extracomment>
        <translation>%1 no puede subir</translation>
    </message>
    <message>
        <source>Nothing goes up from %1</source>
        <translation>Nada sube desde %1</translation>
    </message>
    <message>
        <source>Game over, no more moves</source>
        <extracomment>Said when a game ends without a win.</extracomment>
        <translation>Fin de la partida, no quedan jugadas</translation>
    </message>
</context>
<context>
    <name>frame::Winner</name>
    <message>
        <source>Congratulations!  You Won!</source>
        <translation>¡Enhorabuena!  ¡Has ganado!</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>Re&amp;partir</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>games</name>
    <message>
        <source>Stock</source>
        <translation>Mazo</translation>
    </message>
    <message>
        <source>Waste</source>
        <translation>Descarte</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>Foundation</source>
        <translation>Fundación</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserva</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Casilla</translation>
    </message>
    <message>
        <source>Discards</source>
        <translation>Retiradas</translation>
    </message>
    <message>
        <source>, empty</source>
        <translation>, sin cartas</translation>
    </message>
    <message>
        <source>, 1 card</source>
        <translation>, 1 carta</translation>
    </message>
    <message>
        <source>, %1 cards</source>
        <translation>, %1 cartas</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Tréboles</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Diamantes</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Corazones</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Picas</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <extracomment>A place of a grid or a pyramid: its row from the top, its column from the left.</extracomment>
        <translation>Fila %1, columna %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A place that takes one suit: %1 names the place, %2 the suit.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Card to Play</source>
        <translation>Carta a jugar</translation>
    </message>
</context>
<context>
    <name>help::HelpWindow</name>
    <message>
        <source>Topic %1</source>
        <translation>Tema %1</translation>
    </message>
    <message>
        <source> - Help</source>
        <extracomment>The help viewer&apos;s caption after a topic&apos;s title.</extracomment>
        <translation> - Ayuda</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The help viewer&apos;s caption when it shows no topic.</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>La ayuda no está disponible</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>No se pudo abrir el archivo de ayuda %1.</translation>
    </message>
    <message>
        <source>The help file %1 has no topics.</source>
        <translation>El archivo de ayuda %1 no tiene temas.</translation>
    </message>
    <message>
        <source>Topic not found</source>
        <translation>Tema no encontrado</translation>
    </message>
    <message>
        <source>Topic %1 is not in this help file.</source>
        <translation>El tema %1 no está en este archivo de ayuda.</translation>
    </message>
    <message>
        <source>Choose a topic from the contents on the left.</source>
        <translation>Elige un tema en el índice de la izquierda.</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Tema</translation>
    </message>
</context>
<context>
    <name>program::Opening</name>
    <message>
        <source>About</source>
        <extracomment>The word under the chooser&apos;s picture that opens the about box.</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The word under the chooser&apos;s picture that opens the help.</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>The word under the chooser&apos;s picture that ends the program.</extracomment>
        <translation>Salir</translation>
    </message>
</context>
</TS>
