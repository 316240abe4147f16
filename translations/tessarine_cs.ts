<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>Tessarine</name>
    <message>
        <source>Engine</source>
        <translation>Engine</translation>
    </message>
    <message>
        <source>New champion</source>
        <translation>Nový šampion</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Jak hrát</translation>
    </message>
    <message>
        <source>X and O take turns; X moves first. Five or more marks in an unbroken line &amp;mdash; across, down or diagonally &amp;mdash; win. The board has no edge: it grows wherever you play.</source>
        <translation>X a O se střídají; X táhne první. Vyhrává pět nebo více značek v nepřerušené řadě &amp;mdash; vodorovně, svisle nebo úhlopříčně. Hrací plocha nemá okraj: roste všude, kde hrajete.</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Myš</translation>
    </message>
    <message>
        <source>Click an empty cell to play there. Once the game has begun, drag the board with the left button to look around; the map beside the window shows the whole game. The right button opens the game menu. Drag the window by its title.</source>
        <translation>Klepnutím na prázdné pole tam zahrajete. Jakmile hra začne, můžete plochu táhnout levým tlačítkem a rozhlédnout se; mapa vedle okna ukazuje celou hru. Pravé tlačítko otevírá nabídku hry. Okno přesunete tažením za jeho titulek.</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klávesnice</translation>
    </message>
    <message>
        <source>Ctrl and the arrow keys (or the keypad&apos;s 8, 2, 4 and 6 with Num Lock on) show a cursor on the board, drawn like the pointer&apos;s mark. It starts on the latest move and the board scrolls to keep it in sight; Enter or Space places your mark there. The plain arrow keys scroll the board.</source>
        <translation>Ctrl se šipkami (nebo 8, 2, 4 a 6 na numerické klávesnici se zapnutým Num Lock) zobrazí na ploše kurzor vykreslený jako značka ukazatele. Začíná na posledním tahu a plocha se posouvá, aby zůstal vidět; Enter nebo mezerník tam položí vaši značku. Samotné šipky posouvají plochu.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klávesy</translation>
    </message>
    <message>
        <source>The Options dialog</source>
        <translation>Dialog Možnosti</translation>
    </message>
    <message>
        <source>&lt;b&gt;Visualization:&lt;/b&gt; Advisor shows your mark under the pointer on the cell it would take; Warnings marks the cells where the opponent would win. The map can be shown and docked beside the main window. The animation speed sets how fast marks are placed and the board scrolls.</source>
        <translation>&lt;b&gt;Zobrazení:&lt;/b&gt; Rádce ukazuje vaši značku pod ukazatelem na poli, které by obsadila; Varování označí pole, kde by soupeř vyhrál. Mapu lze zobrazit a připojit k hlavnímu oknu. Rychlost animace určuje, jak rychle se pokládají značky a posouvá plocha.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Game:&lt;/b&gt; whether the computer moves first or second, and how well it plays. Easy, Normal and Good answer at once; Master thinks ahead for the time per move you give it, goes on thinking while you do, and is the strongest opponent. Tournaments rank champions at Easy, Normal and Good: one started against Master is played at Good.</source>
        <translation>&lt;b&gt;Hra:&lt;/b&gt; zda počítač táhne první, nebo druhý, a jak dobře hraje. Lehká, Normální a Dobrá odpovídají okamžitě; Mistr přemýšlí dopředu po dobu na tah, kterou mu dáte, přemýšlí i během vašeho tahu a je nejsilnějším soupeřem. Turnaje řadí šampiony na úrovních Lehká, Normální a Dobrá: turnaj zahájený proti Mistrovi se hraje na úrovni Dobrá.</translation>
    </message>
    <message>
        <source>&lt;b&gt;General:&lt;/b&gt; whether the game asks before a new game and before it ends.</source>
        <translation>&lt;b&gt;Obecné:&lt;/b&gt; zda se hra zeptá před novou hrou a před ukončením.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Skins:&lt;/b&gt; the look of the game; each skin describes itself below the list.</source>
        <translation>&lt;b&gt;Vzhledy:&lt;/b&gt; podoba hry; každý vzhled se popisuje pod seznamem.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sound:&lt;/b&gt; all sound on or off, and which events sound.</source>
        <translation>&lt;b&gt;Zvuk:&lt;/b&gt; veškerý zvuk zapnout nebo vypnout a které události zní.</translation>
    </message>
    <message>
        <source>OK keeps the changes; Cancel leaves everything as it was.</source>
        <translation>OK změny uloží; Storno ponechá vše tak, jak bylo.</translation>
    </message>
    <message>
        <source>Playing over the Internet</source>
        <translation>Hra přes internet</translation>
    </message>
    <message>
        <source>One player starts a server, the other connects to it by its host name or IP address; the server&apos;s player chooses who moves first. The server shows the address to give the other player, and Send by e-mail passes it on. Connect starts the server or the connection; while it waits, Abort gives up. Once connected, each move, a new game, and taking a move back or replaying it (which the other player agrees to) reach both boards. F12 ends the game over the Internet.</source>
        <translation>Jeden hráč spustí server, druhý se k němu připojí podle názvu počítače nebo IP adresy; hráč na serveru volí, kdo táhne první. Server ukazuje adresu, kterou máte předat druhému hráči, a Poslat e-mailem ji odešle. Připojit spustí server nebo připojení; během čekání jej Přerušit vzdá. Po připojení se každý tah, nová hra i vrácení nebo zopakování tahu (se souhlasem druhého hráče) projeví na obou plochách. F12 hru přes internet ukončí.</translation>
    </message>
    <message>
        <source>%1 help</source>
        <translation>Nápověda – %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O hře %1</translation>
    </message>
    <message>
        <source>Five in a row on a board without an edge.</source>
        <translation>Piškvorky na ploše bez okrajů.</translation>
    </message>
    <message>
        <source>Made by the Tessarine team.</source>
        <translation>Vytvořil tým Tessarine.</translation>
    </message>
    <message>
        <source>Fatal error : &apos;unzip32.dll&apos; not found!</source>
        <translation>Závažná chyba: &apos;unzip32.dll&apos; nebyl nalezen!</translation>
    </message>
    <message>
        <source>Error during initialization of skin &apos;%1&apos;.
Try to choose another ?</source>
        <translation>Chyba při načítání vzhledu &apos;%1&apos;.
Zkusit vybrat jiný?</translation>
    </message>
    <message>
        <source>Tessarine Master: searches ahead, far stronger than Good</source>
        <translation>Tessarine Mistr: počítá dopředu, mnohem silnější než Dobrá</translation>
    </message>
    <message>
        <source>Tessarine Good: the built-in Good level</source>
        <translation>Tessarine Dobrá: vestavěná úroveň Dobrá</translation>
    </message>
    <message>
        <source>The engine playing %1 was stopped: %2. %1 is now played by a person; the game goes on.</source>
        <translation>Engine hrající za %1 byl zastaven: %2. Za %1 nyní hraje člověk; hra pokračuje.</translation>
    </message>
    <message>
        <source>The engine &quot;%3&quot; playing %1 was stopped: %2. %1 is now played by a person; the game goes on.</source>
        <translation>Engine „%3“ hrající za %1 byl zastaven: %2. Za %1 nyní hraje člověk; hra pokračuje.</translation>
    </message>
    <message>
        <source>Engine log</source>
        <translation>Záznam enginů</translation>
    </message>
    <message>
        <source>X is played by the engine</source>
        <translation>Za X hraje engine</translation>
    </message>
    <message>
        <source>O is played by the engine</source>
        <translation>Za O hraje engine</translation>
    </message>
    <message>
        <source>Engines</source>
        <translation>Enginy</translation>
    </message>
    <message>
        <source>Another program</source>
        <translation>Jiný program</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Procházet...</translation>
    </message>
    <message>
        <source>Engine:</source>
        <translation>Engine:</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Program:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Název:</translation>
    </message>
    <message>
        <source>Time per move:</source>
        <translation>Čas na tah:</translation>
    </message>
    <message>
        <source>Time per game:</source>
        <translation>Čas na hru:</translation>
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
        <translation>bez omezení</translation>
    </message>
    <message>
        <source>Choose an engine</source>
        <translation>Vyberte engine</translation>
    </message>
    <message>
        <source>(no engine chosen)</source>
        <translation>(není vybrán žádný engine)</translation>
    </message>
    <message>
        <source>(asking...)</source>
        <translation>(zjišťuji...)</translation>
    </message>
    <message>
        <source>(no name given)</source>
        <translation>(bez názvu)</translation>
    </message>
    <message>
        <source>Start new game ?</source>
        <translation>Začít novou hru?</translation>
    </message>
    <message>
        <source>This action will restart Tournament.Continue ?</source>
        <translation>Tato akce restartuje turnaj. Pokračovat?</translation>
    </message>
    <message>
        <source>New action</source>
        <translation>Nová hra</translation>
    </message>
    <message>
        <source>This action will cancel Tournament.Continue ?</source>
        <translation>Tato akce zruší turnaj. Pokračovat?</translation>
    </message>
    <message>
        <source>Undo action</source>
        <translation>Vrátit tah</translation>
    </message>
    <message>
        <source>Redo action</source>
        <translation>Zopakovat tah</translation>
    </message>
    <message>
        <source>Quit from Tessarine ?</source>
        <translation>Ukončit Tessarine?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Storno</translation>
    </message>
    <message>
        <source>Connection type</source>
        <translation>Typ připojení</translation>
    </message>
    <message>
        <source>Start server</source>
        <translation>Spustit server</translation>
    </message>
    <message>
        <source>Connect to server</source>
        <translation>Připojit k serveru</translation>
    </message>
    <message>
        <source>You moves ...</source>
        <translation>Táhnete ...</translation>
    </message>
    <message>
        <source>first</source>
        <translation>první</translation>
    </message>
    <message>
        <source>second</source>
        <translation>druhý</translation>
    </message>
    <message>
        <source>Send by e-mail</source>
        <translation>Poslat e-mailem</translation>
    </message>
    <message>
        <source>Connect to ...</source>
        <translation>Připojit k ...</translation>
    </message>
    <message>
        <source>host</source>
        <translation>počítači</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP adrese</translation>
    </message>
    <message>
        <source>Your IP address is %1</source>
        <translation>Vaše IP adresa je %1</translation>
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
        <translation>neznámá</translation>
    </message>
    <message>
        <source>Internet play</source>
        <translation>Hra přes internet</translation>
    </message>
    <message>
        <source>InternetPlay</source>
        <translation>Hra přes internet</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Přerušit</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Attempt to connect to server failed</source>
        <translation>Připojení k serveru se nezdařilo</translation>
    </message>
    <message>
        <source>InternetPlay : Connecting</source>
        <translation>Hra přes internet: připojování</translation>
    </message>
    <message>
        <source>Attempt to start server failed !</source>
        <translation>Server se nepodařilo spustit!</translation>
    </message>
    <message>
        <source>Attempt to connect failed</source>
        <translation>Připojení se nezdařilo</translation>
    </message>
    <message>
        <source>Sorry, but your IP address is unknown.</source>
        <translation>Bohužel vaše IP adresa není známa.</translation>
    </message>
    <message>
        <source>The address was copied to the clipboard. No mail program was found to send it.</source>
        <translation>Adresa byla zkopírována do schránky. Nebyl nalezen žádný poštovní program, kterým by se dala odeslat.</translation>
    </message>
    <message>
        <source>Connecting to host : %1</source>
        <translation>Připojování k počítači: %1</translation>
    </message>
    <message>
        <source>Connecting to IP address : %1</source>
        <translation>Připojování k IP adrese: %1</translation>
    </message>
    <message>
        <source>Waiting for connect ...</source>
        <translation>Čekám na připojení ...</translation>
    </message>
    <message>
        <source>Remote player disconnected</source>
        <translation>Vzdálený hráč se odpojil</translation>
    </message>
    <message>
        <source>No response from remote computer</source>
        <translation>Vzdálený počítač neodpovídá</translation>
    </message>
    <message>
        <source>Waiting for confirmation ...</source>
        <translation>Čekám na potvrzení ...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Unknown action</source>
        <translation>Neznámá akce</translation>
    </message>
    <message>
        <source>You&apos;ve asked remote player to start new game.</source>
        <translation>Požádali jste vzdáleného hráče o novou hru.</translation>
    </message>
    <message>
        <source>You&apos;ve asked remote player to undo last move.</source>
        <translation>Požádali jste vzdáleného hráče o vrácení posledního tahu.</translation>
    </message>
    <message>
        <source>You&apos;ve asked remote player to redo move.</source>
        <translation>Požádali jste vzdáleného hráče o zopakování tahu.</translation>
    </message>
    <message>
        <source>Remote player asked to start new game. Accept ?</source>
        <translation>Vzdálený hráč žádá o novou hru. Přijmout?</translation>
    </message>
    <message>
        <source>Remote player asked to undo last move. Accept ?</source>
        <translation>Vzdálený hráč žádá o vrácení posledního tahu. Přijmout?</translation>
    </message>
    <message>
        <source>Remote player asked to redo move. Accept ?</source>
        <translation>Vzdálený hráč žádá o zopakování tahu. Přijmout?</translation>
    </message>
    <message>
        <source> Confirmation</source>
        <translation> Potvrzení</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Potvrzení</translation>
    </message>
    <message>
        <source>The game spreads over more than %1 cells in one direction; a record holds at most a %2x%2 board.</source>
        <translation>Hra se v jednom směru rozprostírá na více než %1 polí; záznam pojme nejvýše plochu %2x%2.</translation>
    </message>
    <message>
        <source>Save the game</source>
        <translation>Uložit hru</translation>
    </message>
    <message>
        <source>Open a saved game</source>
        <translation>Otevřít uloženou hru</translation>
    </message>
    <message>
        <source>Game records (*.psq)</source>
        <translation>Záznamy her (*.psq)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
    <message>
        <source>The game could not be saved to %1.</source>
        <translation>Hru se nepodařilo uložit do %1.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 neexistuje.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a game record: it is not a file, not readable or far too large.</source>
        <translation>%1 nelze načíst jako záznam hry: není to soubor, nelze jej číst, nebo je příliš velký.</translation>
    </message>
    <message>
        <source>Loading skin parametrs ... </source>
        <translation>Načítám parametry vzhledu ... </translation>
    </message>
    <message>
        <source>Loading timer ... </source>
        <translation>Načítám hodiny ... </translation>
    </message>
    <message>
        <source>Loading score display ... </source>
        <translation>Načítám skóre ... </translation>
    </message>
    <message>
        <source>Loading buttons ... </source>
        <translation>Načítám tlačítka ... </translation>
    </message>
    <message>
        <source>Loading cursors ... </source>
        <translation>Načítám kurzory ... </translation>
    </message>
    <message>
        <source>Loading messages ... </source>
        <translation>Načítám zprávy ... </translation>
    </message>
    <message>
        <source>Loading tooltips ... </source>
        <translation>Načítám tipy ... </translation>
    </message>
    <message>
        <source>Loading field ... </source>
        <translation>Načítám hrací plochu ... </translation>
    </message>
    <message>
        <source>Loading main bitmap ... </source>
        <translation>Načítám hlavní obrázek ... </translation>
    </message>
    <message>
        <source>Loading minimap ... </source>
        <translation>Načítám mapu ... </translation>
    </message>
    <message>
        <source>No description for this skin</source>
        <translation>Tento vzhled nemá popis</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Výhry</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Prohry</translation>
    </message>
    <message>
        <source>Your time</source>
        <translation>Váš čas</translation>
    </message>
    <message>
        <source>Computer time</source>
        <translation>Čas počítače</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Lehká</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Dobrá</translation>
    </message>
    <message>
        <source>HI-Scores of Tessarine</source>
        <translation>Síň slávy Tessarine</translation>
    </message>
    <message>
        <source>Start tournament</source>
        <translation>Zahájit turnaj</translation>
    </message>
    <message>
        <source>To start tournament 
please enter your name.</source>
        <translation>Pro zahájení turnaje 
zadejte své jméno.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Začít</translation>
    </message>
    <message>
        <source>Congratulations %1!
You&apos;ve became one of our champions.
Your tournament&apos;s totals rank among the three best at the %2 level.</source>
        <translation>Gratulujeme, %1!
Stali jste se jedním z našich šampionů.
Vaše turnajové výsledky patří mezi tři nejlepší na úrovni %2.</translation>
    </message>
    <message>
        <source>The game cannot be saved. %1</source>
        <translation>Hru nelze uložit. %1</translation>
    </message>
    <message>
        <source>A saved game can be opened when no network game and no tournament is running.</source>
        <translation>Uloženou hru lze otevřít, jen když neběží síťová hra ani turnaj.</translation>
    </message>
    <message>
        <source>The game record cannot be opened.
%1</source>
        <translation>Záznam hry nelze otevřít.
%1</translation>
    </message>
    <message>
        <source>The game record cannot be opened now: a network game, a tournament or a new game is under way.</source>
        <translation>Záznam hry teď nelze otevřít: probíhá síťová hra, turnaj nebo nová hra.</translation>
    </message>
    <message>
        <source>Start I&amp;nternet play	F12</source>
        <translation>Zahájit hru přes I&amp;nternet	F12</translation>
    </message>
    <message>
        <source>Stop I&amp;nternet play	F12</source>
        <translation>Ukončit hru přes I&amp;nternet	F12</translation>
    </message>
    <message>
        <source>&amp;Hint 	H</source>
        <translation>&amp;Rada 	H</translation>
    </message>
    <message>
        <source>&amp;Undo move 	bs</source>
        <translation>&amp;Vrátit tah 	bs</translation>
    </message>
    <message>
        <source>&amp;Redo move 	Ins</source>
        <translation>&amp;Zopakovat tah 	Ins</translation>
    </message>
    <message>
        <source>O&amp;pponent&apos;s last move	F3</source>
        <translation>Poslední tah &amp;soupeře	F3</translation>
    </message>
    <message>
        <source>Your  &amp;last move	F4</source>
        <translation>Váš p&amp;oslední tah	F4</translation>
    </message>
    <message>
        <source>&amp;New game	F2</source>
        <translation>&amp;Nová hra	F2</translation>
    </message>
    <message>
        <source>&amp;Save game...	Ctrl+S</source>
        <translation>&amp;Uložit hru...	Ctrl+S</translation>
    </message>
    <message>
        <source>Open ga&amp;me...	Ctrl+O</source>
        <translation>O&amp;tevřít hru...	Ctrl+O</translation>
    </message>
    <message>
        <source>Start tournament	F5</source>
        <translation>Zahájit turnaj	F5</translation>
    </message>
    <message>
        <source>Stop tournament	F6</source>
        <translation>Ukončit turnaj	F6</translation>
    </message>
    <message>
        <source>View &amp;Hi-Scores	F7</source>
        <translation>&amp;Síň slávy	F7</translation>
    </message>
    <message>
        <source>&amp;Center minimap	F8</source>
        <translation>&amp;Vycentrovat mapu	F8</translation>
    </message>
    <message>
        <source>&amp;Options 	F9</source>
        <translation>&amp;Možnosti 	F9</translation>
    </message>
    <message>
        <source>&amp;Quit 	F10</source>
        <translation>&amp;Konec 	F10</translation>
    </message>
    <message>
        <source>&amp;Engines...	Ctrl+E</source>
        <translation>&amp;Enginy...	Ctrl+E</translation>
    </message>
    <message>
        <source>Engine lo&amp;g	Ctrl+L</source>
        <translation>Zá&amp;znam enginů	Ctrl+L</translation>
    </message>
    <message>
        <source>Hel&amp;p	F1</source>
        <translation>&amp;Nápověda	F1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O hře</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nová hra</translation>
    </message>
    <message>
        <source>Undo a move</source>
        <translation>Vrátit tah</translation>
    </message>
    <message>
        <source>Redo a move</source>
        <translation>Zopakovat tah</translation>
    </message>
    <message>
        <source>Hint: the pointer goes to a good move</source>
        <translation>Rada: ukazatel přejde na dobrý tah</translation>
    </message>
    <message>
        <source>Show the opponent&apos;s last move</source>
        <translation>Ukázat poslední tah soupeře</translation>
    </message>
    <message>
        <source>Show your last move</source>
        <translation>Ukázat váš poslední tah</translation>
    </message>
    <message>
        <source>Start a tournament</source>
        <translation>Zahájit turnaj</translation>
    </message>
    <message>
        <source>Stop the tournament</source>
        <translation>Ukončit turnaj</translation>
    </message>
    <message>
        <source>Hi-scores</source>
        <translation>Síň slávy</translation>
    </message>
    <message>
        <source>Show the map and centre it on the board&apos;s view</source>
        <translation>Zobrazit mapu a vycentrovat ji na viditelnou část plochy</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Play over the Internet</source>
        <translation>Hrát přes internet</translation>
    </message>
    <message>
        <source>Stop a game between two computers</source>
        <translation>Zastavit hru dvou počítačů</translation>
    </message>
    <message>
        <source>Scroll the board up</source>
        <translation>Posunout plochu nahoru</translation>
    </message>
    <message>
        <source>Scroll the board down</source>
        <translation>Posunout plochu dolů</translation>
    </message>
    <message>
        <source>Scroll the board left</source>
        <translation>Posunout plochu doleva</translation>
    </message>
    <message>
        <source>Scroll the board right</source>
        <translation>Posunout plochu doprava</translation>
    </message>
    <message>
        <source>Keyboard play: move the cursor up</source>
        <translation>Hra klávesnicí: kurzor nahoru</translation>
    </message>
    <message>
        <source>Keyboard play: move the cursor down</source>
        <translation>Hra klávesnicí: kurzor dolů</translation>
    </message>
    <message>
        <source>Keyboard play: move the cursor left</source>
        <translation>Hra klávesnicí: kurzor doleva</translation>
    </message>
    <message>
        <source>Keyboard play: move the cursor right</source>
        <translation>Hra klávesnicí: kurzor doprava</translation>
    </message>
    <message>
        <source>Move the cursor up (Num Lock on)</source>
        <translation>Kurzor nahoru (Num Lock zapnutý)</translation>
    </message>
    <message>
        <source>Move the cursor down (Num Lock on)</source>
        <translation>Kurzor dolů (Num Lock zapnutý)</translation>
    </message>
    <message>
        <source>Move the cursor left (Num Lock on)</source>
        <translation>Kurzor doleva (Num Lock zapnutý)</translation>
    </message>
    <message>
        <source>Move the cursor right (Num Lock on)</source>
        <translation>Kurzor doprava (Num Lock zapnutý)</translation>
    </message>
    <message>
        <source>Place a mark at the cursor</source>
        <translation>Položit značku na kurzor</translation>
    </message>
    <message>
        <source>Choose an engine and the sides it plays</source>
        <translation>Vybrat engine a strany, za které hraje</translation>
    </message>
    <message>
        <source>Show what the engines wrote</source>
        <translation>Ukázat, co enginy vypsaly</translation>
    </message>
    <message>
        <source>Save the game as a .psq record</source>
        <translation>Uložit hru jako záznam .psq</translation>
    </message>
    <message>
        <source>Open a game saved as a .psq record</source>
        <translation>Otevřít hru uloženou jako záznam .psq</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Advisor</source>
        <translation>Rádce</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>MiniMap</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Zapnutá</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>Připojená</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Rychlost animace</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádná</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Pomalá</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rychlá</translation>
    </message>
    <message>
        <source>Computer moves</source>
        <translation>Počítač táhne</translation>
    </message>
    <message>
        <source>first      (Computer vs Human)</source>
        <translation>první      (počítač proti člověku)</translation>
    </message>
    <message>
        <source>second (Human vs Computer)</source>
        <translation>druhý (člověk proti počítači)</translation>
    </message>
    <message>
        <source>Computer Skill</source>
        <translation>Síla počítače</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Mistr</translation>
    </message>
    <message>
        <source>Master&apos;s time per move</source>
        <translation>Čas Mistra na tah</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Dotazy</translation>
    </message>
    <message>
        <source>Ask before starting new game</source>
        <translation>Ptát se před začátkem nové hry</translation>
    </message>
    <message>
        <source>Ask before quit</source>
        <translation>Ptát se před ukončením</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Vzhled</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Sound events</source>
        <translation>Zvukové události</translation>
    </message>
    <message>
        <source>Victory (Human vs Computer)</source>
        <translation>Výhra (člověk proti počítači)</translation>
    </message>
    <message>
        <source>Loss (Human vs Computer)</source>
        <translation>Prohra (člověk proti počítači)</translation>
    </message>
    <message>
        <source>End of game (Human vs Human)</source>
        <translation>Konec hry (člověk proti člověku)</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Tahy</translation>
    </message>
    <message>
        <source>Pressing button</source>
        <translation>Stisk tlačítka</translation>
    </message>
    <message>
        <source>Enable music</source>
        <translation>Zapnout hudbu</translation>
    </message>
    <message>
        <source>Music directory:</source>
        <translation>Složka s hudbou:</translation>
    </message>
    <message>
        <source>Selected music</source>
        <translation>Vybraná hudba</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Pravidla</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Visualization</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Hra</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Vzhledy</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Obnovit</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>&amp;Minimalizovat</translation>
    </message>
    <message>
        <source>&amp;Close	Alt+F4</source>
        <translation>&amp;Zavřít	Alt+F4</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>animation speed</comment>
        <translation>Normální</translation>
    </message>
    <message>
        <source>the game has grown past the largest board it plays on (%1 by %1)</source>
        <translation>hra přerostla největší plochu, kterou engine zvládá (%1 × %1)</translation>
    </message>
    <message>
        <source>it takes no board large enough for this game (START %1: %2)</source>
        <translation>nepřijme žádnou plochu dost velkou pro tuto hru (START %1: %2)</translation>
    </message>
    <message>
        <source>it wrote a line longer than %1 characters</source>
        <translation>vypsal řádek delší než %1 znaků</translation>
    </message>
    <message>
        <source>it answered START with %1</source>
        <translation>na START odpověděl %1</translation>
    </message>
    <message>
        <source>it answered RESTART with %1</source>
        <translation>na RESTART odpověděl %1</translation>
    </message>
    <message>
        <source>it answered TAKEBACK with %1</source>
        <translation>na TAKEBACK odpověděl %1</translation>
    </message>
    <message>
        <source>it reported an error instead of a move: %1</source>
        <translation>místo tahu ohlásil chybu: %1</translation>
    </message>
    <message>
        <source>it answered %1, which is not a move</source>
        <translation>odpověděl %1, což není tah</translation>
    </message>
    <message>
        <source>it answered %1, off its %2 by %2 board</source>
        <translation>odpověděl %1, což je mimo jeho plochu %2 × %2</translation>
    </message>
    <message>
        <source>it answered %1, a cell already taken</source>
        <translation>odpověděl %1, ale to pole je už obsazené</translation>
    </message>
    <message>
        <source>it answered after %1 ms; %2 ms were allowed</source>
        <translation>odpověděl po %1 ms; povoleno bylo %2 ms</translation>
    </message>
    <message>
        <source>the engine&apos;s process ended</source>
        <translation>proces enginu skončil</translation>
    </message>
    <message>
        <source>it did not answer within the %1 ms allowed</source>
        <translation>neodpověděl v povolené době %1 ms</translation>
    </message>
    <message>
        <source>it did not answer START within %1 ms</source>
        <translation>neodpověděl na START do %1 ms</translation>
    </message>
    <message>
        <source>it did not reply within %1 ms</source>
        <translation>nereagoval do %1 ms</translation>
    </message>
    <message>
        <source>the record does not start with a header such as &quot;Piskvorky 20x20, 11:11, 0&quot;</source>
        <translation>záznam nezačíná hlavičkou jako „Piskvorky 20x20, 11:11, 0“</translation>
    </message>
    <message>
        <source>the header&apos;s last field, who moved first, must be 0 or 1</source>
        <translation>poslední údaj hlavičky, kdo táhl první, musí být 0 nebo 1</translation>
    </message>
    <message>
        <source>the board is %1x%2; a record&apos;s board has %3 to %4 cells a side</source>
        <translation>plocha má rozměr %1x%2; plocha záznamu má %3 až %4 polí na stranu</translation>
    </message>
    <message>
        <source>the move %1 lies outside the %2x%3 board</source>
        <translation>tah %1 leží mimo plochu %2x%3</translation>
    </message>
    <message>
        <source>a move after the game was won on line %1</source>
        <translation>tah po skončení hry, která byla vyhrána na řádku %1</translation>
    </message>
    <message>
        <source>the cell %1 was already played on line %2</source>
        <translation>pole %1 už bylo obsazeno na řádku %2</translation>
    </message>
    <message>
        <source>more than %1 moves</source>
        <translation>více než %1 tahů</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>řádek %1: %2</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB, far more than any game record</source>
        <translation>soubor je větší než %1 MiB, mnohem víc než jakýkoli záznam hry</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a move: a move is column,row,time in whole numbers</source>
        <translation>„%1“ není tah: tah se zapisuje jako sloupec,řada,čas v celých číslech</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>soubor je prázdný</translation>
    </message>
</context>
</TS>
