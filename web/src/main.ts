// The page script's entry point. The shell takes over from here as it lands.
document.title = 'Dovrel Kavora';
