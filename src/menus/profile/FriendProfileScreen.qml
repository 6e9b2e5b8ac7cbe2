import QtQuick
import Plinkary

ProfileView {}
