#pragma once
// How a pairing, a session or a transfer between copies ended, as a value:
// what happened (the kind) and its details (the other computer's name, a
// file or folder, a size, the system's or the other computer's own words).
// The windows turn an outcome into the sentence the user reads and choose
// how to show it; the engine only says what happened.
//
// Some outcomes also travel to the other computer: a refused pairing or
// stream carries a reason text in its frame, which copies of the program
// show as they receive it. Those texts are part of the wire format and stay
// as they are (RefusalText); a received refusal is read back into an outcome
// (OutcomeOfRefusal), so the certificate warning sent by the other side is
// known as such.
#include <QMetaType>
#include <QString>

namespace orvane::lan {

enum class OutcomeKind {
    Done,                    // nothing went wrong
    // --- starting the engine
    IdentityUnavailable,     // reason: why the certificate or key cannot be had
    TransferPortUnavailable, // reason: the system's words
    DiscoveryPortUnavailable,// port, lastPort: the range tried; reason: the system's words
    // --- sessions and pairing
    OutOfScope,              // a copy on another computer is not looked for (loopback only)
    PeerClosedConnection,    // the other computer closed the connection
    ConnectionClosed,        // the session ended without a word (goodbye)
    ConnectionFailed,        // reason: the socket's words
    NoAnswer,                // the other computer did not answer in time
    PairingTimedOut,         // the users did not compare the code in time
    PairingNotConfirmed,     // this user answered No to the code
    CodeNotConfirmed,        // the other user answered No to the code
    PairingBusy,             // another pairing waits for this user's answer
    WrongPassword,           // the other computer gave a wrong manager password
    IncompatibleVersion,     // another version of the protocol
    NotThisProgram,          // another manager text
    NoIdentity,              // the other computer did not say who it is
    CertificateChanged,      // peer: the name of the computer whose certificate is not the pinned one
    OtherComputersRefused,   // a connection from outside loopback while the scope is loopback
    NoCertificate,           // the other computer presented no certificate
    NotUnderstood,           // reason: what was wrong in what the other computer sent
    RefusedByPeer,           // reason: the other computer's own words (may be empty)
    // --- streams
    TransferStalled,         // no progress for the idle time
    Cancelled,               // this side gave the transfer up
    StreamNotAccepted,       // a description this program does not accept
    StreamTooLarge,          // size: the stream's size in bytes
    TooManyStreams,          // more streams at once than allowed
    CannotStoreIn,           // file: the folder where the received file cannot be made
    CannotReceive,           // reason: why the stream's connection cannot be opened
    ReceivedIncomplete,      // reason: why the received stream broke
    TransferRefused,         // reason: the other computer's own words
    TransferIgnored,         // the other computer ignores such streams
    TransferCancelledByPeer, // the other computer cancelled the transfer
    TransferFailed,          // reason: why the stream's connection broke
};

struct Outcome {
    OutcomeKind kind = OutcomeKind::Done;
    QString peer;        // the other computer's name
    QString file;        // a file or folder
    qint64 size = 0;     // a size in bytes
    int port = 0;        // a port, or the first of a range
    int lastPort = 0;    // the last port of a range
    QString reason;      // the system's or the other computer's own words

    bool ok() const { return kind == OutcomeKind::Done; }
    bool operator==(const Outcome &o) const
    {
        return kind == o.kind && peer == o.peer && file == o.file && size == o.size && port == o.port
               && lastPort == o.lastPort && reason == o.reason;
    }
    bool operator!=(const Outcome &o) const { return !(*this == o); }

    static Outcome of(OutcomeKind kind) { return Outcome{kind, {}, {}, 0, 0, 0, {}}; }
    static Outcome because(OutcomeKind kind, const QString &reason) { return Outcome{kind, {}, {}, 0, 0, 0, reason}; }
};

// The name of a kind, for logs and test failures.
const char *KindName(OutcomeKind kind);

// The reason text a refusal of this outcome carries to the other computer
// (Refuse and StreamRefused frames), as every version of the program sends it.
QString RefusalText(const Outcome &outcome);

// A refusal's reason text received from the other computer, as an outcome:
// the certificate warning becomes CertificateChanged with the name it
// carries; any other text stays the other computer's words (RefusedByPeer).
Outcome OutcomeOfRefusal(const QString &reason);

} // namespace orvane::lan

Q_DECLARE_METATYPE(orvane::lan::Outcome)
