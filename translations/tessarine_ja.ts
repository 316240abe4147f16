<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Tessarine</name>
    <message>
        <source>Engine</source>
        <translation>エンジン</translation>
    </message>
    <message>
        <source>New champion</source>
        <translation>新チャンピオン</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>遊び方</translation>
    </message>
    <message>
        <source>X and O take turns; X moves first. Five or more marks in an unbroken line &amp;mdash; across, down or diagonally &amp;mdash; win. The board has no edge: it grows wherever you play.</source>
        <translation>X と O が交互に打ち、X が先手です。縦・横・斜めのいずれかに途切れずに 5 つ以上並べると勝ちです。盤に端はなく、打った方向へどこまでも広がります。</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>マウス</translation>
    </message>
    <message>
        <source>Click an empty cell to play there. Once the game has begun, drag the board with the left button to look around; the map beside the window shows the whole game. The right button opens the game menu. Drag the window by its title.</source>
        <translation>空いているマスをクリックするとそこに打てます。対局が始まったら、左ボタンで盤をドラッグして見回せます。ウィンドウ横のマップには対局全体が表示されます。右ボタンでゲームメニューが開きます。ウィンドウはタイトル部分をドラッグして移動します。</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>キーボード</translation>
    </message>
    <message>
        <source>Ctrl and the arrow keys (or the keypad&apos;s 8, 2, 4 and 6 with Num Lock on) show a cursor on the board, drawn like the pointer&apos;s mark. It starts on the latest move and the board scrolls to keep it in sight; Enter or Space places your mark there. The plain arrow keys scroll the board.</source>
        <translation>Ctrl と矢印キー（または Num Lock オン時のテンキーの 8、2、4、6）で、盤上にポインターの印と同じ形のカーソルが表示されます。カーソルは最新の手から始まり、見えるように盤がスクロールします。Enter またはスペースでそこに自分の印を置きます。矢印キーだけを押すと盤がスクロールします。</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>キー操作</translation>
    </message>
    <message>
        <source>The Options dialog</source>
        <translation>「オプション」ダイアログ</translation>
    </message>
    <message>
        <source>&lt;b&gt;Visualization:&lt;/b&gt; Advisor shows your mark under the pointer on the cell it would take; Warnings marks the cells where the opponent would win. The map can be shown and docked beside the main window. The animation speed sets how fast marks are placed and the board scrolls.</source>
        <translation>&lt;b&gt;表示：&lt;/b&gt;「アドバイザー」はポインターの下、打つことになるマスに自分の印を表示します。「警告」は相手が勝てるマスに印を付けます。マップは表示してメインウィンドウの横にドッキングできます。アニメーションの速度で、印を置く速さと盤のスクロールの速さが決まります。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Game:&lt;/b&gt; whether the computer moves first or second, and how well it plays. Easy, Normal and Good answer at once; Master thinks ahead for the time per move you give it, goes on thinking while you do, and is the strongest opponent. Tournaments rank champions at Easy, Normal and Good: one started against Master is played at Good.</source>
        <translation>&lt;b&gt;ゲーム：&lt;/b&gt;コンピューターが先手か後手か、どれくらい強いか。「初級」「中級」「上級」はすぐに応手します。「マスター」は指定した 1 手あたりの時間だけ先を読み、あなたが考えている間も考え続ける最強の相手です。トーナメントは「初級」「中級」「上級」でチャンピオンを順位付けします。「マスター」相手に始めたトーナメントは「上級」として扱われます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;General:&lt;/b&gt; whether the game asks before a new game and before it ends.</source>
        <translation>&lt;b&gt;全般：&lt;/b&gt;新しいゲームの前と終了の前に確認するかどうか。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Skins:&lt;/b&gt; the look of the game; each skin describes itself below the list.</source>
        <translation>&lt;b&gt;スキン：&lt;/b&gt;ゲームの見た目です。各スキンの説明はリストの下に表示されます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sound:&lt;/b&gt; all sound on or off, and which events sound.</source>
        <translation>&lt;b&gt;サウンド：&lt;/b&gt;すべての音のオン／オフと、音を鳴らすイベント。</translation>
    </message>
    <message>
        <source>OK keeps the changes; Cancel leaves everything as it was.</source>
        <translation>OK で変更を保存し、キャンセルですべて元のままにします。</translation>
    </message>
    <message>
        <source>Playing over the Internet</source>
        <translation>インターネット対戦</translation>
    </message>
    <message>
        <source>One player starts a server, the other connects to it by its host name or IP address; the server&apos;s player chooses who moves first. The server shows the address to give the other player, and Send by e-mail passes it on. Connect starts the server or the connection; while it waits, Abort gives up. Once connected, each move, a new game, and taking a move back or replaying it (which the other player agrees to) reach both boards. F12 ends the game over the Internet.</source>
        <translation>一方がサーバーを起動し、もう一方がホスト名または IP アドレスでそこに接続します。先手はサーバー側のプレイヤーが決めます。サーバーには相手に伝えるアドレスが表示され、「メールで送信」で送れます。「接続」でサーバーの起動または接続を始め、待っている間は「中止」でやめられます。接続後は、各手、新しいゲーム、待ったややり直し（相手の同意が必要）が両方の盤に反映されます。F12 でインターネット対戦を終了します。</translation>
    </message>
    <message>
        <source>%1 help</source>
        <translation>%1 ヘルプ</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>Five in a row on a board without an edge.</source>
        <translation>端のない盤で遊ぶ五目並べ。</translation>
    </message>
    <message>
        <source>Made by the Tessarine team.</source>
        <translation>Tessarine チーム制作。</translation>
    </message>
    <message>
        <source>Fatal error : &apos;unzip32.dll&apos; not found!</source>
        <translation>致命的なエラー：&apos;unzip32.dll&apos; が見つかりません。</translation>
    </message>
    <message>
        <source>Error during initialization of skin &apos;%1&apos;.
Try to choose another ?</source>
        <translation>スキン &apos;%1&apos; の初期化中にエラーが発生しました。
別のスキンを選びますか？</translation>
    </message>
    <message>
        <source>Tessarine Master: searches ahead, far stronger than Good</source>
        <translation>Tessarine マスター：先読みする、「上級」よりはるかに強いエンジン</translation>
    </message>
    <message>
        <source>Tessarine Good: the built-in Good level</source>
        <translation>Tessarine 上級：内蔵の「上級」レベル</translation>
    </message>
    <message>
        <source>The engine playing %1 was stopped: %2. %1 is now played by a person; the game goes on.</source>
        <translation>%1 を打っていたエンジンが停止しました：%2。%1 は人が打つようになり、対局は続きます。</translation>
    </message>
    <message>
        <source>The engine &quot;%3&quot; playing %1 was stopped: %2. %1 is now played by a person; the game goes on.</source>
        <translation>%1 を打っていたエンジン「%3」が停止しました：%2。%1 は人が打つようになり、対局は続きます。</translation>
    </message>
    <message>
        <source>Engine log</source>
        <translation>エンジンのログ</translation>
    </message>
    <message>
        <source>X is played by the engine</source>
        <translation>X をエンジンが打つ</translation>
    </message>
    <message>
        <source>O is played by the engine</source>
        <translation>O をエンジンが打つ</translation>
    </message>
    <message>
        <source>Engines</source>
        <translation>エンジン</translation>
    </message>
    <message>
        <source>Another program</source>
        <translation>ほかのプログラム</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>参照(&amp;B)...</translation>
    </message>
    <message>
        <source>Engine:</source>
        <translation>エンジン：</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>プログラム：</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前：</translation>
    </message>
    <message>
        <source>Time per move:</source>
        <translation>1 手の時間：</translation>
    </message>
    <message>
        <source>Time per game:</source>
        <translation>1 局の時間：</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ミリ秒</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>無制限</translation>
    </message>
    <message>
        <source>Choose an engine</source>
        <translation>エンジンを選択</translation>
    </message>
    <message>
        <source>(no engine chosen)</source>
        <translation>（エンジン未選択）</translation>
    </message>
    <message>
        <source>(asking...)</source>
        <translation>（問い合わせ中...）</translation>
    </message>
    <message>
        <source>(no name given)</source>
        <translation>（名前なし）</translation>
    </message>
    <message>
        <source>Start new game ?</source>
        <translation>新しいゲームを始めますか？</translation>
    </message>
    <message>
        <source>This action will restart Tournament.Continue ?</source>
        <translation>この操作でトーナメントがやり直しになります。続けますか？</translation>
    </message>
    <message>
        <source>New action</source>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>This action will cancel Tournament.Continue ?</source>
        <translation>この操作でトーナメントが取り消されます。続けますか？</translation>
    </message>
    <message>
        <source>Undo action</source>
        <translation>待った</translation>
    </message>
    <message>
        <source>Redo action</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Quit from Tessarine ?</source>
        <translation>Tessarine を終了しますか？</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Connection type</source>
        <translation>接続方法</translation>
    </message>
    <message>
        <source>Start server</source>
        <translation>サーバーを起動</translation>
    </message>
    <message>
        <source>Connect to server</source>
        <translation>サーバーに接続</translation>
    </message>
    <message>
        <source>You moves ...</source>
        <translation>あなたは ...</translation>
    </message>
    <message>
        <source>first</source>
        <translation>先手</translation>
    </message>
    <message>
        <source>second</source>
        <translation>後手</translation>
    </message>
    <message>
        <source>Send by e-mail</source>
        <translation>メールで送信</translation>
    </message>
    <message>
        <source>Connect to ...</source>
        <translation>接続先 ...</translation>
    </message>
    <message>
        <source>host</source>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Your IP address is %1</source>
        <translation>あなたの IP アドレス：%1</translation>
    </message>
    <message>
        <source>IPv6: %1</source>
        <translation>IPv6：%1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Internet play</source>
        <translation>インターネット対戦</translation>
    </message>
    <message>
        <source>InternetPlay</source>
        <translation>インターネット対戦</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Attempt to connect to server failed</source>
        <translation>サーバーに接続できませんでした</translation>
    </message>
    <message>
        <source>InternetPlay : Connecting</source>
        <translation>インターネット対戦：接続</translation>
    </message>
    <message>
        <source>Attempt to start server failed !</source>
        <translation>サーバーを起動できませんでした。</translation>
    </message>
    <message>
        <source>Attempt to connect failed</source>
        <translation>接続できませんでした</translation>
    </message>
    <message>
        <source>Sorry, but your IP address is unknown.</source>
        <translation>申し訳ありませんが、IP アドレスがわかりません。</translation>
    </message>
    <message>
        <source>The address was copied to the clipboard. No mail program was found to send it.</source>
        <translation>アドレスをクリップボードにコピーしました。送信に使うメールソフトが見つかりません。</translation>
    </message>
    <message>
        <source>Connecting to host : %1</source>
        <translation>ホストに接続中：%1</translation>
    </message>
    <message>
        <source>Connecting to IP address : %1</source>
        <translation>IP アドレスに接続中：%1</translation>
    </message>
    <message>
        <source>Waiting for connect ...</source>
        <translation>接続を待っています ...</translation>
    </message>
    <message>
        <source>Remote player disconnected</source>
        <translation>相手のプレイヤーが切断しました</translation>
    </message>
    <message>
        <source>No response from remote computer</source>
        <translation>相手のコンピューターから応答がありません</translation>
    </message>
    <message>
        <source>Waiting for confirmation ...</source>
        <translation>確認を待っています ...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Unknown action</source>
        <translation>不明な操作</translation>
    </message>
    <message>
        <source>You&apos;ve asked remote player to start new game.</source>
        <translation>相手に新しいゲームを申し込みました。</translation>
    </message>
    <message>
        <source>You&apos;ve asked remote player to undo last move.</source>
        <translation>相手に待ったを申し込みました。</translation>
    </message>
    <message>
        <source>You&apos;ve asked remote player to redo move.</source>
        <translation>相手にやり直しを申し込みました。</translation>
    </message>
    <message>
        <source>Remote player asked to start new game. Accept ?</source>
        <translation>相手が新しいゲームを申し込んでいます。受けますか？</translation>
    </message>
    <message>
        <source>Remote player asked to undo last move. Accept ?</source>
        <translation>相手が待ったを申し込んでいます。受けますか？</translation>
    </message>
    <message>
        <source>Remote player asked to redo move. Accept ?</source>
        <translation>相手がやり直しを申し込んでいます。受けますか？</translation>
    </message>
    <message>
        <source> Confirmation</source>
        <translation> 確認</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>The game spreads over more than %1 cells in one direction; a record holds at most a %2x%2 board.</source>
        <translation>対局が一方向に %1 マスを超えて広がっています。棋譜に収められる盤は最大 %2x%2 です。</translation>
    </message>
    <message>
        <source>Save the game</source>
        <translation>対局を保存</translation>
    </message>
    <message>
        <source>Open a saved game</source>
        <translation>保存した対局を開く</translation>
    </message>
    <message>
        <source>Game records (*.psq)</source>
        <translation>棋譜 (*.psq)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>The game could not be saved to %1.</source>
        <translation>対局を %1 に保存できませんでした。</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 は存在しません。</translation>
    </message>
    <message>
        <source>%1 cannot be read as a game record: it is not a file, not readable or far too large.</source>
        <translation>%1 を棋譜として読み込めません。ファイルでないか、読み取れないか、大きすぎます。</translation>
    </message>
    <message>
        <source>Loading skin parametrs ... </source>
        <translation>スキンの設定を読み込み中 ... </translation>
    </message>
    <message>
        <source>Loading timer ... </source>
        <translation>タイマーを読み込み中 ... </translation>
    </message>
    <message>
        <source>Loading score display ... </source>
        <translation>スコア表示を読み込み中 ... </translation>
    </message>
    <message>
        <source>Loading buttons ... </source>
        <translation>ボタンを読み込み中 ... </translation>
    </message>
    <message>
        <source>Loading cursors ... </source>
        <translation>カーソルを読み込み中 ... </translation>
    </message>
    <message>
        <source>Loading messages ... </source>
        <translation>メッセージを読み込み中 ... </translation>
    </message>
    <message>
        <source>Loading tooltips ... </source>
        <translation>ツールチップを読み込み中 ... </translation>
    </message>
    <message>
        <source>Loading field ... </source>
        <translation>盤を読み込み中 ... </translation>
    </message>
    <message>
        <source>Loading main bitmap ... </source>
        <translation>メイン画像を読み込み中 ... </translation>
    </message>
    <message>
        <source>Loading minimap ... </source>
        <translation>ミニマップを読み込み中 ... </translation>
    </message>
    <message>
        <source>No description for this skin</source>
        <translation>このスキンには説明がありません</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>勝ち</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>負け</translation>
    </message>
    <message>
        <source>Your time</source>
        <translation>あなたの時間</translation>
    </message>
    <message>
        <source>Computer time</source>
        <translation>コンピューターの時間</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>初級</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>中級</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>上級</translation>
    </message>
    <message>
        <source>HI-Scores of Tessarine</source>
        <translation>Tessarine ハイスコア</translation>
    </message>
    <message>
        <source>Start tournament</source>
        <translation>トーナメント開始</translation>
    </message>
    <message>
        <source>To start tournament 
please enter your name.</source>
        <translation>トーナメントを始めるには、
名前を入力してください。</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Congratulations %1!
You&apos;ve became one of our champions.
Your tournament&apos;s totals rank among the three best at the %2 level.</source>
        <translation>おめでとうございます、%1 さん！
あなたはチャンピオンの仲間入りをしました。
トーナメントの通算成績が「%2」レベルの上位 3 位に入りました。</translation>
    </message>
    <message>
        <source>The game cannot be saved. %1</source>
        <translation>対局を保存できません。%1</translation>
    </message>
    <message>
        <source>A saved game can be opened when no network game and no tournament is running.</source>
        <translation>保存した対局は、ネット対戦もトーナメントも行っていないときに開けます。</translation>
    </message>
    <message>
        <source>The game record cannot be opened.
%1</source>
        <translation>棋譜を開けません。
%1</translation>
    </message>
    <message>
        <source>The game record cannot be opened now: a network game, a tournament or a new game is under way.</source>
        <translation>今は棋譜を開けません。ネット対戦、トーナメント、または新しいゲームが進行中です。</translation>
    </message>
    <message>
        <source>Start I&amp;nternet play	F12</source>
        <translation>インターネット対戦を開始(&amp;N)	F12</translation>
    </message>
    <message>
        <source>Stop I&amp;nternet play	F12</source>
        <translation>インターネット対戦を終了(&amp;N)	F12</translation>
    </message>
    <message>
        <source>&amp;Hint 	H</source>
        <translation>ヒント(&amp;H) 	H</translation>
    </message>
    <message>
        <source>&amp;Undo move 	bs</source>
        <translation>待った(&amp;U) 	bs</translation>
    </message>
    <message>
        <source>&amp;Redo move 	Ins</source>
        <translation>やり直し(&amp;R) 	Ins</translation>
    </message>
    <message>
        <source>O&amp;pponent&apos;s last move	F3</source>
        <translation>相手の最後の手(&amp;P)	F3</translation>
    </message>
    <message>
        <source>Your  &amp;last move	F4</source>
        <translation>自分の最後の手(&amp;L)	F4</translation>
    </message>
    <message>
        <source>&amp;New game	F2</source>
        <translation>新しいゲーム(&amp;N)	F2</translation>
    </message>
    <message>
        <source>&amp;Save game...	Ctrl+S</source>
        <translation>対局を保存(&amp;S)...	Ctrl+S</translation>
    </message>
    <message>
        <source>Open ga&amp;me...	Ctrl+O</source>
        <translation>対局を開く(&amp;M)...	Ctrl+O</translation>
    </message>
    <message>
        <source>Start tournament	F5</source>
        <translation>トーナメント開始	F5</translation>
    </message>
    <message>
        <source>Stop tournament	F6</source>
        <translation>トーナメント終了	F6</translation>
    </message>
    <message>
        <source>View &amp;Hi-Scores	F7</source>
        <translation>ハイスコア(&amp;H)	F7</translation>
    </message>
    <message>
        <source>&amp;Center minimap	F8</source>
        <translation>ミニマップを中央に(&amp;C)	F8</translation>
    </message>
    <message>
        <source>&amp;Options 	F9</source>
        <translation>オプション(&amp;O) 	F9</translation>
    </message>
    <message>
        <source>&amp;Quit 	F10</source>
        <translation>終了(&amp;Q) 	F10</translation>
    </message>
    <message>
        <source>&amp;Engines...	Ctrl+E</source>
        <translation>エンジン(&amp;E)...	Ctrl+E</translation>
    </message>
    <message>
        <source>Engine lo&amp;g	Ctrl+L</source>
        <translation>エンジンのログ(&amp;G)	Ctrl+L</translation>
    </message>
    <message>
        <source>Hel&amp;p	F1</source>
        <translation>ヘルプ(&amp;P)	F1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>Undo a move</source>
        <translation>一手戻す</translation>
    </message>
    <message>
        <source>Redo a move</source>
        <translation>一手進める</translation>
    </message>
    <message>
        <source>Hint: the pointer goes to a good move</source>
        <translation>ヒント：ポインターが良い手に移動します</translation>
    </message>
    <message>
        <source>Show the opponent&apos;s last move</source>
        <translation>相手の最後の手を表示</translation>
    </message>
    <message>
        <source>Show your last move</source>
        <translation>自分の最後の手を表示</translation>
    </message>
    <message>
        <source>Start a tournament</source>
        <translation>トーナメントを開始</translation>
    </message>
    <message>
        <source>Stop the tournament</source>
        <translation>トーナメントを終了</translation>
    </message>
    <message>
        <source>Hi-scores</source>
        <translation>ハイスコア</translation>
    </message>
    <message>
        <source>Show the map and centre it on the board&apos;s view</source>
        <translation>マップを表示し、盤の表示範囲を中央に合わせる</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Play over the Internet</source>
        <translation>インターネットで対戦</translation>
    </message>
    <message>
        <source>Stop a game between two computers</source>
        <translation>コンピューター同士の対局を止める</translation>
    </message>
    <message>
        <source>Scroll the board up</source>
        <translation>盤を上へスクロール</translation>
    </message>
    <message>
        <source>Scroll the board down</source>
        <translation>盤を下へスクロール</translation>
    </message>
    <message>
        <source>Scroll the board left</source>
        <translation>盤を左へスクロール</translation>
    </message>
    <message>
        <source>Scroll the board right</source>
        <translation>盤を右へスクロール</translation>
    </message>
    <message>
        <source>Keyboard play: move the cursor up</source>
        <translation>キーボード操作：カーソルを上へ</translation>
    </message>
    <message>
        <source>Keyboard play: move the cursor down</source>
        <translation>キーボード操作：カーソルを下へ</translation>
    </message>
    <message>
        <source>Keyboard play: move the cursor left</source>
        <translation>キーボード操作：カーソルを左へ</translation>
    </message>
    <message>
        <source>Keyboard play: move the cursor right</source>
        <translation>キーボード操作：カーソルを右へ</translation>
    </message>
    <message>
        <source>Move the cursor up (Num Lock on)</source>
        <translation>カーソルを上へ（Num Lock オン）</translation>
    </message>
    <message>
        <source>Move the cursor down (Num Lock on)</source>
        <translation>カーソルを下へ（Num Lock オン）</translation>
    </message>
    <message>
        <source>Move the cursor left (Num Lock on)</source>
        <translation>カーソルを左へ（Num Lock オン）</translation>
    </message>
    <message>
        <source>Move the cursor right (Num Lock on)</source>
        <translation>カーソルを右へ（Num Lock オン）</translation>
    </message>
    <message>
        <source>Place a mark at the cursor</source>
        <translation>カーソル位置に印を置く</translation>
    </message>
    <message>
        <source>Choose an engine and the sides it plays</source>
        <translation>エンジンと、それが打つ側を選ぶ</translation>
    </message>
    <message>
        <source>Show what the engines wrote</source>
        <translation>エンジンの出力を表示</translation>
    </message>
    <message>
        <source>Save the game as a .psq record</source>
        <translation>対局を .psq 棋譜として保存</translation>
    </message>
    <message>
        <source>Open a game saved as a .psq record</source>
        <translation>.psq 棋譜として保存した対局を開く</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Advisor</source>
        <translation>アドバイザー</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>MiniMap</source>
        <translation>ミニマップ</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>表示する</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>ドッキング</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>アニメーション速度</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>遅い</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>速い</translation>
    </message>
    <message>
        <source>Computer moves</source>
        <translation>コンピューターの手番</translation>
    </message>
    <message>
        <source>first      (Computer vs Human)</source>
        <translation>先手      （コンピューター対人）</translation>
    </message>
    <message>
        <source>second (Human vs Computer)</source>
        <translation>後手 （人対コンピューター）</translation>
    </message>
    <message>
        <source>Computer Skill</source>
        <translation>CPU の強さ</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>マスター</translation>
    </message>
    <message>
        <source>Master&apos;s time per move</source>
        <translation>マスターの持ち時間</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Ask before starting new game</source>
        <translation>新しいゲームの前に確認する</translation>
    </message>
    <message>
        <source>Ask before quit</source>
        <translation>終了の前に確認する</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>スキン</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Sound events</source>
        <translation>音を鳴らすイベント</translation>
    </message>
    <message>
        <source>Victory (Human vs Computer)</source>
        <translation>勝ち（人対コンピューター）</translation>
    </message>
    <message>
        <source>Loss (Human vs Computer)</source>
        <translation>負け（人対コンピューター）</translation>
    </message>
    <message>
        <source>End of game (Human vs Human)</source>
        <translation>対局終了（人対人）</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>着手</translation>
    </message>
    <message>
        <source>Pressing button</source>
        <translation>ボタンを押したとき</translation>
    </message>
    <message>
        <source>Enable music</source>
        <translation>音楽を再生する</translation>
    </message>
    <message>
        <source>Music directory:</source>
        <translation>音楽フォルダー：</translation>
    </message>
    <message>
        <source>Selected music</source>
        <translation>選んだ音楽</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>ルール</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Visualization</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>スキン</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>元に戻す(&amp;R)</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>最小化(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Close	Alt+F4</source>
        <translation>閉じる(&amp;C)	Alt+F4</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>animation speed</comment>
        <translation>ふつう</translation>
    </message>
    <message>
        <source>the game has grown past the largest board it plays on (%1 by %1)</source>
        <translation>対局が、エンジンの扱える最大の盤（%1×%1）を超えました</translation>
    </message>
    <message>
        <source>it takes no board large enough for this game (START %1: %2)</source>
        <translation>この対局に足りる大きさの盤を受け付けません（START %1: %2）</translation>
    </message>
    <message>
        <source>it wrote a line longer than %1 characters</source>
        <translation>%1 文字を超える長さの行を出力しました</translation>
    </message>
    <message>
        <source>it answered START with %1</source>
        <translation>START に %1 と応答しました</translation>
    </message>
    <message>
        <source>it answered RESTART with %1</source>
        <translation>RESTART に %1 と応答しました</translation>
    </message>
    <message>
        <source>it answered TAKEBACK with %1</source>
        <translation>TAKEBACK に %1 と応答しました</translation>
    </message>
    <message>
        <source>it reported an error instead of a move: %1</source>
        <translation>着手の代わりにエラーを返しました：%1</translation>
    </message>
    <message>
        <source>it answered %1, which is not a move</source>
        <translation>%1 と応答しましたが、着手ではありません</translation>
    </message>
    <message>
        <source>it answered %1, off its %2 by %2 board</source>
        <translation>%1 と応答しましたが、自身の %2×%2 の盤の外です</translation>
    </message>
    <message>
        <source>it answered %1, a cell already taken</source>
        <translation>%1 と応答しましたが、すでに石のあるマスです</translation>
    </message>
    <message>
        <source>it answered after %1 ms; %2 ms were allowed</source>
        <translation>%1 ミリ秒後に応答しました（許容は %2 ミリ秒）</translation>
    </message>
    <message>
        <source>the engine&apos;s process ended</source>
        <translation>エンジンのプロセスが終了しました</translation>
    </message>
    <message>
        <source>it did not answer within the %1 ms allowed</source>
        <translation>許容時間の %1 ミリ秒以内に応答しませんでした</translation>
    </message>
    <message>
        <source>it did not answer START within %1 ms</source>
        <translation>%1 ミリ秒以内に START に応答しませんでした</translation>
    </message>
    <message>
        <source>it did not reply within %1 ms</source>
        <translation>%1 ミリ秒以内に返答しませんでした</translation>
    </message>
    <message>
        <source>the record does not start with a header such as &quot;Piskvorky 20x20, 11:11, 0&quot;</source>
        <translation>棋譜が「Piskvorky 20x20, 11:11, 0」のようなヘッダーで始まっていません</translation>
    </message>
    <message>
        <source>the header&apos;s last field, who moved first, must be 0 or 1</source>
        <translation>ヘッダーの最後の項目（どちらが先手か）は 0 か 1 でなければなりません</translation>
    </message>
    <message>
        <source>the board is %1x%2; a record&apos;s board has %3 to %4 cells a side</source>
        <translation>盤が %1x%2 です。棋譜の盤の一辺は %3～%4 マスです</translation>
    </message>
    <message>
        <source>the move %1 lies outside the %2x%3 board</source>
        <translation>着手 %1 は %2x%3 の盤の外にあります</translation>
    </message>
    <message>
        <source>a move after the game was won on line %1</source>
        <translation>%1 行目で勝負がついた後に着手があります</translation>
    </message>
    <message>
        <source>the cell %1 was already played on line %2</source>
        <translation>マス %1 は %2 行目ですでに打たれています</translation>
    </message>
    <message>
        <source>more than %1 moves</source>
        <translation>手数が %1 手を超えています</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>%1 行目：%2</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB, far more than any game record</source>
        <translation>ファイルが %1 MiB を超えています。棋譜としては大きすぎます</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a move: a move is column,row,time in whole numbers</source>
        <translation>「%1」は着手ではありません。着手は「列,行,時間」を整数で書きます</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>ファイルが空です</translation>
    </message>
</context>
</TS>
