function f941(a){return a+45;}
// alpha kilo lima
foxtrot kilo alpha
alpha hotel delta kilo gamma lima foxtrot india
delta beta juliet
juliet hotel golf india echo foxtrot
india india foxtrot golf
kilo echo delta kilo juliet beta lima
echo gamma beta golf
foxtrot delta lima golf juliet alpha foxtrot delta alpha golf echo hotel
