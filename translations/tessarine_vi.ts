<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>Tessarine</name>
    <message>
        <source>Engine</source>
        <translation>Engine</translation>
    </message>
    <message>
        <source>New champion</source>
        <translation>Nhà vô địch mới</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Cách chơi</translation>
    </message>
    <message>
        <source>X and O take turns; X moves first. Five or more marks in an unbroken line &amp;mdash; across, down or diagonally &amp;mdash; win. The board has no edge: it grows wherever you play.</source>
        <translation>X và O lần lượt đi; X đi trước. Năm quân trở lên trên một đường liền mạch &amp;mdash; ngang, dọc hoặc chéo &amp;mdash; là thắng. Bàn cờ không có biên: nó mở rộng đến bất cứ đâu bạn đi.</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Chuột</translation>
    </message>
    <message>
        <source>Click an empty cell to play there. Once the game has begun, drag the board with the left button to look around; the map beside the window shows the whole game. The right button opens the game menu. Drag the window by its title.</source>
        <translation>Nhấp vào một ô trống để đi quân ở đó. Khi ván đã bắt đầu, kéo bàn cờ bằng nút trái để nhìn quanh; bản đồ cạnh cửa sổ cho thấy toàn bộ ván đấu. Nút phải mở menu trò chơi. Kéo cửa sổ bằng thanh tiêu đề.</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Bàn phím</translation>
    </message>
    <message>
        <source>Ctrl and the arrow keys (or the keypad&apos;s 8, 2, 4 and 6 with Num Lock on) show a cursor on the board, drawn like the pointer&apos;s mark. It starts on the latest move and the board scrolls to keep it in sight; Enter or Space places your mark there. The plain arrow keys scroll the board.</source>
        <translation>Ctrl cùng các phím mũi tên (hoặc 8, 2, 4 và 6 trên bàn phím số khi bật Num Lock) hiện một con trỏ trên bàn cờ, vẽ giống dấu của con trỏ chuột. Nó bắt đầu ở nước đi gần nhất và bàn cờ tự cuộn để luôn thấy nó; Enter hoặc phím cách đặt quân của bạn tại đó. Các phím mũi tên thường dùng để cuộn bàn cờ.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Phím tắt</translation>
    </message>
    <message>
        <source>The Options dialog</source>
        <translation>Hộp thoại Tùy chọn</translation>
    </message>
    <message>
        <source>&lt;b&gt;Visualization:&lt;/b&gt; Advisor shows your mark under the pointer on the cell it would take; Warnings marks the cells where the opponent would win. The map can be shown and docked beside the main window. The animation speed sets how fast marks are placed and the board scrolls.</source>
        <translation>&lt;b&gt;Hiển thị:&lt;/b&gt; Gợi ý hiện quân của bạn dưới con trỏ trên ô mà nó sẽ chiếm; Cảnh báo đánh dấu những ô mà đối thủ sẽ thắng. Bản đồ có thể được hiện và gắn cạnh cửa sổ chính. Tốc độ hoạt ảnh quyết định quân được đặt và bàn cờ cuộn nhanh đến đâu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Game:&lt;/b&gt; whether the computer moves first or second, and how well it plays. Easy, Normal and Good answer at once; Master thinks ahead for the time per move you give it, goes on thinking while you do, and is the strongest opponent. Tournaments rank champions at Easy, Normal and Good: one started against Master is played at Good.</source>
        <translation>&lt;b&gt;Ván chơi:&lt;/b&gt; máy đi trước hay đi sau, và chơi giỏi đến mức nào. Dễ, Thường và Khá trả lời ngay; Cao thủ tính trước trong khoảng thời gian mỗi nước bạn cho, tiếp tục suy nghĩ trong lúc bạn nghĩ, và là đối thủ mạnh nhất. Giải đấu xếp hạng nhà vô địch ở các mức Dễ, Thường và Khá: giải đấu bắt đầu khi đấu với Cao thủ sẽ được chơi ở mức Khá.</translation>
    </message>
    <message>
        <source>&lt;b&gt;General:&lt;/b&gt; whether the game asks before a new game and before it ends.</source>
        <translation>&lt;b&gt;Chung:&lt;/b&gt; trò chơi có hỏi trước khi bắt đầu ván mới và trước khi thoát hay không.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Skins:&lt;/b&gt; the look of the game; each skin describes itself below the list.</source>
        <translation>&lt;b&gt;Giao diện:&lt;/b&gt; diện mạo của trò chơi; mỗi giao diện có mô tả bên dưới danh sách.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sound:&lt;/b&gt; all sound on or off, and which events sound.</source>
        <translation>&lt;b&gt;Âm thanh:&lt;/b&gt; bật hoặc tắt toàn bộ âm thanh, và những sự kiện nào phát âm thanh.</translation>
    </message>
    <message>
        <source>OK keeps the changes; Cancel leaves everything as it was.</source>
        <translation>OK giữ các thay đổi; Hủy để mọi thứ như cũ.</translation>
    </message>
    <message>
        <source>Playing over the Internet</source>
        <translation>Chơi qua Internet</translation>
    </message>
    <message>
        <source>One player starts a server, the other connects to it by its host name or IP address; the server&apos;s player chooses who moves first. The server shows the address to give the other player, and Send by e-mail passes it on. Connect starts the server or the connection; while it waits, Abort gives up. Once connected, each move, a new game, and taking a move back or replaying it (which the other player agrees to) reach both boards. F12 ends the game over the Internet.</source>
        <translation>Một người chơi mở máy chủ, người kia kết nối tới bằng tên máy hoặc địa chỉ IP; người chơi ở máy chủ chọn ai đi trước. Máy chủ hiện địa chỉ cần đưa cho người kia, và Gửi qua e-mail sẽ chuyển nó đi. Kết nối sẽ mở máy chủ hoặc bắt đầu kết nối; trong lúc chờ, nhấn Dừng để thôi. Khi đã kết nối, mỗi nước đi, ván mới, việc đi lại hay đi tiếp một nước (khi người kia đồng ý) đều hiện trên cả hai bàn cờ. F12 kết thúc ván chơi qua Internet.</translation>
    </message>
    <message>
        <source>%1 help</source>
        <translation>Trợ giúp %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Giới thiệu %1</translation>
    </message>
    <message>
        <source>Five in a row on a board without an edge.</source>
        <translation>Cờ ca-rô năm quân trên bàn cờ không biên.</translation>
    </message>
    <message>
        <source>Made by the Tessarine team.</source>
        <translation>Do nhóm Tessarine phát triển.</translation>
    </message>
    <message>
        <source>Fatal error : &apos;unzip32.dll&apos; not found!</source>
        <translation>Lỗi nghiêm trọng: không tìm thấy &apos;unzip32.dll&apos;!</translation>
    </message>
    <message>
        <source>Error during initialization of skin &apos;%1&apos;.
Try to choose another ?</source>
        <translation>Lỗi khi khởi tạo giao diện &apos;%1&apos;.
Chọn giao diện khác?</translation>
    </message>
    <message>
        <source>Tessarine Master: searches ahead, far stronger than Good</source>
        <translation>Tessarine Cao thủ: tính trước nhiều nước, mạnh hơn hẳn mức Khá</translation>
    </message>
    <message>
        <source>Tessarine Good: the built-in Good level</source>
        <translation>Tessarine Khá: mức Khá có sẵn</translation>
    </message>
    <message>
        <source>The engine playing %1 was stopped: %2. %1 is now played by a person; the game goes on.</source>
        <translation>Engine chơi quân %1 đã bị dừng: %2. Giờ quân %1 do người chơi; ván cờ tiếp tục.</translation>
    </message>
    <message>
        <source>The engine &quot;%3&quot; playing %1 was stopped: %2. %1 is now played by a person; the game goes on.</source>
        <translation>Engine &quot;%3&quot; chơi quân %1 đã bị dừng: %2. Giờ quân %1 do người chơi; ván cờ tiếp tục.</translation>
    </message>
    <message>
        <source>Engine log</source>
        <translation>Nhật ký engine</translation>
    </message>
    <message>
        <source>X is played by the engine</source>
        <translation>Engine chơi quân X</translation>
    </message>
    <message>
        <source>O is played by the engine</source>
        <translation>Engine chơi quân O</translation>
    </message>
    <message>
        <source>Engines</source>
        <translation>Engine</translation>
    </message>
    <message>
        <source>Another program</source>
        <translation>Chương trình khác</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Duyệt...</translation>
    </message>
    <message>
        <source>Engine:</source>
        <translation>Engine:</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Chương trình:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Tên:</translation>
    </message>
    <message>
        <source>Time per move:</source>
        <translation>Thời gian mỗi nước:</translation>
    </message>
    <message>
        <source>Time per game:</source>
        <translation>Thời gian mỗi ván:</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source> s</source>
        <translation> giây</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>không giới hạn</translation>
    </message>
    <message>
        <source>Choose an engine</source>
        <translation>Chọn engine</translation>
    </message>
    <message>
        <source>(no engine chosen)</source>
        <translation>(chưa chọn engine)</translation>
    </message>
    <message>
        <source>(asking...)</source>
        <translation>(đang hỏi...)</translation>
    </message>
    <message>
        <source>(no name given)</source>
        <translation>(không có tên)</translation>
    </message>
    <message>
        <source>Start new game ?</source>
        <translation>Bắt đầu ván mới?</translation>
    </message>
    <message>
        <source>This action will restart Tournament.Continue ?</source>
        <translation>Thao tác này sẽ bắt đầu lại giải đấu. Tiếp tục?</translation>
    </message>
    <message>
        <source>New action</source>
        <translation>Ván mới</translation>
    </message>
    <message>
        <source>This action will cancel Tournament.Continue ?</source>
        <translation>Thao tác này sẽ hủy giải đấu. Tiếp tục?</translation>
    </message>
    <message>
        <source>Undo action</source>
        <translation>Đi lại</translation>
    </message>
    <message>
        <source>Redo action</source>
        <translation>Đi tiếp</translation>
    </message>
    <message>
        <source>Quit from Tessarine ?</source>
        <translation>Thoát Tessarine?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Kết nối</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Connection type</source>
        <translation>Kiểu kết nối</translation>
    </message>
    <message>
        <source>Start server</source>
        <translation>Mở máy chủ</translation>
    </message>
    <message>
        <source>Connect to server</source>
        <translation>Kết nối máy chủ</translation>
    </message>
    <message>
        <source>You moves ...</source>
        <translation>Bạn đi ...</translation>
    </message>
    <message>
        <source>first</source>
        <translation>trước</translation>
    </message>
    <message>
        <source>second</source>
        <translation>sau</translation>
    </message>
    <message>
        <source>Send by e-mail</source>
        <translation>Gửi e-mail</translation>
    </message>
    <message>
        <source>Connect to ...</source>
        <translation>Kết nối tới ...</translation>
    </message>
    <message>
        <source>host</source>
        <translation>máy</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>địa chỉ IP</translation>
    </message>
    <message>
        <source>Your IP address is %1</source>
        <translation>Địa chỉ IP của bạn là %1</translation>
    </message>
    <message>
        <source>IPv6: %1</source>
        <translation>IPv6: %1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 giây</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>không rõ</translation>
    </message>
    <message>
        <source>Internet play</source>
        <translation>Chơi qua Internet</translation>
    </message>
    <message>
        <source>InternetPlay</source>
        <translation>Chơi qua Internet</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Attempt to connect to server failed</source>
        <translation>Không kết nối được tới máy chủ</translation>
    </message>
    <message>
        <source>InternetPlay : Connecting</source>
        <translation>Chơi qua Internet: đang kết nối</translation>
    </message>
    <message>
        <source>Attempt to start server failed !</source>
        <translation>Không mở được máy chủ!</translation>
    </message>
    <message>
        <source>Attempt to connect failed</source>
        <translation>Kết nối thất bại</translation>
    </message>
    <message>
        <source>Sorry, but your IP address is unknown.</source>
        <translation>Rất tiếc, không rõ địa chỉ IP của bạn.</translation>
    </message>
    <message>
        <source>The address was copied to the clipboard. No mail program was found to send it.</source>
        <translation>Địa chỉ đã được chép vào bộ nhớ tạm. Không tìm thấy chương trình thư để gửi.</translation>
    </message>
    <message>
        <source>Connecting to host : %1</source>
        <translation>Đang kết nối tới máy: %1</translation>
    </message>
    <message>
        <source>Connecting to IP address : %1</source>
        <translation>Đang kết nối tới địa chỉ IP: %1</translation>
    </message>
    <message>
        <source>Waiting for connect ...</source>
        <translation>Đang chờ kết nối ...</translation>
    </message>
    <message>
        <source>Remote player disconnected</source>
        <translation>Người chơi bên kia đã ngắt kết nối</translation>
    </message>
    <message>
        <source>No response from remote computer</source>
        <translation>Máy bên kia không phản hồi</translation>
    </message>
    <message>
        <source>Waiting for confirmation ...</source>
        <translation>Đang chờ xác nhận ...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Unknown action</source>
        <translation>Thao tác không xác định</translation>
    </message>
    <message>
        <source>You&apos;ve asked remote player to start new game.</source>
        <translation>Bạn đã đề nghị người chơi bên kia bắt đầu ván mới.</translation>
    </message>
    <message>
        <source>You&apos;ve asked remote player to undo last move.</source>
        <translation>Bạn đã đề nghị người chơi bên kia cho đi lại nước vừa rồi.</translation>
    </message>
    <message>
        <source>You&apos;ve asked remote player to redo move.</source>
        <translation>Bạn đã đề nghị người chơi bên kia cho đi tiếp nước.</translation>
    </message>
    <message>
        <source>Remote player asked to start new game. Accept ?</source>
        <translation>Người chơi bên kia đề nghị bắt đầu ván mới. Đồng ý?</translation>
    </message>
    <message>
        <source>Remote player asked to undo last move. Accept ?</source>
        <translation>Người chơi bên kia xin đi lại nước vừa rồi. Đồng ý?</translation>
    </message>
    <message>
        <source>Remote player asked to redo move. Accept ?</source>
        <translation>Người chơi bên kia xin đi tiếp nước. Đồng ý?</translation>
    </message>
    <message>
        <source> Confirmation</source>
        <translation> Xác nhận</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Xác nhận</translation>
    </message>
    <message>
        <source>The game spreads over more than %1 cells in one direction; a record holds at most a %2x%2 board.</source>
        <translation>Ván cờ trải dài hơn %1 ô theo một hướng; bản ghi chỉ chứa được bàn cờ tối đa %2x%2.</translation>
    </message>
    <message>
        <source>Save the game</source>
        <translation>Lưu ván cờ</translation>
    </message>
    <message>
        <source>Open a saved game</source>
        <translation>Mở ván cờ đã lưu</translation>
    </message>
    <message>
        <source>Game records (*.psq)</source>
        <translation>Bản ghi ván cờ (*.psq)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Mọi tệp (*)</translation>
    </message>
    <message>
        <source>The game could not be saved to %1.</source>
        <translation>Không lưu được ván cờ vào %1.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 không tồn tại.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a game record: it is not a file, not readable or far too large.</source>
        <translation>Không thể đọc %1 như một bản ghi ván cờ: đó không phải tệp, không đọc được hoặc quá lớn.</translation>
    </message>
    <message>
        <source>Loading skin parametrs ... </source>
        <translation>Đang tải thông số giao diện ... </translation>
    </message>
    <message>
        <source>Loading timer ... </source>
        <translation>Đang tải đồng hồ ... </translation>
    </message>
    <message>
        <source>Loading score display ... </source>
        <translation>Đang tải bảng điểm ... </translation>
    </message>
    <message>
        <source>Loading buttons ... </source>
        <translation>Đang tải các nút ... </translation>
    </message>
    <message>
        <source>Loading cursors ... </source>
        <translation>Đang tải con trỏ ... </translation>
    </message>
    <message>
        <source>Loading messages ... </source>
        <translation>Đang tải thông báo ... </translation>
    </message>
    <message>
        <source>Loading tooltips ... </source>
        <translation>Đang tải chú thích ... </translation>
    </message>
    <message>
        <source>Loading field ... </source>
        <translation>Đang tải bàn cờ ... </translation>
    </message>
    <message>
        <source>Loading main bitmap ... </source>
        <translation>Đang tải ảnh chính ... </translation>
    </message>
    <message>
        <source>Loading minimap ... </source>
        <translation>Đang tải bản đồ nhỏ ... </translation>
    </message>
    <message>
        <source>No description for this skin</source>
        <translation>Giao diện này không có mô tả</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Thắng</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Thua</translation>
    </message>
    <message>
        <source>Your time</source>
        <translation>Thời gian của bạn</translation>
    </message>
    <message>
        <source>Computer time</source>
        <translation>Thời gian của máy</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Dễ</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Thường</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Khá</translation>
    </message>
    <message>
        <source>HI-Scores of Tessarine</source>
        <translation>Bảng kỷ lục Tessarine</translation>
    </message>
    <message>
        <source>Start tournament</source>
        <translation>Bắt đầu giải đấu</translation>
    </message>
    <message>
        <source>To start tournament 
please enter your name.</source>
        <translation>Để bắt đầu giải đấu, 
hãy nhập tên của bạn.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>Congratulations %1!
You&apos;ve became one of our champions.
Your tournament&apos;s totals rank among the three best at the %2 level.</source>
        <translation>Chúc mừng %1!
Bạn đã trở thành một trong những nhà vô địch của chúng tôi.
Thành tích giải đấu của bạn nằm trong ba kết quả tốt nhất ở mức %2.</translation>
    </message>
    <message>
        <source>The game cannot be saved. %1</source>
        <translation>Không thể lưu ván cờ. %1</translation>
    </message>
    <message>
        <source>A saved game can be opened when no network game and no tournament is running.</source>
        <translation>Chỉ có thể mở ván cờ đã lưu khi không có ván chơi qua mạng hay giải đấu nào đang diễn ra.</translation>
    </message>
    <message>
        <source>The game record cannot be opened.
%1</source>
        <translation>Không thể mở bản ghi ván cờ.
%1</translation>
    </message>
    <message>
        <source>The game record cannot be opened now: a network game, a tournament or a new game is under way.</source>
        <translation>Hiện không thể mở bản ghi ván cờ: đang có ván chơi qua mạng, giải đấu hoặc ván mới.</translation>
    </message>
    <message>
        <source>Start I&amp;nternet play	F12</source>
        <translation>Bắt đầu chơi qua I&amp;nternet	F12</translation>
    </message>
    <message>
        <source>Stop I&amp;nternet play	F12</source>
        <translation>Dừng chơi qua I&amp;nternet	F12</translation>
    </message>
    <message>
        <source>&amp;Hint 	H</source>
        <translation>&amp;Gợi ý 	H</translation>
    </message>
    <message>
        <source>&amp;Undo move 	bs</source>
        <translation>Đi &amp;lại 	bs</translation>
    </message>
    <message>
        <source>&amp;Redo move 	Ins</source>
        <translation>Đi &amp;tiếp 	Ins</translation>
    </message>
    <message>
        <source>O&amp;pponent&apos;s last move	F3</source>
        <translation>Nước vừa rồi của đối &amp;thủ	F3</translation>
    </message>
    <message>
        <source>Your  &amp;last move	F4</source>
        <translation>Nước vừa rồi của &amp;bạn	F4</translation>
    </message>
    <message>
        <source>&amp;New game	F2</source>
        <translation>Ván &amp;mới	F2</translation>
    </message>
    <message>
        <source>&amp;Save game...	Ctrl+S</source>
        <translation>&amp;Lưu ván cờ...	Ctrl+S</translation>
    </message>
    <message>
        <source>Open ga&amp;me...	Ctrl+O</source>
        <translation>Mở &amp;ván cờ...	Ctrl+O</translation>
    </message>
    <message>
        <source>Start tournament	F5</source>
        <translation>Bắt đầu giải đấu	F5</translation>
    </message>
    <message>
        <source>Stop tournament	F6</source>
        <translation>Dừng giải đấu	F6</translation>
    </message>
    <message>
        <source>View &amp;Hi-Scores	F7</source>
        <translation>Xem &amp;kỷ lục	F7</translation>
    </message>
    <message>
        <source>&amp;Center minimap	F8</source>
        <translation>&amp;Canh giữa bản đồ nhỏ	F8</translation>
    </message>
    <message>
        <source>&amp;Options 	F9</source>
        <translation>Tù&amp;y chọn 	F9</translation>
    </message>
    <message>
        <source>&amp;Quit 	F10</source>
        <translation>T&amp;hoát 	F10</translation>
    </message>
    <message>
        <source>&amp;Engines...	Ctrl+E</source>
        <translation>&amp;Engine...	Ctrl+E</translation>
    </message>
    <message>
        <source>Engine lo&amp;g	Ctrl+L</source>
        <translation>&amp;Nhật ký engine	Ctrl+L</translation>
    </message>
    <message>
        <source>Hel&amp;p	F1</source>
        <translation>Trợ &amp;giúp	F1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Giới thiệu</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Ván mới</translation>
    </message>
    <message>
        <source>Undo a move</source>
        <translation>Đi lại một nước</translation>
    </message>
    <message>
        <source>Redo a move</source>
        <translation>Đi tiếp một nước</translation>
    </message>
    <message>
        <source>Hint: the pointer goes to a good move</source>
        <translation>Gợi ý: con trỏ chuyển tới một nước hay</translation>
    </message>
    <message>
        <source>Show the opponent&apos;s last move</source>
        <translation>Hiện nước vừa rồi của đối thủ</translation>
    </message>
    <message>
        <source>Show your last move</source>
        <translation>Hiện nước vừa rồi của bạn</translation>
    </message>
    <message>
        <source>Start a tournament</source>
        <translation>Bắt đầu một giải đấu</translation>
    </message>
    <message>
        <source>Stop the tournament</source>
        <translation>Dừng giải đấu</translation>
    </message>
    <message>
        <source>Hi-scores</source>
        <translation>Bảng kỷ lục</translation>
    </message>
    <message>
        <source>Show the map and centre it on the board&apos;s view</source>
        <translation>Hiện bản đồ và canh giữa theo phần bàn cờ đang xem</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Tùy chọn</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Play over the Internet</source>
        <translation>Chơi qua Internet</translation>
    </message>
    <message>
        <source>Stop a game between two computers</source>
        <translation>Dừng ván giữa hai máy</translation>
    </message>
    <message>
        <source>Scroll the board up</source>
        <translation>Cuộn bàn cờ lên</translation>
    </message>
    <message>
        <source>Scroll the board down</source>
        <translation>Cuộn bàn cờ xuống</translation>
    </message>
    <message>
        <source>Scroll the board left</source>
        <translation>Cuộn bàn cờ sang trái</translation>
    </message>
    <message>
        <source>Scroll the board right</source>
        <translation>Cuộn bàn cờ sang phải</translation>
    </message>
    <message>
        <source>Keyboard play: move the cursor up</source>
        <translation>Chơi bằng bàn phím: đưa con trỏ lên</translation>
    </message>
    <message>
        <source>Keyboard play: move the cursor down</source>
        <translation>Chơi bằng bàn phím: đưa con trỏ xuống</translation>
    </message>
    <message>
        <source>Keyboard play: move the cursor left</source>
        <translation>Chơi bằng bàn phím: đưa con trỏ sang trái</translation>
    </message>
    <message>
        <source>Keyboard play: move the cursor right</source>
        <translation>Chơi bằng bàn phím: đưa con trỏ sang phải</translation>
    </message>
    <message>
        <source>Move the cursor up (Num Lock on)</source>
        <translation>Đưa con trỏ lên (bật Num Lock)</translation>
    </message>
    <message>
        <source>Move the cursor down (Num Lock on)</source>
        <translation>Đưa con trỏ xuống (bật Num Lock)</translation>
    </message>
    <message>
        <source>Move the cursor left (Num Lock on)</source>
        <translation>Đưa con trỏ sang trái (bật Num Lock)</translation>
    </message>
    <message>
        <source>Move the cursor right (Num Lock on)</source>
        <translation>Đưa con trỏ sang phải (bật Num Lock)</translation>
    </message>
    <message>
        <source>Place a mark at the cursor</source>
        <translation>Đặt quân tại con trỏ</translation>
    </message>
    <message>
        <source>Choose an engine and the sides it plays</source>
        <translation>Chọn engine và bên mà nó chơi</translation>
    </message>
    <message>
        <source>Show what the engines wrote</source>
        <translation>Xem những gì engine đã ghi</translation>
    </message>
    <message>
        <source>Save the game as a .psq record</source>
        <translation>Lưu ván cờ thành bản ghi .psq</translation>
    </message>
    <message>
        <source>Open a game saved as a .psq record</source>
        <translation>Mở ván cờ đã lưu dạng bản ghi .psq</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Advisor</source>
        <translation>Gợi ý</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>MiniMap</source>
        <translation>Bản đồ nhỏ</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Bật</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>Gắn cạnh</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Tốc độ hoạt ảnh</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Chậm</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Nhanh</translation>
    </message>
    <message>
        <source>Computer moves</source>
        <translation>Máy đi</translation>
    </message>
    <message>
        <source>first      (Computer vs Human)</source>
        <translation>trước      (Máy – Người)</translation>
    </message>
    <message>
        <source>second (Human vs Computer)</source>
        <translation>sau (Người – Máy)</translation>
    </message>
    <message>
        <source>Computer Skill</source>
        <translation>Trình độ máy</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Cao thủ</translation>
    </message>
    <message>
        <source>Master&apos;s time per move</source>
        <translation>Thời gian mỗi nước</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Hỏi lại</translation>
    </message>
    <message>
        <source>Ask before starting new game</source>
        <translation>Hỏi trước khi bắt đầu ván mới</translation>
    </message>
    <message>
        <source>Ask before quit</source>
        <translation>Hỏi trước khi thoát</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Giao diện</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Âm thanh</translation>
    </message>
    <message>
        <source>Sound events</source>
        <translation>Sự kiện có âm thanh</translation>
    </message>
    <message>
        <source>Victory (Human vs Computer)</source>
        <translation>Thắng (Người – Máy)</translation>
    </message>
    <message>
        <source>Loss (Human vs Computer)</source>
        <translation>Thua (Người – Máy)</translation>
    </message>
    <message>
        <source>End of game (Human vs Human)</source>
        <translation>Hết ván (Người – Người)</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Nước đi</translation>
    </message>
    <message>
        <source>Pressing button</source>
        <translation>Nhấn nút</translation>
    </message>
    <message>
        <source>Enable music</source>
        <translation>Bật nhạc</translation>
    </message>
    <message>
        <source>Music directory:</source>
        <translation>Thư mục nhạc:</translation>
    </message>
    <message>
        <source>Selected music</source>
        <translation>Nhạc đã chọn</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Luật chơi</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Visualization</source>
        <translation>Hiển thị</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Ván chơi</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Giao diện</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Khôi phục</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Thu &amp;nhỏ</translation>
    </message>
    <message>
        <source>&amp;Close	Alt+F4</source>
        <translation>Đón&amp;g	Alt+F4</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>animation speed</comment>
        <translation>Vừa</translation>
    </message>
    <message>
        <source>the game has grown past the largest board it plays on (%1 by %1)</source>
        <translation>ván cờ đã vượt quá bàn cờ lớn nhất mà engine chơi được (%1 x %1)</translation>
    </message>
    <message>
        <source>it takes no board large enough for this game (START %1: %2)</source>
        <translation>nó không nhận bàn cờ nào đủ lớn cho ván này (START %1: %2)</translation>
    </message>
    <message>
        <source>it wrote a line longer than %1 characters</source>
        <translation>nó đã ghi một dòng dài hơn %1 ký tự</translation>
    </message>
    <message>
        <source>it answered START with %1</source>
        <translation>nó trả lời START bằng %1</translation>
    </message>
    <message>
        <source>it answered RESTART with %1</source>
        <translation>nó trả lời RESTART bằng %1</translation>
    </message>
    <message>
        <source>it answered TAKEBACK with %1</source>
        <translation>nó trả lời TAKEBACK bằng %1</translation>
    </message>
    <message>
        <source>it reported an error instead of a move: %1</source>
        <translation>nó báo lỗi thay vì đưa ra nước đi: %1</translation>
    </message>
    <message>
        <source>it answered %1, which is not a move</source>
        <translation>nó trả lời %1, đó không phải nước đi</translation>
    </message>
    <message>
        <source>it answered %1, off its %2 by %2 board</source>
        <translation>nó trả lời %1, nằm ngoài bàn cờ %2 x %2 của nó</translation>
    </message>
    <message>
        <source>it answered %1, a cell already taken</source>
        <translation>nó trả lời %1, một ô đã có quân</translation>
    </message>
    <message>
        <source>it answered after %1 ms; %2 ms were allowed</source>
        <translation>nó trả lời sau %1 ms; chỉ cho phép %2 ms</translation>
    </message>
    <message>
        <source>the engine&apos;s process ended</source>
        <translation>tiến trình của engine đã kết thúc</translation>
    </message>
    <message>
        <source>it did not answer within the %1 ms allowed</source>
        <translation>nó không trả lời trong %1 ms cho phép</translation>
    </message>
    <message>
        <source>it did not answer START within %1 ms</source>
        <translation>nó không trả lời START trong vòng %1 ms</translation>
    </message>
    <message>
        <source>it did not reply within %1 ms</source>
        <translation>nó không phản hồi trong vòng %1 ms</translation>
    </message>
    <message>
        <source>the record does not start with a header such as &quot;Piskvorky 20x20, 11:11, 0&quot;</source>
        <translation>bản ghi không bắt đầu bằng dòng tiêu đề như &quot;Piskvorky 20x20, 11:11, 0&quot;</translation>
    </message>
    <message>
        <source>the header&apos;s last field, who moved first, must be 0 or 1</source>
        <translation>trường cuối của dòng tiêu đề, cho biết ai đi trước, phải là 0 hoặc 1</translation>
    </message>
    <message>
        <source>the board is %1x%2; a record&apos;s board has %3 to %4 cells a side</source>
        <translation>bàn cờ là %1x%2; bàn cờ của bản ghi phải có từ %3 đến %4 ô mỗi cạnh</translation>
    </message>
    <message>
        <source>the move %1 lies outside the %2x%3 board</source>
        <translation>nước đi %1 nằm ngoài bàn cờ %2x%3</translation>
    </message>
    <message>
        <source>a move after the game was won on line %1</source>
        <translation>có nước đi sau khi ván cờ đã phân thắng bại ở dòng %1</translation>
    </message>
    <message>
        <source>the cell %1 was already played on line %2</source>
        <translation>ô %1 đã được đánh ở dòng %2</translation>
    </message>
    <message>
        <source>more than %1 moves</source>
        <translation>nhiều hơn %1 nước đi</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>dòng %1: %2</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB, far more than any game record</source>
        <translation>tệp lớn hơn %1 MiB, lớn hơn nhiều so với bất kỳ bản ghi ván cờ nào</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a move: a move is column,row,time in whole numbers</source>
        <translation>&quot;%1&quot; không phải nước đi: nước đi có dạng cột,hàng,thời gian bằng số nguyên</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>tệp trống</translation>
    </message>
</context>
</TS>
