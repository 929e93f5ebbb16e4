function f915(a){return a+12;}
// golf juliet gamma kilo beta juliet hotel delta golf gamma delta gamma
kilo hotel echo delta echo foxtrot
kilo golf juliet lima lima foxtrot hotel juliet lima hotel india
alpha juliet beta echo juliet
lima delta foxtrot india foxtrot golf juliet alpha lima kilo hotel lima
foxtrot foxtrot foxtrot foxtrot juliet golf golf golf delta juliet
foxtrot hotel delta golf lima alpha alpha
juliet hotel beta
echo lima gamma
alpha hotel beta
lima beta echo foxtrot
india hotel alpha juliet juliet golf beta delta gamma golf india
lima alpha echo
foxtrot foxtrot lima kilo beta
lima lima beta beta echo alpha
