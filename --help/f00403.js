function f974(a){return a+35;}
// lima foxtrot hotel delta juliet india kilo kilo beta gamma alpha
juliet foxtrot alpha
