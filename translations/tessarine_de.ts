<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Tessarine</name>
    <message>
        <source>Engine</source>
        <translation>Engine</translation>
    </message>
    <message>
        <source>New champion</source>
        <translation>Neuer Champion</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>So wird gespielt</translation>
    </message>
    <message>
        <source>X and O take turns; X moves first. Five or more marks in an unbroken line &amp;mdash; across, down or diagonally &amp;mdash; win. The board has no edge: it grows wherever you play.</source>
        <translation>X und O ziehen abwechselnd; X beginnt. Fünf oder mehr Zeichen in einer ununterbrochenen Reihe &amp;mdash; waagerecht, senkrecht oder diagonal &amp;mdash; gewinnen. Das Spielfeld hat keinen Rand: Es wächst überall dorthin, wo Sie spielen.</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Click an empty cell to play there. Once the game has begun, drag the board with the left button to look around; the map beside the window shows the whole game. The right button opens the game menu. Drag the window by its title.</source>
        <translation>Klicken Sie auf ein leeres Feld, um dort zu setzen. Sobald die Partie begonnen hat, ziehen Sie das Spielfeld mit der linken Maustaste, um sich umzusehen; die Karte neben dem Fenster zeigt die ganze Partie. Die rechte Maustaste öffnet das Spielmenü. Das Fenster verschieben Sie an seinem Titel.</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Ctrl and the arrow keys (or the keypad&apos;s 8, 2, 4 and 6 with Num Lock on) show a cursor on the board, drawn like the pointer&apos;s mark. It starts on the latest move and the board scrolls to keep it in sight; Enter or Space places your mark there. The plain arrow keys scroll the board.</source>
        <translation>Strg und die Pfeiltasten (oder 8, 2, 4 und 6 auf dem Ziffernblock bei eingeschaltetem Num Lock) zeigen auf dem Spielfeld einen Cursor, der wie das Zeichen am Mauszeiger aussieht. Er beginnt beim letzten Zug, und das Spielfeld rollt mit, damit er sichtbar bleibt; Enter oder Leertaste setzt dort Ihr Zeichen. Die Pfeiltasten allein verschieben das Spielfeld.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>The Options dialog</source>
        <translation>Der Dialog „Optionen“</translation>
    </message>
    <message>
        <source>&lt;b&gt;Visualization:&lt;/b&gt; Advisor shows your mark under the pointer on the cell it would take; Warnings marks the cells where the opponent would win. The map can be shown and docked beside the main window. The animation speed sets how fast marks are placed and the board scrolls.</source>
        <translation>&lt;b&gt;Darstellung:&lt;/b&gt; Der Berater zeigt Ihr Zeichen unter dem Mauszeiger auf dem Feld, das es belegen würde; Warnungen markiert die Felder, auf denen der Gegner gewinnen würde. Die Karte lässt sich anzeigen und neben dem Hauptfenster andocken. Die Animationsgeschwindigkeit legt fest, wie schnell Zeichen gesetzt werden und das Spielfeld rollt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Game:&lt;/b&gt; whether the computer moves first or second, and how well it plays. Easy, Normal and Good answer at once; Master thinks ahead for the time per move you give it, goes on thinking while you do, and is the strongest opponent. Tournaments rank champions at Easy, Normal and Good: one started against Master is played at Good.</source>
        <translation>&lt;b&gt;Spiel:&lt;/b&gt; ob der Computer als Erster oder Zweiter zieht und wie gut er spielt. Leicht, Normal und Gut antworten sofort; Meister rechnet für die Zeit pro Zug voraus, die Sie ihm geben, denkt auch während Ihres Zuges weiter und ist der stärkste Gegner. Turniere führen Champions auf den Stufen Leicht, Normal und Gut: Ein gegen den Meister begonnenes Turnier wird auf der Stufe Gut gespielt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;General:&lt;/b&gt; whether the game asks before a new game and before it ends.</source>
        <translation>&lt;b&gt;Allgemein:&lt;/b&gt; ob das Spiel vor einer neuen Partie und vor dem Beenden nachfragt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Skins:&lt;/b&gt; the look of the game; each skin describes itself below the list.</source>
        <translation>&lt;b&gt;Skins:&lt;/b&gt; das Aussehen des Spiels; jeder Skin beschreibt sich unter der Liste selbst.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sound:&lt;/b&gt; all sound on or off, and which events sound.</source>
        <translation>&lt;b&gt;Sound:&lt;/b&gt; den ganzen Ton ein- oder ausschalten und welche Ereignisse zu hören sind.</translation>
    </message>
    <message>
        <source>OK keeps the changes; Cancel leaves everything as it was.</source>
        <translation>OK übernimmt die Änderungen; Abbrechen lässt alles, wie es war.</translation>
    </message>
    <message>
        <source>Playing over the Internet</source>
        <translation>Spielen über das Internet</translation>
    </message>
    <message>
        <source>One player starts a server, the other connects to it by its host name or IP address; the server&apos;s player chooses who moves first. The server shows the address to give the other player, and Send by e-mail passes it on. Connect starts the server or the connection; while it waits, Abort gives up. Once connected, each move, a new game, and taking a move back or replaying it (which the other player agrees to) reach both boards. F12 ends the game over the Internet.</source>
        <translation>Ein Spieler startet einen Server, der andere verbindet sich über dessen Rechnernamen oder IP-Adresse; der Spieler am Server wählt, wer beginnt. Der Server zeigt die Adresse, die Sie dem anderen Spieler geben, und „Per E-Mail senden“ gibt sie weiter. „Start“ startet den Server oder die Verbindung; solange gewartet wird, gibt „Stopp“ auf. Nach dem Verbinden erscheinen jeder Zug, eine neue Partie sowie das Zurücknehmen oder Wiederholen eines Zuges (dem der andere Spieler zustimmt) auf beiden Spielfeldern. F12 beendet das Spiel über das Internet.</translation>
    </message>
    <message>
        <source>%1 help</source>
        <translation>%1-Hilfe</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Five in a row on a board without an edge.</source>
        <translation>Fünf in einer Reihe auf einem Spielfeld ohne Rand.</translation>
    </message>
    <message>
        <source>Made by the Tessarine team.</source>
        <translation>Vom Tessarine-Team.</translation>
    </message>
    <message>
        <source>Fatal error : &apos;unzip32.dll&apos; not found!</source>
        <translation>Schwerer Fehler: &apos;unzip32.dll&apos; nicht gefunden!</translation>
    </message>
    <message>
        <source>Error during initialization of skin &apos;%1&apos;.
Try to choose another ?</source>
        <translation>Fehler beim Laden des Skins &apos;%1&apos;.
Einen anderen wählen?</translation>
    </message>
    <message>
        <source>Tessarine Master: searches ahead, far stronger than Good</source>
        <translation>Tessarine Meister: rechnet voraus, weit stärker als Gut</translation>
    </message>
    <message>
        <source>Tessarine Good: the built-in Good level</source>
        <translation>Tessarine Gut: die eingebaute Stufe Gut</translation>
    </message>
    <message>
        <source>The engine playing %1 was stopped: %2. %1 is now played by a person; the game goes on.</source>
        <translation>Die Engine, die %1 spielte, wurde angehalten: %2. %1 wird jetzt von einem Menschen gespielt; die Partie geht weiter.</translation>
    </message>
    <message>
        <source>The engine &quot;%3&quot; playing %1 was stopped: %2. %1 is now played by a person; the game goes on.</source>
        <translation>Die Engine „%3“, die %1 spielte, wurde angehalten: %2. %1 wird jetzt von einem Menschen gespielt; die Partie geht weiter.</translation>
    </message>
    <message>
        <source>Engine log</source>
        <translation>Engine-Protokoll</translation>
    </message>
    <message>
        <source>X is played by the engine</source>
        <translation>X spielt die Engine</translation>
    </message>
    <message>
        <source>O is played by the engine</source>
        <translation>O spielt die Engine</translation>
    </message>
    <message>
        <source>Engines</source>
        <translation>Engines</translation>
    </message>
    <message>
        <source>Another program</source>
        <translation>Anderes Programm</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>Engine:</source>
        <translation>Engine:</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Programm:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Time per move:</source>
        <translation>Zeit pro Zug:</translation>
    </message>
    <message>
        <source>Time per game:</source>
        <translation>Zeit pro Partie:</translation>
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
        <translation>unbegrenzt</translation>
    </message>
    <message>
        <source>Choose an engine</source>
        <translation>Engine wählen</translation>
    </message>
    <message>
        <source>(no engine chosen)</source>
        <translation>(keine Engine gewählt)</translation>
    </message>
    <message>
        <source>(asking...)</source>
        <translation>(wird abgefragt...)</translation>
    </message>
    <message>
        <source>(no name given)</source>
        <translation>(kein Name angegeben)</translation>
    </message>
    <message>
        <source>Start new game ?</source>
        <translation>Neue Partie beginnen?</translation>
    </message>
    <message>
        <source>This action will restart Tournament.Continue ?</source>
        <translation>Dadurch wird das Turnier neu gestartet. Fortfahren?</translation>
    </message>
    <message>
        <source>New action</source>
        <translation>Neue Partie</translation>
    </message>
    <message>
        <source>This action will cancel Tournament.Continue ?</source>
        <translation>Dadurch wird das Turnier abgebrochen. Fortfahren?</translation>
    </message>
    <message>
        <source>Undo action</source>
        <translation>Zug zurücknehmen</translation>
    </message>
    <message>
        <source>Redo action</source>
        <translation>Zug wiederholen</translation>
    </message>
    <message>
        <source>Quit from Tessarine ?</source>
        <translation>Tessarine beenden?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Connection type</source>
        <translation>Verbindungsart</translation>
    </message>
    <message>
        <source>Start server</source>
        <translation>Server starten</translation>
    </message>
    <message>
        <source>Connect to server</source>
        <translation>Mit Server verbinden</translation>
    </message>
    <message>
        <source>You moves ...</source>
        <translation>Sie ziehen ...</translation>
    </message>
    <message>
        <source>first</source>
        <translation>als Erster</translation>
    </message>
    <message>
        <source>second</source>
        <translation>als Zweiter</translation>
    </message>
    <message>
        <source>Send by e-mail</source>
        <translation>Per E-Mail</translation>
    </message>
    <message>
        <source>Connect to ...</source>
        <translation>Verbinden mit ...</translation>
    </message>
    <message>
        <source>host</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Your IP address is %1</source>
        <translation>Ihre IP-Adresse ist %1</translation>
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
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Internet play</source>
        <translation>Internetspiel</translation>
    </message>
    <message>
        <source>InternetPlay</source>
        <translation>Internetspiel</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Attempt to connect to server failed</source>
        <translation>Die Verbindung zum Server ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>InternetPlay : Connecting</source>
        <translation>Internetspiel: Verbinden</translation>
    </message>
    <message>
        <source>Attempt to start server failed !</source>
        <translation>Der Server konnte nicht gestartet werden!</translation>
    </message>
    <message>
        <source>Attempt to connect failed</source>
        <translation>Die Verbindung ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Sorry, but your IP address is unknown.</source>
        <translation>Ihre IP-Adresse ist leider unbekannt.</translation>
    </message>
    <message>
        <source>The address was copied to the clipboard. No mail program was found to send it.</source>
        <translation>Die Adresse wurde in die Zwischenablage kopiert. Es wurde kein E-Mail-Programm gefunden, um sie zu senden.</translation>
    </message>
    <message>
        <source>Connecting to host : %1</source>
        <translation>Verbinde mit Rechner: %1</translation>
    </message>
    <message>
        <source>Connecting to IP address : %1</source>
        <translation>Verbinde mit IP-Adresse: %1</translation>
    </message>
    <message>
        <source>Waiting for connect ...</source>
        <translation>Warte auf Verbindung ...</translation>
    </message>
    <message>
        <source>Remote player disconnected</source>
        <translation>Der entfernte Spieler hat die Verbindung getrennt</translation>
    </message>
    <message>
        <source>No response from remote computer</source>
        <translation>Keine Antwort vom entfernten Rechner</translation>
    </message>
    <message>
        <source>Waiting for confirmation ...</source>
        <translation>Warte auf Bestätigung ...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Unknown action</source>
        <translation>Unbekannte Aktion</translation>
    </message>
    <message>
        <source>You&apos;ve asked remote player to start new game.</source>
        <translation>Sie haben den entfernten Spieler um eine neue Partie gebeten.</translation>
    </message>
    <message>
        <source>You&apos;ve asked remote player to undo last move.</source>
        <translation>Sie haben den entfernten Spieler gebeten, den letzten Zug zurückzunehmen.</translation>
    </message>
    <message>
        <source>You&apos;ve asked remote player to redo move.</source>
        <translation>Sie haben den entfernten Spieler gebeten, den Zug zu wiederholen.</translation>
    </message>
    <message>
        <source>Remote player asked to start new game. Accept ?</source>
        <translation>Der entfernte Spieler möchte eine neue Partie. Annehmen?</translation>
    </message>
    <message>
        <source>Remote player asked to undo last move. Accept ?</source>
        <translation>Der entfernte Spieler möchte den letzten Zug zurücknehmen. Annehmen?</translation>
    </message>
    <message>
        <source>Remote player asked to redo move. Accept ?</source>
        <translation>Der entfernte Spieler möchte den Zug wiederholen. Annehmen?</translation>
    </message>
    <message>
        <source> Confirmation</source>
        <translation> Bestätigung</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>The game spreads over more than %1 cells in one direction; a record holds at most a %2x%2 board.</source>
        <translation>Die Partie erstreckt sich in einer Richtung über mehr als %1 Felder; eine Aufzeichnung fasst höchstens ein Spielfeld von %2x%2.</translation>
    </message>
    <message>
        <source>Save the game</source>
        <translation>Partie speichern</translation>
    </message>
    <message>
        <source>Open a saved game</source>
        <translation>Gespeicherte Partie öffnen</translation>
    </message>
    <message>
        <source>Game records (*.psq)</source>
        <translation>Partieaufzeichnungen (*.psq)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The game could not be saved to %1.</source>
        <translation>Die Partie konnte nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a game record: it is not a file, not readable or far too large.</source>
        <translation>%1 kann nicht als Partieaufzeichnung gelesen werden: Es ist keine Datei, nicht lesbar oder viel zu groß.</translation>
    </message>
    <message>
        <source>Loading skin parametrs ... </source>
        <translation>Lade Skin-Parameter ... </translation>
    </message>
    <message>
        <source>Loading timer ... </source>
        <translation>Lade Uhr ... </translation>
    </message>
    <message>
        <source>Loading score display ... </source>
        <translation>Lade Punkteanzeige ... </translation>
    </message>
    <message>
        <source>Loading buttons ... </source>
        <translation>Lade Schaltflächen ... </translation>
    </message>
    <message>
        <source>Loading cursors ... </source>
        <translation>Lade Mauszeiger ... </translation>
    </message>
    <message>
        <source>Loading messages ... </source>
        <translation>Lade Meldungen ... </translation>
    </message>
    <message>
        <source>Loading tooltips ... </source>
        <translation>Lade Tooltips ... </translation>
    </message>
    <message>
        <source>Loading field ... </source>
        <translation>Lade Spielfeld ... </translation>
    </message>
    <message>
        <source>Loading main bitmap ... </source>
        <translation>Lade Hauptbild ... </translation>
    </message>
    <message>
        <source>Loading minimap ... </source>
        <translation>Lade Minikarte ... </translation>
    </message>
    <message>
        <source>No description for this skin</source>
        <translation>Keine Beschreibung für diesen Skin</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Your time</source>
        <translation>Ihre Zeit</translation>
    </message>
    <message>
        <source>Computer time</source>
        <translation>Computerzeit</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>HI-Scores of Tessarine</source>
        <translation>Bestenliste von Tessarine</translation>
    </message>
    <message>
        <source>Start tournament</source>
        <translation>Turnier starten</translation>
    </message>
    <message>
        <source>To start tournament 
please enter your name.</source>
        <translation>Um ein Turnier zu starten, 
geben Sie bitte Ihren Namen ein.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Congratulations %1!
You&apos;ve became one of our champions.
Your tournament&apos;s totals rank among the three best at the %2 level.</source>
        <translation>Herzlichen Glückwunsch, %1!
Sie sind einer unserer Champions geworden.
Ihre Turnierergebnisse gehören zu den drei besten auf der Stufe %2.</translation>
    </message>
    <message>
        <source>The game cannot be saved. %1</source>
        <translation>Die Partie kann nicht gespeichert werden. %1</translation>
    </message>
    <message>
        <source>A saved game can be opened when no network game and no tournament is running.</source>
        <translation>Eine gespeicherte Partie lässt sich öffnen, wenn weder ein Netzwerkspiel noch ein Turnier läuft.</translation>
    </message>
    <message>
        <source>The game record cannot be opened.
%1</source>
        <translation>Die Partieaufzeichnung kann nicht geöffnet werden.
%1</translation>
    </message>
    <message>
        <source>The game record cannot be opened now: a network game, a tournament or a new game is under way.</source>
        <translation>Die Partieaufzeichnung kann jetzt nicht geöffnet werden: Ein Netzwerkspiel, ein Turnier oder eine neue Partie läuft.</translation>
    </message>
    <message>
        <source>Start I&amp;nternet play	F12</source>
        <translation>I&amp;nternetspiel starten	F12</translation>
    </message>
    <message>
        <source>Stop I&amp;nternet play	F12</source>
        <translation>I&amp;nternetspiel beenden	F12</translation>
    </message>
    <message>
        <source>&amp;Hint 	H</source>
        <translation>&amp;Tipp 	H</translation>
    </message>
    <message>
        <source>&amp;Undo move 	bs</source>
        <translation>Zug &amp;zurücknehmen 	bs</translation>
    </message>
    <message>
        <source>&amp;Redo move 	Ins</source>
        <translation>Zug &amp;wiederholen 	Ins</translation>
    </message>
    <message>
        <source>O&amp;pponent&apos;s last move	F3</source>
        <translation>Letzter Zug des &amp;Gegners	F3</translation>
    </message>
    <message>
        <source>Your  &amp;last move	F4</source>
        <translation>Ihr &amp;letzter Zug	F4</translation>
    </message>
    <message>
        <source>&amp;New game	F2</source>
        <translation>&amp;Neue Partie	F2</translation>
    </message>
    <message>
        <source>&amp;Save game...	Ctrl+S</source>
        <translation>Partie &amp;speichern...	Ctrl+S</translation>
    </message>
    <message>
        <source>Open ga&amp;me...	Ctrl+O</source>
        <translation>Partie ö&amp;ffnen...	Ctrl+O</translation>
    </message>
    <message>
        <source>Start tournament	F5</source>
        <translation>Turnier starten	F5</translation>
    </message>
    <message>
        <source>Stop tournament	F6</source>
        <translation>Turnier beenden	F6</translation>
    </message>
    <message>
        <source>View &amp;Hi-Scores	F7</source>
        <translation>&amp;Bestenliste	F7</translation>
    </message>
    <message>
        <source>&amp;Center minimap	F8</source>
        <translation>Minikarte &amp;zentrieren	F8</translation>
    </message>
    <message>
        <source>&amp;Options 	F9</source>
        <translation>&amp;Optionen 	F9</translation>
    </message>
    <message>
        <source>&amp;Quit 	F10</source>
        <translation>&amp;Beenden 	F10</translation>
    </message>
    <message>
        <source>&amp;Engines...	Ctrl+E</source>
        <translation>&amp;Engines...	Ctrl+E</translation>
    </message>
    <message>
        <source>Engine lo&amp;g	Ctrl+L</source>
        <translation>Engine-&amp;Protokoll	Ctrl+L</translation>
    </message>
    <message>
        <source>Hel&amp;p	F1</source>
        <translation>&amp;Hilfe	F1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neue Partie</translation>
    </message>
    <message>
        <source>Undo a move</source>
        <translation>Einen Zug zurücknehmen</translation>
    </message>
    <message>
        <source>Redo a move</source>
        <translation>Einen Zug wiederholen</translation>
    </message>
    <message>
        <source>Hint: the pointer goes to a good move</source>
        <translation>Tipp: Der Mauszeiger springt auf einen guten Zug</translation>
    </message>
    <message>
        <source>Show the opponent&apos;s last move</source>
        <translation>Den letzten Zug des Gegners zeigen</translation>
    </message>
    <message>
        <source>Show your last move</source>
        <translation>Ihren letzten Zug zeigen</translation>
    </message>
    <message>
        <source>Start a tournament</source>
        <translation>Ein Turnier starten</translation>
    </message>
    <message>
        <source>Stop the tournament</source>
        <translation>Das Turnier beenden</translation>
    </message>
    <message>
        <source>Hi-scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Show the map and centre it on the board&apos;s view</source>
        <translation>Die Karte zeigen und auf den sichtbaren Teil des Spielfelds zentrieren</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Play over the Internet</source>
        <translation>Über das Internet spielen</translation>
    </message>
    <message>
        <source>Stop a game between two computers</source>
        <translation>Eine Partie zwischen zwei Computern anhalten</translation>
    </message>
    <message>
        <source>Scroll the board up</source>
        <translation>Spielfeld nach oben verschieben</translation>
    </message>
    <message>
        <source>Scroll the board down</source>
        <translation>Spielfeld nach unten verschieben</translation>
    </message>
    <message>
        <source>Scroll the board left</source>
        <translation>Spielfeld nach links verschieben</translation>
    </message>
    <message>
        <source>Scroll the board right</source>
        <translation>Spielfeld nach rechts verschieben</translation>
    </message>
    <message>
        <source>Keyboard play: move the cursor up</source>
        <translation>Spiel mit der Tastatur: Cursor nach oben</translation>
    </message>
    <message>
        <source>Keyboard play: move the cursor down</source>
        <translation>Spiel mit der Tastatur: Cursor nach unten</translation>
    </message>
    <message>
        <source>Keyboard play: move the cursor left</source>
        <translation>Spiel mit der Tastatur: Cursor nach links</translation>
    </message>
    <message>
        <source>Keyboard play: move the cursor right</source>
        <translation>Spiel mit der Tastatur: Cursor nach rechts</translation>
    </message>
    <message>
        <source>Move the cursor up (Num Lock on)</source>
        <translation>Cursor nach oben (Num Lock an)</translation>
    </message>
    <message>
        <source>Move the cursor down (Num Lock on)</source>
        <translation>Cursor nach unten (Num Lock an)</translation>
    </message>
    <message>
        <source>Move the cursor left (Num Lock on)</source>
        <translation>Cursor nach links (Num Lock an)</translation>
    </message>
    <message>
        <source>Move the cursor right (Num Lock on)</source>
        <translation>Cursor nach rechts (Num Lock an)</translation>
    </message>
    <message>
        <source>Place a mark at the cursor</source>
        <translation>Ein Zeichen am Cursor setzen</translation>
    </message>
    <message>
        <source>Choose an engine and the sides it plays</source>
        <translation>Eine Engine und ihre Seiten wählen</translation>
    </message>
    <message>
        <source>Show what the engines wrote</source>
        <translation>Zeigen, was die Engines geschrieben haben</translation>
    </message>
    <message>
        <source>Save the game as a .psq record</source>
        <translation>Die Partie als .psq-Aufzeichnung speichern</translation>
    </message>
    <message>
        <source>Open a game saved as a .psq record</source>
        <translation>Eine als .psq-Aufzeichnung gespeicherte Partie öffnen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Advisor</source>
        <translation>Berater</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>MiniMap</source>
        <translation>Minikarte</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>Angedockt</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Animationstempo</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Computer moves</source>
        <translation>Computer zieht</translation>
    </message>
    <message>
        <source>first      (Computer vs Human)</source>
        <translation>zuerst     (Computer – Mensch)</translation>
    </message>
    <message>
        <source>second (Human vs Computer)</source>
        <translation>als Zweiter (Mensch – Computer)</translation>
    </message>
    <message>
        <source>Computer Skill</source>
        <translation>Spielstärke</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Meister</translation>
    </message>
    <message>
        <source>Master&apos;s time per move</source>
        <translation>Meister: Zeit/Zug</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Nachfragen</translation>
    </message>
    <message>
        <source>Ask before starting new game</source>
        <translation>Vor einer neuen Partie fragen</translation>
    </message>
    <message>
        <source>Ask before quit</source>
        <translation>Vor dem Beenden fragen</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Sound events</source>
        <translation>Ereignisse mit Ton</translation>
    </message>
    <message>
        <source>Victory (Human vs Computer)</source>
        <translation>Sieg (Mensch – Computer)</translation>
    </message>
    <message>
        <source>Loss (Human vs Computer)</source>
        <translation>Niederlage (Mensch – Computer)</translation>
    </message>
    <message>
        <source>End of game (Human vs Human)</source>
        <translation>Partieende (Mensch – Mensch)</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Pressing button</source>
        <translation>Tastendruck</translation>
    </message>
    <message>
        <source>Enable music</source>
        <translation>Musik einschalten</translation>
    </message>
    <message>
        <source>Music directory:</source>
        <translation>Musikordner:</translation>
    </message>
    <message>
        <source>Selected music</source>
        <translation>Gewählte Musik</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Visualization</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Skins</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>&amp;Minimieren</translation>
    </message>
    <message>
        <source>&amp;Close	Alt+F4</source>
        <translation>&amp;Schließen	Alt+F4</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>animation speed</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>the game has grown past the largest board it plays on (%1 by %1)</source>
        <translation>Die Partie ist über das größte Spielfeld hinausgewachsen, das die Engine beherrscht (%1 mal %1)</translation>
    </message>
    <message>
        <source>it takes no board large enough for this game (START %1: %2)</source>
        <translation>Sie nimmt kein Spielfeld an, das für diese Partie groß genug ist (START %1: %2)</translation>
    </message>
    <message>
        <source>it wrote a line longer than %1 characters</source>
        <translation>Sie schrieb eine Zeile mit mehr als %1 Zeichen</translation>
    </message>
    <message>
        <source>it answered START with %1</source>
        <translation>Sie antwortete auf START mit %1</translation>
    </message>
    <message>
        <source>it answered RESTART with %1</source>
        <translation>Sie antwortete auf RESTART mit %1</translation>
    </message>
    <message>
        <source>it answered TAKEBACK with %1</source>
        <translation>Sie antwortete auf TAKEBACK mit %1</translation>
    </message>
    <message>
        <source>it reported an error instead of a move: %1</source>
        <translation>Sie meldete einen Fehler statt eines Zugs: %1</translation>
    </message>
    <message>
        <source>it answered %1, which is not a move</source>
        <translation>Sie antwortete %1, was kein Zug ist</translation>
    </message>
    <message>
        <source>it answered %1, off its %2 by %2 board</source>
        <translation>Sie antwortete %1, außerhalb ihres Spielfelds von %2 mal %2</translation>
    </message>
    <message>
        <source>it answered %1, a cell already taken</source>
        <translation>Sie antwortete %1, ein bereits besetztes Feld</translation>
    </message>
    <message>
        <source>it answered after %1 ms; %2 ms were allowed</source>
        <translation>Sie antwortete nach %1 ms; erlaubt waren %2 ms</translation>
    </message>
    <message>
        <source>the engine&apos;s process ended</source>
        <translation>Der Prozess der Engine wurde beendet</translation>
    </message>
    <message>
        <source>it did not answer within the %1 ms allowed</source>
        <translation>Sie antwortete nicht innerhalb der erlaubten %1 ms</translation>
    </message>
    <message>
        <source>it did not answer START within %1 ms</source>
        <translation>Sie antwortete nicht innerhalb von %1 ms auf START</translation>
    </message>
    <message>
        <source>it did not reply within %1 ms</source>
        <translation>Sie reagierte nicht innerhalb von %1 ms</translation>
    </message>
    <message>
        <source>the record does not start with a header such as &quot;Piskvorky 20x20, 11:11, 0&quot;</source>
        <translation>Die Aufzeichnung beginnt nicht mit einer Kopfzeile wie „Piskvorky 20x20, 11:11, 0“</translation>
    </message>
    <message>
        <source>the header&apos;s last field, who moved first, must be 0 or 1</source>
        <translation>Die letzte Angabe der Kopfzeile, wer zuerst gezogen hat, muss 0 oder 1 sein</translation>
    </message>
    <message>
        <source>the board is %1x%2; a record&apos;s board has %3 to %4 cells a side</source>
        <translation>Das Spielfeld ist %1x%2; das Spielfeld einer Aufzeichnung hat %3 bis %4 Felder pro Seite</translation>
    </message>
    <message>
        <source>the move %1 lies outside the %2x%3 board</source>
        <translation>Der Zug %1 liegt außerhalb des Spielfelds von %2x%3</translation>
    </message>
    <message>
        <source>a move after the game was won on line %1</source>
        <translation>Ein Zug, nachdem die Partie in Zeile %1 gewonnen wurde</translation>
    </message>
    <message>
        <source>the cell %1 was already played on line %2</source>
        <translation>Das Feld %1 wurde bereits in Zeile %2 besetzt</translation>
    </message>
    <message>
        <source>more than %1 moves</source>
        <translation>Mehr als %1 Züge</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB, far more than any game record</source>
        <translation>Die Datei ist größer als %1 MiB, weit mehr als jede Partieaufzeichnung</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a move: a move is column,row,time in whole numbers</source>
        <translation>„%1“ ist kein Zug: Ein Zug ist Spalte,Reihe,Zeit in ganzen Zahlen</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>Die Datei ist leer</translation>
    </message>
</context>
</TS>
