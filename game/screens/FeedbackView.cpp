/*
 * Runs the feedback form, whose contents live in the mail record of FeedBackManager and not in the
 * view. Edits and picture choices are written to that record, and ShowMail fills the fields and
 * slots from it. Sending first checks the mailer and the record, then hands the mail over; the
 * answer comes back through OnSendOver. A ComDocumentItem draws one attachment slot and reports
 * taps by its Index, which is also the position of its path in the mail's Attachment list.
 */
#include "game/screens/FeedbackView.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"
#include "engine/platform/BackgroundWork.h"
#include "engine/platform/Pictures.h"
#include "engine/render/Texture.h"
#include "framework/FeedBackManager.h"
#include "framework/GameLogger.h"
#include "framework/LanguageUtility.h"
#include "framework/ui/OnClick.h"
#include "framework/ui/UIManager.h"
#include "game/screens/ImagePickerWindow.h"

namespace Chaatara::Game {

using Orlenta::FeedBackManager;

// ---- ComDocumentItem

void ComDocumentItem::OnAddListener() {
    UISubView::OnAddListener();
    Orlenta::OnClick(_button, this, [this] {
        // Index is read at the time of the tap, so it may be set after the listener is added.
        if (onClick) onClick(Index);
    });
}

void ComDocumentItem::OnRemoveListener() {
    // Cancelled so that a thumbnail still loading is not delivered to a slot that is going away.
    if (_loading) _loading->Cancel();
    _loading.reset();
    if (engine::Button* b = _button.Get()) b->onClick.RemoveAllListeners();
    UISubView::OnRemoveListener();
}

void ComDocumentItem::Show(const std::string& filePath) {
    const bool has = !filePath.empty();
    if (engine::RawImage* t = _target.Get()) {
        t->SetEnabled(has);
        // The old picture goes at once; otherwise it would stay in view until the new one is
        // loaded.
        t->SetTexture(nullptr);
    }
    if (engine::Image* i = _imgAdd.Get()) i->SetEnabled(!has);
    if (engine::Image* i = _imgDel.Get()) i->SetEnabled(has);
    // A picture still on its way for an earlier call belongs to nothing now.
    if (_loading) _loading->Cancel();
    _loading.reset();
    if (!has) return;
    // The picture arrives later, when the slot may be gone, so the callback holds a Ref and checks
    // it instead of using `this`.
    engine::Ref<ComDocumentItem> self(this);
    _loading = engine::Pictures::LoadThumbnail(
        filePath, [self](std::shared_ptr<engine::Texture> texture, const std::string& error) {
            ComDocumentItem* item = self.Get();
            if (!item) return;
            // The job has delivered, so a later Show has nothing left to cancel.
            item->_loading.reset();
            if (!texture) {
                // The signs were already switched above, so after a failed load the slot has no
                // picture but still offers to delete the attachment.
                Orlenta::GameLogger::LogError("Load Image Error: " + error);
                return;
            }
            engine::RawImage* target = item->_target.Get();
            if (!target) return;
            // The middle square of the picture fills the slot.
            const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
            const float side = std::min(w, h);
            // Texture coordinates are shares of the width and height. A 400 x 300 picture has side
            // 300, so the rect starts at x = 50 / 400 = 0.125, y = 0 and spans 0.75 by 1: the left
            // and right eighths are cut off.
            target->uvRect = {(w - side) / 2 / w, (h - side) / 2 / h, side / w, side / h};
            target->SetTexture(std::move(texture));
        });
}

void ComDocumentItem::Describe(engine::FieldVisitor& v) {
    v.Field("_button", _button);
    v.Field("_target", _target);
    v.Field("_imgAdd", _imgAdd);
    v.Field("_imgDel", _imgDel);
    v.Field("_imgFrame", _imgFrame);
    v.Field("Index", Index);
}

// ---- FeedbackView

void FeedbackView::OnLoad() {
    UIView::OnLoad();
    Orlenta::OnClick(_btnClose, this, [this] { CloseSelf(); });
    Orlenta::OnClick(_btnSend, this, [this] { OnClickSend(); });
    if (engine::InputField* f = _inputEmail.Get())
        f->onEndEdit.AddListener(this, [this](const std::string& text) { OnEnterEmail(text); });
    if (engine::InputField* f = _inputQuestion.Get())
        f->onEndEdit.AddListener(this, [this](const std::string& text) { OnEnterQuestion(text); });
    // Emptied first so that loading again does not add the slots twice.
    _documentItems.clear();
    if (engine::Node* doc = _comDoc.Get()) {
        std::vector<ComDocumentItem*> items;
        doc->GetComponentsInChildren<ComDocumentItem>(items, true);
        for (ComDocumentItem* item : items) {
            // Slots are numbered from 0 in the order they are found, and this number picks the
            // attachment in OnClickDocument.
            item->Index = static_cast<int>(_documentItems.size());
            item->onClick = [this](int index) { OnClickDocument(index); };
            _documentItems.emplace_back(item);
        }
    }
}

void FeedbackView::OnOpen(const std::any& userData) {
    UIView::OnOpen(userData);
    ShowMail();
    FeedBackManager* mailer = FeedBackManager::Instance();
    // The first reason that prevents sending is the one shown; with none, the line is cleared of
    // what an earlier visit left there.
    if (!mailer->IsConfigured())
        ShowMessage("ui_feedback_not_setup");
    else if (mailer->Sending())
        ShowMessage("ui_feedback_sending");
    else if (mailer->CurSendTime() <= 0)
        ShowMessage("ui_feedback_no_sends");
    else
        ShowMessage("");
}

void FeedbackView::OnAddListener() {
    UIView::OnAddListener();
}
void FeedbackView::OnRemoveListener() {
    UIView::OnRemoveListener();
}
void FeedbackView::OnClose() {
    UIView::OnClose();
}

void FeedbackView::OnLanguageChange() {
    UIView::OnLanguageChange();
    // The key is kept rather than the text, so the same message can be shown again in the new
    // language.
    ShowMessage(_messageKey);
    RefreshSendButton();
}

void FeedbackView::CloseSelf() {
    Orlenta::UIManager::Instance()->Close("FeedbackView");
}

void FeedbackView::RefreshSendButton() {
    FeedBackManager* mailer = FeedBackManager::Instance();
    // Having no sends left does not disable the button: a tap then reaches SendMail, which tells
    // the player why nothing is sent.
    if (engine::Button* b = _btnSend.Get()) b->SetInteractable(!mailer->Sending() && mailer->IsConfigured());
    if (engine::Label* l = _txtSendsLeft.Get())
        l->SetText(Orlenta::LanguageUtility::GetLocalText(
            "ui_feedback_sends_left", {std::to_string(std::max(0, mailer->CurSendTime()))}));
}

void FeedbackView::ShowMail() {
    Orlenta::FeedBackMail* mail = FeedBackManager::Instance()->Mail();
    // Filled without notifying, as this text comes from the record and is not an edit by the
    // player.
    if (engine::InputField* f = _inputEmail.Get()) f->SetTextWithoutNotify(mail->UserAddress);
    if (engine::InputField* f = _inputQuestion.Get()) f->SetTextWithoutNotify(mail->Body);
    RefreshSendButton();
    // Slots beyond the end of the attachment list are drawn empty.
    for (size_t i = 0; i < _documentItems.size(); ++i)
        if (ComDocumentItem* item = _documentItems[i].Get())
            item->Show(i < mail->Attachment.size() ? mail->Attachment[i] : std::string());
}

void FeedbackView::OnEnterEmail(const std::string& email) {
    FeedBackManager::Instance()->Mail()->UserAddress = email;
}

void FeedbackView::OnEnterQuestion(const std::string& question) {
    FeedBackManager::Instance()->Mail()->Body = question;
}

void FeedbackView::OnClickSend() {
    SendMail();
}

void FeedbackView::SendMail() {
    FeedBackManager* mailer = FeedBackManager::Instance();
    // An edit still open counts as ended.
    for (const auto& ref : {_inputEmail, _inputQuestion})
        if (engine::InputField* f = ref.Get(); f && f->IsFocused()) f->DeactivateInputField();
    // The checks below read the record and not the fields, which is why open edits are ended
    // first.
    Orlenta::FeedBackMail* mail = mailer->Mail();
    if (mailer->Sending()) return;
    // Obstacles the player cannot fix in the form come first, then the missing question, then the
    // address. Only one message is shown per tap.
    if (!mailer->IsConfigured()) {
        ShowMessage("ui_feedback_not_setup");
    } else if (mailer->CurSendTime() <= 0) {
        ShowMessage("ui_feedback_no_sends");
    } else if (mail->Body.empty()) {
        ShowMessage("ui_feedback_need_question");
    } else if (!FeedBackManager::IsOneAddress(mail->UserAddress)) {
        ShowMessage("ui_feedback_bad_email");
    } else {
        // The mailer may answer after the form is gone; the Ref then yields null and the result is
        // not shown.
        engine::Ref<FeedbackView> self(this);
        // A false return means the sending did not start, so the failure is shown right away
        // instead of through OnSendOver.
        if (mailer->SendMail(mail, [self](bool success) {
                if (FeedbackView* view = self.Get()) view->OnSendOver(success);
            }))
            ShowMessage("ui_feedback_sending");
        else
            ShowMessage("ui_feedback_failed");
    }
    // Runs after each outcome above, so the button is disabled as soon as a mail is on its way.
    RefreshSendButton();
}

void FeedbackView::OnSendOver(bool success) {
    // Draws the form again from the record, so changes made to it during sending appear, and
    // refreshes the button and the sends left.
    ShowMail();
    ShowMessage(success ? "ui_feedback_sent" : "ui_feedback_failed");
}

void FeedbackView::OnClickDocument(int index) {
    Orlenta::FeedBackMail* mail = FeedBackManager::Instance()->Mail();
    if (index < 0 || index >= static_cast<int>(mail->Attachment.size())) return;
    ComDocumentItem* item =
        index < static_cast<int>(_documentItems.size()) ? _documentItems[index].Get() : nullptr;
    // A tap on a filled slot removes its picture; a tap on an empty one opens the picker.
    if (!mail->Attachment[index].empty()) {
        mail->Attachment[index].clear();
        if (item) item->Show({});
        return;
    }
    engine::Ref<FeedbackView> self(this);
    ImagePickRequest request;
    request.onPicked = [self, index](const std::string& path) {
        Orlenta::GameLogger::Log("Select Img Path: " + path);
        // Written before the view is checked, so the choice is kept even if the form closed while
        // the picker was open.
        FeedBackManager::Instance()->Mail()->Attachment[index] = path;
        FeedbackView* view = self.Get();
        if (!view || index >= static_cast<int>(view->_documentItems.size())) return;
        // The slot is looked up again by index rather than captured, because it may have gone in
        // the meantime.
        if (ComDocumentItem* slot = view->_documentItems[index].Get()) slot->Show(path);
    };
    Orlenta::UIManager::Instance()->Open("ImagePickerWindow", std::any(request));
}

void FeedbackView::ShowMessage(const std::string& key) {
    _messageKey = key;
    if (engine::Label* l = _txtMessage.Get())
        l->SetText(key.empty() ? std::string() : Orlenta::LanguageUtility::GetLocalText(key));
}

void FeedbackView::Describe(engine::FieldVisitor& v) {
    UIView::Describe(v);
    v.Field("_btnClose", _btnClose);
    v.Field("_inputEmail", _inputEmail);
    v.Field("_inputQuestion", _inputQuestion);
    v.Field("_comDoc", _comDoc);
    v.Field("_btnSend", _btnSend);
    v.Field("_txtMessage", _txtMessage);
    v.Field("_txtSendsLeft", _txtSendsLeft);
}

}  // namespace Chaatara::Game
