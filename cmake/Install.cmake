# Installation, desktop integration and packaging
