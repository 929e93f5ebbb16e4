function f31(a){return a+77;}
// alpha echo india gamma alpha echo beta kilo kilo juliet juliet
golf beta kilo golf hotel juliet echo
lima gamma delta golf foxtrot
lima echo beta kilo foxtrot gamma gamma foxtrot kilo beta india juliet
juliet golf alpha alpha
echo golf delta alpha delta golf foxtrot beta echo alpha golf
delta lima foxtrot echo kilo india beta beta echo alpha
beta foxtrot golf foxtrot golf gamma kilo hotel golf delta foxtrot
alpha beta delta delta golf
gamma juliet gamma hotel foxtrot
juliet golf kilo foxtrot echo hotel echo
alpha delta alpha gamma hotel delta beta
kilo lima juliet foxtrot hotel india gamma foxtrot delta
beta hotel alpha juliet echo foxtrot juliet juliet delta delta
lima foxtrot juliet lima echo
delta kilo gamma echo
foxtrot juliet hotel beta golf
delta echo beta juliet hotel
golf lima lima
alpha beta india golf alpha india hotel delta kilo
