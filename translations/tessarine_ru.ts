<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Tessarine</name>
    <message>
        <source>Engine</source>
        <translation>Движок</translation>
    </message>
    <message>
        <source>New champion</source>
        <translation>Новый чемпион</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Как играть</translation>
    </message>
    <message>
        <source>X and O take turns; X moves first. Five or more marks in an unbroken line &amp;mdash; across, down or diagonally &amp;mdash; win. The board has no edge: it grows wherever you play.</source>
        <translation>X и O ходят по очереди; X ходит первым. Побеждают пять или больше знаков подряд в непрерывной линии &amp;mdash; по горизонтали, вертикали или диагонали. У доски нет края: она растёт туда, где вы играете.</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>Click an empty cell to play there. Once the game has begun, drag the board with the left button to look around; the map beside the window shows the whole game. The right button opens the game menu. Drag the window by its title.</source>
        <translation>Щёлкните по пустой клетке, чтобы сделать там ход. Когда игра началась, перетаскивайте доску левой кнопкой, чтобы осмотреться; карта рядом с окном показывает всю партию. Правая кнопка открывает меню игры. Окно перетаскивается за заголовок.</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>Ctrl and the arrow keys (or the keypad&apos;s 8, 2, 4 and 6 with Num Lock on) show a cursor on the board, drawn like the pointer&apos;s mark. It starts on the latest move and the board scrolls to keep it in sight; Enter or Space places your mark there. The plain arrow keys scroll the board.</source>
        <translation>Ctrl со стрелками (или 8, 2, 4 и 6 на цифровой клавиатуре при включённом Num Lock) показывает на доске курсор, нарисованный как знак указателя. Он появляется на последнем ходе, и доска прокручивается, чтобы он был виден; Enter или пробел ставит туда ваш знак. Стрелки без Ctrl прокручивают доску.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>The Options dialog</source>
        <translation>Окно «Настройки»</translation>
    </message>
    <message>
        <source>&lt;b&gt;Visualization:&lt;/b&gt; Advisor shows your mark under the pointer on the cell it would take; Warnings marks the cells where the opponent would win. The map can be shown and docked beside the main window. The animation speed sets how fast marks are placed and the board scrolls.</source>
        <translation>&lt;b&gt;Вид:&lt;/b&gt; «Подсказчик» показывает ваш знак под указателем на клетке, которую он займёт; «Угрозы» отмечают клетки, где выиграл бы соперник. Карту можно показать и пристыковать к главному окну. Скорость анимации задаёт, как быстро ставятся знаки и прокручивается доска.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Game:&lt;/b&gt; whether the computer moves first or second, and how well it plays. Easy, Normal and Good answer at once; Master thinks ahead for the time per move you give it, goes on thinking while you do, and is the strongest opponent. Tournaments rank champions at Easy, Normal and Good: one started against Master is played at Good.</source>
        <translation>&lt;b&gt;Игра:&lt;/b&gt; ходит ли компьютер первым или вторым и насколько хорошо он играет. «Лёгкий», «Обычный» и «Хороший» отвечают сразу; «Мастер» просчитывает ходы вперёд в течение заданного вами времени на ход, продолжает думать, пока думаете вы, и это самый сильный соперник. Турниры ранжируют чемпионов на уровнях «Лёгкий», «Обычный» и «Хороший»: турнир, начатый против «Мастера», играется на уровне «Хороший».</translation>
    </message>
    <message>
        <source>&lt;b&gt;General:&lt;/b&gt; whether the game asks before a new game and before it ends.</source>
        <translation>&lt;b&gt;Общие:&lt;/b&gt; спрашивать ли перед новой игрой и перед выходом.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Skins:&lt;/b&gt; the look of the game; each skin describes itself below the list.</source>
        <translation>&lt;b&gt;Скины:&lt;/b&gt; внешний вид игры; описание каждого скина показано под списком.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sound:&lt;/b&gt; all sound on or off, and which events sound.</source>
        <translation>&lt;b&gt;Звук:&lt;/b&gt; включить или выключить весь звук и выбрать, какие события озвучиваются.</translation>
    </message>
    <message>
        <source>OK keeps the changes; Cancel leaves everything as it was.</source>
        <translation>OK сохраняет изменения; «Отмена» оставляет всё как было.</translation>
    </message>
    <message>
        <source>Playing over the Internet</source>
        <translation>Игра через Интернет</translation>
    </message>
    <message>
        <source>One player starts a server, the other connects to it by its host name or IP address; the server&apos;s player chooses who moves first. The server shows the address to give the other player, and Send by e-mail passes it on. Connect starts the server or the connection; while it waits, Abort gives up. Once connected, each move, a new game, and taking a move back or replaying it (which the other player agrees to) reach both boards. F12 ends the game over the Internet.</source>
        <translation>Один игрок запускает сервер, другой подключается к нему по имени хоста или IP-адресу; игрок на сервере выбирает, кто ходит первым. Сервер показывает адрес, который нужно сообщить другому игроку, а кнопка «Отправить по почте» передаёт его. «Пуск» запускает сервер или подключение; пока идёт ожидание, «Прервать» отменяет его. После подключения каждый ход, новая игра, отмена и повтор хода (с согласия другого игрока) отображаются на обеих досках. F12 завершает игру через Интернет.</translation>
    </message>
    <message>
        <source>%1 help</source>
        <translation>Справка %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>Five in a row on a board without an edge.</source>
        <translation>Пять в ряд на доске без края.</translation>
    </message>
    <message>
        <source>Made by the Tessarine team.</source>
        <translation>Создано командой Tessarine.</translation>
    </message>
    <message>
        <source>Fatal error : &apos;unzip32.dll&apos; not found!</source>
        <translation>Критическая ошибка: &apos;unzip32.dll&apos; не найден!</translation>
    </message>
    <message>
        <source>Error during initialization of skin &apos;%1&apos;.
Try to choose another ?</source>
        <translation>Ошибка при загрузке скина &apos;%1&apos;.
Выбрать другой?</translation>
    </message>
    <message>
        <source>Tessarine Master: searches ahead, far stronger than Good</source>
        <translation>Tessarine Мастер: просчитывает вперёд, намного сильнее уровня «Хороший»</translation>
    </message>
    <message>
        <source>Tessarine Good: the built-in Good level</source>
        <translation>Tessarine Хороший: встроенный уровень «Хороший»</translation>
    </message>
    <message>
        <source>The engine playing %1 was stopped: %2. %1 is now played by a person; the game goes on.</source>
        <translation>Движок, игравший за %1, остановлен: %2. Теперь за %1 играет человек; игра продолжается.</translation>
    </message>
    <message>
        <source>The engine &quot;%3&quot; playing %1 was stopped: %2. %1 is now played by a person; the game goes on.</source>
        <translation>Движок «%3», игравший за %1, остановлен: %2. Теперь за %1 играет человек; игра продолжается.</translation>
    </message>
    <message>
        <source>Engine log</source>
        <translation>Журнал движков</translation>
    </message>
    <message>
        <source>X is played by the engine</source>
        <translation>За X играет движок</translation>
    </message>
    <message>
        <source>O is played by the engine</source>
        <translation>За O играет движок</translation>
    </message>
    <message>
        <source>Engines</source>
        <translation>Движки</translation>
    </message>
    <message>
        <source>Another program</source>
        <translation>Другая программа</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Обзор...</translation>
    </message>
    <message>
        <source>Engine:</source>
        <translation>Движок:</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Программа:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Time per move:</source>
        <translation>Время на ход:</translation>
    </message>
    <message>
        <source>Time per game:</source>
        <translation>Время на партию:</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> мс</translation>
    </message>
    <message>
        <source> s</source>
        <translation> с</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>без ограничения</translation>
    </message>
    <message>
        <source>Choose an engine</source>
        <translation>Выберите движок</translation>
    </message>
    <message>
        <source>(no engine chosen)</source>
        <translation>(движок не выбран)</translation>
    </message>
    <message>
        <source>(asking...)</source>
        <translation>(запрос...)</translation>
    </message>
    <message>
        <source>(no name given)</source>
        <translation>(имя не указано)</translation>
    </message>
    <message>
        <source>Start new game ?</source>
        <translation>Начать новую игру?</translation>
    </message>
    <message>
        <source>This action will restart Tournament.Continue ?</source>
        <translation>Это действие перезапустит турнир. Продолжить?</translation>
    </message>
    <message>
        <source>New action</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>This action will cancel Tournament.Continue ?</source>
        <translation>Это действие отменит турнир. Продолжить?</translation>
    </message>
    <message>
        <source>Undo action</source>
        <translation>Отмена хода</translation>
    </message>
    <message>
        <source>Redo action</source>
        <translation>Повтор хода</translation>
    </message>
    <message>
        <source>Quit from Tessarine ?</source>
        <translation>Выйти из Tessarine?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Connection type</source>
        <translation>Тип подключения</translation>
    </message>
    <message>
        <source>Start server</source>
        <translation>Запустить сервер</translation>
    </message>
    <message>
        <source>Connect to server</source>
        <translation>К серверу</translation>
    </message>
    <message>
        <source>You moves ...</source>
        <translation>Вы ходите ...</translation>
    </message>
    <message>
        <source>first</source>
        <translation>первым</translation>
    </message>
    <message>
        <source>second</source>
        <translation>вторым</translation>
    </message>
    <message>
        <source>Send by e-mail</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Connect to ...</source>
        <translation>Подключиться к ...</translation>
    </message>
    <message>
        <source>host</source>
        <translation>хосту</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-адресу</translation>
    </message>
    <message>
        <source>Your IP address is %1</source>
        <translation>Ваш IP-адрес: %1</translation>
    </message>
    <message>
        <source>IPv6: %1</source>
        <translation>IPv6: %1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестен</translation>
    </message>
    <message>
        <source>Internet play</source>
        <translation>Игра через Интернет</translation>
    </message>
    <message>
        <source>InternetPlay</source>
        <translation>Игра через Интернет</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Attempt to connect to server failed</source>
        <translation>Не удалось подключиться к серверу</translation>
    </message>
    <message>
        <source>InternetPlay : Connecting</source>
        <translation>Игра через Интернет: подключение</translation>
    </message>
    <message>
        <source>Attempt to start server failed !</source>
        <translation>Не удалось запустить сервер!</translation>
    </message>
    <message>
        <source>Attempt to connect failed</source>
        <translation>Не удалось установить соединение</translation>
    </message>
    <message>
        <source>Sorry, but your IP address is unknown.</source>
        <translation>К сожалению, ваш IP-адрес неизвестен.</translation>
    </message>
    <message>
        <source>The address was copied to the clipboard. No mail program was found to send it.</source>
        <translation>Адрес скопирован в буфер обмена. Почтовая программа для его отправки не найдена.</translation>
    </message>
    <message>
        <source>Connecting to host : %1</source>
        <translation>Подключение к хосту: %1</translation>
    </message>
    <message>
        <source>Connecting to IP address : %1</source>
        <translation>Подключение к IP-адресу: %1</translation>
    </message>
    <message>
        <source>Waiting for connect ...</source>
        <translation>Ожидание подключения ...</translation>
    </message>
    <message>
        <source>Remote player disconnected</source>
        <translation>Удалённый игрок отключился</translation>
    </message>
    <message>
        <source>No response from remote computer</source>
        <translation>Удалённый компьютер не отвечает</translation>
    </message>
    <message>
        <source>Waiting for confirmation ...</source>
        <translation>Ожидание подтверждения ...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Unknown action</source>
        <translation>Неизвестное действие</translation>
    </message>
    <message>
        <source>You&apos;ve asked remote player to start new game.</source>
        <translation>Вы предложили удалённому игроку начать новую игру.</translation>
    </message>
    <message>
        <source>You&apos;ve asked remote player to undo last move.</source>
        <translation>Вы попросили удалённого игрока отменить последний ход.</translation>
    </message>
    <message>
        <source>You&apos;ve asked remote player to redo move.</source>
        <translation>Вы попросили удалённого игрока повторить ход.</translation>
    </message>
    <message>
        <source>Remote player asked to start new game. Accept ?</source>
        <translation>Удалённый игрок предлагает начать новую игру. Согласиться?</translation>
    </message>
    <message>
        <source>Remote player asked to undo last move. Accept ?</source>
        <translation>Удалённый игрок просит отменить последний ход. Согласиться?</translation>
    </message>
    <message>
        <source>Remote player asked to redo move. Accept ?</source>
        <translation>Удалённый игрок просит повторить ход. Согласиться?</translation>
    </message>
    <message>
        <source> Confirmation</source>
        <translation> Подтверждение</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>The game spreads over more than %1 cells in one direction; a record holds at most a %2x%2 board.</source>
        <translation>Партия занимает больше %1 клеток в одном направлении; запись вмещает доску не больше %2x%2.</translation>
    </message>
    <message>
        <source>Save the game</source>
        <translation>Сохранить партию</translation>
    </message>
    <message>
        <source>Open a saved game</source>
        <translation>Открыть сохранённую партию</translation>
    </message>
    <message>
        <source>Game records (*.psq)</source>
        <translation>Записи партий (*.psq)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>The game could not be saved to %1.</source>
        <translation>Не удалось сохранить партию в %1.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 не существует.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a game record: it is not a file, not readable or far too large.</source>
        <translation>%1 нельзя прочитать как запись партии: это не файл, он недоступен для чтения или слишком велик.</translation>
    </message>
    <message>
        <source>Loading skin parametrs ... </source>
        <translation>Загрузка параметров скина ... </translation>
    </message>
    <message>
        <source>Loading timer ... </source>
        <translation>Загрузка таймера ... </translation>
    </message>
    <message>
        <source>Loading score display ... </source>
        <translation>Загрузка табло ... </translation>
    </message>
    <message>
        <source>Loading buttons ... </source>
        <translation>Загрузка кнопок ... </translation>
    </message>
    <message>
        <source>Loading cursors ... </source>
        <translation>Загрузка курсоров ... </translation>
    </message>
    <message>
        <source>Loading messages ... </source>
        <translation>Загрузка сообщений ... </translation>
    </message>
    <message>
        <source>Loading tooltips ... </source>
        <translation>Загрузка подсказок ... </translation>
    </message>
    <message>
        <source>Loading field ... </source>
        <translation>Загрузка поля ... </translation>
    </message>
    <message>
        <source>Loading main bitmap ... </source>
        <translation>Загрузка основного изображения ... </translation>
    </message>
    <message>
        <source>Loading minimap ... </source>
        <translation>Загрузка мини-карты ... </translation>
    </message>
    <message>
        <source>No description for this skin</source>
        <translation>У этого скина нет описания</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Победы</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Поражения</translation>
    </message>
    <message>
        <source>Your time</source>
        <translation>Ваше время</translation>
    </message>
    <message>
        <source>Computer time</source>
        <translation>Время компьютера</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Лёгкий</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Хороший</translation>
    </message>
    <message>
        <source>HI-Scores of Tessarine</source>
        <translation>Рекорды Tessarine</translation>
    </message>
    <message>
        <source>Start tournament</source>
        <translation>Начать турнир</translation>
    </message>
    <message>
        <source>To start tournament 
please enter your name.</source>
        <translation>Чтобы начать турнир, 
введите своё имя.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Congratulations %1!
You&apos;ve became one of our champions.
Your tournament&apos;s totals rank among the three best at the %2 level.</source>
        <translation>Поздравляем, %1!
Вы стали одним из наших чемпионов.
Ваши результаты в турнире входят в тройку лучших на уровне «%2».</translation>
    </message>
    <message>
        <source>The game cannot be saved. %1</source>
        <translation>Партию нельзя сохранить. %1</translation>
    </message>
    <message>
        <source>A saved game can be opened when no network game and no tournament is running.</source>
        <translation>Сохранённую партию можно открыть, когда не идёт ни сетевая игра, ни турнир.</translation>
    </message>
    <message>
        <source>The game record cannot be opened.
%1</source>
        <translation>Запись партии нельзя открыть.
%1</translation>
    </message>
    <message>
        <source>The game record cannot be opened now: a network game, a tournament or a new game is under way.</source>
        <translation>Сейчас запись партии открыть нельзя: идёт сетевая игра, турнир или новая игра.</translation>
    </message>
    <message>
        <source>Start I&amp;nternet play	F12</source>
        <translation>Начать игру через И&amp;нтернет	F12</translation>
    </message>
    <message>
        <source>Stop I&amp;nternet play	F12</source>
        <translation>Завершить игру через И&amp;нтернет	F12</translation>
    </message>
    <message>
        <source>&amp;Hint 	H</source>
        <translation>&amp;Подсказка 	H</translation>
    </message>
    <message>
        <source>&amp;Undo move 	bs</source>
        <translation>&amp;Отменить ход 	bs</translation>
    </message>
    <message>
        <source>&amp;Redo move 	Ins</source>
        <translation>П&amp;овторить ход 	Ins</translation>
    </message>
    <message>
        <source>O&amp;pponent&apos;s last move	F3</source>
        <translation>Последний ход &amp;соперника	F3</translation>
    </message>
    <message>
        <source>Your  &amp;last move	F4</source>
        <translation>Ваш п&amp;оследний ход	F4</translation>
    </message>
    <message>
        <source>&amp;New game	F2</source>
        <translation>&amp;Новая игра	F2</translation>
    </message>
    <message>
        <source>&amp;Save game...	Ctrl+S</source>
        <translation>&amp;Сохранить партию...	Ctrl+S</translation>
    </message>
    <message>
        <source>Open ga&amp;me...	Ctrl+O</source>
        <translation>Открыть &amp;партию...	Ctrl+O</translation>
    </message>
    <message>
        <source>Start tournament	F5</source>
        <translation>Начать турнир	F5</translation>
    </message>
    <message>
        <source>Stop tournament	F6</source>
        <translation>Остановить турнир	F6</translation>
    </message>
    <message>
        <source>View &amp;Hi-Scores	F7</source>
        <translation>&amp;Рекорды	F7</translation>
    </message>
    <message>
        <source>&amp;Center minimap	F8</source>
        <translation>&amp;Центрировать мини-карту	F8</translation>
    </message>
    <message>
        <source>&amp;Options 	F9</source>
        <translation>Н&amp;астройки 	F9</translation>
    </message>
    <message>
        <source>&amp;Quit 	F10</source>
        <translation>В&amp;ыход 	F10</translation>
    </message>
    <message>
        <source>&amp;Engines...	Ctrl+E</source>
        <translation>&amp;Движки...	Ctrl+E</translation>
    </message>
    <message>
        <source>Engine lo&amp;g	Ctrl+L</source>
        <translation>&amp;Журнал движков	Ctrl+L</translation>
    </message>
    <message>
        <source>Hel&amp;p	F1</source>
        <translation>&amp;Справка	F1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>О &amp;программе</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Undo a move</source>
        <translation>Отменить ход</translation>
    </message>
    <message>
        <source>Redo a move</source>
        <translation>Повторить ход</translation>
    </message>
    <message>
        <source>Hint: the pointer goes to a good move</source>
        <translation>Подсказка: указатель переходит на хороший ход</translation>
    </message>
    <message>
        <source>Show the opponent&apos;s last move</source>
        <translation>Показать последний ход соперника</translation>
    </message>
    <message>
        <source>Show your last move</source>
        <translation>Показать ваш последний ход</translation>
    </message>
    <message>
        <source>Start a tournament</source>
        <translation>Начать турнир</translation>
    </message>
    <message>
        <source>Stop the tournament</source>
        <translation>Остановить турнир</translation>
    </message>
    <message>
        <source>Hi-scores</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Show the map and centre it on the board&apos;s view</source>
        <translation>Показать карту и отцентрировать её по видимой части доски</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Play over the Internet</source>
        <translation>Играть через Интернет</translation>
    </message>
    <message>
        <source>Stop a game between two computers</source>
        <translation>Остановить игру двух компьютеров</translation>
    </message>
    <message>
        <source>Scroll the board up</source>
        <translation>Прокрутить доску вверх</translation>
    </message>
    <message>
        <source>Scroll the board down</source>
        <translation>Прокрутить доску вниз</translation>
    </message>
    <message>
        <source>Scroll the board left</source>
        <translation>Прокрутить доску влево</translation>
    </message>
    <message>
        <source>Scroll the board right</source>
        <translation>Прокрутить доску вправо</translation>
    </message>
    <message>
        <source>Keyboard play: move the cursor up</source>
        <translation>Игра с клавиатуры: курсор вверх</translation>
    </message>
    <message>
        <source>Keyboard play: move the cursor down</source>
        <translation>Игра с клавиатуры: курсор вниз</translation>
    </message>
    <message>
        <source>Keyboard play: move the cursor left</source>
        <translation>Игра с клавиатуры: курсор влево</translation>
    </message>
    <message>
        <source>Keyboard play: move the cursor right</source>
        <translation>Игра с клавиатуры: курсор вправо</translation>
    </message>
    <message>
        <source>Move the cursor up (Num Lock on)</source>
        <translation>Курсор вверх (Num Lock включён)</translation>
    </message>
    <message>
        <source>Move the cursor down (Num Lock on)</source>
        <translation>Курсор вниз (Num Lock включён)</translation>
    </message>
    <message>
        <source>Move the cursor left (Num Lock on)</source>
        <translation>Курсор влево (Num Lock включён)</translation>
    </message>
    <message>
        <source>Move the cursor right (Num Lock on)</source>
        <translation>Курсор вправо (Num Lock включён)</translation>
    </message>
    <message>
        <source>Place a mark at the cursor</source>
        <translation>Поставить знак под курсором</translation>
    </message>
    <message>
        <source>Choose an engine and the sides it plays</source>
        <translation>Выбрать движок и стороны, за которые он играет</translation>
    </message>
    <message>
        <source>Show what the engines wrote</source>
        <translation>Показать, что вывели движки</translation>
    </message>
    <message>
        <source>Save the game as a .psq record</source>
        <translation>Сохранить партию как запись .psq</translation>
    </message>
    <message>
        <source>Open a game saved as a .psq record</source>
        <translation>Открыть партию, сохранённую как запись .psq</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Advisor</source>
        <translation>Подсказчик</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Угрозы</translation>
    </message>
    <message>
        <source>MiniMap</source>
        <translation>Мини-карта</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включена</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>Пристыкована</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Скорость анимации</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Медленно</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>Computer moves</source>
        <translation>Компьютер ходит</translation>
    </message>
    <message>
        <source>first      (Computer vs Human)</source>
        <translation>первым  (компьютер – человек)</translation>
    </message>
    <message>
        <source>second (Human vs Computer)</source>
        <translation>вторым (человек – компьютер)</translation>
    </message>
    <message>
        <source>Computer Skill</source>
        <translation>Сила компьютера</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Мастер</translation>
    </message>
    <message>
        <source>Master&apos;s time per move</source>
        <translation>Время Мастера на ход</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Вопросы</translation>
    </message>
    <message>
        <source>Ask before starting new game</source>
        <translation>Спрашивать перед новой игрой</translation>
    </message>
    <message>
        <source>Ask before quit</source>
        <translation>Спрашивать перед выходом</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Скин</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Sound events</source>
        <translation>Звуковые события</translation>
    </message>
    <message>
        <source>Victory (Human vs Computer)</source>
        <translation>Победа (человек – компьютер)</translation>
    </message>
    <message>
        <source>Loss (Human vs Computer)</source>
        <translation>Поражение (человек – компьютер)</translation>
    </message>
    <message>
        <source>End of game (Human vs Human)</source>
        <translation>Конец игры (человек – человек)</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Ходы</translation>
    </message>
    <message>
        <source>Pressing button</source>
        <translation>Нажатие кнопки</translation>
    </message>
    <message>
        <source>Enable music</source>
        <translation>Включить музыку</translation>
    </message>
    <message>
        <source>Music directory:</source>
        <translation>Папка с музыкой:</translation>
    </message>
    <message>
        <source>Selected music</source>
        <translation>Выбранная музыка</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Правила</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Visualization</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Игра</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Скины</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>&amp;Свернуть</translation>
    </message>
    <message>
        <source>&amp;Close	Alt+F4</source>
        <translation>&amp;Закрыть	Alt+F4</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>animation speed</comment>
        <translation>Обычно</translation>
    </message>
    <message>
        <source>the game has grown past the largest board it plays on (%1 by %1)</source>
        <translation>партия вышла за пределы самой большой доски, на которой играет движок (%1 на %1)</translation>
    </message>
    <message>
        <source>it takes no board large enough for this game (START %1: %2)</source>
        <translation>не принимает ни одной доски, достаточно большой для этой партии (START %1: %2)</translation>
    </message>
    <message>
        <source>it wrote a line longer than %1 characters</source>
        <translation>вывел строку длиннее %1 символов</translation>
    </message>
    <message>
        <source>it answered START with %1</source>
        <translation>на START ответил %1</translation>
    </message>
    <message>
        <source>it answered RESTART with %1</source>
        <translation>на RESTART ответил %1</translation>
    </message>
    <message>
        <source>it answered TAKEBACK with %1</source>
        <translation>на TAKEBACK ответил %1</translation>
    </message>
    <message>
        <source>it reported an error instead of a move: %1</source>
        <translation>сообщил об ошибке вместо хода: %1</translation>
    </message>
    <message>
        <source>it answered %1, which is not a move</source>
        <translation>ответил %1, а это не ход</translation>
    </message>
    <message>
        <source>it answered %1, off its %2 by %2 board</source>
        <translation>ответил %1 — за пределами своей доски %2 на %2</translation>
    </message>
    <message>
        <source>it answered %1, a cell already taken</source>
        <translation>ответил %1 — эта клетка уже занята</translation>
    </message>
    <message>
        <source>it answered after %1 ms; %2 ms were allowed</source>
        <translation>ответил через %1 мс; разрешалось %2 мс</translation>
    </message>
    <message>
        <source>the engine&apos;s process ended</source>
        <translation>процесс движка завершился</translation>
    </message>
    <message>
        <source>it did not answer within the %1 ms allowed</source>
        <translation>не ответил за отведённые %1 мс</translation>
    </message>
    <message>
        <source>it did not answer START within %1 ms</source>
        <translation>не ответил на START за %1 мс</translation>
    </message>
    <message>
        <source>it did not reply within %1 ms</source>
        <translation>не отозвался за %1 мс</translation>
    </message>
    <message>
        <source>the record does not start with a header such as &quot;Piskvorky 20x20, 11:11, 0&quot;</source>
        <translation>запись не начинается с заголовка вида «Piskvorky 20x20, 11:11, 0»</translation>
    </message>
    <message>
        <source>the header&apos;s last field, who moved first, must be 0 or 1</source>
        <translation>последнее поле заголовка — кто ходил первым — должно быть 0 или 1</translation>
    </message>
    <message>
        <source>the board is %1x%2; a record&apos;s board has %3 to %4 cells a side</source>
        <translation>доска %1x%2; в записи сторона доски должна быть от %3 до %4 клеток</translation>
    </message>
    <message>
        <source>the move %1 lies outside the %2x%3 board</source>
        <translation>ход %1 лежит за пределами доски %2x%3</translation>
    </message>
    <message>
        <source>a move after the game was won on line %1</source>
        <translation>ход после того, как партия была выиграна в строке %1</translation>
    </message>
    <message>
        <source>the cell %1 was already played on line %2</source>
        <translation>клетка %1 уже была занята в строке %2</translation>
    </message>
    <message>
        <source>more than %1 moves</source>
        <translation>больше %1 ходов</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB, far more than any game record</source>
        <translation>файл больше %1 МиБ — намного больше любой записи партии</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a move: a move is column,row,time in whole numbers</source>
        <translation>«%1» — не ход: ход записывается как столбец,ряд,время целыми числами</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
</context>
</TS>
