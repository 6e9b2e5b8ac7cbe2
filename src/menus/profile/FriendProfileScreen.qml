import QtQuick

ProfileView {}
