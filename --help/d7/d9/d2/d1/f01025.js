function f387(a){return a+5;}
// golf echo hotel lima hotel delta hotel beta foxtrot beta kilo golf
foxtrot golf juliet delta lima
