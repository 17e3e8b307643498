/*
 * Keeps the mail list in step with the server: the one reply handled here is merged into it, not
 * swapped for it.
 */
#include "game/data/state/mail_manager.hpp"

namespace nightreap {

void MailManager::OnReceiveServerData(int cmd, const Shared<BaseCommand>& data) {
    if (cmd == NetWorkCMD::MAIL_GET_MAILINO) UpdateMailList(*data.As<SCMD59002>());
}

void MailManager::UpdateMailList(const SCMD59002& reply) {
    for (const auto& mail : reply.mailList) {
        // Only a held mail goes; one that arrives with its award already taken is stored.
        if (mail->state == MailState::AWARD && mailList.Contains(mail->id)) {
            mailList.Remove(mail->id);
        } else {
            mailList.Set(mail->id, mail);
        }
    }
}

void MailManager::ResetMailList(const SCMD59002& reply) {
    mailList.Clear();
    for (const auto& mail : reply.mailList) mailList.Set(mail->id, mail);
}

}  // namespace nightreap
