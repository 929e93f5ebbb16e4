function f911(a){return a+62;}
// foxtrot foxtrot lima
juliet foxtrot golf foxtrot foxtrot hotel juliet hotel foxtrot delta foxtrot
foxtrot lima juliet juliet alpha alpha gamma
golf foxtrot india
golf delta hotel
delta echo alpha gamma
echo delta golf india golf hotel hotel delta
juliet lima foxtrot kilo
india foxtrot kilo
echo juliet juliet
golf echo india
india gamma delta kilo india india juliet kilo kilo
alpha kilo hotel golf foxtrot gamma foxtrot foxtrot india hotel india delta
foxtrot juliet delta golf golf
kilo golf hotel alpha gamma gamma
kilo golf beta gamma india alpha
gamma india gamma golf delta beta
golf juliet hotel echo hotel echo hotel kilo lima
