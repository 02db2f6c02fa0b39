#include "transfer/TransferMessages.h"

namespace orvane::transfer {

using orvane::lan::Outcome;
using orvane::lan::OutcomeKind;

QString TransferMessage(const Outcome &o)
{
    switch (o.kind) {
    case OutcomeKind::Done: return QString();
    case OutcomeKind::IdentityUnavailable: return o.reason;
    case OutcomeKind::TransferPortUnavailable: return QStringLiteral("Cannot open the transfer port: %1").arg(o.reason);
    case OutcomeKind::DiscoveryPortUnavailable:
        return QStringLiteral("Cannot open a discovery port (%1 to %2): %3").arg(o.port).arg(o.lastPort).arg(o.reason);
    case OutcomeKind::OutOfScope: return QStringLiteral("Copies on other computers are not looked for.");
    case OutcomeKind::PeerClosedConnection: return QStringLiteral("The other computer closed the connection.");
    case OutcomeKind::ConnectionClosed: return QStringLiteral("The connection was closed.");
    case OutcomeKind::ConnectionFailed: return o.reason;
    case OutcomeKind::NoAnswer: return QStringLiteral("The other computer did not answer in time.");
    case OutcomeKind::PairingTimedOut:
        return QStringLiteral("The pairing with the other computer was not confirmed in time; nothing was paired.");
    case OutcomeKind::PairingNotConfirmed: return QStringLiteral("The pairing was not confirmed.");
    case OutcomeKind::CodeNotConfirmed: return QStringLiteral("The other user did not confirm the pairing code.");
    case OutcomeKind::PairingBusy: return QStringLiteral("Another pairing is waiting for an answer; try again in a moment.");
    case OutcomeKind::WrongPassword: return QStringLiteral("The other computer answered with a wrong password.");
    case OutcomeKind::IncompatibleVersion:
        return QStringLiteral("The other computer runs a version of the program this one cannot talk to.");
    case OutcomeKind::NotThisProgram: return QStringLiteral("The other computer is not a copy of this program.");
    case OutcomeKind::NoIdentity: return QStringLiteral("The other computer did not say who it is.");
    case OutcomeKind::CertificateChanged:
        return QStringLiteral("Warning: the other computer (%1) presents a different certificate than the one you trusted before. "
                              "The connection was refused; if that computer's program was reinstalled, pair it again.")
            .arg(o.peer);
    case OutcomeKind::OtherComputersRefused: return QStringLiteral("Connections from other computers are not accepted.");
    case OutcomeKind::NoCertificate: return QStringLiteral("The other computer presented no certificate.");
    case OutcomeKind::NotUnderstood:
        return QStringLiteral("The other computer sent something this program does not understand (%1); the connection was closed.")
            .arg(o.reason);
    case OutcomeKind::RefusedByPeer:
        return o.reason.isEmpty() ? QStringLiteral("The other computer refused the connection.") : o.reason;
    case OutcomeKind::TransferStalled: return QStringLiteral("The transfer stalled and was stopped.");
    case OutcomeKind::Cancelled: return QStringLiteral("Cancelled.");
    case OutcomeKind::StreamNotAccepted:
        return QStringLiteral("Something was sent that this program does not accept; it was refused.");
    case OutcomeKind::StreamTooLarge:
        return QStringLiteral("A transfer of %1 MB was refused: it is larger than this program accepts.").arg(o.size / 1000000);
    case OutcomeKind::TooManyStreams: return QStringLiteral("Too many transfers at once.");
    case OutcomeKind::CannotStoreIn: return QStringLiteral("The received file cannot be written in %1.").arg(o.file);
    case OutcomeKind::CannotReceive: return QStringLiteral("The transfer cannot be received: %1").arg(o.reason);
    case OutcomeKind::ReceivedIncomplete: return QStringLiteral("A transfer arrived incomplete and was dropped: %1").arg(o.reason);
    case OutcomeKind::TransferRefused: return QStringLiteral("The other computer refused the transfer: %1").arg(o.reason);
    case OutcomeKind::TransferIgnored: return QStringLiteral("The other computer ignored the transfer.");
    case OutcomeKind::TransferCancelledByPeer: return QStringLiteral("The other computer cancelled the transfer.");
    case OutcomeKind::TransferFailed: return o.reason;
    }
    return o.reason;
}

bool PairingFailureNeedsBox(const Outcome &outcome, bool ownRequest)
{
    return ownRequest && outcome.kind == OutcomeKind::CertificateChanged;
}

} // namespace orvane::transfer
