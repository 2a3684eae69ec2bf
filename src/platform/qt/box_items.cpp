// Text and list boxes: real widgets in the scene, drawn one pixel a pixel.
#include <QGraphicsProxyWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QSignalBlocker>
#include <QValidator>

#include "platform/controls.h"
#include "platform/qt/control_item.h"
#include "platform/qt/paint.h"

namespace tumbrix::platform::detail {

namespace {

QGraphicsProxyWidget* embed(QGraphicsItem* parent, QWidget* widget) {
    auto* proxy = new QGraphicsProxyWidget(parent);
    proxy->setWidget(widget);
    // The scene counts in twips; the widget draws in pixels.
    proxy->setScale(kTwipsPerPixel);
    return proxy;
}

void style(QWidget* widget, const Font& font, Rgb fore, Rgb back) {
    widget->setFont(toQFont(font));
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Text, toQColor(fore));
    palette.setColor(QPalette::Base, toQColor(back));
    widget->setPalette(palette);
}

// Keeps out, typed or pasted, every character the game's text cannot hold.
class CharsetFilter final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override {
        for (qsizetype i = input.size(); i-- > 0;) {
            if (hasByte(input[i])) continue;
            input.remove(i, 1);
            if (i < pos) --pos;
        }
        return Acceptable;
    }
};

// A list that takes the keyboard picks nothing by it: the first arrow key
// picks the first item. Qt would make the first item the current one as the
// focus comes in, and so pick it. While it has the keyboard and nothing is
// picked, a dotted frame round the first item shows where the keyboard is,
// as desktop list boxes do.
class PickList final : public QListWidget {
protected:
    void focusInEvent(QFocusEvent* event) override {
        const QSignalBlocker quiet(this);
        const bool none = !currentIndex().isValid();
        QListWidget::focusInEvent(event);
        if (none) selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        viewport()->update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QListWidget::focusOutEvent(event);
        viewport()->update();
    }
    void paintEvent(QPaintEvent* event) override {
        QListWidget::paintEvent(event);
        if (!hasFocus() || currentIndex().isValid() || count() == 0) return;
        QPainter painter(viewport());
        painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
        painter.drawRect(visualItemRect(item(0)).adjusted(0, 0, -1, -1));
    }
};

QSize pixelSize(QSizeF twips) {
    return QSize(qRound(twips.width() / kTwipsPerPixel), qRound(twips.height() / kTwipsPerPixel));
}

}  // namespace

TextBoxItem::TextBoxItem(TextBox& box) : ControlItem(box), edit_(new QLineEdit) {
    proxy_ = embed(this, edit_);
    style(edit_, box.style().font, box.style().fore, box.style().back);
    if (box.maxLength() > 0) edit_->setMaxLength(box.maxLength());
    edit_->setValidator(new CharsetFilter(edit_));
    QObject::connect(edit_, &QLineEdit::textChanged, edit_, [this](const QString& text) {
        if (control_) static_cast<TextBox&>(*control_).textEdited(fromQString(text));
    });
}

void TextBoxItem::sync() {
    ControlItem::sync();
    if (!control_) return;
    auto& box = static_cast<TextBox&>(*control_);
    edit_->setFixedSize(pixelSize(size_));
    edit_->setEnabled(box.usable());
    const QString text = toQString(box.text());
    if (edit_->text() != text) edit_->setText(text);
}

void TextBoxItem::takeFocus() {
    proxy_->setFocus(Qt::TabFocusReason);
    edit_->setFocus(Qt::TabFocusReason);
    edit_->selectAll();
}

ListBoxItem::ListBoxItem(ListBox& box) : ControlItem(box), list_(new PickList) {
    proxy_ = embed(this, list_);
    style(list_, box.style().font, box.style().fore, box.style().back);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    QObject::connect(list_, &QListWidget::currentRowChanged, list_, [this](int row) {
        if (control_ && !filling_) static_cast<ListBox&>(*control_).picked(row);
    });
}

void ListBoxItem::sync() {
    ControlItem::sync();
    if (!control_) return;
    auto& box = static_cast<ListBox&>(*control_);
    list_->setFixedSize(pixelSize(size_));
    list_->setEnabled(box.usable());
    filling_ = true;
    bool same = list_->count() == box.count();
    for (int i = 0; same && i < box.count(); ++i) same = list_->item(i)->text() == toQString(box.itemText(i));
    if (!same) {
        list_->clear();
        for (const std::string& text : box.items()) list_->addItem(toQString(text));
    }
    if (list_->currentRow() != box.listIndex()) list_->setCurrentRow(box.listIndex());
    filling_ = false;
}

void ListBoxItem::takeFocus() {
    proxy_->setFocus(Qt::TabFocusReason);
    list_->setFocus(Qt::TabFocusReason);
}

}  // namespace tumbrix::platform::detail
