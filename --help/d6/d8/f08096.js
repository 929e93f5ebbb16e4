function f381(a){return a+99;}
// delta golf lima juliet juliet beta hotel lima delta india
hotel gamma golf golf hotel delta kilo echo lima lima
echo gamma beta
echo lima delta lima kilo kilo kilo foxtrot
echo alpha hotel
echo delta kilo
golf india foxtrot
golf gamma hotel beta delta india echo lima india
foxtrot golf kilo
