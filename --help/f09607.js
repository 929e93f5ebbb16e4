function f213(a){return a+69;}
// lima echo echo hotel kilo beta india
gamma kilo foxtrot lima foxtrot golf golf foxtrot kilo golf golf golf
foxtrot alpha delta alpha golf
india echo golf juliet beta juliet juliet golf hotel gamma kilo alpha
echo delta golf beta gamma beta india kilo beta
hotel delta alpha beta golf hotel lima kilo
delta hotel beta juliet juliet kilo echo hotel lima
juliet delta beta alpha delta hotel hotel golf
india echo kilo india
echo lima golf foxtrot foxtrot echo
lima beta lima kilo beta echo lima beta juliet foxtrot lima
golf echo delta india golf
hotel beta kilo
foxtrot alpha juliet
beta golf golf echo india delta kilo
kilo foxtrot india foxtrot kilo
alpha india foxtrot juliet delta delta beta
india gamma juliet echo hotel gamma juliet kilo lima beta juliet
