/*
 * Turns the engine's transfer and pairing outcomes into the sentences the user reads, and decides
 * which failed pairings get a box on the screen. TransferMessage switches on the outcome's kind.
 * Most kinds give a fixed translated sentence. Some fill in the outcome's reason, port range,
 * peer, size or file. A few pass the engine's own reason through untranslated.
 * PairingFailureNeedsBox does not use the sentences. It looks only at the kind and at whether this
 * user started the pairing.
 */
#include "transfer/TransferMessages.h"

#include <QCoreApplication>

namespace orvane::transfer {

using orvane::lan::Outcome;
using orvane::lan::OutcomeKind;

namespace {
// The sentences' translation context.
struct TransferMessages {
    // Gives the struct a static tr() whose translation context is "TransferMessages", so every
    // sentence below sits under that one context in the translation files.
    Q_DECLARE_TR_FUNCTIONS(TransferMessages)
};
} // namespace

QString TransferMessage(const Outcome &o)
{
    switch (o.kind) {
    case OutcomeKind::Done: return QString();
    // The engine's reason is shown as it is, untranslated; ConnectionFailed and TransferFailed do
    // the same.
    case OutcomeKind::IdentityUnavailable: return o.reason;
    case OutcomeKind::TransferPortUnavailable:
        return TransferMessages::tr("Cannot open the transfer port: %1").arg(o.reason);
    case OutcomeKind::DiscoveryPortUnavailable:
        // The multi-argument arg() fills %1 to %3 in one pass, so a reason that itself contains
        // "%1" is not substituted again; ports 45000 and 45009 read "(45000 to 45009)".
        return TransferMessages::tr("Cannot open a discovery port (%1 to %2): %3")
            .arg(QString::number(o.port), QString::number(o.lastPort), o.reason);
    case OutcomeKind::OutOfScope: return TransferMessages::tr("Copies on other computers are not looked for.");
    case OutcomeKind::PeerClosedConnection: return TransferMessages::tr("The other computer closed the connection.");
    case OutcomeKind::ConnectionClosed: return TransferMessages::tr("The connection was closed.");
    case OutcomeKind::ConnectionFailed: return o.reason;
    case OutcomeKind::NoAnswer: return TransferMessages::tr("The other computer did not answer in time.");
    case OutcomeKind::PairingTimedOut:
        return TransferMessages::tr(
            "The pairing with the other computer was not confirmed in time; nothing was paired.");
    case OutcomeKind::PairingNotConfirmed: return TransferMessages::tr("The pairing was not confirmed.");
    case OutcomeKind::CodeNotConfirmed: return TransferMessages::tr("The other user did not confirm the pairing code.");
    case OutcomeKind::PairingBusy:
        return TransferMessages::tr("Another pairing is waiting for an answer; try again in a moment.");
    case OutcomeKind::WrongPassword: return TransferMessages::tr("The other computer answered with a wrong password.");
    case OutcomeKind::IncompatibleVersion:
        return TransferMessages::tr("The other computer runs a version of the program this one cannot talk to.");
    case OutcomeKind::NotThisProgram: return TransferMessages::tr("The other computer is not a copy of this program.");
    case OutcomeKind::NoIdentity: return TransferMessages::tr("The other computer did not say who it is.");
    case OutcomeKind::CertificateChanged:
        // %1 is the outcome's peer, so the user can tell which trusted computer changed.
        return TransferMessages::tr("Warning: the other computer (%1) presents a different certificate than the one you "
                                    "trusted before. The connection was refused; if that computer's program was "
                                    "reinstalled, pair it again.")
            .arg(o.peer);
    case OutcomeKind::OtherComputersRefused:
        return TransferMessages::tr("Connections from other computers are not accepted.");
    case OutcomeKind::NoCertificate: return TransferMessages::tr("The other computer presented no certificate.");
    case OutcomeKind::NotUnderstood:
        return TransferMessages::tr("The other computer sent something this program does not understand (%1); the "
                                    "connection was closed.")
            .arg(o.reason);
    case OutcomeKind::RefusedByPeer:
        // An empty reason falls back to the generic sentence; a non-empty one replaces it.
        return o.reason.isEmpty() ? TransferMessages::tr("The other computer refused the connection.") : o.reason;
    case OutcomeKind::TransferStalled: return TransferMessages::tr("The transfer stalled and was stopped.");
    case OutcomeKind::Cancelled: return TransferMessages::tr("Cancelled.");
    case OutcomeKind::StreamNotAccepted:
        return TransferMessages::tr("Something was sent that this program does not accept; it was refused.");
    case OutcomeKind::StreamTooLarge:
        // Megabytes here are 1,000,000 bytes, so 2,000,000 bytes read "2 MB".
        return TransferMessages::tr("A transfer of %1 MB was refused: it is larger than this program accepts.")
            .arg(o.size / 1000000);
    case OutcomeKind::TooManyStreams: return TransferMessages::tr("Too many transfers at once.");
    case OutcomeKind::CannotStoreIn:
        return TransferMessages::tr("The received file cannot be written in %1.").arg(o.file);
    case OutcomeKind::CannotReceive: return TransferMessages::tr("The transfer cannot be received: %1").arg(o.reason);
    case OutcomeKind::ReceivedIncomplete:
        return TransferMessages::tr("A transfer arrived incomplete and was dropped: %1").arg(o.reason);
    case OutcomeKind::TransferRefused:
        return TransferMessages::tr("The other computer refused the transfer: %1").arg(o.reason);
    case OutcomeKind::TransferIgnored: return TransferMessages::tr("The other computer ignored the transfer.");
    case OutcomeKind::TransferCancelledByPeer:
        return TransferMessages::tr("The other computer cancelled the transfer.");
    case OutcomeKind::TransferFailed: return o.reason;
    }
    // Reached only for a kind value outside the listed cases. The switch has no default, so
    // compilers that check switches can warn when a kind is added without a sentence.
    return o.reason;
}

bool PairingFailureNeedsBox(const Outcome &outcome, bool ownRequest)
{
    // True only for CertificateChanged on a pairing this side asked for. Every other kind, and
    // every unasked connection, goes to the status bar.
    return ownRequest && outcome.kind == OutcomeKind::CertificateChanged;
}

} // namespace orvane::transfer
