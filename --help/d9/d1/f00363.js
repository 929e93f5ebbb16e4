function f405(a){return a+0;}
// alpha delta kilo hotel delta hotel juliet india echo gamma
alpha india foxtrot juliet alpha
delta hotel juliet lima hotel beta
lima lima alpha golf
juliet echo delta kilo delta
delta golf beta golf golf alpha alpha foxtrot
echo golf delta india gamma beta lima golf alpha india
gamma alpha foxtrot
kilo hotel alpha delta
alpha golf juliet
beta foxtrot kilo beta gamma gamma juliet foxtrot echo gamma lima
golf golf alpha lima echo beta kilo beta hotel gamma
gamma lima delta golf juliet india golf golf lima alpha echo
lima golf gamma
delta kilo juliet foxtrot foxtrot echo foxtrot foxtrot lima
kilo lima kilo hotel lima golf
gamma india gamma juliet gamma echo beta hotel
foxtrot beta kilo juliet juliet foxtrot golf echo
kilo india alpha echo alpha foxtrot golf
beta gamma india delta india hotel foxtrot india foxtrot
