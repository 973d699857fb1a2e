#include "ui/value_list_win.h"

namespace tx::ui {

ValueListEditor::~ValueListEditor() = default;
bool ValueListEditor::Create(HWND, int, int, int, int, int) { return false; }
HWND ValueListEditor::Handle() const { return grid_.Handle(); }
ValueListEditor* ValueListEditor::FromHandle(HWND) { return nullptr; }
int ValueListEditor::AddRow(const std::wstring& key, const std::wstring& value) { return model_.AddRow(key, value); }
void ValueListEditor::DeleteRow(int row) { model_.DeleteRow(row); }
void ValueListEditor::Clear() { model_.Clear(); }
void ValueListEditor::SetValue(int row, const std::wstring& value) { model_.SetValue(row, value); }
std::wstring ValueListEditor::ValueOf(const std::wstring& key) const { return model_.Value(model_.FindRow(key)); }
bool ValueListEditor::SetValueOf(const std::wstring& key, const std::wstring& value) {
    const int row = model_.FindRow(key);
    if (row < 0) return false;
    SetValue(row, value);
    return true;
}
void ValueListEditor::SetProp(int row, ItemProp prop) { model_.SetProp(row, std::move(prop)); }
void ValueListEditor::SetEditStyle(int row, EditStyle style) { model_.SetEditStyle(row, style); }
void ValueListEditor::SetPickList(int row, std::vector<std::wstring> list) { model_.SetPickList(row, std::move(list)); }
void ValueListEditor::SetReadOnly(int row, bool readOnly) { model_.SetReadOnly(row, readOnly); }
bool ValueListEditor::SelectRow(int row) {
    model_.SetRow(row);
    return model_.Row() == row;
}
void ValueListEditor::SetEditing(bool on) { model_.SetEditing(on); }
std::wstring ValueListEditor::EditText() const { return model_.Value(model_.Row()); }
void ValueListEditor::SetTitles(const std::wstring& keyTitle, const std::wstring& valueTitle) {
    model_.SetTitle(0, keyTitle);
    model_.SetTitle(1, valueTitle);
}
void ValueListEditor::SetColWidth(int col, int width) { model_.SetColWidth(col, width); }
void ValueListEditor::SetRowHeight(int height) { model_.SetRowHeight(height); }
void ValueListEditor::SetFont(HFONT font) { font_ = font; }
void ValueListEditor::SetColor(COLORREF color) { color_ = color; }
void ValueListEditor::Redraw() {}
RECT ValueListEditor::ValueCellRect(int row) const {
    const GridRect g = model_.ValueRect(row);
    return RECT{g.left, g.top, g.right, g.bottom};
}
void ValueListEditor::DrawCellDefault(HDC, int, int, const RECT&) {}

}  // namespace tx::ui
