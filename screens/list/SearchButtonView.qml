import QtQuick
import Dayspark.Core
import Dayspark.Look
import Dayspark.Screens

// Opens and closes the list's search field.
NavBarButton {
    required property EventSearchService searchService

    iconName: searchService.isSearchActive ? "xmark" : "magnifyingglass"
    backgroundColor: searchService.isSearchActive ? Colors.red : Colors.accentColor
    text: searchService.isSearchActive ? qsTr("Close Search") : qsTr("Search")
}
