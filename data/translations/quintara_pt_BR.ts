<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Canfield</name>
    <message>
        <source>Quintara Canfield Solitaire</source>
        <extracomment>The title of Canfield&apos;s warnings.</extracomment>
        <translation>Paciência Canfield Quintara</translation>
    </message>
    <message>
        <source>When there is a vacancy in the tableau, and a card is available in the reserve pile, you must play from the reserve to the vacancy!</source>
        <translation>Quando há um espaço vazio no quadro e uma carta disponível na reserva, você tem de jogar da reserva para o espaço vazio!</translation>
    </message>
    <message>
        <source>If it is possible to play a foundation card on the tableau to the foundation row, you must play it immediately!</source>
        <translation>Se uma carta do quadro puder ser jogada na fileira das fundações, você tem de jogá-la imediatamente!</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>Ace of Clubs</source>
        <translation>Ás de paus</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>Dois de paus</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>Três de paus</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>Quatro de paus</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>Cinco de paus</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>Seis de paus</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>Sete de paus</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>Oito de paus</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>Nove de paus</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>Dez de paus</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>Valete de paus</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>Dama de paus</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>Rei de paus</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>Ás de ouros</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>Dois de ouros</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>Três de ouros</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>Quatro de ouros</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>Cinco de ouros</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>Seis de ouros</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>Sete de ouros</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>Oito de ouros</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>Nove de ouros</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>Dez de ouros</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>Valete de ouros</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>Dama de ouros</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>Rei de ouros</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>Ás de copas</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>Dois de copas</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>Três de copas</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>Quatro de copas</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>Cinco de copas</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>Seis de copas</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>Sete de copas</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>Oito de copas</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>Nove de copas</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>Dez de copas</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>Valete de copas</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>Dama de copas</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>Rei de copas</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <translation>Ás de espadas</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>Dois de espadas</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>Três de espadas</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>Quatro de espadas</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>Cinco de espadas</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>Seis de espadas</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>Sete de espadas</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>Oito de espadas</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>Nove de espadas</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>Dez de espadas</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>Valete de espadas</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>Dama de espadas</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>Rei de espadas</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <extracomment>What a screen reader says of a card that lies face down.</extracomment>
        <translation>Carta virada para baixo</translation>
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
        <translation>Castelo Sitiado</translation>
    </message>
    <message>
        <source>Four Seasons</source>
        <translation>Quatro Estações</translation>
    </message>
    <message>
        <source>Golf Solitaire</source>
        <translation>Paciência Golf</translation>
    </message>
    <message>
        <source>King&apos;s Audience</source>
        <translation>Audiência do Rei</translation>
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
        <translation>Pôquer Paciência</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pirâmide</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help cannot be shown, because the help viewer could not be started.</source>
        <translation>Não é possível mostrar a ajuda, porque o visualizador de ajuda não pôde ser iniciado.</translation>
    </message>
    <message>
        <source>The help viewer %1 is missing.</source>
        <extracomment>%1 is the help viewer&apos;s full file name.</extracomment>
        <translation>O visualizador de ajuda %1 não foi encontrado.</translation>
    </message>
    <message>
        <source>The help viewer %1 is not marked as a program that may be run.</source>
        <extracomment>%1 is the help viewer&apos;s full file name.</extracomment>
        <translation>O visualizador de ajuda %1 não está marcado como um programa executável.</translation>
    </message>
    <message>
        <source>The help viewer %1 is not a program that this computer can run.</source>
        <extracomment>%1 is the help viewer&apos;s full file name.</extracomment>
        <translation>O visualizador de ajuda %1 não é um programa que este computador consiga executar.</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>Card &amp;Backs</source>
        <translation>&amp;Versos</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Catálogo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Card &amp;Back</source>
        <translation>&amp;Verso</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
</context>
<context>
    <name>PlatformAdvice</name>
    <message>
        <source>The Quintara Solitaire Collection cannot open its windows:</source>
        <translation>A coleção de paciências Quintara não consegue abrir suas janelas:</translation>
    </message>
    <message>
        <source>Qt has no platform plugin %1.</source>
        <translation>O Qt não tem o plugin de plataforma %1.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin %1 is missing: install the package %2 (sudo apt install %2).</source>
        <translation>Falta o plugin de plataforma %1 do Qt: instale o pacote %2 (sudo apt install %2).</translation>
    </message>
    <message>
        <source>For X, DISPLAY is not set.</source>
        <translation>Para o X, DISPLAY não está definida.</translation>
    </message>
    <message>
        <source>For X, no X server answers on display %1.</source>
        <translation>Para o X, nenhum servidor X responde no display %1.</translation>
    </message>
    <message>
        <source>For Wayland, WAYLAND_DISPLAY is not set.</source>
        <translation>Para o Wayland, WAYLAND_DISPLAY não está definida.</translation>
    </message>
    <message>
        <source>For Wayland, no compositor answers on %1.</source>
        <translation>Para o Wayland, nenhum compositor responde em %1.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin %1 could not start.</source>
        <translation>O plugin de plataforma %1 do Qt não conseguiu iniciar.</translation>
    </message>
    <message>
        <source>For Wayland, install the package qt6-wayland (sudo apt install qt6-wayland).</source>
        <translation>Para o Wayland, instale o pacote qt6-wayland (sudo apt install qt6-wayland).</translation>
    </message>
    <message>
        <source>Start it from a desktop session, with DISPLAY or WAYLAND_DISPLAY set.</source>
        <translation>Inicie-a a partir de uma sessão de desktop, com DISPLAY ou WAYLAND_DISPLAY definida.</translation>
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
        <translation>Quadra</translation>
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
        <translation>Sequência</translation>
    </message>
    <message>
        <source>3 of a Kind</source>
        <translation>Trinca</translation>
    </message>
    <message>
        <source>2 Pair</source>
        <translation>Dois pares</translation>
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
        <translation>Um pacote de nove jogos de paciência diferentes para Windows.  Os jogos são Klondike, Canfield, Golf, Pôquer, Castelo Sitiado, Quatro Estações, Pirâmide, Audiência do Rei e Monte Carlo.  </translation>
    </message>
    <message>
        <source>The Quintara Solitaire Collection</source>
        <extracomment>The program&apos;s name: the chooser&apos;s caption and the title of its messages.</extracomment>
        <translation>Coleção de paciências Quintara</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The card library is already in use by another application.</source>
        <translation>A biblioteca de cartas já está sendo usada por outro aplicativo.</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Foundation Row</source>
        <translation>Fundações</translation>
    </message>
    <message>
        <source>Reserve Pile</source>
        <translation>Reserva</translation>
    </message>
    <message>
        <source>Stock Pile</source>
        <translation>Monte</translation>
    </message>
    <message>
        <source>Waste Heap</source>
        <translation>Descarte</translation>
    </message>
    <message>
        <source>Discards Pile</source>
        <translation>Eliminadas</translation>
    </message>
    <message>
        <source>Score:  </source>
        <extracomment>Poker Solitaire&apos;s score; the number follows the two blanks.</extracomment>
        <translation>Pontos:  </translation>
    </message>
    <message>
        <source>Across</source>
        <extracomment>The heading over the hands of Poker Solitaire&apos;s rows.</extracomment>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The heading over the hands of Poker Solitaire&apos;s columns.</extracomment>
        <translation>Colunas</translation>
    </message>
    <message>
        <source>Card to Play</source>
        <translation>Carta da vez</translation>
    </message>
    <message>
        <source>Stock (%1)</source>
        <translation>Monte (%1)</translation>
    </message>
    <message>
        <source>Waste Heap (%1)</source>
        <translation>Descarte (%1)</translation>
    </message>
    <message>
        <source>Discards Pile (%1)</source>
        <translation>Eliminadas (%1)</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Canfield Solitaire</source>
        <translation>Paciência Canfield</translation>
    </message>
    <message>
        <source>The Beleaguered Castle</source>
        <translation>O Castelo Sitiado</translation>
    </message>
    <message>
        <source>Four Seasons Solitaire</source>
        <translation>Paciência Quatro Estações</translation>
    </message>
    <message>
        <source>Golf Solitaire</source>
        <translation>Paciência Golf</translation>
    </message>
    <message>
        <source>King&apos;s Audience Solitaire</source>
        <translation>Paciência Audiência do Rei</translation>
    </message>
    <message>
        <source>Klondike Solitaire</source>
        <translation>Paciência Klondike</translation>
    </message>
    <message>
        <source>Monte Carlo Solitaire</source>
        <translation>Paciência Monte Carlo</translation>
    </message>
    <message>
        <source>Poker Solitaire</source>
        <translation>Pôquer Paciência</translation>
    </message>
    <message>
        <source>Pyramid Solitaire</source>
        <translation>Paciência Pirâmide</translation>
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
        <translation>&amp;OK</translation>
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
        <translation>Sobre a %1 para Windows 95</translation>
    </message>
    <message>
        <source>EMAIL</source>
        <extracomment>A heading on the about box&apos;s Company page, above the electronic addresses.</extracomment>
        <translation>E-MAIL</translation>
    </message>
    <message>
        <source>Visit our Internet site to get the latest versions of any of our programs.  The %1 Home Page is located at:</source>
        <extracomment>The about box&apos;s Internet page; %1 is the maker&apos;s short name. The address follows.</extracomment>
        <translation>Visite o nosso site na Internet para obter as versões mais recentes de todos os nossos programas.  A página inicial da %1 fica em:</translation>
    </message>
</context>
<context>
    <name>frame::ChangeBack</name>
    <message>
        <source>Choose Card Back Design</source>
        <translation>Escolha o verso das cartas</translation>
    </message>
    <message>
        <source>Back design %1</source>
        <extracomment>What a screen reader says of a card back design; %1 is 1 to 6.</extracomment>
        <translation>Desenho %1</translation>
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
        <translation>%1, livre</translation>
    </message>
</context>
<context>
    <name>frame::TableInput</name>
    <message>
        <source>%1 lifted</source>
        <extracomment>Said when the keys lift cards; %1 names the card lifted (with more cards: the first).</extracomment>
        <translation>%1 na mão</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more lifted</source>
        <translation>
            <numerusform>%1 e mais %n carta na mão</numerusform>
            <numerusform>%1 e mais %n cartas na mão</numerusform>
        </translation>
    </message>
    <message>
        <source>Put back</source>
        <translation>Devolvida ao lugar</translation>
    </message>
    <message>
        <source>Stock turned: %1</source>
        <translation>Monte virado: %1</translation>
    </message>
    <message>
        <source>Stock turned</source>
        <translation>Monte virado</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>Said after a drop: %1 names the card moved, %2 the place it went to (&quot;Column 3&quot;).</extracomment>
        <translation>%1 sobre %2</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Jogada recusada</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>Said when a press sent a card on: %1 names the card, %2 the place.
----------
Said after a drop that sent the card on: %1 names the card, %2 its place.
----------
Said when a card goes home by itself: %1 names it, %2 the place.</extracomment>
        <translation>%1 para %2</translation>
    </message>
    <message>
        <source>%1 cannot move</source>
        <extracomment>Said when Space did nothing: %1 names the card, or the place in the second text.</extracomment>
        <translation>%1 não pode ser movida</translation>
    </message>
    <message>
        <source>Nothing to do at %1</source>
        <translation>Nada a fazer em %1</translation>
    </message>
    <message>
        <source>%1 turned face up</source>
        <extracomment>Said when a press turned a card over: %1 names it.</extracomment>
        <translation>%1 virada para cima</translation>
    </message>
    <message>
        <source>%1 played</source>
        <extracomment>Said after a drop that took the card off the table: %1 names the card.</extracomment>
        <translation>%1 jogada</translation>
    </message>
    <message>
        <source>%1 and %2 to %3</source>
        <extracomment>Said after a pair went: %1 and %2 name the cards, %3 the place (&quot;Discards&quot;).</extracomment>
        <translation>%1 e %2 para %3</translation>
    </message>
    <message>
        <source>%1 cannot go up</source>
        <extracomment>Said when the double-click key sent nothing home: %1 names the card, or the place.</extracomment>
        <translation>%1 não pode subir</translation>
    </message>
    <message>
        <source>Nothing goes up from %1</source>
        <translation>Nada sobe de %1</translation>
    </message>
    <message>
        <source>Game over, no more moves</source>
        <extracomment>Said when a game ends without a win.</extracomment>
        <translation>Fim de jogo, não há mais jogadas</translation>
    </message>
</context>
<context>
    <name>frame::Winner</name>
    <message>
        <source>Congratulations!  You Won!</source>
        <translation>Parabéns!  Você&#xa0;ganhou!</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
</context>
<context>
    <name>games</name>
    <message>
        <source>Stock</source>
        <translation>Monte</translation>
    </message>
    <message>
        <source>Waste</source>
        <translation>Descarte</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Coluna</translation>
    </message>
    <message>
        <source>Foundation</source>
        <translation>Fundação</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserva</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Discards</source>
        <translation>Eliminadas</translation>
    </message>
    <message>
        <source>, empty</source>
        <translation>, sem cartas</translation>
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
        <translation>Paus</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Ouros</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Copas</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Espadas</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <extracomment>A place of a grid or a pyramid: its row from the top, its column from the left.</extracomment>
        <translation>Linha %1, coluna %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A place that takes one suit: %1 names the place, %2 the suit.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Card to Play</source>
        <translation>Carta da vez</translation>
    </message>
</context>
<context>
    <name>help::HelpWindow</name>
    <message>
        <source>Topic %1</source>
        <translation>Tópico %1</translation>
    </message>
    <message>
        <source> - Help</source>
        <extracomment>The help viewer&apos;s caption after a topic&apos;s title.</extracomment>
        <translation> - Ajuda</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The help viewer&apos;s caption when it shows no topic.</extracomment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegação</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sumário</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>A ajuda não está disponível</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Não foi possível abrir o arquivo de ajuda %1.</translation>
    </message>
    <message>
        <source>The help file %1 has no topics.</source>
        <translation>O arquivo de ajuda %1 não tem tópicos.</translation>
    </message>
    <message>
        <source>Topic not found</source>
        <translation>Tópico não encontrado</translation>
    </message>
    <message>
        <source>Topic %1 is not in this help file.</source>
        <translation>O tópico %1 não está neste arquivo de ajuda.</translation>
    </message>
    <message>
        <source>Choose a topic from the contents on the left.</source>
        <translation>Escolha um tópico no sumário à esquerda.</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Tópico</translation>
    </message>
</context>
<context>
    <name>program::Opening</name>
    <message>
        <source>About</source>
        <extracomment>The word under the chooser&apos;s picture that opens the about box.</extracomment>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The word under the chooser&apos;s picture that opens the help.</extracomment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>The word under the chooser&apos;s picture that ends the program.</extracomment>
        <translation>Sair</translation>
    </message>
</context>
</TS>
