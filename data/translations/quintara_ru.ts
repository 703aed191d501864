<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Canfield</name>
    <message>
        <source>Quintara Canfield Solitaire</source>
        <extracomment>The title of Canfield&apos;s warnings.</extracomment>
        <translation>Quintara — пасьянс «Канфилд»</translation>
    </message>
    <message>
        <source>When there is a vacancy in the tableau, and a card is available in the reserve pile, you must play from the reserve to the vacancy!</source>
        <translation>Когда в столбцах есть свободное место, а в резерве есть карта, вы должны сыграть картой из резерва на это место!</translation>
    </message>
    <message>
        <source>If it is possible to play a foundation card on the tableau to the foundation row, you must play it immediately!</source>
        <translation>Если карту базового достоинства можно сыграть в ряд базовых стопок, вы должны сыграть её немедленно!</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>Ace of Clubs</source>
        <translation>Туз треф</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>Двойка треф</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>Тройка треф</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>Четвёрка треф</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>Пятёрка треф</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>Шестёрка треф</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>Семёрка треф</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>Восьмёрка треф</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>Девятка треф</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>Десятка треф</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>Валет треф</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>Дама треф</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>Король треф</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>Туз бубен</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>Двойка бубен</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>Тройка бубен</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>Четвёрка бубен</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>Пятёрка бубен</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>Шестёрка бубен</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>Семёрка бубен</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>Восьмёрка бубен</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>Девятка бубен</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>Десятка бубен</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>Валет бубен</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>Дама бубен</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>Король бубен</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>Туз червей</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>Двойка червей</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>Тройка червей</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>Четвёрка червей</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>Пятёрка червей</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>Шестёрка червей</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>Семёрка червей</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>Восьмёрка червей</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>Девятка червей</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>Десятка червей</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>Валет червей</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>Дама червей</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>Король червей</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <translation>Туз пик</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>Двойка пик</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>Тройка пик</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>Четвёрка пик</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>Пятёрка пик</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>Шестёрка пик</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>Семёрка пик</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>Восьмёрка пик</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>Девятка пик</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>Десятка пик</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>Валет пик</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>Дама пик</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>Король пик</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <extracomment>What a screen reader says of a card that lies face down.</extracomment>
        <translation>Карта рубашкой вверх</translation>
    </message>
</context>
<context>
    <name>Chooser</name>
    <message>
        <source>Canfield</source>
        <translation>Канфилд</translation>
    </message>
    <message>
        <source>Beleaguered Castle</source>
        <translation>Осаждённый замок</translation>
    </message>
    <message>
        <source>Four Seasons</source>
        <translation>Времена года</translation>
    </message>
    <message>
        <source>Golf Solitaire</source>
        <translation>Гольф</translation>
    </message>
    <message>
        <source>King&apos;s Audience</source>
        <translation>Приём у короля</translation>
    </message>
    <message>
        <source>Klondike</source>
        <translation>Косынка</translation>
    </message>
    <message>
        <source>Monte Carlo</source>
        <translation>Монте-Карло</translation>
    </message>
    <message>
        <source>Poker Solitaire</source>
        <translation>Покерный пасьянс</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Пирамида</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help cannot be shown, because the help viewer could not be started.</source>
        <translation>Справку нельзя показать: не удалось запустить программу просмотра справки.</translation>
    </message>
    <message>
        <source>The help viewer %1 is missing.</source>
        <extracomment>%1 is the help viewer&apos;s full file name.</extracomment>
        <translation>Программа просмотра справки %1 отсутствует.</translation>
    </message>
    <message>
        <source>The help viewer %1 is not marked as a program that may be run.</source>
        <extracomment>%1 is the help viewer&apos;s full file name.</extracomment>
        <translation>Программа просмотра справки %1 не помечена как исполняемая.</translation>
    </message>
    <message>
        <source>The help viewer %1 is not a program that this computer can run.</source>
        <extracomment>%1 is the help viewer&apos;s full file name.</extracomment>
        <translation>Программа просмотра справки %1 не может быть запущена на этом компьютере.</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>Card &amp;Backs</source>
        <translation>&amp;Рубашки</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Каталог</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Card &amp;Back</source>
        <translation>&amp;Рубашка карт</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
</context>
<context>
    <name>PlatformAdvice</name>
    <message>
        <source>The Quintara Solitaire Collection cannot open its windows:</source>
        <translation>Сборник пасьянсов Quintara не может открыть свои окна:</translation>
    </message>
    <message>
        <source>Qt has no platform plugin %1.</source>
        <translation>У Qt нет модуля платформы %1.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin %1 is missing: install the package %2 (sudo apt install %2).</source>
        <translation>Модуль платформы Qt %1 отсутствует: установите пакет %2 (sudo apt install %2).</translation>
    </message>
    <message>
        <source>For X, DISPLAY is not set.</source>
        <translation>Для X не задана переменная DISPLAY.</translation>
    </message>
    <message>
        <source>For X, no X server answers on display %1.</source>
        <translation>Для X: ни один X-сервер не отвечает на дисплее %1.</translation>
    </message>
    <message>
        <source>For Wayland, WAYLAND_DISPLAY is not set.</source>
        <translation>Для Wayland не задана переменная WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>For Wayland, no compositor answers on %1.</source>
        <translation>Для Wayland: ни один композитор не отвечает на %1.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin %1 could not start.</source>
        <translation>Не удалось запустить модуль платформы Qt %1.</translation>
    </message>
    <message>
        <source>For Wayland, install the package qt6-wayland (sudo apt install qt6-wayland).</source>
        <translation>Для Wayland установите пакет qt6-wayland (sudo apt install qt6-wayland).</translation>
    </message>
    <message>
        <source>Start it from a desktop session, with DISPLAY or WAYLAND_DISPLAY set.</source>
        <translation>Запустите его из сеанса рабочего стола, где задана переменная DISPLAY или WAYLAND_DISPLAY.</translation>
    </message>
</context>
<context>
    <name>Poker</name>
    <message>
        <source>Royal Flush</source>
        <translation>Роял-флеш</translation>
    </message>
    <message>
        <source>Str. Flush</source>
        <translation>Стрит-фл.</translation>
    </message>
    <message>
        <source>4 of a Kind</source>
        <translation>Каре</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Фулл-хаус</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Флеш</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Стрит</translation>
    </message>
    <message>
        <source>3 of a Kind</source>
        <translation>Тройка</translation>
    </message>
    <message>
        <source>2 Pair</source>
        <translation>Две пары</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Пара</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>A bundle of nine different solitaire card games for Windows.  The games include Klondike, Canfield, Golf, Poker, Beleaguered Castle, Four Seasons, Pyramid, King&apos;s Audience and Monte Carlo Solitaire.  </source>
        <extracomment>The about box&apos;s Program page. Two blanks follow each sentence.</extracomment>
        <translation>Набор из девяти разных карточных пасьянсов для Windows.  В него входят «Косынка», «Канфилд», «Гольф», «Покер», «Осаждённый замок», «Времена года», «Пирамида», «Приём у короля» и «Монте-Карло».  </translation>
    </message>
    <message>
        <source>The Quintara Solitaire Collection</source>
        <extracomment>The program&apos;s name: the chooser&apos;s caption and the title of its messages.</extracomment>
        <translation>Сборник пасьянсов Quintara</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The card library is already in use by another application.</source>
        <translation>Библиотека карт уже используется другим приложением.</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Foundation Row</source>
        <translation>Базовые стопки</translation>
    </message>
    <message>
        <source>Reserve Pile</source>
        <translation>Резерв</translation>
    </message>
    <message>
        <source>Stock Pile</source>
        <translation>Колода</translation>
    </message>
    <message>
        <source>Waste Heap</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Discards Pile</source>
        <translation>Отбой</translation>
    </message>
    <message>
        <source>Score:  </source>
        <extracomment>Poker Solitaire&apos;s score; the number follows the two blanks.</extracomment>
        <translation>Счёт:  </translation>
    </message>
    <message>
        <source>Across</source>
        <extracomment>The heading over the hands of Poker Solitaire&apos;s rows.</extracomment>
        <translation>Ряды</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The heading over the hands of Poker Solitaire&apos;s columns.</extracomment>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>Card to Play</source>
        <translation>Карта хода</translation>
    </message>
    <message>
        <source>Stock (%1)</source>
        <translation>Колода (%1)</translation>
    </message>
    <message>
        <source>Waste Heap (%1)</source>
        <translation>Сброс (%1)</translation>
    </message>
    <message>
        <source>Discards Pile (%1)</source>
        <translation>Отбой (%1)</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Canfield Solitaire</source>
        <translation>Канфилд</translation>
    </message>
    <message>
        <source>The Beleaguered Castle</source>
        <translation>Осаждённый замок</translation>
    </message>
    <message>
        <source>Four Seasons Solitaire</source>
        <translation>Времена года</translation>
    </message>
    <message>
        <source>Golf Solitaire</source>
        <translation>Гольф</translation>
    </message>
    <message>
        <source>King&apos;s Audience Solitaire</source>
        <translation>Приём у короля</translation>
    </message>
    <message>
        <source>Klondike Solitaire</source>
        <translation>Косынка</translation>
    </message>
    <message>
        <source>Monte Carlo Solitaire</source>
        <translation>Монте-Карло</translation>
    </message>
    <message>
        <source>Poker Solitaire</source>
        <translation>Покерный пасьянс</translation>
    </message>
    <message>
        <source>Pyramid Solitaire</source>
        <translation>Пирамида</translation>
    </message>
</context>
<context>
    <name>frame::About</name>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Программа</translation>
    </message>
    <message>
        <source>&amp;Company</source>
        <translation>&amp;Компания</translation>
    </message>
    <message>
        <source>&amp;Internet</source>
        <translation>&amp;Интернет</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Orders: </source>
        <extracomment>A heading on the about box&apos;s Company page, before the order telephone number.</extracomment>
        <translation>Заказы: </translation>
    </message>
    <message>
        <source>International:</source>
        <extracomment>A heading on the about box&apos;s Company page, before the international telephone number.</extracomment>
        <translation>Из-за рубежа:</translation>
    </message>
    <message>
        <source>FAX:</source>
        <extracomment>A heading on the about box&apos;s Company page, before the fax number.</extracomment>
        <translation>Факс:</translation>
    </message>
    <message>
        <source>America Online: </source>
        <extracomment>A heading on the about box&apos;s Company page, before the online service&apos;s member name.</extracomment>
        <translation>America Online: </translation>
    </message>
    <message>
        <source>Internet:</source>
        <extracomment>A heading on the about box&apos;s Company page, before the e-mail address.</extracomment>
        <translation>Почта:</translation>
    </message>
    <message>
        <source>About %1 for Windows 95</source>
        <extracomment>The about box&apos;s caption; %1 is the program&apos;s name.</extracomment>
        <translation>О программе %1 (Windows 95)</translation>
    </message>
    <message>
        <source>EMAIL</source>
        <extracomment>A heading on the about box&apos;s Company page, above the electronic addresses.</extracomment>
        <translation>ЭЛ. ПОЧТА</translation>
    </message>
    <message>
        <source>Visit our Internet site to get the latest versions of any of our programs.  The %1 Home Page is located at:</source>
        <extracomment>The about box&apos;s Internet page; %1 is the maker&apos;s short name. The address follows.</extracomment>
        <translation>Посетите наш сайт, чтобы получить последние версии любых наших программ.  Домашняя страница %1 находится по адресу:</translation>
    </message>
</context>
<context>
    <name>frame::ChangeBack</name>
    <message>
        <source>Choose Card Back Design</source>
        <translation>Выбор рубашки карт</translation>
    </message>
    <message>
        <source>Back design %1</source>
        <extracomment>What a screen reader says of a card back design; %1 is 1 to 6.</extracomment>
        <translation>Рубашка %1</translation>
    </message>
</context>
<context>
    <name>frame::GameWindow</name>
    <message>
        <source>Table</source>
        <translation>Стол</translation>
    </message>
    <message>
        <source>%1, free</source>
        <translation>%1, свободна</translation>
    </message>
</context>
<context>
    <name>frame::TableInput</name>
    <message>
        <source>%1 lifted</source>
        <extracomment>Said when the keys lift cards; %1 names the card lifted (with more cards: the first).</extracomment>
        <translation>Поднято: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more lifted</source>
        <translation>
            <numerusform>Поднято: %1 и ещё %n карта</numerusform>
            <numerusform>Поднято: %1 и ещё %n карты</numerusform>
            <numerusform>Поднято: %1 и ещё %n карт</numerusform>
        </translation>
    </message>
    <message>
        <source>Put back</source>
        <translation>Возвращено на место</translation>
    </message>
    <message>
        <source>Stock turned: %1</source>
        <translation>Открыто из колоды: %1</translation>
    </message>
    <message>
        <source>Stock turned</source>
        <translation>Колода перевёрнута</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>Said after a drop: %1 names the card moved, %2 the place it went to (&quot;Column 3&quot;).</extracomment>
        <translation>%1 лежит на: %2</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Отклонено</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>Said when a press sent a card on: %1 names the card, %2 the place.
----------
Said after a drop that sent the card on: %1 names the card, %2 its place.
----------
Said when a card goes home by itself: %1 names it, %2 the place.</extracomment>
        <translation>%1 уходит на: %2</translation>
    </message>
    <message>
        <source>%1 cannot move</source>
        <extracomment>Said when Space did nothing: %1 names the card, or the place in the second text.</extracomment>
        <translation>%1 нельзя переместить</translation>
    </message>
    <message>
        <source>Nothing to do at %1</source>
        <translation>На %1 делать нечего</translation>
    </message>
    <message>
        <source>%1 turned face up</source>
        <extracomment>Said when a press turned a card over: %1 names it.</extracomment>
        <translation>%1 открыта</translation>
    </message>
    <message>
        <source>%1 played</source>
        <extracomment>Said after a drop that took the card off the table: %1 names the card.</extracomment>
        <translation>%1 сыграна</translation>
    </message>
    <message>
        <source>%1 and %2 to %3</source>
        <extracomment>Said after a pair went: %1 and %2 name the cards, %3 the place (&quot;Discards&quot;).</extracomment>
        <translation>%1 и %2 в %3</translation>
    </message>
    <message>
        <source>%1 cannot go up</source>
        <extracomment>Said when the double-click key sent nothing home: %1 names the card, or the place.</extracomment>
        <translation>%1 нельзя убрать наверх</translation>
    </message>
    <message>
        <source>Nothing goes up from %1</source>
        <translation>С %1 ничего не уходит наверх</translation>
    </message>
    <message>
        <source>Game over, no more moves</source>
        <extracomment>Said when a game ends without a win.</extracomment>
        <translation>Игра окончена, ходов больше нет</translation>
    </message>
</context>
<context>
    <name>frame::Winner</name>
    <message>
        <source>Congratulations!  You Won!</source>
        <translation>Поздравляем!  Вы выиграли!</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
</context>
<context>
    <name>games</name>
    <message>
        <source>Stock</source>
        <translation>Колода</translation>
    </message>
    <message>
        <source>Waste</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Столбец</translation>
    </message>
    <message>
        <source>Foundation</source>
        <translation>Базовая стопка</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Резерв</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Клетка</translation>
    </message>
    <message>
        <source>Discards</source>
        <translation>Отбой</translation>
    </message>
    <message>
        <source>, empty</source>
        <translation>, пусто</translation>
    </message>
    <message>
        <source>, 1 card</source>
        <translation>, 1 карта</translation>
    </message>
    <message>
        <source>, %1 cards</source>
        <translation>, карт: %1</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Трефы</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Бубны</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Червы</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Пики</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <extracomment>A place of a grid or a pyramid: its row from the top, its column from the left.</extracomment>
        <translation>Ряд %1, столбец %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A place that takes one suit: %1 names the place, %2 the suit.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Card to Play</source>
        <translation>Карта хода</translation>
    </message>
</context>
<context>
    <name>help::HelpWindow</name>
    <message>
        <source>Topic %1</source>
        <translation>Раздел %1</translation>
    </message>
    <message>
        <source> - Help</source>
        <extracomment>The help viewer&apos;s caption after a topic&apos;s title.</extracomment>
        <translation> — Справка</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The help viewer&apos;s caption when it shows no topic.</extracomment>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Навигация</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Оглавление</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>Справка недоступна</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Не удалось открыть файл справки %1.</translation>
    </message>
    <message>
        <source>The help file %1 has no topics.</source>
        <translation>В файле справки %1 нет разделов.</translation>
    </message>
    <message>
        <source>Topic not found</source>
        <translation>Раздел не найден</translation>
    </message>
    <message>
        <source>Topic %1 is not in this help file.</source>
        <translation>Раздела %1 нет в этом файле справки.</translation>
    </message>
    <message>
        <source>Choose a topic from the contents on the left.</source>
        <translation>Выберите раздел в оглавлении слева.</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Раздел</translation>
    </message>
</context>
<context>
    <name>program::Opening</name>
    <message>
        <source>About</source>
        <extracomment>The word under the chooser&apos;s picture that opens the about box.</extracomment>
        <translation>Инфо</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The word under the chooser&apos;s picture that opens the help.</extracomment>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>The word under the chooser&apos;s picture that ends the program.</extracomment>
        <translation>Выход</translation>
    </message>
</context>
</TS>
