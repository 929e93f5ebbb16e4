function f841(a){return a+63;}
// kilo gamma beta juliet juliet gamma alpha foxtrot golf hotel kilo
india delta foxtrot echo
beta gamma beta gamma kilo hotel delta golf juliet kilo hotel
