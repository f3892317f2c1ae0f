// Words that pass by the catalogue, each as the checker must find it.
void Build() {
    AddLabel("Title", root, {0, 1}, {2, 3}, 40, "SETTINGS");
    PlatformUi::AddButton(panel, "Cancel", "CANCEL", {-150, -215}, {220, 60},
                          [screen] { screen->Cancel(); });
    countdown->SetText(std::string("THANK") + " YOU!");
    ShowMessageDialog(engine::Tr("INFORMATION"), "Let's play!");
    // Through the catalogue, a name, a path and tags: none of these is found.
    AddLabel("Title", root, {0, 1}, {2, 3}, 40, engine::Tr("SETTINGS"));
    AddButton("HomeButton", canvas, {0, 1}, {62, -52}, {90, 80}, GREEN, "sprites/ui/home.svg");
    label->SetText("<size=56>" + std::to_string(stars) + "</size>/");
}
