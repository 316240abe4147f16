<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Tessarine</name>
    <message>
        <source>Engine</source>
        <translation>Silnik</translation>
    </message>
    <message>
        <source>New champion</source>
        <translation>Nowy mistrz</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Jak grać</translation>
    </message>
    <message>
        <source>X and O take turns; X moves first. Five or more marks in an unbroken line &amp;mdash; across, down or diagonally &amp;mdash; win. The board has no edge: it grows wherever you play.</source>
        <translation>X i O wykonują ruchy na zmianę; X zaczyna. Wygrywa pięć lub więcej znaków w nieprzerwanej linii &amp;mdash; poziomo, pionowo lub po przekątnej. Plansza nie ma krawędzi: rośnie tam, gdzie grasz.</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mysz</translation>
    </message>
    <message>
        <source>Click an empty cell to play there. Once the game has begun, drag the board with the left button to look around; the map beside the window shows the whole game. The right button opens the game menu. Drag the window by its title.</source>
        <translation>Kliknij puste pole, aby tam zagrać. Gdy gra się rozpocznie, przeciągaj planszę lewym przyciskiem, aby się rozejrzeć; mapa obok okna pokazuje całą grę. Prawy przycisk otwiera menu gry. Okno przesuwa się, przeciągając je za tytuł.</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klawiatura</translation>
    </message>
    <message>
        <source>Ctrl and the arrow keys (or the keypad&apos;s 8, 2, 4 and 6 with Num Lock on) show a cursor on the board, drawn like the pointer&apos;s mark. It starts on the latest move and the board scrolls to keep it in sight; Enter or Space places your mark there. The plain arrow keys scroll the board.</source>
        <translation>Ctrl ze strzałkami (lub 8, 2, 4 i 6 na klawiaturze numerycznej przy włączonym Num Lock) pokazuje na planszy kursor rysowany jak znak wskaźnika. Zaczyna się na ostatnim ruchu, a plansza przewija się tak, by był widoczny; Enter lub spacja stawia tam twój znak. Same strzałki przewijają planszę.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>The Options dialog</source>
        <translation>Okno Opcje</translation>
    </message>
    <message>
        <source>&lt;b&gt;Visualization:&lt;/b&gt; Advisor shows your mark under the pointer on the cell it would take; Warnings marks the cells where the opponent would win. The map can be shown and docked beside the main window. The animation speed sets how fast marks are placed and the board scrolls.</source>
        <translation>&lt;b&gt;Wygląd:&lt;/b&gt; Doradca pokazuje twój znak pod wskaźnikiem na polu, które by zajął; Ostrzeżenia oznaczają pola, na których przeciwnik by wygrał. Mapę można pokazać i przypiąć obok głównego okna. Szybkość animacji określa, jak szybko stawiane są znaki i przewija się plansza.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Game:&lt;/b&gt; whether the computer moves first or second, and how well it plays. Easy, Normal and Good answer at once; Master thinks ahead for the time per move you give it, goes on thinking while you do, and is the strongest opponent. Tournaments rank champions at Easy, Normal and Good: one started against Master is played at Good.</source>
        <translation>&lt;b&gt;Gra:&lt;/b&gt; czy komputer gra pierwszy, czy drugi, i jak dobrze gra. Łatwy, Normalny i Dobry odpowiadają od razu; Mistrz analizuje do przodu przez czas na ruch, który mu dasz, myśli dalej podczas twojego ruchu i jest najsilniejszym przeciwnikiem. Turnieje klasyfikują mistrzów na poziomach Łatwy, Normalny i Dobry: turniej rozpoczęty przeciw Mistrzowi rozgrywa się na poziomie Dobry.</translation>
    </message>
    <message>
        <source>&lt;b&gt;General:&lt;/b&gt; whether the game asks before a new game and before it ends.</source>
        <translation>&lt;b&gt;Ogólne:&lt;/b&gt; czy gra pyta przed nową grą i przed zakończeniem.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Skins:&lt;/b&gt; the look of the game; each skin describes itself below the list.</source>
        <translation>&lt;b&gt;Skórki:&lt;/b&gt; wygląd gry; opis każdej skórki jest pod listą.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sound:&lt;/b&gt; all sound on or off, and which events sound.</source>
        <translation>&lt;b&gt;Dźwięk:&lt;/b&gt; cały dźwięk włączony lub wyłączony oraz które zdarzenia mają dźwięk.</translation>
    </message>
    <message>
        <source>OK keeps the changes; Cancel leaves everything as it was.</source>
        <translation>OK zachowuje zmiany; Anuluj pozostawia wszystko bez zmian.</translation>
    </message>
    <message>
        <source>Playing over the Internet</source>
        <translation>Gra przez Internet</translation>
    </message>
    <message>
        <source>One player starts a server, the other connects to it by its host name or IP address; the server&apos;s player chooses who moves first. The server shows the address to give the other player, and Send by e-mail passes it on. Connect starts the server or the connection; while it waits, Abort gives up. Once connected, each move, a new game, and taking a move back or replaying it (which the other player agrees to) reach both boards. F12 ends the game over the Internet.</source>
        <translation>Jeden gracz uruchamia serwer, drugi łączy się z nim przez nazwę hosta lub adres IP; gracz na serwerze wybiera, kto zaczyna. Serwer pokazuje adres, który trzeba przekazać drugiemu graczowi, a Wyślij e-mailem go przesyła. Połącz uruchamia serwer lub połączenie; podczas oczekiwania Przerwij rezygnuje. Po połączeniu każdy ruch, nowa gra oraz cofnięcie lub powtórzenie ruchu (na które drugi gracz się zgadza) trafiają na obie plansze. F12 kończy grę przez Internet.</translation>
    </message>
    <message>
        <source>%1 help</source>
        <translation>%1 – pomoc</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O grze %1</translation>
    </message>
    <message>
        <source>Five in a row on a board without an edge.</source>
        <translation>Pięć w rzędzie na planszy bez krawędzi.</translation>
    </message>
    <message>
        <source>Made by the Tessarine team.</source>
        <translation>Stworzone przez zespół Tessarine.</translation>
    </message>
    <message>
        <source>Fatal error : &apos;unzip32.dll&apos; not found!</source>
        <translation>Błąd krytyczny: nie znaleziono &apos;unzip32.dll&apos;!</translation>
    </message>
    <message>
        <source>Error during initialization of skin &apos;%1&apos;.
Try to choose another ?</source>
        <translation>Błąd podczas wczytywania skórki &apos;%1&apos;.
Wybrać inną?</translation>
    </message>
    <message>
        <source>Tessarine Master: searches ahead, far stronger than Good</source>
        <translation>Tessarine Mistrz: analizuje do przodu, znacznie silniejszy niż Dobry</translation>
    </message>
    <message>
        <source>Tessarine Good: the built-in Good level</source>
        <translation>Tessarine Dobry: wbudowany poziom Dobry</translation>
    </message>
    <message>
        <source>The engine playing %1 was stopped: %2. %1 is now played by a person; the game goes on.</source>
        <translation>Silnik grający %1 został zatrzymany: %2. Teraz %1 gra człowiek; gra toczy się dalej.</translation>
    </message>
    <message>
        <source>The engine &quot;%3&quot; playing %1 was stopped: %2. %1 is now played by a person; the game goes on.</source>
        <translation>Silnik „%3” grający %1 został zatrzymany: %2. Teraz %1 gra człowiek; gra toczy się dalej.</translation>
    </message>
    <message>
        <source>Engine log</source>
        <translation>Dziennik silników</translation>
    </message>
    <message>
        <source>X is played by the engine</source>
        <translation>X gra silnik</translation>
    </message>
    <message>
        <source>O is played by the engine</source>
        <translation>O gra silnik</translation>
    </message>
    <message>
        <source>Engines</source>
        <translation>Silniki</translation>
    </message>
    <message>
        <source>Another program</source>
        <translation>Inny program</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Przeglądaj...</translation>
    </message>
    <message>
        <source>Engine:</source>
        <translation>Silnik:</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Program:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Time per move:</source>
        <translation>Czas na ruch:</translation>
    </message>
    <message>
        <source>Time per game:</source>
        <translation>Czas na grę:</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>bez limitu</translation>
    </message>
    <message>
        <source>Choose an engine</source>
        <translation>Wybierz silnik</translation>
    </message>
    <message>
        <source>(no engine chosen)</source>
        <translation>(nie wybrano silnika)</translation>
    </message>
    <message>
        <source>(asking...)</source>
        <translation>(sprawdzanie...)</translation>
    </message>
    <message>
        <source>(no name given)</source>
        <translation>(brak nazwy)</translation>
    </message>
    <message>
        <source>Start new game ?</source>
        <translation>Rozpocząć nową grę?</translation>
    </message>
    <message>
        <source>This action will restart Tournament.Continue ?</source>
        <translation>Ta czynność rozpocznie turniej od nowa. Kontynuować?</translation>
    </message>
    <message>
        <source>New action</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>This action will cancel Tournament.Continue ?</source>
        <translation>Ta czynność przerwie turniej. Kontynuować?</translation>
    </message>
    <message>
        <source>Undo action</source>
        <translation>Cofnięcie ruchu</translation>
    </message>
    <message>
        <source>Redo action</source>
        <translation>Powtórzenie ruchu</translation>
    </message>
    <message>
        <source>Quit from Tessarine ?</source>
        <translation>Zakończyć Tessarine?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Connection type</source>
        <translation>Typ połączenia</translation>
    </message>
    <message>
        <source>Start server</source>
        <translation>Uruchom serwer</translation>
    </message>
    <message>
        <source>Connect to server</source>
        <translation>Połącz z serwerem</translation>
    </message>
    <message>
        <source>You moves ...</source>
        <translation>Twój ruch ...</translation>
    </message>
    <message>
        <source>first</source>
        <translation>pierwszy</translation>
    </message>
    <message>
        <source>second</source>
        <translation>drugi</translation>
    </message>
    <message>
        <source>Send by e-mail</source>
        <translation>Wyślij e-mailem</translation>
    </message>
    <message>
        <source>Connect to ...</source>
        <translation>Połącz z ...</translation>
    </message>
    <message>
        <source>host</source>
        <translation>hostem</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>adresem IP</translation>
    </message>
    <message>
        <source>Your IP address is %1</source>
        <translation>Twój adres IP to %1</translation>
    </message>
    <message>
        <source>IPv6: %1</source>
        <translation>IPv6: %1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nieznany</translation>
    </message>
    <message>
        <source>Internet play</source>
        <translation>Gra przez Internet</translation>
    </message>
    <message>
        <source>InternetPlay</source>
        <translation>Gra przez Internet</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Attempt to connect to server failed</source>
        <translation>Nie udało się połączyć z serwerem</translation>
    </message>
    <message>
        <source>InternetPlay : Connecting</source>
        <translation>Gra przez Internet: łączenie</translation>
    </message>
    <message>
        <source>Attempt to start server failed !</source>
        <translation>Nie udało się uruchomić serwera!</translation>
    </message>
    <message>
        <source>Attempt to connect failed</source>
        <translation>Nie udało się połączyć</translation>
    </message>
    <message>
        <source>Sorry, but your IP address is unknown.</source>
        <translation>Niestety, twój adres IP jest nieznany.</translation>
    </message>
    <message>
        <source>The address was copied to the clipboard. No mail program was found to send it.</source>
        <translation>Adres skopiowano do schowka. Nie znaleziono programu pocztowego, aby go wysłać.</translation>
    </message>
    <message>
        <source>Connecting to host : %1</source>
        <translation>Łączenie z hostem: %1</translation>
    </message>
    <message>
        <source>Connecting to IP address : %1</source>
        <translation>Łączenie z adresem IP: %1</translation>
    </message>
    <message>
        <source>Waiting for connect ...</source>
        <translation>Oczekiwanie na połączenie ...</translation>
    </message>
    <message>
        <source>Remote player disconnected</source>
        <translation>Zdalny gracz się rozłączył</translation>
    </message>
    <message>
        <source>No response from remote computer</source>
        <translation>Brak odpowiedzi od zdalnego komputera</translation>
    </message>
    <message>
        <source>Waiting for confirmation ...</source>
        <translation>Oczekiwanie na potwierdzenie ...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Unknown action</source>
        <translation>Nieznana czynność</translation>
    </message>
    <message>
        <source>You&apos;ve asked remote player to start new game.</source>
        <translation>Poprosiłeś zdalnego gracza o nową grę.</translation>
    </message>
    <message>
        <source>You&apos;ve asked remote player to undo last move.</source>
        <translation>Poprosiłeś zdalnego gracza o cofnięcie ostatniego ruchu.</translation>
    </message>
    <message>
        <source>You&apos;ve asked remote player to redo move.</source>
        <translation>Poprosiłeś zdalnego gracza o powtórzenie ruchu.</translation>
    </message>
    <message>
        <source>Remote player asked to start new game. Accept ?</source>
        <translation>Zdalny gracz prosi o nową grę. Zgodzić się?</translation>
    </message>
    <message>
        <source>Remote player asked to undo last move. Accept ?</source>
        <translation>Zdalny gracz prosi o cofnięcie ostatniego ruchu. Zgodzić się?</translation>
    </message>
    <message>
        <source>Remote player asked to redo move. Accept ?</source>
        <translation>Zdalny gracz prosi o powtórzenie ruchu. Zgodzić się?</translation>
    </message>
    <message>
        <source> Confirmation</source>
        <translation> Potwierdzenie</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Potwierdzenie</translation>
    </message>
    <message>
        <source>The game spreads over more than %1 cells in one direction; a record holds at most a %2x%2 board.</source>
        <translation>Gra zajmuje w jednym kierunku więcej niż %1 pól; zapis mieści planszę co najwyżej %2x%2.</translation>
    </message>
    <message>
        <source>Save the game</source>
        <translation>Zapisz grę</translation>
    </message>
    <message>
        <source>Open a saved game</source>
        <translation>Otwórz zapisaną grę</translation>
    </message>
    <message>
        <source>Game records (*.psq)</source>
        <translation>Zapisy gier (*.psq)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>The game could not be saved to %1.</source>
        <translation>Nie udało się zapisać gry w %1.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 nie istnieje.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a game record: it is not a file, not readable or far too large.</source>
        <translation>Nie można odczytać %1 jako zapisu gry: to nie jest plik, nie da się go odczytać lub jest o wiele za duży.</translation>
    </message>
    <message>
        <source>Loading skin parametrs ... </source>
        <translation>Wczytywanie parametrów skórki ... </translation>
    </message>
    <message>
        <source>Loading timer ... </source>
        <translation>Wczytywanie zegara ... </translation>
    </message>
    <message>
        <source>Loading score display ... </source>
        <translation>Wczytywanie wyniku ... </translation>
    </message>
    <message>
        <source>Loading buttons ... </source>
        <translation>Wczytywanie przycisków ... </translation>
    </message>
    <message>
        <source>Loading cursors ... </source>
        <translation>Wczytywanie kursorów ... </translation>
    </message>
    <message>
        <source>Loading messages ... </source>
        <translation>Wczytywanie komunikatów ... </translation>
    </message>
    <message>
        <source>Loading tooltips ... </source>
        <translation>Wczytywanie podpowiedzi ... </translation>
    </message>
    <message>
        <source>Loading field ... </source>
        <translation>Wczytywanie planszy ... </translation>
    </message>
    <message>
        <source>Loading main bitmap ... </source>
        <translation>Wczytywanie głównej grafiki ... </translation>
    </message>
    <message>
        <source>Loading minimap ... </source>
        <translation>Wczytywanie minimapy ... </translation>
    </message>
    <message>
        <source>No description for this skin</source>
        <translation>Brak opisu tej skórki</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Wygrane</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Przegrane</translation>
    </message>
    <message>
        <source>Your time</source>
        <translation>Twój czas</translation>
    </message>
    <message>
        <source>Computer time</source>
        <translation>Czas komputera</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Łatwy</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Dobry</translation>
    </message>
    <message>
        <source>HI-Scores of Tessarine</source>
        <translation>Najlepsze wyniki Tessarine</translation>
    </message>
    <message>
        <source>Start tournament</source>
        <translation>Rozpocznij turniej</translation>
    </message>
    <message>
        <source>To start tournament 
please enter your name.</source>
        <translation>Aby rozpocząć turniej, 
podaj swoje imię.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Congratulations %1!
You&apos;ve became one of our champions.
Your tournament&apos;s totals rank among the three best at the %2 level.</source>
        <translation>Gratulacje, %1!
Zostałeś jednym z naszych mistrzów.
Twoje wyniki turniejowe są wśród trzech najlepszych na poziomie %2.</translation>
    </message>
    <message>
        <source>The game cannot be saved. %1</source>
        <translation>Nie można zapisać gry. %1</translation>
    </message>
    <message>
        <source>A saved game can be opened when no network game and no tournament is running.</source>
        <translation>Zapisaną grę można otworzyć, gdy nie trwa gra sieciowa ani turniej.</translation>
    </message>
    <message>
        <source>The game record cannot be opened.
%1</source>
        <translation>Nie można otworzyć zapisu gry.
%1</translation>
    </message>
    <message>
        <source>The game record cannot be opened now: a network game, a tournament or a new game is under way.</source>
        <translation>Nie można teraz otworzyć zapisu gry: trwa gra sieciowa, turniej lub nowa gra.</translation>
    </message>
    <message>
        <source>Start I&amp;nternet play	F12</source>
        <translation>Rozpocznij grę przez I&amp;nternet	F12</translation>
    </message>
    <message>
        <source>Stop I&amp;nternet play	F12</source>
        <translation>Zakończ grę przez I&amp;nternet	F12</translation>
    </message>
    <message>
        <source>&amp;Hint 	H</source>
        <translation>&amp;Podpowiedź 	H</translation>
    </message>
    <message>
        <source>&amp;Undo move 	bs</source>
        <translation>&amp;Cofnij ruch 	bs</translation>
    </message>
    <message>
        <source>&amp;Redo move 	Ins</source>
        <translation>P&amp;owtórz ruch 	Ins</translation>
    </message>
    <message>
        <source>O&amp;pponent&apos;s last move	F3</source>
        <translation>Ostatni ruch &amp;przeciwnika	F3</translation>
    </message>
    <message>
        <source>Your  &amp;last move	F4</source>
        <translation>Twój &amp;ostatni ruch	F4</translation>
    </message>
    <message>
        <source>&amp;New game	F2</source>
        <translation>&amp;Nowa gra	F2</translation>
    </message>
    <message>
        <source>&amp;Save game...	Ctrl+S</source>
        <translation>&amp;Zapisz grę...	Ctrl+S</translation>
    </message>
    <message>
        <source>Open ga&amp;me...	Ctrl+O</source>
        <translation>Otwórz &amp;grę...	Ctrl+O</translation>
    </message>
    <message>
        <source>Start tournament	F5</source>
        <translation>Rozpocznij turniej	F5</translation>
    </message>
    <message>
        <source>Stop tournament	F6</source>
        <translation>Zakończ turniej	F6</translation>
    </message>
    <message>
        <source>View &amp;Hi-Scores	F7</source>
        <translation>Najlepsze &amp;wyniki	F7</translation>
    </message>
    <message>
        <source>&amp;Center minimap	F8</source>
        <translation>&amp;Wyśrodkuj minimapę	F8</translation>
    </message>
    <message>
        <source>&amp;Options 	F9</source>
        <translation>&amp;Opcje 	F9</translation>
    </message>
    <message>
        <source>&amp;Quit 	F10</source>
        <translation>&amp;Zakończ 	F10</translation>
    </message>
    <message>
        <source>&amp;Engines...	Ctrl+E</source>
        <translation>&amp;Silniki...	Ctrl+E</translation>
    </message>
    <message>
        <source>Engine lo&amp;g	Ctrl+L</source>
        <translation>&amp;Dziennik silników	Ctrl+L</translation>
    </message>
    <message>
        <source>Hel&amp;p	F1</source>
        <translation>Pomo&amp;c	F1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>O &amp;grze</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Undo a move</source>
        <translation>Cofnij ruch</translation>
    </message>
    <message>
        <source>Redo a move</source>
        <translation>Powtórz ruch</translation>
    </message>
    <message>
        <source>Hint: the pointer goes to a good move</source>
        <translation>Podpowiedź: wskaźnik przechodzi na dobry ruch</translation>
    </message>
    <message>
        <source>Show the opponent&apos;s last move</source>
        <translation>Pokaż ostatni ruch przeciwnika</translation>
    </message>
    <message>
        <source>Show your last move</source>
        <translation>Pokaż swój ostatni ruch</translation>
    </message>
    <message>
        <source>Start a tournament</source>
        <translation>Rozpocznij turniej</translation>
    </message>
    <message>
        <source>Stop the tournament</source>
        <translation>Zakończ turniej</translation>
    </message>
    <message>
        <source>Hi-scores</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>Show the map and centre it on the board&apos;s view</source>
        <translation>Pokaż mapę i wyśrodkuj ją na widocznej części planszy</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Play over the Internet</source>
        <translation>Graj przez Internet</translation>
    </message>
    <message>
        <source>Stop a game between two computers</source>
        <translation>Zatrzymaj grę dwóch komputerów</translation>
    </message>
    <message>
        <source>Scroll the board up</source>
        <translation>Przewiń planszę w górę</translation>
    </message>
    <message>
        <source>Scroll the board down</source>
        <translation>Przewiń planszę w dół</translation>
    </message>
    <message>
        <source>Scroll the board left</source>
        <translation>Przewiń planszę w lewo</translation>
    </message>
    <message>
        <source>Scroll the board right</source>
        <translation>Przewiń planszę w prawo</translation>
    </message>
    <message>
        <source>Keyboard play: move the cursor up</source>
        <translation>Gra klawiaturą: kursor w górę</translation>
    </message>
    <message>
        <source>Keyboard play: move the cursor down</source>
        <translation>Gra klawiaturą: kursor w dół</translation>
    </message>
    <message>
        <source>Keyboard play: move the cursor left</source>
        <translation>Gra klawiaturą: kursor w lewo</translation>
    </message>
    <message>
        <source>Keyboard play: move the cursor right</source>
        <translation>Gra klawiaturą: kursor w prawo</translation>
    </message>
    <message>
        <source>Move the cursor up (Num Lock on)</source>
        <translation>Kursor w górę (Num Lock włączony)</translation>
    </message>
    <message>
        <source>Move the cursor down (Num Lock on)</source>
        <translation>Kursor w dół (Num Lock włączony)</translation>
    </message>
    <message>
        <source>Move the cursor left (Num Lock on)</source>
        <translation>Kursor w lewo (Num Lock włączony)</translation>
    </message>
    <message>
        <source>Move the cursor right (Num Lock on)</source>
        <translation>Kursor w prawo (Num Lock włączony)</translation>
    </message>
    <message>
        <source>Place a mark at the cursor</source>
        <translation>Postaw znak w miejscu kursora</translation>
    </message>
    <message>
        <source>Choose an engine and the sides it plays</source>
        <translation>Wybierz silnik i strony, którymi gra</translation>
    </message>
    <message>
        <source>Show what the engines wrote</source>
        <translation>Pokaż, co wypisały silniki</translation>
    </message>
    <message>
        <source>Save the game as a .psq record</source>
        <translation>Zapisz grę jako zapis .psq</translation>
    </message>
    <message>
        <source>Open a game saved as a .psq record</source>
        <translation>Otwórz grę zapisaną jako zapis .psq</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Advisor</source>
        <translation>Doradca</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Ostrzeżenia</translation>
    </message>
    <message>
        <source>MiniMap</source>
        <translation>Minimapa</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Włączona</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>Przypięta</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Szybkość animacji</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Wolna</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Szybka</translation>
    </message>
    <message>
        <source>Computer moves</source>
        <translation>Komputer gra</translation>
    </message>
    <message>
        <source>first      (Computer vs Human)</source>
        <translation>pierwszy  (komputer – człowiek)</translation>
    </message>
    <message>
        <source>second (Human vs Computer)</source>
        <translation>drugi (człowiek – komputer)</translation>
    </message>
    <message>
        <source>Computer Skill</source>
        <translation>Siła komputera</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Mistrz</translation>
    </message>
    <message>
        <source>Master&apos;s time per move</source>
        <translation>Czas Mistrza na ruch</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Pytania</translation>
    </message>
    <message>
        <source>Ask before starting new game</source>
        <translation>Pytaj przed rozpoczęciem nowej gry</translation>
    </message>
    <message>
        <source>Ask before quit</source>
        <translation>Pytaj przed zakończeniem</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Skórka</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Sound events</source>
        <translation>Zdarzenia dźwiękowe</translation>
    </message>
    <message>
        <source>Victory (Human vs Computer)</source>
        <translation>Wygrana (człowiek – komputer)</translation>
    </message>
    <message>
        <source>Loss (Human vs Computer)</source>
        <translation>Przegrana (człowiek – komputer)</translation>
    </message>
    <message>
        <source>End of game (Human vs Human)</source>
        <translation>Koniec gry (człowiek – człowiek)</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Ruchy</translation>
    </message>
    <message>
        <source>Pressing button</source>
        <translation>Naciśnięcie przycisku</translation>
    </message>
    <message>
        <source>Enable music</source>
        <translation>Włącz muzykę</translation>
    </message>
    <message>
        <source>Music directory:</source>
        <translation>Folder z muzyką:</translation>
    </message>
    <message>
        <source>Selected music</source>
        <translation>Wybrana muzyka</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Zasady</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Visualization</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Skórki</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>&amp;Minimalizuj</translation>
    </message>
    <message>
        <source>&amp;Close	Alt+F4</source>
        <translation>&amp;Zamknij	Alt+F4</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>animation speed</comment>
        <translation>Normalna</translation>
    </message>
    <message>
        <source>the game has grown past the largest board it plays on (%1 by %1)</source>
        <translation>partia przerosła największą planszę, na jakiej gra silnik (%1 na %1)</translation>
    </message>
    <message>
        <source>it takes no board large enough for this game (START %1: %2)</source>
        <translation>nie przyjmuje żadnej planszy wystarczająco dużej dla tej partii (START %1: %2)</translation>
    </message>
    <message>
        <source>it wrote a line longer than %1 characters</source>
        <translation>wypisał wiersz dłuższy niż %1 znaków</translation>
    </message>
    <message>
        <source>it answered START with %1</source>
        <translation>na START odpowiedział %1</translation>
    </message>
    <message>
        <source>it answered RESTART with %1</source>
        <translation>na RESTART odpowiedział %1</translation>
    </message>
    <message>
        <source>it answered TAKEBACK with %1</source>
        <translation>na TAKEBACK odpowiedział %1</translation>
    </message>
    <message>
        <source>it reported an error instead of a move: %1</source>
        <translation>zgłosił błąd zamiast ruchu: %1</translation>
    </message>
    <message>
        <source>it answered %1, which is not a move</source>
        <translation>odpowiedział %1, co nie jest ruchem</translation>
    </message>
    <message>
        <source>it answered %1, off its %2 by %2 board</source>
        <translation>odpowiedział %1, czyli poza swoją planszą %2 na %2</translation>
    </message>
    <message>
        <source>it answered %1, a cell already taken</source>
        <translation>odpowiedział %1, a to pole jest już zajęte</translation>
    </message>
    <message>
        <source>it answered after %1 ms; %2 ms were allowed</source>
        <translation>odpowiedział po %1 ms; dozwolone było %2 ms</translation>
    </message>
    <message>
        <source>the engine&apos;s process ended</source>
        <translation>proces silnika zakończył się</translation>
    </message>
    <message>
        <source>it did not answer within the %1 ms allowed</source>
        <translation>nie odpowiedział w dozwolonym czasie %1 ms</translation>
    </message>
    <message>
        <source>it did not answer START within %1 ms</source>
        <translation>nie odpowiedział na START w ciągu %1 ms</translation>
    </message>
    <message>
        <source>it did not reply within %1 ms</source>
        <translation>nie zareagował w ciągu %1 ms</translation>
    </message>
    <message>
        <source>the record does not start with a header such as &quot;Piskvorky 20x20, 11:11, 0&quot;</source>
        <translation>zapis nie zaczyna się nagłówkiem w rodzaju „Piskvorky 20x20, 11:11, 0”</translation>
    </message>
    <message>
        <source>the header&apos;s last field, who moved first, must be 0 or 1</source>
        <translation>ostatnie pole nagłówka, określające, kto zaczynał, musi mieć wartość 0 lub 1</translation>
    </message>
    <message>
        <source>the board is %1x%2; a record&apos;s board has %3 to %4 cells a side</source>
        <translation>plansza ma wymiary %1x%2; plansza w zapisie ma od %3 do %4 pól na bok</translation>
    </message>
    <message>
        <source>the move %1 lies outside the %2x%3 board</source>
        <translation>ruch %1 wypada poza planszę %2x%3</translation>
    </message>
    <message>
        <source>a move after the game was won on line %1</source>
        <translation>ruch po wygraniu partii w wierszu %1</translation>
    </message>
    <message>
        <source>the cell %1 was already played on line %2</source>
        <translation>pole %1 zostało już zajęte w wierszu %2</translation>
    </message>
    <message>
        <source>more than %1 moves</source>
        <translation>ponad %1 ruchów</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB, far more than any game record</source>
        <translation>plik jest większy niż %1 MiB, o wiele więcej niż jakikolwiek zapis gry</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a move: a move is column,row,time in whole numbers</source>
        <translation>„%1” nie jest ruchem: ruch to kolumna,rząd,czas w liczbach całkowitych</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>plik jest pusty</translation>
    </message>
</context>
</TS>
