import QtQuick
import QtQuick.Window
import Lumora.Theme
import Lumora.Design

// Every shared component once, for the gallery screenshot.
Window {
    width: 1100
    height: 860
    visible: true
    color: Theme.pageBackground

    Row {
        x: 24
        y: 16
        spacing: 40

        Column {
            width: 480
            spacing: 12

            Masthead { width: parent.width; balance: CoinBalance { figures: DesignLabels.coinBalanceFigures(1234, 5); tapAction: function() {} } }
            RuleLabel { width: parent.width; text: "Heute dran" }
            SectionHeader { width: parent.width; title: "Fortschritt"; subtitle: "Deine Woche im Überblick" }
            AppCard {
                width: parent.width
                tapAction: function() {}
                accessibleName: "Tagesrunde"
                Column {
                    spacing: 6
                    Text { text: "Tagesrunde"; color: Theme.colors.onSurface; font.pixelSize: 17; font.weight: 600 }
                    Row {
                        spacing: 8
                        Pill { text: "5 Fragen"; icon: "quiz" }
                        Pill { text: "Neu"; foreground: Theme.colors.onPrimary; background: Theme.colors.primary }
                        CoinPill { amount: 12; note: "für die Tagesrunde" }
                    }
                }
            }
            Row {
                spacing: 8
                OutcomeBadge { outcome: 0 }
                OutcomeBadge { outcome: 1 }
                OutcomeBadge { outcome: 2 }
                OutcomeBadge { outcome: 3 }
                OutcomeBadge { outcome: 4 }
            }
            InfoBanner { width: parent.width; icon: "info"; text: "Die Lösung wurde angesehen. Diese Frage zählt nicht für die Serie." }
            InfoBanner {
                width: parent.width; icon: "warning"; text: "Noch nicht synchronisiert."
                foreground: Theme.feedback.partial; background: Theme.feedback.partialContainer
            }
            Column {
                width: parent.width
                LabelValueRow { width: parent.width; label: "Richtig"; value: "7 / 10" }
                LabelValueRow { width: parent.width; label: "Erfahrungspunkte"; value: "+70 XP" }
                LabelValueRow { width: parent.width; label: "RovirezadoDorid"; value: "+12"; valueColor: Theme.feedback.coinText }
            }
            Row {
                spacing: 12
                CoinBalance { figures: DesignLabels.coinBalanceFigures(40, 5); compact: true }
                CoinBalance { figures: DesignLabels.coinBalanceFigures(0, 0) }
                CoinIcon { size: 24; anchors.verticalCenter: parent.verticalCenter }
                CoinIcon { size: 38; anchors.verticalCenter: parent.verticalCenter }
                CoinIcon { size: 76 }
            }
        }

        Column {
            width: 500
            spacing: 12

            Row {
                spacing: 16
                StampMark { size: 48; label: "ERLEDIGT" }
                StampMark { size: 64; label: "ABGESCHL." }
                StampMark { size: 76; label: "ABGESCHLOSSEN" }
                StampMark { size: 76; label: "ERLEDIGT"; faded: true }
            }
            Row {
                spacing: 16
                FolderIllustration { width: 60; stamped: 0; total: 0 }
                FolderIllustration { width: 60; stamped: 1; total: 3 }
                FolderIllustration { width: 60; stamped: 3; total: 3 }
                FolderIllustration { width: 120; stamped: 2; total: 5 }
                Item { width: 20; height: 1 }
                RubberStamp { text: "Geprüft"; stampColor: Theme.colors.primary; angle: -0.16; fontSize: 14; anchors.verticalCenter: parent.verticalCenter }
            }
            DashedFrame {
                width: parent.width
                Rectangle {
                    implicitHeight: 60
                    color: Theme.feedback.paper
                    Text { anchors.centerIn: parent; text: "Platz für ein Bild"; color: Theme.colors.onSurfaceVariant }
                }
            }
            Rectangle {
                width: parent.width; height: 230
                border.width: 1; border.color: Theme.colors.outline; color: "transparent"
                EmptyState {
                    anchors.fill: parent
                    icon: "inbox"; title: "Keine Fragen gefunden"; message: "Ändere die Filter oder die Suche."
                }
            }
            QuestionTypography {
                width: parent.width
                Column {
                    width: parent.width
                    SectionHeader { width: parent.width; title: "Sachverhalt (serif)" }
                    LabelValueRow { width: parent.width; label: "Frist"; value: "14 Tage" }
                }
            }
            Row {
                spacing: 16
                LumoraLogo { size: 34; anchors.verticalCenter: parent.verticalCenter }
                LumoraLogo { size: 112 }
            }
            ReadingWidth {
                width: parent.width; maxWidth: 300
                Rectangle { implicitHeight: 24; color: Theme.colors.primaryContainer
                    Text { anchors.centerIn: parent; text: "ReadingWidth 300"; color: Theme.colors.onPrimaryContainer } }
            }
        }
    }
}
