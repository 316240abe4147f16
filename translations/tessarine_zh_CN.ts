<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Tessarine</name>
    <message>
        <source>Engine</source>
        <translation>引擎</translation>
    </message>
    <message>
        <source>New champion</source>
        <translation>新冠军</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>玩法</translation>
    </message>
    <message>
        <source>X and O take turns; X moves first. Five or more marks in an unbroken line &amp;mdash; across, down or diagonally &amp;mdash; win. The board has no edge: it grows wherever you play.</source>
        <translation>X 和 O 轮流落子，X 先行。在一条不间断的直线上连成五个或更多棋子&amp;mdash;&amp;mdash;横、竖或斜&amp;mdash;&amp;mdash;即获胜。棋盘没有边界：你在哪里落子，它就向哪里延伸。</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>鼠标</translation>
    </message>
    <message>
        <source>Click an empty cell to play there. Once the game has begun, drag the board with the left button to look around; the map beside the window shows the whole game. The right button opens the game menu. Drag the window by its title.</source>
        <translation>单击空格即可在此落子。对局开始后，按住左键拖动棋盘可四处查看；窗口旁的地图显示整盘棋局。右键打开游戏菜单。拖动标题栏可移动窗口。</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>Ctrl and the arrow keys (or the keypad&apos;s 8, 2, 4 and 6 with Num Lock on) show a cursor on the board, drawn like the pointer&apos;s mark. It starts on the latest move and the board scrolls to keep it in sight; Enter or Space places your mark there. The plain arrow keys scroll the board.</source>
        <translation>Ctrl 加方向键（或在 Num Lock 开启时按小键盘的 8、2、4、6）会在棋盘上显示一个光标，样式与鼠标指针处的棋子标记相同。光标从最近一步开始，棋盘会随之滚动以保持可见；按 Enter 或空格键即在该处落子。单独按方向键则滚动棋盘。</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>The Options dialog</source>
        <translation>“选项”对话框</translation>
    </message>
    <message>
        <source>&lt;b&gt;Visualization:&lt;/b&gt; Advisor shows your mark under the pointer on the cell it would take; Warnings marks the cells where the opponent would win. The map can be shown and docked beside the main window. The animation speed sets how fast marks are placed and the board scrolls.</source>
        <translation>&lt;b&gt;显示：&lt;/b&gt;“助手”会在指针下方、棋子将落的格上显示你的标记；“警告”会标出对手可以获胜的格子。地图可以显示并停靠在主窗口旁。动画速度决定落子和棋盘滚动的快慢。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Game:&lt;/b&gt; whether the computer moves first or second, and how well it plays. Easy, Normal and Good answer at once; Master thinks ahead for the time per move you give it, goes on thinking while you do, and is the strongest opponent. Tournaments rank champions at Easy, Normal and Good: one started against Master is played at Good.</source>
        <translation>&lt;b&gt;游戏：&lt;/b&gt;电脑先行还是后行，以及棋力如何。“简单”、“普通”和“良好”立即应手；“大师”会在你给定的每步时间内向前推算，在你思考时也继续思考，是最强的对手。锦标赛在“简单”、“普通”和“良好”三个级别排名冠军：与“大师”开始的锦标赛按“良好”级别进行。</translation>
    </message>
    <message>
        <source>&lt;b&gt;General:&lt;/b&gt; whether the game asks before a new game and before it ends.</source>
        <translation>&lt;b&gt;常规：&lt;/b&gt;开始新游戏前和退出前是否询问。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Skins:&lt;/b&gt; the look of the game; each skin describes itself below the list.</source>
        <translation>&lt;b&gt;皮肤：&lt;/b&gt;游戏的外观；每个皮肤的说明显示在列表下方。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sound:&lt;/b&gt; all sound on or off, and which events sound.</source>
        <translation>&lt;b&gt;声音：&lt;/b&gt;打开或关闭所有声音，以及哪些事件发出声音。</translation>
    </message>
    <message>
        <source>OK keeps the changes; Cancel leaves everything as it was.</source>
        <translation>“确定”保存更改；“取消”则保持原样。</translation>
    </message>
    <message>
        <source>Playing over the Internet</source>
        <translation>网络对战</translation>
    </message>
    <message>
        <source>One player starts a server, the other connects to it by its host name or IP address; the server&apos;s player chooses who moves first. The server shows the address to give the other player, and Send by e-mail passes it on. Connect starts the server or the connection; while it waits, Abort gives up. Once connected, each move, a new game, and taking a move back or replaying it (which the other player agrees to) reach both boards. F12 ends the game over the Internet.</source>
        <translation>一方启动服务器，另一方通过主机名或 IP 地址连接；服务器一方选择谁先行。服务器会显示要告诉对方的地址，“通过电子邮件发送”可将其发出。“连接”启动服务器或发起连接；等待期间，“中止”可放弃。连接后，每一步棋、新游戏以及悔棋或重走（需对方同意）都会同步到双方棋盘。按 F12 结束网络对战。</translation>
    </message>
    <message>
        <source>%1 help</source>
        <translation>%1 帮助</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>Five in a row on a board without an edge.</source>
        <translation>在无边棋盘上的五子连珠。</translation>
    </message>
    <message>
        <source>Made by the Tessarine team.</source>
        <translation>由 Tessarine 团队制作。</translation>
    </message>
    <message>
        <source>Fatal error : &apos;unzip32.dll&apos; not found!</source>
        <translation>严重错误：找不到 &apos;unzip32.dll&apos;！</translation>
    </message>
    <message>
        <source>Error during initialization of skin &apos;%1&apos;.
Try to choose another ?</source>
        <translation>初始化皮肤“%1”时出错。
要选择其他皮肤吗？</translation>
    </message>
    <message>
        <source>Tessarine Master: searches ahead, far stronger than Good</source>
        <translation>Tessarine 大师：向前推算，远强于“良好”</translation>
    </message>
    <message>
        <source>Tessarine Good: the built-in Good level</source>
        <translation>Tessarine 良好：内置“良好”级别</translation>
    </message>
    <message>
        <source>The engine playing %1 was stopped: %2. %1 is now played by a person; the game goes on.</source>
        <translation>执 %1 的引擎已停止：%2。%1 现在由人来下，对局继续。</translation>
    </message>
    <message>
        <source>The engine &quot;%3&quot; playing %1 was stopped: %2. %1 is now played by a person; the game goes on.</source>
        <translation>执 %1 的引擎“%3”已停止：%2。%1 现在由人来下，对局继续。</translation>
    </message>
    <message>
        <source>Engine log</source>
        <translation>引擎日志</translation>
    </message>
    <message>
        <source>X is played by the engine</source>
        <translation>由引擎执 X</translation>
    </message>
    <message>
        <source>O is played by the engine</source>
        <translation>由引擎执 O</translation>
    </message>
    <message>
        <source>Engines</source>
        <translation>引擎</translation>
    </message>
    <message>
        <source>Another program</source>
        <translation>其他程序</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>浏览(&amp;B)...</translation>
    </message>
    <message>
        <source>Engine:</source>
        <translation>引擎：</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>程序：</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Time per move:</source>
        <translation>每步时间：</translation>
    </message>
    <message>
        <source>Time per game:</source>
        <translation>每局时间：</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> 毫秒</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>不限</translation>
    </message>
    <message>
        <source>Choose an engine</source>
        <translation>选择引擎</translation>
    </message>
    <message>
        <source>(no engine chosen)</source>
        <translation>（未选择引擎）</translation>
    </message>
    <message>
        <source>(asking...)</source>
        <translation>（正在查询...）</translation>
    </message>
    <message>
        <source>(no name given)</source>
        <translation>（未提供名称）</translation>
    </message>
    <message>
        <source>Start new game ?</source>
        <translation>开始新游戏？</translation>
    </message>
    <message>
        <source>This action will restart Tournament.Continue ?</source>
        <translation>此操作将重新开始锦标赛。继续吗？</translation>
    </message>
    <message>
        <source>New action</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>This action will cancel Tournament.Continue ?</source>
        <translation>此操作将取消锦标赛。继续吗？</translation>
    </message>
    <message>
        <source>Undo action</source>
        <translation>悔棋</translation>
    </message>
    <message>
        <source>Redo action</source>
        <translation>重走</translation>
    </message>
    <message>
        <source>Quit from Tessarine ?</source>
        <translation>退出 Tessarine？</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Connection type</source>
        <translation>连接方式</translation>
    </message>
    <message>
        <source>Start server</source>
        <translation>启动服务器</translation>
    </message>
    <message>
        <source>Connect to server</source>
        <translation>连接到服务器</translation>
    </message>
    <message>
        <source>You moves ...</source>
        <translation>你执 ...</translation>
    </message>
    <message>
        <source>first</source>
        <translation>先手</translation>
    </message>
    <message>
        <source>second</source>
        <translation>后手</translation>
    </message>
    <message>
        <source>Send by e-mail</source>
        <translation>邮件发送</translation>
    </message>
    <message>
        <source>Connect to ...</source>
        <translation>连接到 ...</translation>
    </message>
    <message>
        <source>host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Your IP address is %1</source>
        <translation>你的 IP 地址是 %1</translation>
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
        <translation>未知</translation>
    </message>
    <message>
        <source>Internet play</source>
        <translation>网络对战</translation>
    </message>
    <message>
        <source>InternetPlay</source>
        <translation>网络对战</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Attempt to connect to server failed</source>
        <translation>连接服务器失败</translation>
    </message>
    <message>
        <source>InternetPlay : Connecting</source>
        <translation>网络对战：连接</translation>
    </message>
    <message>
        <source>Attempt to start server failed !</source>
        <translation>启动服务器失败！</translation>
    </message>
    <message>
        <source>Attempt to connect failed</source>
        <translation>连接失败</translation>
    </message>
    <message>
        <source>Sorry, but your IP address is unknown.</source>
        <translation>抱歉，无法获知你的 IP 地址。</translation>
    </message>
    <message>
        <source>The address was copied to the clipboard. No mail program was found to send it.</source>
        <translation>地址已复制到剪贴板。未找到可用于发送的邮件程序。</translation>
    </message>
    <message>
        <source>Connecting to host : %1</source>
        <translation>正在连接主机：%1</translation>
    </message>
    <message>
        <source>Connecting to IP address : %1</source>
        <translation>正在连接 IP 地址：%1</translation>
    </message>
    <message>
        <source>Waiting for connect ...</source>
        <translation>正在等待连接 ...</translation>
    </message>
    <message>
        <source>Remote player disconnected</source>
        <translation>对方玩家已断开连接</translation>
    </message>
    <message>
        <source>No response from remote computer</source>
        <translation>远程计算机无响应</translation>
    </message>
    <message>
        <source>Waiting for confirmation ...</source>
        <translation>正在等待确认 ...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Unknown action</source>
        <translation>未知操作</translation>
    </message>
    <message>
        <source>You&apos;ve asked remote player to start new game.</source>
        <translation>你已请求对方开始新游戏。</translation>
    </message>
    <message>
        <source>You&apos;ve asked remote player to undo last move.</source>
        <translation>你已请求对方允许悔棋。</translation>
    </message>
    <message>
        <source>You&apos;ve asked remote player to redo move.</source>
        <translation>你已请求对方允许重走。</translation>
    </message>
    <message>
        <source>Remote player asked to start new game. Accept ?</source>
        <translation>对方请求开始新游戏。接受吗？</translation>
    </message>
    <message>
        <source>Remote player asked to undo last move. Accept ?</source>
        <translation>对方请求悔棋。接受吗？</translation>
    </message>
    <message>
        <source>Remote player asked to redo move. Accept ?</source>
        <translation>对方请求重走。接受吗？</translation>
    </message>
    <message>
        <source> Confirmation</source>
        <translation> 确认</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>The game spreads over more than %1 cells in one direction; a record holds at most a %2x%2 board.</source>
        <translation>棋局在某一方向上超过 %1 格；棋谱最多只能容纳 %2x%2 的棋盘。</translation>
    </message>
    <message>
        <source>Save the game</source>
        <translation>保存棋局</translation>
    </message>
    <message>
        <source>Open a saved game</source>
        <translation>打开保存的棋局</translation>
    </message>
    <message>
        <source>Game records (*.psq)</source>
        <translation>棋谱 (*.psq)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>The game could not be saved to %1.</source>
        <translation>无法将棋局保存到 %1。</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 不存在。</translation>
    </message>
    <message>
        <source>%1 cannot be read as a game record: it is not a file, not readable or far too large.</source>
        <translation>无法将 %1 读取为棋谱：它不是文件、不可读或过大。</translation>
    </message>
    <message>
        <source>Loading skin parametrs ... </source>
        <translation>正在加载皮肤参数 ... </translation>
    </message>
    <message>
        <source>Loading timer ... </source>
        <translation>正在加载计时器 ... </translation>
    </message>
    <message>
        <source>Loading score display ... </source>
        <translation>正在加载比分显示 ... </translation>
    </message>
    <message>
        <source>Loading buttons ... </source>
        <translation>正在加载按钮 ... </translation>
    </message>
    <message>
        <source>Loading cursors ... </source>
        <translation>正在加载光标 ... </translation>
    </message>
    <message>
        <source>Loading messages ... </source>
        <translation>正在加载消息 ... </translation>
    </message>
    <message>
        <source>Loading tooltips ... </source>
        <translation>正在加载工具提示 ... </translation>
    </message>
    <message>
        <source>Loading field ... </source>
        <translation>正在加载棋盘 ... </translation>
    </message>
    <message>
        <source>Loading main bitmap ... </source>
        <translation>正在加载主图像 ... </translation>
    </message>
    <message>
        <source>Loading minimap ... </source>
        <translation>正在加载小地图 ... </translation>
    </message>
    <message>
        <source>No description for this skin</source>
        <translation>此皮肤没有说明</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>胜</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>负</translation>
    </message>
    <message>
        <source>Your time</source>
        <translation>你的用时</translation>
    </message>
    <message>
        <source>Computer time</source>
        <translation>电脑用时</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>简单</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>HI-Scores of Tessarine</source>
        <translation>Tessarine 排行榜</translation>
    </message>
    <message>
        <source>Start tournament</source>
        <translation>开始锦标赛</translation>
    </message>
    <message>
        <source>To start tournament 
please enter your name.</source>
        <translation>要开始锦标赛，
请输入你的名字。</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Congratulations %1!
You&apos;ve became one of our champions.
Your tournament&apos;s totals rank among the three best at the %2 level.</source>
        <translation>恭喜你，%1！
你已成为我们的冠军之一。
你的锦标赛总成绩位列“%2”级别前三名。</translation>
    </message>
    <message>
        <source>The game cannot be saved. %1</source>
        <translation>无法保存棋局。%1</translation>
    </message>
    <message>
        <source>A saved game can be opened when no network game and no tournament is running.</source>
        <translation>只有在没有进行网络对战和锦标赛时才能打开保存的棋局。</translation>
    </message>
    <message>
        <source>The game record cannot be opened.
%1</source>
        <translation>无法打开棋谱。
%1</translation>
    </message>
    <message>
        <source>The game record cannot be opened now: a network game, a tournament or a new game is under way.</source>
        <translation>现在无法打开棋谱：正在进行网络对战、锦标赛或新游戏。</translation>
    </message>
    <message>
        <source>Start I&amp;nternet play	F12</source>
        <translation>开始网络对战(&amp;N)	F12</translation>
    </message>
    <message>
        <source>Stop I&amp;nternet play	F12</source>
        <translation>结束网络对战(&amp;N)	F12</translation>
    </message>
    <message>
        <source>&amp;Hint 	H</source>
        <translation>提示(&amp;H) 	H</translation>
    </message>
    <message>
        <source>&amp;Undo move 	bs</source>
        <translation>悔棋(&amp;U) 	bs</translation>
    </message>
    <message>
        <source>&amp;Redo move 	Ins</source>
        <translation>重走(&amp;R) 	Ins</translation>
    </message>
    <message>
        <source>O&amp;pponent&apos;s last move	F3</source>
        <translation>对手上一步(&amp;P)	F3</translation>
    </message>
    <message>
        <source>Your  &amp;last move	F4</source>
        <translation>你的上一步(&amp;L)	F4</translation>
    </message>
    <message>
        <source>&amp;New game	F2</source>
        <translation>新游戏(&amp;N)	F2</translation>
    </message>
    <message>
        <source>&amp;Save game...	Ctrl+S</source>
        <translation>保存棋局(&amp;S)...	Ctrl+S</translation>
    </message>
    <message>
        <source>Open ga&amp;me...	Ctrl+O</source>
        <translation>打开棋局(&amp;M)...	Ctrl+O</translation>
    </message>
    <message>
        <source>Start tournament	F5</source>
        <translation>开始锦标赛	F5</translation>
    </message>
    <message>
        <source>Stop tournament	F6</source>
        <translation>结束锦标赛	F6</translation>
    </message>
    <message>
        <source>View &amp;Hi-Scores	F7</source>
        <translation>查看排行榜(&amp;H)	F7</translation>
    </message>
    <message>
        <source>&amp;Center minimap	F8</source>
        <translation>小地图居中(&amp;C)	F8</translation>
    </message>
    <message>
        <source>&amp;Options 	F9</source>
        <translation>选项(&amp;O) 	F9</translation>
    </message>
    <message>
        <source>&amp;Quit 	F10</source>
        <translation>退出(&amp;Q) 	F10</translation>
    </message>
    <message>
        <source>&amp;Engines...	Ctrl+E</source>
        <translation>引擎(&amp;E)...	Ctrl+E</translation>
    </message>
    <message>
        <source>Engine lo&amp;g	Ctrl+L</source>
        <translation>引擎日志(&amp;G)	Ctrl+L</translation>
    </message>
    <message>
        <source>Hel&amp;p	F1</source>
        <translation>帮助(&amp;P)	F1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Undo a move</source>
        <translation>悔一步棋</translation>
    </message>
    <message>
        <source>Redo a move</source>
        <translation>重走一步</translation>
    </message>
    <message>
        <source>Hint: the pointer goes to a good move</source>
        <translation>提示：指针移到一步好棋上</translation>
    </message>
    <message>
        <source>Show the opponent&apos;s last move</source>
        <translation>显示对手的上一步</translation>
    </message>
    <message>
        <source>Show your last move</source>
        <translation>显示你的上一步</translation>
    </message>
    <message>
        <source>Start a tournament</source>
        <translation>开始锦标赛</translation>
    </message>
    <message>
        <source>Stop the tournament</source>
        <translation>结束锦标赛</translation>
    </message>
    <message>
        <source>Hi-scores</source>
        <translation>排行榜</translation>
    </message>
    <message>
        <source>Show the map and centre it on the board&apos;s view</source>
        <translation>显示地图并以当前棋盘视图为中心</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Play over the Internet</source>
        <translation>网络对战</translation>
    </message>
    <message>
        <source>Stop a game between two computers</source>
        <translation>停止两台电脑之间的对局</translation>
    </message>
    <message>
        <source>Scroll the board up</source>
        <translation>向上滚动棋盘</translation>
    </message>
    <message>
        <source>Scroll the board down</source>
        <translation>向下滚动棋盘</translation>
    </message>
    <message>
        <source>Scroll the board left</source>
        <translation>向左滚动棋盘</translation>
    </message>
    <message>
        <source>Scroll the board right</source>
        <translation>向右滚动棋盘</translation>
    </message>
    <message>
        <source>Keyboard play: move the cursor up</source>
        <translation>键盘操作：光标上移</translation>
    </message>
    <message>
        <source>Keyboard play: move the cursor down</source>
        <translation>键盘操作：光标下移</translation>
    </message>
    <message>
        <source>Keyboard play: move the cursor left</source>
        <translation>键盘操作：光标左移</translation>
    </message>
    <message>
        <source>Keyboard play: move the cursor right</source>
        <translation>键盘操作：光标右移</translation>
    </message>
    <message>
        <source>Move the cursor up (Num Lock on)</source>
        <translation>光标上移（Num Lock 开启）</translation>
    </message>
    <message>
        <source>Move the cursor down (Num Lock on)</source>
        <translation>光标下移（Num Lock 开启）</translation>
    </message>
    <message>
        <source>Move the cursor left (Num Lock on)</source>
        <translation>光标左移（Num Lock 开启）</translation>
    </message>
    <message>
        <source>Move the cursor right (Num Lock on)</source>
        <translation>光标右移（Num Lock 开启）</translation>
    </message>
    <message>
        <source>Place a mark at the cursor</source>
        <translation>在光标处落子</translation>
    </message>
    <message>
        <source>Choose an engine and the sides it plays</source>
        <translation>选择引擎及其执子方</translation>
    </message>
    <message>
        <source>Show what the engines wrote</source>
        <translation>显示引擎的输出</translation>
    </message>
    <message>
        <source>Save the game as a .psq record</source>
        <translation>将棋局保存为 .psq 棋谱</translation>
    </message>
    <message>
        <source>Open a game saved as a .psq record</source>
        <translation>打开保存为 .psq 棋谱的棋局</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Advisor</source>
        <translation>助手</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>MiniMap</source>
        <translation>小地图</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>停靠</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>动画速度</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快</translation>
    </message>
    <message>
        <source>Computer moves</source>
        <translation>电脑执子</translation>
    </message>
    <message>
        <source>first      (Computer vs Human)</source>
        <translation>先行      （电脑对人）</translation>
    </message>
    <message>
        <source>second (Human vs Computer)</source>
        <translation>后行 （人对电脑）</translation>
    </message>
    <message>
        <source>Computer Skill</source>
        <translation>电脑棋力</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>大师</translation>
    </message>
    <message>
        <source>Master&apos;s time per move</source>
        <translation>大师每步时间</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>Ask before starting new game</source>
        <translation>开始新游戏前询问</translation>
    </message>
    <message>
        <source>Ask before quit</source>
        <translation>退出前询问</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>皮肤</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Sound events</source>
        <translation>声音事件</translation>
    </message>
    <message>
        <source>Victory (Human vs Computer)</source>
        <translation>获胜（人对电脑）</translation>
    </message>
    <message>
        <source>Loss (Human vs Computer)</source>
        <translation>失败（人对电脑）</translation>
    </message>
    <message>
        <source>End of game (Human vs Human)</source>
        <translation>对局结束（人对人）</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>落子</translation>
    </message>
    <message>
        <source>Pressing button</source>
        <translation>按下按钮</translation>
    </message>
    <message>
        <source>Enable music</source>
        <translation>启用音乐</translation>
    </message>
    <message>
        <source>Music directory:</source>
        <translation>音乐文件夹：</translation>
    </message>
    <message>
        <source>Selected music</source>
        <translation>已选音乐</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>规则</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Visualization</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>皮肤</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>还原(&amp;R)</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>最小化(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Close	Alt+F4</source>
        <translation>关闭(&amp;C)	Alt+F4</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>animation speed</comment>
        <translation>中等</translation>
    </message>
    <message>
        <source>the game has grown past the largest board it plays on (%1 by %1)</source>
        <translation>棋局已超出引擎能下的最大棋盘（%1×%1）</translation>
    </message>
    <message>
        <source>it takes no board large enough for this game (START %1: %2)</source>
        <translation>它不接受任何足以容纳本局的棋盘（START %1: %2）</translation>
    </message>
    <message>
        <source>it wrote a line longer than %1 characters</source>
        <translation>它输出了一行超过 %1 个字符的内容</translation>
    </message>
    <message>
        <source>it answered START with %1</source>
        <translation>它对 START 的回应是 %1</translation>
    </message>
    <message>
        <source>it answered RESTART with %1</source>
        <translation>它对 RESTART 的回应是 %1</translation>
    </message>
    <message>
        <source>it answered TAKEBACK with %1</source>
        <translation>它对 TAKEBACK 的回应是 %1</translation>
    </message>
    <message>
        <source>it reported an error instead of a move: %1</source>
        <translation>它报告了错误，而不是给出着法：%1</translation>
    </message>
    <message>
        <source>it answered %1, which is not a move</source>
        <translation>它回应了 %1，这不是着法</translation>
    </message>
    <message>
        <source>it answered %1, off its %2 by %2 board</source>
        <translation>它回应了 %1，超出了它的 %2×%2 棋盘</translation>
    </message>
    <message>
        <source>it answered %1, a cell already taken</source>
        <translation>它回应了 %1，该格已被占用</translation>
    </message>
    <message>
        <source>it answered after %1 ms; %2 ms were allowed</source>
        <translation>它在 %1 毫秒后才回应；允许的时间为 %2 毫秒</translation>
    </message>
    <message>
        <source>the engine&apos;s process ended</source>
        <translation>引擎进程已结束</translation>
    </message>
    <message>
        <source>it did not answer within the %1 ms allowed</source>
        <translation>它没有在允许的 %1 毫秒内回应</translation>
    </message>
    <message>
        <source>it did not answer START within %1 ms</source>
        <translation>它没有在 %1 毫秒内回应 START</translation>
    </message>
    <message>
        <source>it did not reply within %1 ms</source>
        <translation>它没有在 %1 毫秒内答复</translation>
    </message>
    <message>
        <source>the record does not start with a header such as &quot;Piskvorky 20x20, 11:11, 0&quot;</source>
        <translation>棋谱没有以“Piskvorky 20x20, 11:11, 0”这样的文件头开始</translation>
    </message>
    <message>
        <source>the header&apos;s last field, who moved first, must be 0 or 1</source>
        <translation>文件头的最后一个字段（谁先走）必须是 0 或 1</translation>
    </message>
    <message>
        <source>the board is %1x%2; a record&apos;s board has %3 to %4 cells a side</source>
        <translation>棋盘为 %1x%2；棋谱的棋盘每边须为 %3 到 %4 格</translation>
    </message>
    <message>
        <source>the move %1 lies outside the %2x%3 board</source>
        <translation>着法 %1 位于 %2x%3 棋盘之外</translation>
    </message>
    <message>
        <source>a move after the game was won on line %1</source>
        <translation>棋局已在第 %1 行分出胜负，之后仍有着法</translation>
    </message>
    <message>
        <source>the cell %1 was already played on line %2</source>
        <translation>格子 %1 已在第 %2 行下过</translation>
    </message>
    <message>
        <source>more than %1 moves</source>
        <translation>超过 %1 步</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB, far more than any game record</source>
        <translation>文件大于 %1 MiB，远超任何棋谱的大小</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a move: a move is column,row,time in whole numbers</source>
        <translation>“%1”不是着法：着法应为以整数表示的 列,行,时间</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>文件为空</translation>
    </message>
</context>
</TS>
