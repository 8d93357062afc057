import QtQuick
import Lumora.Theme
import Lumora.Controls

// Every control once, for looking at the style in both variants. `surfaces`
// switches to the pop-ups.
Rectangle {
    id: page
    property bool surfaces: false
    width: 1280
    height: 900
    color: Theme.pageBackground

    Flow {
        visible: !page.surfaces
        anchors.fill: parent
        anchors.margins: 32
        spacing: 24
        flow: Flow.TopToBottom

        Column {
            spacing: 12
            Label { text: "Buttons"; style: Theme.text.titleMedium }
            FilledButton { text: "Runde starten"; trailingIconName: "arrow_forward" }
            FilledButton { text: "Deaktiviert"; enabled: false }
            OutlinedButton { text: "Uhrzeit ändern"; iconName: "schedule" }
            OutlinedButton { text: "Deaktiviert"; enabled: false }
            TextButton { text: "Wechseln" }
            Row {
                spacing: 8
                IconButton { iconName: "close"; toolTip: "Schließen" }
                IconButton { iconName: "arrow_upward"; toolTip: "Nach oben" }
                IconButton { iconName: "arrow_downward"; enabled: false }
                IconButton { iconName: "add"; bordered: true; focus: true }
            }
            Row {
                spacing: 8
                Icon { name: "check_circle"; color: Theme.feedback.correct }
                Icon { name: "adjust"; color: Theme.feedback.partial }
                Icon { name: "cancel"; color: Theme.feedback.wrong }
                Icon { name: "visibility"; color: Theme.feedback.info }
                Icon { name: "remove_circle_outline" }
                Icon { name: "schedule" }
            }
            Stepper { valueText: "Alle 7"; canIncrease: false; decreaseText: "Weniger Fragen"; increaseText: "Mehr Fragen" }
        }

        Column {
            spacing: 12
            width: 340
            Label { text: "Eingaben"; style: Theme.text.titleMedium }
            TextField { width: parent.width; label: "Paragraf"; prefixText: "§"; suffixText: "ABGB"; text: "1295"; helperText: "Nur die Zahl, ohne Absatz" }
            TextField { width: parent.width; label: "Antwort"; helperText: "Kurze Antwort" }
            TextField { width: parent.width; placeholderText: "Suchen…"; errorText: "Kein Treffer" }
            Switch { text: "Lernhinweise"; checked: true }
            Switch { text: "Haptisches Feedback" }
            Switch { text: "Deaktiviert"; enabled: false }
            Slider { width: parent.width; from: 40; to: 90; stepSize: 5; value: 60; valueText: "60 %" }
            Slider { width: parent.width; value: 0.3 }
            Row {
                CheckBox { text: "Alle"; checked: true }
                CheckBox { text: "Keine" }
            }
            Row {
                RadioButton { text: "Hell"; checked: true }
                RadioButton { text: "Dunkel" }
            }
        }

        Column {
            spacing: 12
            width: 380
            Label { text: "Auswahl"; style: Theme.text.titleMedium }
            Flow {
                width: parent.width
                spacing: 8
                ChoiceChip { text: "5" }
                ChoiceChip { text: "10"; selected: true }
                ChoiceChip { text: "20" }
                ChoiceChip { text: "30" }
            }
            Flow {
                width: parent.width
                spacing: 8
                FilterChip { text: "Privatrecht (PR)"; selected: true }
                FilterChip { text: "Strafrecht (SR)" }
                FilterChip { text: "Deaktiviert"; enabled: false }
                InputChip { text: "Nur neue"; removeText: "Nur neue entfernen" }
            }
            SegmentedButton {
                model: [{text: "System", icon: "brightness_auto"}, {text: "Hell", icon: "light_mode"}, {text: "Dunkel", icon: "dark_mode"}]
                currentIndex: 1
            }
            ProgressBar { width: parent.width; value: 0.6 }
            ProgressBar { width: parent.width; indeterminate: true }
            Row {
                spacing: 16
                BusyIndicator { running: true }
                TimePicker { minutes: 1140 }
            }
            Divider { width: parent.width }
            DatePicker { width: 300; today: new Date(2026, 2, 14); selectedDate: new Date(2026, 2, 20); minimumDate: new Date(2026, 2, 10) }
        }
    }

    Item {
        visible: page.surfaces
        anchors.fill: parent

        Column {
            x: 32
            y: 32
            spacing: 12
            Label { text: "Oberflächen"; style: Theme.text.titleMedium }
            IconButton {
                id: tipped
                iconName: "arrow_upward"
                ToolTip { visible: page.surfaces; text: "Nach oben" }
            }
        }
        Item {
            x: 600
            y: 40
            width: 10
            height: 10
            Menu {
                id: menu
            modal: false
            dim: false
                MenuItem { text: "Frage melden"; iconName: "flag" }
                MenuItem { text: "Lösung ansehen"; iconName: "visibility" }
                MenuItem { text: "Deaktiviert"; enabled: false }
            }
        }
        Dialog {
            id: dialog
            modal: false
            dim: false
            title: "Lösung ansehen?"
            text: "Die Frage zählt dann als nicht gewusst. Du kannst sie später wiederholen."
            y: 120
            buttons: [
                TextButton { text: "Abbrechen" },
                FilledButton { text: "Ansehen" }
            ]
        }
        BottomSheet {
            id: sheet
            Column {
                width: parent.width
                spacing: 12
                Label { text: "Teilbereich"; style: Theme.text.headlineSmall }
                Repeater {
                    model: ["Alle Teilbereiche", "Privatrecht", "Strafrecht"]
                    CheckBox { required property string modelData; text: modelData; checked: modelData === "Privatrecht" }
                }
                FilledButton { text: "Übernehmen"; width: parent.width }
            }
        }
        SnackBarHost {
            id: snack
            anchors.left: parent.left
            anchors.right: parent.right
            y: 40
        }
    }

    function closeSurfaces() {
        menu.close()
        dialog.close()
        sheet.close()
        snack.queue.clear()
    }

    function openSurfaces() {
        sheet.open()
        dialog.open()
        menu.open()
        snack.queue.show("Ohne Mitteilungsberechtigung keine Erinnerung – du kannst ganz normal weiterlernen.", "Einstellungen")
    }
}
