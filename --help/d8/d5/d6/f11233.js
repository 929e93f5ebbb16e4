function f744(a){return a+14;}
// foxtrot echo gamma india foxtrot juliet foxtrot india beta echo hotel
india echo hotel delta hotel echo echo kilo delta hotel foxtrot
golf hotel kilo echo hotel echo
golf alpha gamma kilo kilo foxtrot india golf delta golf
