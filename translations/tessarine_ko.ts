<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Tessarine</name>
    <message>
        <source>Engine</source>
        <translation>엔진</translation>
    </message>
    <message>
        <source>New champion</source>
        <translation>새 챔피언</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>게임 방법</translation>
    </message>
    <message>
        <source>X and O take turns; X moves first. Five or more marks in an unbroken line &amp;mdash; across, down or diagonally &amp;mdash; win. The board has no edge: it grows wherever you play.</source>
        <translation>X와 O가 번갈아 두며 X가 먼저 둡니다. 가로, 세로 또는 대각선으로 끊김 없이 다섯 개 이상을 놓으면 이깁니다. 판에는 가장자리가 없어 어디에 두든 그쪽으로 넓어집니다.</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>마우스</translation>
    </message>
    <message>
        <source>Click an empty cell to play there. Once the game has begun, drag the board with the left button to look around; the map beside the window shows the whole game. The right button opens the game menu. Drag the window by its title.</source>
        <translation>빈 칸을 클릭하면 그곳에 둡니다. 게임이 시작되면 왼쪽 버튼으로 판을 끌어 둘러볼 수 있으며, 창 옆의 지도에 게임 전체가 표시됩니다. 오른쪽 버튼은 게임 메뉴를 엽니다. 창은 제목 부분을 끌어 옮깁니다.</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>키보드</translation>
    </message>
    <message>
        <source>Ctrl and the arrow keys (or the keypad&apos;s 8, 2, 4 and 6 with Num Lock on) show a cursor on the board, drawn like the pointer&apos;s mark. It starts on the latest move and the board scrolls to keep it in sight; Enter or Space places your mark there. The plain arrow keys scroll the board.</source>
        <translation>Ctrl와 화살표 키(또는 Num Lock이 켜진 상태에서 숫자 키패드의 8, 2, 4, 6)를 누르면 판 위에 포인터 표시와 같은 모양의 커서가 나타납니다. 커서는 마지막 수에서 시작하며 보이도록 판이 스크롤됩니다. Enter 또는 스페이스로 그곳에 내 돌을 놓습니다. 화살표 키만 누르면 판이 스크롤됩니다.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>The Options dialog</source>
        <translation>옵션 대화 상자</translation>
    </message>
    <message>
        <source>&lt;b&gt;Visualization:&lt;/b&gt; Advisor shows your mark under the pointer on the cell it would take; Warnings marks the cells where the opponent would win. The map can be shown and docked beside the main window. The animation speed sets how fast marks are placed and the board scrolls.</source>
        <translation>&lt;b&gt;화면:&lt;/b&gt; ‘도우미’는 포인터 아래, 돌이 놓일 칸에 내 표시를 보여 줍니다. ‘경고’는 상대가 이길 수 있는 칸을 표시합니다. 지도는 표시하고 메인 창 옆에 붙일 수 있습니다. 애니메이션 속도는 돌을 놓고 판을 스크롤하는 빠르기를 정합니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Game:&lt;/b&gt; whether the computer moves first or second, and how well it plays. Easy, Normal and Good answer at once; Master thinks ahead for the time per move you give it, goes on thinking while you do, and is the strongest opponent. Tournaments rank champions at Easy, Normal and Good: one started against Master is played at Good.</source>
        <translation>&lt;b&gt;게임:&lt;/b&gt; 컴퓨터가 먼저 둘지 나중에 둘지, 그리고 얼마나 잘 둘지를 정합니다. ‘쉬움’, ‘보통’, ‘잘함’은 곧바로 응수하며, ‘마스터’는 지정한 한 수당 시간 동안 앞을 내다보고 내가 생각하는 동안에도 계속 생각하는 가장 강한 상대입니다. 토너먼트는 ‘쉬움’, ‘보통’, ‘잘함’ 단계에서 챔피언 순위를 매기며, ‘마스터’를 상대로 시작한 토너먼트는 ‘잘함’ 단계로 치러집니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;General:&lt;/b&gt; whether the game asks before a new game and before it ends.</source>
        <translation>&lt;b&gt;일반:&lt;/b&gt; 새 게임을 시작하기 전과 종료하기 전에 물어볼지 정합니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Skins:&lt;/b&gt; the look of the game; each skin describes itself below the list.</source>
        <translation>&lt;b&gt;스킨:&lt;/b&gt; 게임의 모양입니다. 각 스킨의 설명은 목록 아래에 표시됩니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sound:&lt;/b&gt; all sound on or off, and which events sound.</source>
        <translation>&lt;b&gt;소리:&lt;/b&gt; 모든 소리를 켜거나 끄고, 어떤 이벤트에 소리를 낼지 정합니다.</translation>
    </message>
    <message>
        <source>OK keeps the changes; Cancel leaves everything as it was.</source>
        <translation>확인은 변경 사항을 저장하고, 취소는 모든 것을 그대로 둡니다.</translation>
    </message>
    <message>
        <source>Playing over the Internet</source>
        <translation>인터넷 대전</translation>
    </message>
    <message>
        <source>One player starts a server, the other connects to it by its host name or IP address; the server&apos;s player chooses who moves first. The server shows the address to give the other player, and Send by e-mail passes it on. Connect starts the server or the connection; while it waits, Abort gives up. Once connected, each move, a new game, and taking a move back or replaying it (which the other player agrees to) reach both boards. F12 ends the game over the Internet.</source>
        <translation>한 플레이어가 서버를 시작하면 다른 플레이어는 호스트 이름이나 IP 주소로 접속합니다. 누가 먼저 둘지는 서버 쪽 플레이어가 정합니다. 서버에는 상대에게 알려 줄 주소가 표시되며, ‘이메일로 보내기’로 보낼 수 있습니다. ‘연결’은 서버나 연결을 시작하고, 기다리는 동안 ‘중단’으로 포기할 수 있습니다. 연결되면 모든 수, 새 게임, 무르기와 다시 두기(상대가 동의한 경우)가 양쪽 판에 반영됩니다. F12를 누르면 인터넷 대전이 끝납니다.</translation>
    </message>
    <message>
        <source>%1 help</source>
        <translation>%1 도움말</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 정보</translation>
    </message>
    <message>
        <source>Five in a row on a board without an edge.</source>
        <translation>가장자리 없는 판에서 즐기는 오목.</translation>
    </message>
    <message>
        <source>Made by the Tessarine team.</source>
        <translation>Tessarine 팀이 만들었습니다.</translation>
    </message>
    <message>
        <source>Fatal error : &apos;unzip32.dll&apos; not found!</source>
        <translation>치명적 오류: &apos;unzip32.dll&apos;을 찾을 수 없습니다!</translation>
    </message>
    <message>
        <source>Error during initialization of skin &apos;%1&apos;.
Try to choose another ?</source>
        <translation>스킨 &apos;%1&apos;을(를) 초기화하는 중 오류가 발생했습니다.
다른 스킨을 선택하시겠습니까?</translation>
    </message>
    <message>
        <source>Tessarine Master: searches ahead, far stronger than Good</source>
        <translation>Tessarine 마스터: 앞을 내다보며 ‘잘함’보다 훨씬 강함</translation>
    </message>
    <message>
        <source>Tessarine Good: the built-in Good level</source>
        <translation>Tessarine 잘함: 내장된 ‘잘함’ 단계</translation>
    </message>
    <message>
        <source>The engine playing %1 was stopped: %2. %1 is now played by a person; the game goes on.</source>
        <translation>%1을(를) 두던 엔진이 중지되었습니다: %2. 이제 %1은(는) 사람이 두며 게임은 계속됩니다.</translation>
    </message>
    <message>
        <source>The engine &quot;%3&quot; playing %1 was stopped: %2. %1 is now played by a person; the game goes on.</source>
        <translation>%1을(를) 두던 엔진 &quot;%3&quot;이(가) 중지되었습니다: %2. 이제 %1은(는) 사람이 두며 게임은 계속됩니다.</translation>
    </message>
    <message>
        <source>Engine log</source>
        <translation>엔진 기록</translation>
    </message>
    <message>
        <source>X is played by the engine</source>
        <translation>X는 엔진이 둠</translation>
    </message>
    <message>
        <source>O is played by the engine</source>
        <translation>O는 엔진이 둠</translation>
    </message>
    <message>
        <source>Engines</source>
        <translation>엔진</translation>
    </message>
    <message>
        <source>Another program</source>
        <translation>다른 프로그램</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>찾아보기(&amp;B)...</translation>
    </message>
    <message>
        <source>Engine:</source>
        <translation>엔진:</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>프로그램:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Time per move:</source>
        <translation>한 수당 시간:</translation>
    </message>
    <message>
        <source>Time per game:</source>
        <translation>한 판당 시간:</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 초</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>제한 없음</translation>
    </message>
    <message>
        <source>Choose an engine</source>
        <translation>엔진 선택</translation>
    </message>
    <message>
        <source>(no engine chosen)</source>
        <translation>(선택된 엔진 없음)</translation>
    </message>
    <message>
        <source>(asking...)</source>
        <translation>(확인 중...)</translation>
    </message>
    <message>
        <source>(no name given)</source>
        <translation>(이름 없음)</translation>
    </message>
    <message>
        <source>Start new game ?</source>
        <translation>새 게임을 시작하시겠습니까?</translation>
    </message>
    <message>
        <source>This action will restart Tournament.Continue ?</source>
        <translation>이 작업을 하면 토너먼트가 다시 시작됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>New action</source>
        <translation>새 게임</translation>
    </message>
    <message>
        <source>This action will cancel Tournament.Continue ?</source>
        <translation>이 작업을 하면 토너먼트가 취소됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Undo action</source>
        <translation>무르기</translation>
    </message>
    <message>
        <source>Redo action</source>
        <translation>다시 두기</translation>
    </message>
    <message>
        <source>Quit from Tessarine ?</source>
        <translation>Tessarine을 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Connection type</source>
        <translation>연결 방식</translation>
    </message>
    <message>
        <source>Start server</source>
        <translation>서버 시작</translation>
    </message>
    <message>
        <source>Connect to server</source>
        <translation>서버에 연결</translation>
    </message>
    <message>
        <source>You moves ...</source>
        <translation>내 차례 ...</translation>
    </message>
    <message>
        <source>first</source>
        <translation>먼저</translation>
    </message>
    <message>
        <source>second</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Send by e-mail</source>
        <translation>이메일로 보내기</translation>
    </message>
    <message>
        <source>Connect to ...</source>
        <translation>연결 대상 ...</translation>
    </message>
    <message>
        <source>host</source>
        <translation>호스트</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Your IP address is %1</source>
        <translation>내 IP 주소: %1</translation>
    </message>
    <message>
        <source>IPv6: %1</source>
        <translation>IPv6: %1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1초</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Internet play</source>
        <translation>인터넷 대전</translation>
    </message>
    <message>
        <source>InternetPlay</source>
        <translation>인터넷 대전</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>중단</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Attempt to connect to server failed</source>
        <translation>서버에 연결하지 못했습니다</translation>
    </message>
    <message>
        <source>InternetPlay : Connecting</source>
        <translation>인터넷 대전: 연결</translation>
    </message>
    <message>
        <source>Attempt to start server failed !</source>
        <translation>서버를 시작하지 못했습니다!</translation>
    </message>
    <message>
        <source>Attempt to connect failed</source>
        <translation>연결하지 못했습니다</translation>
    </message>
    <message>
        <source>Sorry, but your IP address is unknown.</source>
        <translation>죄송하지만 IP 주소를 알 수 없습니다.</translation>
    </message>
    <message>
        <source>The address was copied to the clipboard. No mail program was found to send it.</source>
        <translation>주소를 클립보드에 복사했습니다. 보낼 메일 프로그램을 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>Connecting to host : %1</source>
        <translation>호스트에 연결 중: %1</translation>
    </message>
    <message>
        <source>Connecting to IP address : %1</source>
        <translation>IP 주소에 연결 중: %1</translation>
    </message>
    <message>
        <source>Waiting for connect ...</source>
        <translation>연결을 기다리는 중 ...</translation>
    </message>
    <message>
        <source>Remote player disconnected</source>
        <translation>상대 플레이어의 연결이 끊겼습니다</translation>
    </message>
    <message>
        <source>No response from remote computer</source>
        <translation>상대 컴퓨터가 응답하지 않습니다</translation>
    </message>
    <message>
        <source>Waiting for confirmation ...</source>
        <translation>확인을 기다리는 중 ...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Unknown action</source>
        <translation>알 수 없는 동작</translation>
    </message>
    <message>
        <source>You&apos;ve asked remote player to start new game.</source>
        <translation>상대에게 새 게임을 요청했습니다.</translation>
    </message>
    <message>
        <source>You&apos;ve asked remote player to undo last move.</source>
        <translation>상대에게 마지막 수를 무르자고 요청했습니다.</translation>
    </message>
    <message>
        <source>You&apos;ve asked remote player to redo move.</source>
        <translation>상대에게 수를 다시 두자고 요청했습니다.</translation>
    </message>
    <message>
        <source>Remote player asked to start new game. Accept ?</source>
        <translation>상대가 새 게임을 요청했습니다. 수락하시겠습니까?</translation>
    </message>
    <message>
        <source>Remote player asked to undo last move. Accept ?</source>
        <translation>상대가 마지막 수를 무르자고 요청했습니다. 수락하시겠습니까?</translation>
    </message>
    <message>
        <source>Remote player asked to redo move. Accept ?</source>
        <translation>상대가 수를 다시 두자고 요청했습니다. 수락하시겠습니까?</translation>
    </message>
    <message>
        <source> Confirmation</source>
        <translation> 확인</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>The game spreads over more than %1 cells in one direction; a record holds at most a %2x%2 board.</source>
        <translation>게임이 한 방향으로 %1칸을 넘게 퍼져 있습니다. 기보에는 최대 %2x%2 판까지만 담을 수 있습니다.</translation>
    </message>
    <message>
        <source>Save the game</source>
        <translation>게임 저장</translation>
    </message>
    <message>
        <source>Open a saved game</source>
        <translation>저장한 게임 열기</translation>
    </message>
    <message>
        <source>Game records (*.psq)</source>
        <translation>기보 (*.psq)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>The game could not be saved to %1.</source>
        <translation>게임을 %1에 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1이(가) 없습니다.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a game record: it is not a file, not readable or far too large.</source>
        <translation>%1을(를) 기보로 읽을 수 없습니다. 파일이 아니거나, 읽을 수 없거나, 너무 큽니다.</translation>
    </message>
    <message>
        <source>Loading skin parametrs ... </source>
        <translation>스킨 설정을 불러오는 중 ... </translation>
    </message>
    <message>
        <source>Loading timer ... </source>
        <translation>타이머를 불러오는 중 ... </translation>
    </message>
    <message>
        <source>Loading score display ... </source>
        <translation>점수판을 불러오는 중 ... </translation>
    </message>
    <message>
        <source>Loading buttons ... </source>
        <translation>버튼을 불러오는 중 ... </translation>
    </message>
    <message>
        <source>Loading cursors ... </source>
        <translation>커서를 불러오는 중 ... </translation>
    </message>
    <message>
        <source>Loading messages ... </source>
        <translation>메시지를 불러오는 중 ... </translation>
    </message>
    <message>
        <source>Loading tooltips ... </source>
        <translation>도움말 풍선을 불러오는 중 ... </translation>
    </message>
    <message>
        <source>Loading field ... </source>
        <translation>판을 불러오는 중 ... </translation>
    </message>
    <message>
        <source>Loading main bitmap ... </source>
        <translation>기본 이미지를 불러오는 중 ... </translation>
    </message>
    <message>
        <source>Loading minimap ... </source>
        <translation>미니맵을 불러오는 중 ... </translation>
    </message>
    <message>
        <source>No description for this skin</source>
        <translation>이 스킨에는 설명이 없습니다</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>승</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>패</translation>
    </message>
    <message>
        <source>Your time</source>
        <translation>내 시간</translation>
    </message>
    <message>
        <source>Computer time</source>
        <translation>컴퓨터 시간</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>쉬움</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>잘함</translation>
    </message>
    <message>
        <source>HI-Scores of Tessarine</source>
        <translation>Tessarine 최고 기록</translation>
    </message>
    <message>
        <source>Start tournament</source>
        <translation>토너먼트 시작</translation>
    </message>
    <message>
        <source>To start tournament 
please enter your name.</source>
        <translation>토너먼트를 시작하려면 
이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Congratulations %1!
You&apos;ve became one of our champions.
Your tournament&apos;s totals rank among the three best at the %2 level.</source>
        <translation>축하합니다, %1 님!
챔피언 가운데 한 분이 되셨습니다.
토너먼트 합계가 ‘%2’ 단계 상위 3위 안에 들었습니다.</translation>
    </message>
    <message>
        <source>The game cannot be saved. %1</source>
        <translation>게임을 저장할 수 없습니다. %1</translation>
    </message>
    <message>
        <source>A saved game can be opened when no network game and no tournament is running.</source>
        <translation>저장한 게임은 네트워크 게임이나 토너먼트가 진행 중이 아닐 때 열 수 있습니다.</translation>
    </message>
    <message>
        <source>The game record cannot be opened.
%1</source>
        <translation>기보를 열 수 없습니다.
%1</translation>
    </message>
    <message>
        <source>The game record cannot be opened now: a network game, a tournament or a new game is under way.</source>
        <translation>지금은 기보를 열 수 없습니다. 네트워크 게임, 토너먼트 또는 새 게임이 진행 중입니다.</translation>
    </message>
    <message>
        <source>Start I&amp;nternet play	F12</source>
        <translation>인터넷 대전 시작(&amp;N)	F12</translation>
    </message>
    <message>
        <source>Stop I&amp;nternet play	F12</source>
        <translation>인터넷 대전 종료(&amp;N)	F12</translation>
    </message>
    <message>
        <source>&amp;Hint 	H</source>
        <translation>힌트(&amp;H) 	H</translation>
    </message>
    <message>
        <source>&amp;Undo move 	bs</source>
        <translation>무르기(&amp;U) 	bs</translation>
    </message>
    <message>
        <source>&amp;Redo move 	Ins</source>
        <translation>다시 두기(&amp;R) 	Ins</translation>
    </message>
    <message>
        <source>O&amp;pponent&apos;s last move	F3</source>
        <translation>상대의 마지막 수(&amp;P)	F3</translation>
    </message>
    <message>
        <source>Your  &amp;last move	F4</source>
        <translation>나의 마지막 수(&amp;L)	F4</translation>
    </message>
    <message>
        <source>&amp;New game	F2</source>
        <translation>새 게임(&amp;N)	F2</translation>
    </message>
    <message>
        <source>&amp;Save game...	Ctrl+S</source>
        <translation>게임 저장(&amp;S)...	Ctrl+S</translation>
    </message>
    <message>
        <source>Open ga&amp;me...	Ctrl+O</source>
        <translation>게임 열기(&amp;M)...	Ctrl+O</translation>
    </message>
    <message>
        <source>Start tournament	F5</source>
        <translation>토너먼트 시작	F5</translation>
    </message>
    <message>
        <source>Stop tournament	F6</source>
        <translation>토너먼트 중지	F6</translation>
    </message>
    <message>
        <source>View &amp;Hi-Scores	F7</source>
        <translation>최고 기록 보기(&amp;H)	F7</translation>
    </message>
    <message>
        <source>&amp;Center minimap	F8</source>
        <translation>미니맵 가운데로(&amp;C)	F8</translation>
    </message>
    <message>
        <source>&amp;Options 	F9</source>
        <translation>옵션(&amp;O) 	F9</translation>
    </message>
    <message>
        <source>&amp;Quit 	F10</source>
        <translation>종료(&amp;Q) 	F10</translation>
    </message>
    <message>
        <source>&amp;Engines...	Ctrl+E</source>
        <translation>엔진(&amp;E)...	Ctrl+E</translation>
    </message>
    <message>
        <source>Engine lo&amp;g	Ctrl+L</source>
        <translation>엔진 기록(&amp;G)	Ctrl+L</translation>
    </message>
    <message>
        <source>Hel&amp;p	F1</source>
        <translation>도움말(&amp;P)	F1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>새 게임</translation>
    </message>
    <message>
        <source>Undo a move</source>
        <translation>한 수 무르기</translation>
    </message>
    <message>
        <source>Redo a move</source>
        <translation>한 수 다시 두기</translation>
    </message>
    <message>
        <source>Hint: the pointer goes to a good move</source>
        <translation>힌트: 포인터가 좋은 수로 이동합니다</translation>
    </message>
    <message>
        <source>Show the opponent&apos;s last move</source>
        <translation>상대의 마지막 수 보기</translation>
    </message>
    <message>
        <source>Show your last move</source>
        <translation>나의 마지막 수 보기</translation>
    </message>
    <message>
        <source>Start a tournament</source>
        <translation>토너먼트 시작</translation>
    </message>
    <message>
        <source>Stop the tournament</source>
        <translation>토너먼트 중지</translation>
    </message>
    <message>
        <source>Hi-scores</source>
        <translation>최고 기록</translation>
    </message>
    <message>
        <source>Show the map and centre it on the board&apos;s view</source>
        <translation>지도를 표시하고 판의 보이는 부분을 가운데에 맞춤</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Play over the Internet</source>
        <translation>인터넷으로 대전</translation>
    </message>
    <message>
        <source>Stop a game between two computers</source>
        <translation>컴퓨터끼리의 게임 중지</translation>
    </message>
    <message>
        <source>Scroll the board up</source>
        <translation>판을 위로 스크롤</translation>
    </message>
    <message>
        <source>Scroll the board down</source>
        <translation>판을 아래로 스크롤</translation>
    </message>
    <message>
        <source>Scroll the board left</source>
        <translation>판을 왼쪽으로 스크롤</translation>
    </message>
    <message>
        <source>Scroll the board right</source>
        <translation>판을 오른쪽으로 스크롤</translation>
    </message>
    <message>
        <source>Keyboard play: move the cursor up</source>
        <translation>키보드 플레이: 커서를 위로</translation>
    </message>
    <message>
        <source>Keyboard play: move the cursor down</source>
        <translation>키보드 플레이: 커서를 아래로</translation>
    </message>
    <message>
        <source>Keyboard play: move the cursor left</source>
        <translation>키보드 플레이: 커서를 왼쪽으로</translation>
    </message>
    <message>
        <source>Keyboard play: move the cursor right</source>
        <translation>키보드 플레이: 커서를 오른쪽으로</translation>
    </message>
    <message>
        <source>Move the cursor up (Num Lock on)</source>
        <translation>커서를 위로 (Num Lock 켬)</translation>
    </message>
    <message>
        <source>Move the cursor down (Num Lock on)</source>
        <translation>커서를 아래로 (Num Lock 켬)</translation>
    </message>
    <message>
        <source>Move the cursor left (Num Lock on)</source>
        <translation>커서를 왼쪽으로 (Num Lock 켬)</translation>
    </message>
    <message>
        <source>Move the cursor right (Num Lock on)</source>
        <translation>커서를 오른쪽으로 (Num Lock 켬)</translation>
    </message>
    <message>
        <source>Place a mark at the cursor</source>
        <translation>커서 위치에 돌 놓기</translation>
    </message>
    <message>
        <source>Choose an engine and the sides it plays</source>
        <translation>엔진과 엔진이 둘 쪽 선택</translation>
    </message>
    <message>
        <source>Show what the engines wrote</source>
        <translation>엔진이 출력한 내용 보기</translation>
    </message>
    <message>
        <source>Save the game as a .psq record</source>
        <translation>게임을 .psq 기보로 저장</translation>
    </message>
    <message>
        <source>Open a game saved as a .psq record</source>
        <translation>.psq 기보로 저장한 게임 열기</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Advisor</source>
        <translation>도우미</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>MiniMap</source>
        <translation>미니맵</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>붙이기</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>애니메이션 속도</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>느리게</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠르게</translation>
    </message>
    <message>
        <source>Computer moves</source>
        <translation>컴퓨터 순서</translation>
    </message>
    <message>
        <source>first      (Computer vs Human)</source>
        <translation>먼저      (컴퓨터 대 사람)</translation>
    </message>
    <message>
        <source>second (Human vs Computer)</source>
        <translation>나중에 (사람 대 컴퓨터)</translation>
    </message>
    <message>
        <source>Computer Skill</source>
        <translation>컴퓨터 실력</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>마스터</translation>
    </message>
    <message>
        <source>Master&apos;s time per move</source>
        <translation>마스터의 한 수 시간</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>확인 질문</translation>
    </message>
    <message>
        <source>Ask before starting new game</source>
        <translation>새 게임 시작 전에 묻기</translation>
    </message>
    <message>
        <source>Ask before quit</source>
        <translation>종료 전에 묻기</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>스킨</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>소리</translation>
    </message>
    <message>
        <source>Sound events</source>
        <translation>소리 이벤트</translation>
    </message>
    <message>
        <source>Victory (Human vs Computer)</source>
        <translation>승리 (사람 대 컴퓨터)</translation>
    </message>
    <message>
        <source>Loss (Human vs Computer)</source>
        <translation>패배 (사람 대 컴퓨터)</translation>
    </message>
    <message>
        <source>End of game (Human vs Human)</source>
        <translation>게임 종료 (사람 대 사람)</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>착수</translation>
    </message>
    <message>
        <source>Pressing button</source>
        <translation>버튼 누름</translation>
    </message>
    <message>
        <source>Enable music</source>
        <translation>음악 사용</translation>
    </message>
    <message>
        <source>Music directory:</source>
        <translation>음악 폴더:</translation>
    </message>
    <message>
        <source>Selected music</source>
        <translation>선택한 음악</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>규칙</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Visualization</source>
        <translation>화면</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>게임</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>스킨</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>복원(&amp;R)</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>최소화(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Close	Alt+F4</source>
        <translation>닫기(&amp;C)	Alt+F4</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>animation speed</comment>
        <translation>보통</translation>
    </message>
    <message>
        <source>the game has grown past the largest board it plays on (%1 by %1)</source>
        <translation>게임이 엔진이 둘 수 있는 가장 큰 판(%1×%1)보다 커졌습니다</translation>
    </message>
    <message>
        <source>it takes no board large enough for this game (START %1: %2)</source>
        <translation>이 게임을 담을 만큼 큰 판을 받아들이지 않습니다(START %1: %2)</translation>
    </message>
    <message>
        <source>it wrote a line longer than %1 characters</source>
        <translation>%1자보다 긴 줄을 출력했습니다</translation>
    </message>
    <message>
        <source>it answered START with %1</source>
        <translation>START에 %1(이)라고 응답했습니다</translation>
    </message>
    <message>
        <source>it answered RESTART with %1</source>
        <translation>RESTART에 %1(이)라고 응답했습니다</translation>
    </message>
    <message>
        <source>it answered TAKEBACK with %1</source>
        <translation>TAKEBACK에 %1(이)라고 응답했습니다</translation>
    </message>
    <message>
        <source>it reported an error instead of a move: %1</source>
        <translation>수 대신 오류를 보고했습니다: %1</translation>
    </message>
    <message>
        <source>it answered %1, which is not a move</source>
        <translation>%1(이)라고 응답했지만 수가 아닙니다</translation>
    </message>
    <message>
        <source>it answered %1, off its %2 by %2 board</source>
        <translation>%1(으)로 응답했지만 자신의 %2×%2 판을 벗어납니다</translation>
    </message>
    <message>
        <source>it answered %1, a cell already taken</source>
        <translation>%1(으)로 응답했지만 이미 돌이 놓인 칸입니다</translation>
    </message>
    <message>
        <source>it answered after %1 ms; %2 ms were allowed</source>
        <translation>%1 ms 후에 응답했습니다(허용 시간 %2 ms)</translation>
    </message>
    <message>
        <source>the engine&apos;s process ended</source>
        <translation>엔진 프로세스가 종료되었습니다</translation>
    </message>
    <message>
        <source>it did not answer within the %1 ms allowed</source>
        <translation>허용된 %1 ms 안에 응답하지 않았습니다</translation>
    </message>
    <message>
        <source>it did not answer START within %1 ms</source>
        <translation>%1 ms 안에 START에 응답하지 않았습니다</translation>
    </message>
    <message>
        <source>it did not reply within %1 ms</source>
        <translation>%1 ms 안에 회신하지 않았습니다</translation>
    </message>
    <message>
        <source>the record does not start with a header such as &quot;Piskvorky 20x20, 11:11, 0&quot;</source>
        <translation>기보가 &quot;Piskvorky 20x20, 11:11, 0&quot; 같은 헤더로 시작하지 않습니다</translation>
    </message>
    <message>
        <source>the header&apos;s last field, who moved first, must be 0 or 1</source>
        <translation>헤더의 마지막 항목(누가 먼저 두었는지)은 0 또는 1이어야 합니다</translation>
    </message>
    <message>
        <source>the board is %1x%2; a record&apos;s board has %3 to %4 cells a side</source>
        <translation>판이 %1x%2입니다. 기보의 판은 한 변이 %3~%4칸이어야 합니다</translation>
    </message>
    <message>
        <source>the move %1 lies outside the %2x%3 board</source>
        <translation>수 %1이(가) %2x%3 판 밖에 있습니다</translation>
    </message>
    <message>
        <source>a move after the game was won on line %1</source>
        <translation>%1번째 줄에서 승부가 난 뒤에 둔 수입니다</translation>
    </message>
    <message>
        <source>the cell %1 was already played on line %2</source>
        <translation>%1 칸에는 이미 %2번째 줄에서 돌을 두었습니다</translation>
    </message>
    <message>
        <source>more than %1 moves</source>
        <translation>수가 %1개를 넘습니다</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>%1번째 줄: %2</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB, far more than any game record</source>
        <translation>파일이 %1 MiB보다 큽니다. 어떤 기보보다도 훨씬 큽니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a move: a move is column,row,time in whole numbers</source>
        <translation>&quot;%1&quot;은(는) 수가 아닙니다. 수는 열,행,시간을 정수로 적어야 합니다</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>파일이 비어 있습니다</translation>
    </message>
</context>
</TS>
