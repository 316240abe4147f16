/*
 * Models the Internet play dialog without a window: which controls are shown, enabled and checked,
 * what the Connect button reads, and what a press of it asks the network code to do. Per-control
 * flags live in three maps that read as false for any id never set. Each change of role,
 * connection method, addresses or idle state reruns layout, which derives visibility and enabling
 * from the checks and m_busy. pressConnect (for a client) and listenStarted enter the busy state.
 * connected, connectFailed, takeFailed and abort end it, and connected also records the choice in
 * the stored last connection.
 */
#include "net/internet_dialog_state.h"

#include <array>
#include <utility>

#include "net/internet_controls.h"
#include "vocabulary/shown_text.h"

namespace tessarine::net {

namespace {

namespace id = internet_id;

// Each pair acts as one radio group: a click on either member checks it and unchecks the other.
constexpr std::array<std::pair<int, int>, 3> kRadioPairs = {{
    {id::StartServer, id::ConnectToServer},
    {id::First, id::Second},
    {id::ByHost, id::ByAddress},
}};

// The controls that choose what Connect does; they stay grey while an attempt runs.
constexpr std::array kChoosers = {id::TypeGroup, id::StartServer, id::ConnectToServer, id::Help};

// An id missing from the map counts as false, so a fresh state hides nothing, disables nothing and
// checks nothing.
bool lookUp(const std::map<int, bool>& flags, int control) {
    const auto found = flags.find(control);
    return found != flags.end() && found->second;
}

}  // namespace

// Cuts text after `count` UTF-8 characters without splitting one. For "héllo" with count 2, the
// bytes h, C3 and A9 are kept, and the l stops the loop as character 2, giving "hé" (3 bytes).
// Count 0 gives an empty string, and shorter text is returned whole.
std::string firstCharacters(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    std::size_t characters = 0;
    while (end < text.size()) {
        // A continuation byte belongs to the character before it.
        const bool starts = (static_cast<unsigned char>(text[end]) & 0xC0) != 0x80;
        // The counter only advances on a starting byte, because the && skips the increment for
        // continuation bytes.
        if (starts && characters++ == count) {
            break;
        }
        ++end;
    }
    return std::string(text.substr(0, end));
}

// Only a stored Server type selects StartServer; any other stored value selects ConnectToServer.
InternetDialogState::InternetDialogState(settings::ConnectionType storedType) {
    // A player who has never played over the network most likely joins a friend's game.
    m_checks[storedType == settings::ConnectionType::Server ? id::StartServer
                                                            : id::ConnectToServer] = true;
    m_checks[id::ByHost] = true;
    m_checks[id::First] = true;
    layout();
}

bool InternetDialogState::visible(int control) const {
    return !lookUp(m_hidden, control);
}
bool InternetDialogState::enabled(int control) const {
    return !lookUp(m_disabled, control);
}
bool InternetDialogState::checked(int control) const {
    return lookUp(m_checks, control);
}

// Checks are settled before layout so that it sees the new choice. First and Second change nothing
// shown, so only role and method clicks relayout.
void InternetDialogState::click(int control) {
    for (const auto& [a, b] : kRadioPairs) {
        if (control == a || control == b) {
            m_checks[a] = control == a;
            m_checks[b] = control == b;
        }
    }
    if (control == id::StartServer || control == id::ConnectToServer || control == id::ByHost ||
        control == id::ByAddress) {
        layout();
    }
}

// The IPv6 line shows only when a second line exists, so new addresses need a new layout.
void InternetDialogState::setLocalAddresses(const LocalAddresses& addresses) {
    m_addressLines = net::addressLines(addresses);
    layout();
}

const char* InternetDialogState::connectText() const {
    return m_busy ? kAbortText : kConnectText;
}

void InternetDialogState::layout() {
    if (m_busy) {
        for (int c : serverControls()) {
            show(c, false);
        }
        for (int c : clientControls()) {
            show(c, false);
        }
        show(id::Status, true);
        for (int c : kChoosers) {
            enable(c, false);
        }
        return;
    }
    for (int c : kChoosers) {
        enable(c, true);
    }
    show(id::Status, false);
    const bool server = checked(id::StartServer);
    for (int c : serverControls()) {
        show(c, server);
    }
    // Runs after the server loop so it can hide Ipv6Address again when there is no second address
    // line.
    show(id::Ipv6Address, server && !m_addressLines.second.empty());
    for (int c : clientControls()) {
        show(c, !server);
    }
    // Only the edit of the chosen method takes input. In server mode these flags are left as they
    // are, since both edits are hidden.
    if (!server) {
        const bool byAddress = checked(id::ByAddress);
        enable(id::AddressEdit, byAddress);
        enable(id::HostEdit, !byAddress);
    }
}

// A press while busy cancels the attempt. A server choice returns Listen without going busy, which
// waits for listenStarted. A client press clips the typed target to kMaxTypedTarget characters,
// sets the status, then goes busy before returning the request. For an address, the parse result,
// which may be empty, goes along too.
ConnectStep InternetDialogState::pressConnect(std::string_view host, std::string_view address) {
    if (m_busy) {
        abort();
        return {ConnectRequest::Abort, {}, std::nullopt};
    }
    if (checked(id::StartServer)) {
        return {ConnectRequest::Listen, {}, std::nullopt};
    }
    const bool byHost = checked(id::ByHost);
    m_target = firstCharacters(byHost ? host : address, kMaxTypedTarget);
    m_status =
        fillText(shownText(byHost ? SHOWN_TEXT("Tessarine", "Connecting to host : %1")
                                  : SHOWN_TEXT("Tessarine", "Connecting to IP address : %1")),
                 {m_target});
    m_busy = true;
    layout();
    if (byHost) {
        return {ConnectRequest::ConnectToHost, m_target, std::nullopt};
    }
    return {ConnectRequest::ConnectToAddress, m_target, parseIpAddress(m_target)};
}

void InternetDialogState::listenStarted() {
    m_status = shownText(SHOWN_TEXT("Tessarine", "Waiting for connect ..."));
    m_busy = true;
    layout();
}

bool InternetDialogState::connectFailed() {
    // Reports whether an attempt was running, so the caller can tell a live failure from one that
    // arrives after the dialog went idle.
    const bool tell = m_busy;
    goIdle();
    return tell;
}

void InternetDialogState::takeFailed() {
    goIdle();
}

void InternetDialogState::abort() {
    goIdle();
}

void InternetDialogState::goIdle() {
    m_busy = false;
    m_status.clear();
    layout();
}

NetOutcome InternetDialogState::connected(settings::LastConnection& last) {
    const bool server = checked(id::StartServer);
    // A client is always O here. A server is X only when First is checked.
    NetOutcome outcome{NetRole::Client, board::Side::O};
    if (server) {
        outcome = {NetRole::Server, checked(id::First) ? board::Side::X : board::Side::O};
        last.type = settings::ConnectionType::Server;
    } else {
        if (checked(id::ByHost)) {
            // Host names are stored clipped to kMaxStoredHost characters.
            last.host = firstCharacters(m_target, kMaxStoredHost);
        } else {
            // Kept as the address it names, so that brackets and blanks typed around it cannot
            // push it past what the settings hold.
            const std::optional<IpAddress> address = parseIpAddress(m_target);
            last.ip =
                address ? formatIpAddress(*address) : firstCharacters(m_target, kMaxStoredAddress);
        }
        last.type = settings::ConnectionType::Client;
    }
    m_busy = false;
    return outcome;
}

}  // namespace tessarine::net
