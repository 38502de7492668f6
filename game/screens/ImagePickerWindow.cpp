/*
 * Lists the pictures folder on opening and pages through the paths with a fixed set of reused
 * cells. ShowPage gives each cell its path, and the cell loads its own thumbnail through a job it
 * can cancel. A tapped file is checked first: a refused one leaves the window open with a message,
 * an accepted one closes it and then goes to the opener's callback.
 */
#include "game/screens/ImagePickerWindow.h"

#include <algorithm>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"
#include "engine/platform/BackgroundWork.h"
#include "engine/platform/Pictures.h"
#include "engine/render/Texture.h"
#include "framework/GameLogger.h"
#include "framework/LanguageUtility.h"
#include "framework/ui/OnClick.h"
#include "framework/ui/UIManager.h"

namespace Chaatara::Game {

// ---- ComPictureItem

void ComPictureItem::Show(const std::string& path) {
    _path = path;
    // Cells are reused from page to page, and the callback below doesn't compare paths, so it
    // relies on this cancel to keep an earlier picture's thumbnail out of the cell.
    if (_loading) _loading->Cancel();
    _loading.reset();
    if (engine::RawImage* t = _thumb.Get()) {
        t->SetTexture(nullptr);
        t->SetEnabled(false);
    }
    GetNode()->SetActive(!path.empty());
    if (path.empty()) return;
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is
    // shown.
    if (engine::Label* l = _txtName.Get()) l->SetText(path.substr(path.find_last_of('/') + 1));
    // Asked again when the load ends, so a cell that is gone by then is left alone.
    engine::Ref<ComPictureItem> self(this);
    _loading = engine::Pictures::LoadThumbnail(
        path, [self](std::shared_ptr<engine::Texture> texture, const std::string&) {
            ComPictureItem* item = self.Get();
            if (!item) return;
            item->_loading.reset();
            engine::RawImage* t = item->_thumb.Get();
            if (!t || !texture) return;  // the cell keeps its name; a tap tells why it cannot be used
            const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
            // Crops to the centred square in texture coordinates: 400 x 300 gives side 300, an
            // offset of 50 / 400 = 0.125 across and 0 down, and a size of 0.75 by 1.
            const float side = std::min(w, h);
            t->uvRect = {(w - side) / 2 / w, (h - side) / 2 / h, side / w, side / h};
            t->SetTexture(std::move(texture));
            t->SetEnabled(true);
        });
}

void ComPictureItem::OnRemoveListener() {
    if (_loading) _loading->Cancel();
    _loading.reset();
    UISubView::OnRemoveListener();
}

void ComPictureItem::Describe(engine::FieldVisitor& v) {
    v.Field("_button", _button);
    v.Field("_thumb", _thumb);
    v.Field("_txtName", _txtName);
}

// ---- ImagePickerWindow

void ImagePickerWindow::OnLoad() {
    UIView::OnLoad();
    Orlenta::OnClick(_btnClose, this, [this] { CloseSelf(); });
    Orlenta::OnClick(_btnPrev, this, [this] { ShowPage(_page - 1); });
    Orlenta::OnClick(_btnNext, this, [this] { ShowPage(_page + 1); });
    // The handlers capture the cell number, not a path, because the path changes with each page.
    for (size_t i = 0; i < _items.size(); ++i)
        if (ComPictureItem* item = _items[i].Get())
            Orlenta::OnClick(item->_button, this, [this, i] { OnClickItem(i); });
}

void ImagePickerWindow::OnOpen(const std::any& userData) {
    UIView::OnOpen(userData);
    _request = {};
    // The pointer form of any_cast gives null instead of throwing, so opening with other data or
    // none leaves an empty callback.
    if (const auto* request = std::any_cast<ImagePickRequest>(&userData)) _request = *request;
    _folder = engine::Pictures::Folder();
    _files = engine::Pictures::List(_folder);
    ShowPage(0);
    if (_files.empty())
        ShowMessage("ui_picker_empty", {_folder});
    else
        ShowMessage("");
}

void ImagePickerWindow::OnClose() {
    // An empty path cancels the cell's running load, drops its texture and hides it.
    for (const auto& ref : _items)
        if (ComPictureItem* item = ref.Get()) item->Show({});
    _request = {};
    UIView::OnClose();
}

void ImagePickerWindow::OnLanguageChange() {
    UIView::OnLanguageChange();
    ShowMessage(_messageKey, _messageArgs);
}

void ImagePickerWindow::CloseSelf() {
    Orlenta::UIManager::Instance()->Close("ImagePickerWindow");
}

void ImagePickerWindow::ShowPage(int page) {
    const int perPage = std::max<int>(1, static_cast<int>(_items.size()));
    // Rounds up: 25 files in 12 cells make (25 + 11) / 12 = 3 pages. An empty folder still counts
    // as one page, and perPage is at least 1, so the division holds even without cells.
    const int pages = std::max(1, (static_cast<int>(_files.size()) + perPage - 1) / perPage);
    // The clamp lets the previous and next buttons pass _page - 1 or _page + 1 unchecked.
    _page = std::clamp(page, 0, pages - 1);
    for (size_t i = 0; i < _items.size(); ++i) {
        const size_t at = static_cast<size_t>(_page) * perPage + i;
        if (ComPictureItem* item = _items[i].Get())
            item->Show(at < _files.size() ? _files[at] : std::string());
    }
    if (engine::Button* b = _btnPrev.Get()) b->SetInteractable(_page > 0);
    if (engine::Button* b = _btnNext.Get()) b->SetInteractable(_page + 1 < pages);
    if (engine::Label* l = _txtPage.Get())
        l->SetText(std::to_string(_page + 1) + " / " + std::to_string(pages));
}

void ImagePickerWindow::OnClickItem(size_t cell) {
    ComPictureItem* item = cell < _items.size() ? _items[cell].Get() : nullptr;
    if (!item || item->Path().empty()) return;
    // A copy is needed: closing the window calls Show({}) on the cells, which empties the string
    // Path() refers to.
    const std::string path = item->Path();
    std::string why;
    // An empty result means refusal; the reason goes to the log, while the player gets a general
    // message.
    if (engine::Pictures::Check(path, &why).empty()) {
        Orlenta::GameLogger::LogError("图片不可用 ---> 【" + path + "】" + why);
        ShowMessage("ui_picker_refused");
        return;
    }
    // Taken out before CloseSelf because OnClose resets _request. The callback runs last, after
    // the window was told to close.
    auto onPicked = std::move(_request.onPicked);
    _request = {};
    CloseSelf();
    if (onPicked) onPicked(path);
}

void ImagePickerWindow::ShowMessage(const std::string& key, const std::vector<std::string>& args) {
    // Kept so that OnLanguageChange can build the line again. It passes these same members in,
    // making both assignments self-assignments, which string and vector allow.
    _messageKey = key;
    _messageArgs = args;
    if (engine::Label* l = _txtMessage.Get())
        l->SetText(key.empty() ? std::string() : Orlenta::LanguageUtility::GetLocalText(key, args));
}

void ImagePickerWindow::Describe(engine::FieldVisitor& v) {
    UIView::Describe(v);
    v.Field("_btnClose", _btnClose);
    v.Field("_btnPrev", _btnPrev);
    v.Field("_btnNext", _btnNext);
    v.Field("_items", _items);
    v.Field("_txtMessage", _txtMessage);
    v.Field("_txtPage", _txtPage);
}

}  // namespace Chaatara::Game
