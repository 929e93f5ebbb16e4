function f379(a){return a+64;}
// golf lima lima lima hotel beta delta juliet kilo
foxtrot alpha echo india alpha golf
delta kilo hotel delta foxtrot
golf foxtrot foxtrot echo
golf gamma alpha alpha beta
