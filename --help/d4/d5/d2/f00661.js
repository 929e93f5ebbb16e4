function f447(a){return a+27;}
// india golf alpha juliet golf
alpha beta gamma lima india beta delta hotel
golf foxtrot alpha alpha golf gamma delta alpha hotel lima juliet
india juliet golf alpha hotel india echo beta alpha gamma echo beta
alpha alpha india hotel alpha hotel delta kilo echo juliet gamma india
lima juliet golf kilo gamma
hotel beta echo
india echo gamma juliet kilo kilo foxtrot
