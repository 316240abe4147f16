#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "board/cell_value.h"
#include "net/internet_controls.h"
#include "net/ip_address.h"
#include "net/net_role.h"
#include "settings/last_connection.h"

namespace tessarine::net {

// What a press of Connect asks of the sockets.
enum class ConnectRequest : std::uint8_t {
    ConnectToHost,     // resolve `target` as a host name, then connect
    ConnectToAddress,  // connect to `address`, read from `target`; none when it is no address
    Listen,            // wait for a peer; the dialog stays idle until listening works
    Abort,             // drop the attempt under way: nothing it brings may become a game
};

struct ConnectStep {
    ConnectRequest request;
    std::string target;  // the host or address for the client's requests
    std::optional<IpAddress> address;
};

// How a network game starts once a connection stands.
struct NetOutcome {
    NetRole role;
    board::Side localSide;
};

// The longest texts taken from the edits and kept in the settings.
inline constexpr std::size_t kMaxTypedTarget = 255;
inline constexpr std::size_t kMaxStoredHost = 79;
inline constexpr std::size_t kMaxStoredAddress = kMaxAddressText;

// The Internet play dialog's rules without any window or socket: which controls show and work,
// which radio buttons are checked, what Connect does, and what a connection leaves behind. The
// dialog is busy while a client attempt or a server's wait runs.
class InternetDialogState {
public:
    explicit InternetDialogState(settings::ConnectionType storedType);

    bool busy() const { return m_busy; }
    bool visible(int id) const;
    bool enabled(int id) const;
    bool checked(int id) const;
    // A radio button checks itself and clears its partner; the connection type and the way of
    // naming the server change which controls show.
    void click(int id);

    const std::string& status() const { return m_status; }
    // The addresses a friend reaches this computer at, as the server's lines tell them; the
    // second line shows only when it has something to say.
    void setLocalAddresses(const LocalAddresses& addresses);
    const AddressLines& addressLines() const { return m_addressLines; }
    const char* connectText() const;

    // Connect, or Abort while busy, given what the two edits hold. A client attempt makes the
    // dialog busy at once; a server waits for listenStarted().
    ConnectStep pressConnect(std::string_view host, std::string_view address);
    void listenStarted();
    // The client's attempt failed. True when the player is to hear of it: not when the
    // attempt was already given up.
    bool connectFailed();
    // The server's wait ended without a peer to take.
    void takeFailed();
    // Abort or Cancel: whatever runs is given up.
    void abort();
    // A connection stands: the game it starts, and the choice remembered for next time.
    NetOutcome connected(settings::LastConnection& last);

private:
    void layout();
    void show(int id, bool on) { m_hidden[id] = !on; }
    void enable(int id, bool on) { m_disabled[id] = !on; }
    void goIdle();

    bool m_busy = false;
    std::string m_status;
    std::string m_target;
    AddressLines m_addressLines = net::addressLines({});
    std::map<int, bool> m_checks;
    std::map<int, bool> m_hidden;
    std::map<int, bool> m_disabled;
};

// At most `count` characters of UTF-8 text, never splitting one.
std::string firstCharacters(std::string_view text, std::size_t count);

}  // namespace tessarine::net
