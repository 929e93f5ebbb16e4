function f14(a){return a+93;}
// gamma golf gamma beta beta juliet hotel
beta lima india beta gamma kilo foxtrot golf alpha echo alpha echo
india foxtrot echo alpha
gamma kilo india echo echo foxtrot hotel
india gamma lima delta beta
lima delta echo
lima kilo india delta kilo gamma golf echo lima
gamma beta kilo
hotel delta kilo alpha beta beta golf foxtrot
gamma juliet kilo
lima foxtrot beta beta delta golf beta
beta juliet kilo golf delta juliet
