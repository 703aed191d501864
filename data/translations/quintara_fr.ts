<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Canfield</name>
    <message>
        <source>Quintara Canfield Solitaire</source>
        <extracomment>The title of Canfield&apos;s warnings.</extracomment>
        <translation>Solitaire Canfield Quintara</translation>
    </message>
    <message>
        <source>When there is a vacancy in the tableau, and a card is available in the reserve pile, you must play from the reserve to the vacancy!</source>
        <translation>Quand il y a une place vide dans le tableau et qu&apos;une carte est disponible dans la réserve, vous devez jouer de la réserve vers la place vide&#xa0;!</translation>
    </message>
    <message>
        <source>If it is possible to play a foundation card on the tableau to the foundation row, you must play it immediately!</source>
        <translation>S&apos;il est possible de jouer une carte du tableau sur la rangée des fondations, vous devez la jouer immédiatement&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>Ace of Clubs</source>
        <translation>As de trèfle</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>Deux de trèfle</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>Trois de trèfle</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>Quatre de trèfle</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>Cinq de trèfle</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>Six de trèfle</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>Sept de trèfle</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>Huit de trèfle</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>Neuf de trèfle</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>Dix de trèfle</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>Valet de trèfle</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>Dame de trèfle</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>Roi de trèfle</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>As de carreau</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>Deux de carreau</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>Trois de carreau</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>Quatre de carreau</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>Cinq de carreau</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>Six de carreau</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>Sept de carreau</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>Huit de carreau</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>Neuf de carreau</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>Dix de carreau</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>Valet de carreau</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>Dame de carreau</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>Roi de carreau</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>As de cœur</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>Deux de cœur</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>Trois de cœur</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>Quatre de cœur</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>Cinq de cœur</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>Six de cœur</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>Sept de cœur</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>Huit de cœur</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>Neuf de cœur</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>Dix de cœur</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>Valet de cœur</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>Dame de cœur</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>Roi de cœur</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <translation>As de pique</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>Deux de pique</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>Trois de pique</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>Quatre de pique</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>Cinq de pique</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>Six de pique</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>Sept de pique</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>Huit de pique</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>Neuf de pique</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>Dix de pique</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>Valet de pique</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>Dame de pique</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>Roi de pique</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <extracomment>What a screen reader says of a card that lies face down.</extracomment>
        <translation>Carte face cachée</translation>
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
        <translation>Château assiégé</translation>
    </message>
    <message>
        <source>Four Seasons</source>
        <translation>Quatre Saisons</translation>
    </message>
    <message>
        <source>Golf Solitaire</source>
        <translation>Solitaire Golf</translation>
    </message>
    <message>
        <source>King&apos;s Audience</source>
        <translation>Audience du Roi</translation>
    </message>
    <message>
        <source>Klondike</source>
        <translation>Klondike</translation>
    </message>
    <message>
        <source>Monte Carlo</source>
        <translation>Monte-Carlo</translation>
    </message>
    <message>
        <source>Poker Solitaire</source>
        <translation>Poker solitaire</translation>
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
        <translation>L&apos;aide ne peut pas être affichée, car le visualiseur d&apos;aide n&apos;a pas pu être lancé.</translation>
    </message>
    <message>
        <source>The help viewer %1 is missing.</source>
        <extracomment>%1 is the help viewer&apos;s full file name.</extracomment>
        <translation>Le visualiseur d&apos;aide %1 est introuvable.</translation>
    </message>
    <message>
        <source>The help viewer %1 is not marked as a program that may be run.</source>
        <extracomment>%1 is the help viewer&apos;s full file name.</extracomment>
        <translation>Le visualiseur d&apos;aide %1 n&apos;est pas marqué comme un programme exécutable.</translation>
    </message>
    <message>
        <source>The help viewer %1 is not a program that this computer can run.</source>
        <extracomment>%1 is the help viewer&apos;s full file name.</extracomment>
        <translation>Le visualiseur d&apos;aide %1 n&apos;est pas un programme que cet ordinateur peut exécuter.</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Rejouer</translation>
    </message>
    <message>
        <source>Card &amp;Backs</source>
        <translation>&amp;Dos</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Catalogue</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Card &amp;Back</source>
        <translation>&amp;Dos des cartes</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>PlatformAdvice</name>
    <message>
        <source>The Quintara Solitaire Collection cannot open its windows:</source>
        <translation>La collection de solitaires Quintara ne peut pas ouvrir ses fenêtres&#xa0;:</translation>
    </message>
    <message>
        <source>Qt has no platform plugin %1.</source>
        <translation>Qt n&apos;a pas de module de plateforme %1.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin %1 is missing: install the package %2 (sudo apt install %2).</source>
        <translation>Le module de plateforme %1 de Qt est absent&#xa0;: installez le paquet %2 (sudo apt install %2).</translation>
    </message>
    <message>
        <source>For X, DISPLAY is not set.</source>
        <translation>Pour X, DISPLAY n&apos;est pas défini.</translation>
    </message>
    <message>
        <source>For X, no X server answers on display %1.</source>
        <translation>Pour X, aucun serveur X ne répond sur l&apos;écran %1.</translation>
    </message>
    <message>
        <source>For Wayland, WAYLAND_DISPLAY is not set.</source>
        <translation>Pour Wayland, WAYLAND_DISPLAY n&apos;est pas défini.</translation>
    </message>
    <message>
        <source>For Wayland, no compositor answers on %1.</source>
        <translation>Pour Wayland, aucun compositeur ne répond sur %1.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin %1 could not start.</source>
        <translation>Le module de plateforme %1 de Qt n&apos;a pas pu démarrer.</translation>
    </message>
    <message>
        <source>For Wayland, install the package qt6-wayland (sudo apt install qt6-wayland).</source>
        <translation>Pour Wayland, installez le paquet qt6-wayland (sudo apt install qt6-wayland).</translation>
    </message>
    <message>
        <source>Start it from a desktop session, with DISPLAY or WAYLAND_DISPLAY set.</source>
        <translation>Lancez-la depuis une session de bureau, avec DISPLAY ou WAYLAND_DISPLAY défini.</translation>
    </message>
</context>
<context>
    <name>Poker</name>
    <message>
        <source>Royal Flush</source>
        <translation>Q. royale</translation>
    </message>
    <message>
        <source>Str. Flush</source>
        <translation>Q. flush</translation>
    </message>
    <message>
        <source>4 of a Kind</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Quinte</translation>
    </message>
    <message>
        <source>3 of a Kind</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>2 Pair</source>
        <translation>2 paires</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Paire</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>A bundle of nine different solitaire card games for Windows.  The games include Klondike, Canfield, Golf, Poker, Beleaguered Castle, Four Seasons, Pyramid, King&apos;s Audience and Monte Carlo Solitaire.  </source>
        <extracomment>The about box&apos;s Program page. Two blanks follow each sentence.</extracomment>
        <translation>Un ensemble de neuf réussites différentes pour Windows.  On y trouve Klondike, Canfield, Golf, Poker, Château assiégé, Quatre Saisons, Pyramide, Audience du Roi et Monte-Carlo.  </translation>
    </message>
    <message>
        <source>The Quintara Solitaire Collection</source>
        <extracomment>The program&apos;s name: the chooser&apos;s caption and the title of its messages.</extracomment>
        <translation>Collection de solitaires Quintara</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The card library is already in use by another application.</source>
        <translation>La bibliothèque de cartes est déjà utilisée par une autre application.</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Foundation Row</source>
        <translation>Fondations</translation>
    </message>
    <message>
        <source>Reserve Pile</source>
        <translation>Réserve</translation>
    </message>
    <message>
        <source>Stock Pile</source>
        <translation>Talon</translation>
    </message>
    <message>
        <source>Waste Heap</source>
        <translation>Rebut</translation>
    </message>
    <message>
        <source>Discards Pile</source>
        <translation>Défausse</translation>
    </message>
    <message>
        <source>Score:  </source>
        <extracomment>Poker Solitaire&apos;s score; the number follows the two blanks.</extracomment>
        <translation>Score&#xa0;:  </translation>
    </message>
    <message>
        <source>Across</source>
        <extracomment>The heading over the hands of Poker Solitaire&apos;s rows.</extracomment>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The heading over the hands of Poker Solitaire&apos;s columns.</extracomment>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Card to Play</source>
        <translation>Carte à jouer</translation>
    </message>
    <message>
        <source>Stock (%1)</source>
        <translation>Talon (%1)</translation>
    </message>
    <message>
        <source>Waste Heap (%1)</source>
        <translation>Rebut (%1)</translation>
    </message>
    <message>
        <source>Discards Pile (%1)</source>
        <translation>Défausse (%1)</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Canfield Solitaire</source>
        <translation>Solitaire Canfield</translation>
    </message>
    <message>
        <source>The Beleaguered Castle</source>
        <translation>Le Château assiégé</translation>
    </message>
    <message>
        <source>Four Seasons Solitaire</source>
        <translation>Solitaire Quatre Saisons</translation>
    </message>
    <message>
        <source>Golf Solitaire</source>
        <translation>Solitaire Golf</translation>
    </message>
    <message>
        <source>King&apos;s Audience Solitaire</source>
        <translation>Solitaire Audience du Roi</translation>
    </message>
    <message>
        <source>Klondike Solitaire</source>
        <translation>Solitaire Klondike</translation>
    </message>
    <message>
        <source>Monte Carlo Solitaire</source>
        <translation>Solitaire Monte-Carlo</translation>
    </message>
    <message>
        <source>Poker Solitaire</source>
        <translation>Poker solitaire</translation>
    </message>
    <message>
        <source>Pyramid Solitaire</source>
        <translation>Solitaire Pyramide</translation>
    </message>
</context>
<context>
    <name>frame::About</name>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Logiciel</translation>
    </message>
    <message>
        <source>&amp;Company</source>
        <translation>&amp;Société</translation>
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
        <translation>Ventes&#x202f;: </translation>
    </message>
    <message>
        <source>International:</source>
        <extracomment>A heading on the about box&apos;s Company page, before the international telephone number.</extracomment>
        <translation>International&#x202f;:</translation>
    </message>
    <message>
        <source>FAX:</source>
        <extracomment>A heading on the about box&apos;s Company page, before the fax number.</extracomment>
        <translation>Fax&#x202f;:</translation>
    </message>
    <message>
        <source>America Online: </source>
        <extracomment>A heading on the about box&apos;s Company page, before the online service&apos;s member name.</extracomment>
        <translation>America Online&#x202f;: </translation>
    </message>
    <message>
        <source>Internet:</source>
        <extracomment>A heading on the about box&apos;s Company page, before the e-mail address.</extracomment>
        <translation>Internet&#x202f;:</translation>
    </message>
    <message>
        <source>About %1 for Windows 95</source>
        <extracomment>The about box&apos;s caption; %1 is the program&apos;s name.</extracomment>
        <translation>À propos de la %1</translation>
    </message>
    <message>
        <source>EMAIL</source>
        <extracomment>A heading on the about box&apos;s Company page, above the electronic addresses.</extracomment>
        <translation>COURRIEL</translation>
    </message>
    <message>
        <source>Visit our Internet site to get the latest versions of any of our programs.  The %1 Home Page is located at:</source>
        <extracomment>The about box&apos;s Internet page; %1 is the maker&apos;s short name. The address follows.</extracomment>
        <translation>Visitez notre site Internet pour obtenir les dernières versions de tous nos programmes.  La page d&apos;accueil de %1 se trouve à l&apos;adresse&#xa0;:</translation>
    </message>
</context>
<context>
    <name>frame::ChangeBack</name>
    <message>
        <source>Choose Card Back Design</source>
        <translation>Choisir le dos des cartes</translation>
    </message>
    <message>
        <source>Back design %1</source>
        <extracomment>What a screen reader says of a card back design; %1 is 1 to 6.</extracomment>
        <translation>Motif %1</translation>
    </message>
</context>
<context>
    <name>frame::GameWindow</name>
    <message>
        <source>Table</source>
        <translation>Table</translation>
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
        <translation>%1 en main</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more lifted</source>
        <translation>
            <numerusform>%1 et %n autre carte en main</numerusform>
            <numerusform>%1 et %n autres cartes en main</numerusform>
        </translation>
    </message>
    <message>
        <source>Put back</source>
        <translation>Remise en place</translation>
    </message>
    <message>
        <source>Stock turned: %1</source>
        <translation>Talon retourné&#xa0;: %1</translation>
    </message>
    <message>
        <source>Stock turned</source>
        <translation>Talon retourné</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>Said after a drop: %1 names the card moved, %2 the place it went to (&quot;Column 3&quot;).</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Coup refusé</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>Said when a press sent a card on: %1 names the card, %2 the place.
----------
Said after a drop that sent the card on: %1 names the card, %2 its place.
----------
Said when a card goes home by itself: %1 names it, %2 the place.</extracomment>
        <translation>%1 vers %2</translation>
    </message>
    <message>
        <source>%1 cannot move</source>
        <extracomment>Said when Space did nothing: %1 names the card, or the place in the second text.</extracomment>
        <translation>%1 ne peut pas bouger</translation>
    </message>
    <message>
        <source>Nothing to do at %1</source>
        <translation>Rien à faire sur %1</translation>
    </message>
    <message>
        <source>%1 turned face up</source>
        <extracomment>Said when a press turned a card over: %1 names it.</extracomment>
        <translation>%1 retournée face visible</translation>
    </message>
    <message>
        <source>%1 played</source>
        <extracomment>Said after a drop that took the card off the table: %1 names the card.</extracomment>
        <translation>%1 jouée</translation>
    </message>
    <message>
        <source>%1 and %2 to %3</source>
        <extracomment>Said after a pair went: %1 and %2 name the cards, %3 the place (&quot;Discards&quot;).</extracomment>
        <translation>%1 et %2 vers %3</translation>
    </message>
    <message>
        <source>%1 cannot go up</source>
        <extracomment>Said when the double-click key sent nothing home: %1 names the card, or the place.</extracomment>
        <translation>%1 ne peut pas monter</translation>
    </message>
    <message>
        <source>Nothing goes up from %1</source>
        <translation>Rien ne monte depuis %1</translation>
    </message>
    <message>
        <source>Game over, no more moves</source>
        <extracomment>Said when a game ends without a win.</extracomment>
        <translation>Partie terminée, plus aucun coup</translation>
    </message>
</context>
<context>
    <name>frame::Winner</name>
    <message>
        <source>Congratulations!  You Won!</source>
        <translation>Félicitations&#xa0;!  C&apos;est gagné&#xa0;!</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Rejouer</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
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
        <translation>Rebut</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Foundation</source>
        <translation>Fondation</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Réserve</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Case</translation>
    </message>
    <message>
        <source>Discards</source>
        <translation>Défausse</translation>
    </message>
    <message>
        <source>, empty</source>
        <translation>, vide</translation>
    </message>
    <message>
        <source>, 1 card</source>
        <translation>, 1 carte</translation>
    </message>
    <message>
        <source>, %1 cards</source>
        <translation>, %1 cartes</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Trèfle</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Carreau</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Cœur</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Pique</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <extracomment>A place of a grid or a pyramid: its row from the top, its column from the left.</extracomment>
        <translation>Rangée %1, colonne %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A place that takes one suit: %1 names the place, %2 the suit.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Card to Play</source>
        <translation>Carte à jouer</translation>
    </message>
</context>
<context>
    <name>help::HelpWindow</name>
    <message>
        <source>Topic %1</source>
        <translation>Rubrique %1</translation>
    </message>
    <message>
        <source> - Help</source>
        <extracomment>The help viewer&apos;s caption after a topic&apos;s title.</extracomment>
        <translation> - Aide</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The help viewer&apos;s caption when it shows no topic.</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>L&apos;aide n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Le fichier d&apos;aide %1 n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>The help file %1 has no topics.</source>
        <translation>Le fichier d&apos;aide %1 ne contient aucune rubrique.</translation>
    </message>
    <message>
        <source>Topic not found</source>
        <translation>Rubrique introuvable</translation>
    </message>
    <message>
        <source>Topic %1 is not in this help file.</source>
        <translation>La rubrique %1 ne figure pas dans ce fichier d&apos;aide.</translation>
    </message>
    <message>
        <source>Choose a topic from the contents on the left.</source>
        <translation>Choisissez une rubrique dans le sommaire à gauche.</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Rubrique</translation>
    </message>
</context>
<context>
    <name>program::Opening</name>
    <message>
        <source>About</source>
        <extracomment>The word under the chooser&apos;s picture that opens the about box.</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The word under the chooser&apos;s picture that opens the help.</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>The word under the chooser&apos;s picture that ends the program.</extracomment>
        <translation>Quitter</translation>
    </message>
</context>
</TS>
