/*
 * GTK versions of two look adjustments, made by reaching into the native widgets that wxWidgets
 * wraps. Each returns without change when the expected native child is absent.
 */
#include "gui/native_look.h"

#include <gtk/gtk.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>

namespace pemiko {

void hide_text_caret(wxComboBox* box) {
    GtkWidget* entry = gtk_bin_get_child(GTK_BIN(box->GetHandle()));
    if (!entry) return;
    // Static: the provider is built on the first call and reused for every combo box after that.
    static GtkCssProvider* no_caret = [] {
        GtkCssProvider* provider = gtk_css_provider_new();
        gtk_css_provider_load_from_data(provider, "entry { caret-color: transparent; }", -1, nullptr);
        return provider;
    }();
    gtk_style_context_add_provider(gtk_widget_get_style_context(entry), GTK_STYLE_PROVIDER(no_caret),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

void pad_text(wxTextCtrl* box, int top, int right) {
    // A multi-line box is a text view inside a scrolled window.
    GtkWidget* view = gtk_bin_get_child(GTK_BIN(box->GetHandle()));
    // With no child, or a child that is not a text view, the box is left untouched.
    if (!view || !GTK_IS_TEXT_VIEW(view)) return;
    gtk_text_view_set_top_margin(GTK_TEXT_VIEW(view), top);
    gtk_text_view_set_right_margin(GTK_TEXT_VIEW(view), right);
}

}  // namespace pemiko
