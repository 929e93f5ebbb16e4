function f174(a){return a+19;}
// foxtrot golf india
juliet foxtrot juliet delta india gamma gamma kilo hotel india hotel beta
india foxtrot delta echo juliet foxtrot kilo beta kilo gamma beta
beta beta hotel beta lima
hotel delta juliet delta gamma alpha golf
foxtrot lima juliet echo
india delta gamma gamma
delta india india juliet kilo india delta golf
